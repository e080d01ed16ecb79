#include "ChainStripTestSupport.h"

#include "ui/EmbeddedImages.h"

using namespace dravon::test::chain;

TEST_F (ChainStripFixture, ConstructionOrderIsSpreadAlongTheStrip)
{
    EXPECT_EQ (order(), initialModules);
    EXPECT_EQ (xs(), initialXs); // first left edge at chainLeft, last centre at chainRight
    EXPECT_EQ (icon (3).getComponentID(), "3");
}

TEST_F (ChainStripFixture, SpacingSharesTheRoomAsEqualGapsForAnyCount)
{
    // left = 98 + w(0), right = 625 - w(n-1) / 2, gap = (right - left - middle widths) / (n - 1)
    struct Case { std::vector<int> widths; std::vector<int> expectedXs; };
    const Case cases[] = {
        { { 52, 52 }, { 98, 599 } },
        { { 52, 52, 52 }, { 98, 348, 599 } },          // gap 397 / 2 = 198
        { { 40, 60, 20, 52 }, { 98, 265, 452, 599 } }, // gap 381 / 3 = 127
        { { 52, 53 }, { 98, 599 } },                   // 53 / 2 truncates
    };

    for (const auto& c : cases)
    {
        juce::Array<juce::Component*> list;
        for (size_t i = 0; i < c.widths.size(); ++i)
        {
            auto& ic = icon ((int) i + 1);
            ic.setBounds (0, iconY, c.widths[i], iconH);
            list.add (&ic);
        }
        strip->setChainIcons (list);
        strip->updateElementIconLayout (nullptr);
        EXPECT_EQ (xs(), c.expectedXs) << c.widths.size() << " icons";
    }
}

TEST_F (ChainStripFixture, FewerThanTwoIconsNeitherDividesByZeroNorReadsOutside)
{
    device.preset[89 + 3] = 7; // only Delay named by the block
    strip->updateHeadLink();
    EXPECT_EQ (order(), std::vector<int> { 7 });
    EXPECT_EQ (icon (7).getX(), 98);

    pressOn (7);
    dragBy (1.0f);
    dragBy (300.0f);
    EXPECT_EQ (icon (7).getX(), 98 + 300); // follows the pointer within the strip
    EXPECT_EQ (releaseAfter (300.0f), nullptr);
    EXPECT_EQ (icon (7).getX(), 98);
    ASSERT_EQ (device.sentBlocks.size(), 1u);
    EXPECT_EQ (device.sentBlocks[0], (std::vector<juce::uint8> { 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

    device.preset = {};
    strip->updateHeadLink();
    EXPECT_TRUE (strip->getChainIcons().isEmpty());
    strip->updateElementIconLayout (nullptr);
    EXPECT_EQ (strip->beginPress (event ({ 120.0f, 160.0f }, { 120.0f, 160.0f })), nullptr);
    strip->drag (event ({ 200.0f, 160.0f }, { 120.0f, 160.0f }));
    strip->drag (event ({ 220.0f, 160.0f }, { 120.0f, 160.0f }, rightButton));
    EXPECT_EQ (strip->release (event ({ 220.0f, 160.0f }, { 120.0f, 160.0f }, rightButton)), nullptr);
    EXPECT_FALSE (strip->applyAmpChainRule());
    strip->sendElementIconLocationInfo();
    EXPECT_EQ (device.sentBlocks.back(), std::vector<juce::uint8> (11, 0));
}

TEST_F (ChainStripFixture, HeadLinkFollowsTheBlockAndSkipsWhatNamesNoModule)
{
    struct Case { std::vector<juce::uint8> block; std::vector<int> expected; };
    const Case cases[] = {
        { { 0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 0 }, { 3, 1, 2, 4, 5, 6, 7, 8, 9 } },
        { { 9, 3, 1, 2, 4, 5, 6, 7, 8, 0x7F, 10 }, { 9, 3, 1, 2, 4, 5, 6, 7, 8 } }, // 89 and 99 count too
        { { 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1 }, { 3, 3, 1 } },                       // repeats appear again
    };

    for (const auto& c : cases)
    {
        std::copy (c.block.begin(), c.block.end(), device.preset.bytes + 89);
        strip->updateHeadLink();
        EXPECT_EQ (order(), c.expected);
    }

    // A normal preset shows its order laid out left to right: AMP first.
    const std::vector<juce::uint8> normal { 0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 0 };
    std::copy (normal.begin(), normal.end(), device.preset.bytes + 89);
    strip->updateHeadLink();
    EXPECT_EQ (xs(), initialXs);
    EXPECT_EQ (icon (3).getX(), 98);
    EXPECT_EQ (icon (9).getX(), 599);
}

TEST_F (ChainStripFixture, PressSelectsOnlyWithTheLeftButtonOverAnIcon)
{
    auto* pressed = strip->beginPress (event ({ 372.0f, 160.0f }, { 372.0f, 160.0f }));
    EXPECT_EQ (pressed, &icon (9)); // x 346..397 is the IR icon
    EXPECT_EQ (strip->getPressedIcon(), &icon (9));
    EXPECT_EQ ((int) host.getProperties()["xDragStart"], 346);
    EXPECT_TRUE (strip->isPressPending());
    EXPECT_EQ (host.getIndexOfChildComponent (&icon (9)), host.getNumChildComponents() - 1); // in front

    struct Case { juce::Point<float> at; juce::ModifierKeys mods; };
    const Case noSelection[] = {
        { { 372.0f, 160.0f }, rightButton }, // on/off gesture: no drag, no selection
        { { 372.0f, 160.0f }, ctrlLeft },
        { { 20.0f, 160.0f }, leftButton },   // left of the strip
        { { 372.0f, 127.0f }, leftButton },  // just above the icon
        { { 398.0f, 160.0f }, leftButton },  // the gap right of it (its right edge is exclusive)
    };
    for (const auto& c : noSelection)
    {
        EXPECT_EQ (strip->beginPress (event (c.at, c.at, c.mods)), nullptr);
        EXPECT_EQ (strip->getPressedIcon(), nullptr);
    }
}

TEST_F (ChainStripFixture, FirstDragEventIsSwallowedAndThresholdIsFivePixels)
{
    struct Case { float dx; bool moves; };
    const Case cases[] = { { 4.0f, false }, { -4.0f, false }, { 4.4f, false },
                           { 4.5f, false }, // rounds to 4 (halves to even)
                           { 5.0f, true }, { -5.0f, true }, { 5.5f, true } };

    for (const auto& c : cases)
    {
        restart();
        pressOn (4);
        dragBy (40.0f); // first drag event: swallowed whatever its distance
        EXPECT_EQ (icon (4).getX(), 284);
        dragBy (c.dx);
        EXPECT_EQ (icon (4).getX() != 284, c.moves) << c.dx;
        EXPECT_EQ (strip->isDragging(), c.moves) << c.dx;
        releaseAfter (c.dx);
        EXPECT_EQ (device.sentBlocks.size(), c.moves ? 1u : 0u) << c.dx;
        EXPECT_EQ (xs(), initialXs) << c.dx; // a small move snaps back in place
    }
}

TEST_F (ChainStripFixture, PressDragOnceReleaseSendsNothing)
{
    pressOn (2);
    dragBy (200.0f);
    EXPECT_EQ (releaseAfter (200.0f), nullptr);
    EXPECT_EQ (order(), initialModules);
    EXPECT_EQ (xs(), initialXs);
    EXPECT_TRUE (device.sentBlocks.empty());
}

TEST_F (ChainStripFixture, DraggingAnIconToTheFarRightMakesItLast)
{
    device.preset[89] = 0x31;
    device.preset[99] = 0x42;
    pressOn (9); // list position 4
    dragBy (1.0f);
    dragBy (400.0f);
    EXPECT_EQ (icon (9).getX() + icon (9).getWidth() / 2, 626); // centre stops at chainRight + 1
    releaseAfter (400.0f);

    EXPECT_EQ (order(), (std::vector<int> { 5, 2, 3, 4, 1, 8, 7, 6, 9 }));
    EXPECT_EQ (xs(), initialXs);
    ASSERT_EQ (device.sentBlocks.size(), 1u);
    EXPECT_EQ (device.sentBlocks[0], (std::vector<juce::uint8> { 0x31, 5, 2, 3, 4, 1, 8, 7, 6, 9, 0x42 }));
}

TEST_F (ChainStripFixture, DragStepsPastNeighboursAndStopsAtTheLeftEdge)
{
    pressOn (9);
    dragBy (-1.0f);
    dragBy (-70.0f); // centre 372 - 70 = 302, left of the EQ icon's centre (310)
    EXPECT_EQ (order(), (std::vector<int> { 5, 2, 3, 9, 4, 1, 8, 7, 6 }));
    EXPECT_EQ (icon (9).getX(), 346 - 70);
    EXPECT_EQ (icon (4).getX(), 346); // EQ closed up into position 4

    dragBy (-500.0f);
    EXPECT_EQ (icon (9).getX(), 97); // left edge stops at chainLeft - 1
    EXPECT_EQ (order().front(), 9);
    releaseAfter (-500.0f);
    EXPECT_EQ (order(), (std::vector<int> { 9, 5, 2, 3, 4, 1, 8, 7, 6 }));
    EXPECT_EQ (xs(), initialXs);
    ASSERT_EQ (device.sentBlocks.size(), 1u);
    EXPECT_EQ (device.sentBlocks[0][1], 9);
}

TEST_F (ChainStripFixture, RightButtonOrCtrlNeverDrags)
{
    for (auto mods : { rightButton, ctrlLeft })
    {
        restart();
        pressOn (3); // a left press; the drag events carry the modifier
        dragBy (1.0f, mods);
        dragBy (100.0f, mods);
        EXPECT_EQ (xs(), initialXs);
        EXPECT_FALSE (strip->isDragging());
    }
}

TEST_F (ChainStripFixture, ClosedPortsIgnoreEveryGesture)
{
    device.linkOpen = false;
    pressOn (5);
    EXPECT_EQ (strip->getPressedIcon(), nullptr);
    dragBy (1.0f);
    dragBy (200.0f);
    EXPECT_EQ (releaseAfter (200.0f), nullptr);
    EXPECT_EQ (xs(), initialXs);
    EXPECT_TRUE (device.sentBlocks.empty());

    // Ports closing mid-drag: the icon stays where it was until the next layout.
    device.linkOpen = true;
    pressOn (5);
    dragBy (1.0f);
    dragBy (20.0f);
    device.linkOpen = false;
    dragBy (60.0f);
    EXPECT_EQ (icon (5).getX(), 98 + 20);
    releaseAfter (60.0f);
    EXPECT_EQ (icon (5).getX(), 98 + 20);
    EXPECT_TRUE (device.sentBlocks.empty());
}

TEST_F (ChainStripFixture, OnOffReleaseNamesTheIconUnderThePointer)
{
    // Right press on EFX, release over Comp: Comp is the one to toggle.
    pressOn (2, rightButton);
    const float toComp = (float) (icon (1).getBounds().getCentreX() - icon (2).getBounds().getCentreX());
    EXPECT_EQ (releaseAfter (toComp, rightButton), &icon (1));

    // Left press (selects), release with ctrl without a drag: toggles.
    pressOn (8);
    EXPECT_EQ (strip->getPressedIcon(), &icon (8));
    EXPECT_EQ (releaseAfter (0.0f, ctrlLeft), &icon (8));

    // Right release over no icon: the chain is laid out again and nothing is sent.
    pressOn (6, rightButton);
    icon (6).setTopLeftPosition (300, iconY);
    EXPECT_EQ (strip->release (event ({ 10.0f, 10.0f }, pressAt, rightButton)), nullptr);
    EXPECT_EQ (xs(), initialXs);

    // After a drag a right release is an ordinary release: laid out and sent.
    pressOn (6);
    dragBy (1.0f);
    dragBy (-10.0f);
    EXPECT_EQ (releaseAfter (-10.0f, rightButton), nullptr);
    EXPECT_EQ (device.sentBlocks.size(), 1u);
}

TEST_F (ChainStripFixture, AmplifierRuleKeepsTheCabinetOnItsSide)
{
    struct Case { std::vector<int> before; bool irBefore; std::vector<int> after; bool moved; };
    const Case cases[] = {
        { { 5, 9, 2, 3, 4 }, false, { 5, 2, 3, 9, 4 }, true },  // just after AMP
        { { 5, 2, 3, 9, 4 }, false, { 5, 2, 3, 9, 4 }, false },
        { { 5, 2, 3, 4, 9 }, false, { 5, 2, 3, 4, 9 }, false }, // after is enough
        { { 5, 2, 3, 4, 9 }, true, { 5, 2, 9, 3, 4 }, true },   // just before AMP
        { { 9, 5, 3 }, true, { 9, 5, 3 }, false },
        { { 5, 9, 2 }, false, { 9, 5, 2 }, true },              // no AMP: to the front
        { { 9, 5, 2 }, true, { 5, 2, 9 }, true },               // no AMP: to the end
        { { 5, 2, 3 }, true, { 5, 2, 3 }, false },              // no IR: nothing
    };

    for (const auto& c : cases)
    {
        strip->setChainModules (c.before);
        EXPECT_EQ (strip->placeIRBesideAmp (c.irBefore), c.moved);
        EXPECT_EQ (order(), c.after);
    }
    EXPECT_TRUE (device.sentBlocks.empty());
}

TEST_F (ChainStripFixture, AmplifierRuleChoosesTheSideByType)
{
    struct Case { juce::uint8 ampByte; bool irBefore; };
    const Case cases[] = { { 1, false }, { 0x41, false }, { 27, false }, { 28, true }, { 29, true },
                           { 28 | 0x40, true }, { 29 | 0x40, true }, { 30, false }, { 28 | 0x80, false } };

    for (const auto& c : cases)
    {
        strip->setChainModules ({ 9, 3 });
        device.preset[3] = c.ampByte;
        strip->applyAmpChainRule();
        EXPECT_EQ (order(), c.irBefore ? (std::vector<int> { 9, 3 }) : (std::vector<int> { 3, 9 })) << (int) c.ampByte;
    }
}

TEST_F (ChainStripFixture, IconsShowOnOrOffPictureOfTheirModuleByte)
{
    struct Case { int module; int onPicture; int offPicture; };
    const Case cases[] = { { 1, 155, 156 }, { 2, 159, 160 }, { 3, 153, 154 }, { 4, 161, 162 }, { 5, 167, 168 },
                           { 6, 165, 166 }, { 7, 157, 158 }, { 8, 171, 172 }, { 9, 163, 164 } };

    for (int round = 0; round < 2; ++round) // every module on once and off once
    {
        for (const auto& c : cases)
            device.preset[c.module] = (juce::uint8) ((c.module + round) % 2 == 0 ? 0x41 : 0x01);
        strip->updateEffectEnabled();
        for (const auto& c : cases)
        {
            const int expected = (c.module + round) % 2 == 0 ? c.onPicture : c.offPicture;
            EXPECT_TRUE (icon (c.module).getImage() == dravon::EmbeddedImages::findByNumber (expected)) << c.module;
        }
    }

    const auto on = dravon::EmbeddedImages::findByNumber (155), off = dravon::EmbeddedImages::findByNumber (156);
    if (on.isValid() && off.isValid())
        EXPECT_FALSE (on == off);
}

TEST (ChainStripIconComparator, OrdersByCentreWithIntegerHalving)
{
    juce::Component a, b;
    struct Case { juce::Rectangle<int> a, b; int expected; };
    const Case cases[] = {
        { { 0, 0, 52, 70 }, { 10, 0, 52, 70 }, -1 },
        { { 10, 0, 52, 70 }, { 0, 0, 52, 70 }, 1 },
        { { 0, 0, 21, 70 }, { 1, 0, 20, 70 }, -1 }, // centres 10 and 11
        { { 0, 0, 21, 70 }, { 1, 0, 19, 70 }, 0 },  // centres 10 and 10
    };
    for (const auto& c : cases)
    {
        a.setBounds (c.a);
        b.setBounds (c.b);
        EXPECT_EQ (IconComparator::compareElements (&a, &b), c.expected);
    }
}
