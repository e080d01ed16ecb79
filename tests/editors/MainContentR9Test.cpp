/*
 * Tests the R9 editor as built: construction stays silent, and the child lists, chain order and
 * initial state are checked. Layout is checked at two sizes, along with the opaque background and
 * a knob drag that stores and sends. The last test checks that save writes the current preset to
 * its slot. Most tests use the fixture's connected editor; some build a second
 * MainContentComponent to observe construction in isolation.
 */
#include "MainContentTestSupport.h"

#include "ui/CommonCode.h"
#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "editors/r/R9EditorTraits.h"
#include "editors/ParameterRow.h"
#include "model/catalogue/ModelerConfig.h"
#include "tools/devicesim/AmpState.h"
#include "ui/EmbeddedImages.h"
#include "ui/WindowBackdrop.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
using MainContentR9 = MainContentFixture;

// Building an editor stores nothing and sends nothing: the IR knobs get their double-click
// values quietly (no controller 0, preset byte 0 untouched).
TEST_F (MainContentR9, BuildingTheEditorSendsAndStoresNothing)
{
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    // The marker byte would be overwritten if building the editor wrote preset byte 0.
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 0, 0x5A);
    const auto presetBefore = store->copyCurrentPreset();

    auto second = std::make_unique<MainContentComponent>();
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (sentCount(), before);
    // All 128 bytes of the current preset are compared before and after the second editor is
    // built.
    EXPECT_EQ (juce::MemoryBlock (store->copyCurrentPreset().bytes, 128), juce::MemoryBlock (presetBefore.bytes, 128));

    // The double-click values stay for later: level 50, low cut 0, high cut 100, the row 0.
    EXPECT_EQ (second->irLevelKnob->doubleClickValue, 50.0);
    EXPECT_EQ (second->irLowCutKnob->doubleClickValue, 0.0);
    EXPECT_EQ (second->irHighCutKnob->doubleClickValue, 100.0);
    EXPECT_EQ (second->paramKnobs[3]->doubleClickValue, 0.0);
}

TEST_F (MainContentR9, ChildrenListsAndStateAfterConstruction)
{
    auto fresh = std::make_unique<MainContentComponent>();
    auto& e = *fresh;

    // Ten knobs: the seven row knobs first, then IR level, low cut and high cut, in that order.
    ASSERT_EQ (e.knobList.size(), 10);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (e.knobList[i], e.paramKnobs[(size_t) i].get());
    EXPECT_EQ (e.knobList[7], e.irLevelKnob.get());
    EXPECT_EQ (e.knobList[8], e.irLowCutKnob.get());
    EXPECT_EQ (e.knobList[9], e.irHighCutKnob.get());
    EXPECT_EQ (e.knobShadows.size(), 7);
    EXPECT_EQ (e.paramLabels.size(), 7);

    // Until the device's order is shown: Noise Gate, EFX, AMP, EQ, IR, Comp, Reverb, Delay, Mod.
    juce::Array<juce::Component*> expectedOrder { e.gateIcon.get(), e.efxIcon.get(), e.ampIcon.get(), e.eqIcon.get(),
                                                  e.irIcon.get(), e.compIcon.get(), e.reverbIcon.get(), e.delayIcon.get(),
                                                  e.modIcon.get() };
    EXPECT_EQ (e.getChainIcons(), expectedOrder);
    for (int i = 1; i < expectedOrder.size(); ++i)
        EXPECT_LT (expectedOrder[i - 1]->getX(), expectedOrder[i]->getX());

    EXPECT_EQ (e.getCurrentModule(), 3);
    EXPECT_EQ (e.getCurrentType(), 1);
    // The R9 title picture is 251; the R6 test expects 250.
    EXPECT_EQ (e.getTitlePicture(), 251);
    EXPECT_EQ (e.getBounds().getWidth(), 976);
    EXPECT_EQ (e.getBounds().getHeight(), 794);
    EXPECT_FALSE (e.loadIRButton->isVisible());
    EXPECT_FALSE (e.segmentButton->isVisible());
    EXPECT_FALSE (e.isAnyPanelOpen());
    EXPECT_FALSE (e.editBoxToggle->getToggleState());
}

// A few children at the default size and at one and a half times it.
TEST_F (MainContentR9, LayoutAtTwoSizesMatchesTheRuleTable)
{
    struct Case { juce::Component* child; juce::Rectangle<int> small, large; };
    const Case cases[] {
        { editor->titleImage.get(), { 9, 21, 400, 17 }, { 13, 32, 600, 25 } },
        { editor->tunerButton.get(), { 724, 14, 32, 33 }, { 1086, 21, 48, 50 } },
        { editor->patchLevelFader.get(), { 899, 111, 29, 258 }, { 1349, 167, 43, 387 } },
        { editor->spectrumView.get(), { 58, 434, 687, 294 }, { 87, 651, 1031, 441 } },
        { editor->chainStripImage.get(), { 42, 111, 664, 91 }, { 63, 167, 996, 136 } },
        { editor->irHighCutLabel.get(), { 861, 694, 92, 28 }, { 1292, 1041, 138, 42 } },
        { editor->presetButtonToggles[6].get(), { 568, 69, 62, 24 }, { 852, 103, 93, 36 } },
        { editor->editorBackgroundImage.get(), { 0, 0, 976, 794 }, { 0, 0, 1464, 1191 } },
    };

    editor->setSize (976, 794);
    for (const auto& c : cases)
        EXPECT_EQ (c.child->getBounds(), c.small) << c.child->getName();
    // Font heights are checked only at the default size.
    EXPECT_FLOAT_EQ (editor->irLevelLabel->getFont().getHeight(), 22.0f);
    EXPECT_FLOAT_EQ (editor->paramLabels[0]->getFont().getHeight(), 19.0f);
    EXPECT_EQ (editor->getChainStrip().getChainLeft(), 98);
    EXPECT_EQ (editor->getChainStrip().getChainRight(), 625);

    // Exactly 1.5 times 976 x 794; each expected large rectangle is the small one scaled by 1.5
    // and rounded, for example chainRight 625 becomes 937.
    editor->setSize (1464, 1191);
    for (const auto& c : cases)
        EXPECT_EQ (c.child->getBounds(), c.large) << c.child->getName();
    EXPECT_EQ (editor->getChainStrip().getChainRight(), 937);

    // The chain's first icon starts at chainLeft, its last is centred on chainRight.
    const auto icons = editor->getChainIcons();
    ASSERT_EQ (icons.size(), 9);
    EXPECT_EQ (icons.getFirst()->getX(), 146);
    // The last icon's centre x, x plus half its width, lands on chainRight (937).
    EXPECT_EQ (icons.getLast()->getX() + icons.getLast()->getWidth() / 2, 937);
}

// The background picture has translucent parts. Composed over the window's colour once, it is an
// opaque cover of the editor (a repaint copies it), and it looks as it did blended over that colour.
TEST_F (MainContentR9, TheBackgroundIsOpaqueAndLooksAsOverTheWindow)
{
    auto fresh = std::make_unique<MainContentComponent>();
    fresh->setSize (976, 794);
    const auto& background = *fresh->editorBackgroundImage;
    const auto shown = background.getImage();

    EXPECT_TRUE (background.isOpaque());
    EXPECT_EQ (background.getBounds(), fresh->getLocalBounds());
    ASSERT_EQ (shown.getBounds(), fresh->getLocalBounds());
    EXPECT_FALSE (shown.hasAlphaChannel());

    // The reference is built the same way as the claim: the backdrop colour first, then the cover
    // image drawn over it at the editor's size.
    juce::Image blended (juce::Image::ARGB, 976, 794, true);
    {
        juce::Graphics g (blended);
        g.fillAll (windowBackdrop);
        g.drawImageAt (EditorChildren::coverImage (EmbeddedImages::findByNumber (R9EditorTraits::backgroundPicture), 976, 794), 0, 0);
    }

    int largestDifference = 0;
    // Every third pixel in each direction is sampled, which is enough to catch a wrong blend.
    for (int y = 0; y < 794; y += 3)
        for (int x = 0; x < 976; x += 3)
        {
            const auto a = shown.getPixelAt (x, y), b = blended.getPixelAt (x, y);
            largestDifference = juce::jmax (largestDifference, std::abs (a.getRed() - b.getRed()),
                                            std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()));
        }
    // A difference of 1 per channel is allowed for rounding between the two blends.
    EXPECT_LE (largestDifference, 1);
}

// Dragging a row knob stores the value and sends the parameter's control change.
TEST_F (MainContentR9, KnobDragSendsItsControlChangeAndUpdatesTheStore)
{
    auto preset = store->copyCurrentPreset();
    preset[3] = 0x41;                     // AMP type 1 ("Jazz Clean"), on
    preset[27] = 40;                      // AMP parameter 0 (Gain)
    // The preset is applied to the editor before the knob is read, so its component ID and value
    // come from this preset.
    showPreset (preset);
    ASSERT_TRUE (connection->settle());

    auto* gain = editor->paramKnobs[0].get();
    ASSERT_TRUE (gain->isVisible());
    // The gain knob's ID "23" is the controller its control change must use.
    ASSERT_EQ (gain->getComponentID(), "23");
    ASSERT_FLOAT_EQ (gain->getValue(), 40.0f);

    const auto before = sentCount();
    const juce::Point<float> down (30.0f, 30.0f);
    gain->mouseDown (mouseAt (down, down, left(), gain));
    // A short drag comes first, then the long one.
    gain->mouseDrag (mouseAt (down.translated (0, -2), down, left(), gain));
    gain->mouseDrag (mouseAt (down.translated (0, -20), down, left(), gain));
    ASSERT_TRUE (connection->settle());

    const int value = (int) gain->getValue();
    // Dragging upward raises the value above the preset's 40.
    EXPECT_GT (value, 40);
    EXPECT_EQ (store->copyCurrentPreset()[27], value);
    const auto sent = sentSince (before);
    ASSERT_FALSE (sent.empty());
    // The last message sent is the control change for controller 23 with the final value.
    EXPECT_TRUE (isControlChange (sent.back(), 23, value));
    EXPECT_EQ (editor->getPanel (tunerPanel), nullptr);
    EXPECT_EQ (connection->amp().stateSnapshot().current[27], value);
}

// Save: the current preset goes into its stored slot and out as the 135-byte write.
TEST_F (MainContentR9, SaveSendsTheCurrentPresetWithItsSlot)
{
    // Device state byte 0 selects the slot the save goes to, here slot 3.
    store->setBlockByte (DeviceStateStore::Block::deviceState, 0, 3);
    store->setBlockByte (DeviceStateStore::Block::currentPreset, 20, 0xC5);
    const auto before = sentCount();

    editor->saveButton->triggerClick();
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    const auto sent = sentSince (before);
    ASSERT_FALSE (sent.empty());
    const auto& frame = sent.front();
    ASSERT_EQ (frame.size(), 135u);
    EXPECT_TRUE (isFrame (frame, 0x0B, 0x01));
    // The slot number is at frame byte 6 and the preset bytes start at 7, so preset byte 20 is at
    // 27.
    EXPECT_EQ (frame[6], 3);
    // The frame carries 0x05 for a stored 0xC5; the full byte is checked in the stored slot below.
    EXPECT_EQ (frame[7 + 20], 0x05);

    PresetRecord stored;
    ASSERT_TRUE (store->copyPreset (3, stored));
    // The store's copy of slot 3 keeps the full 0xC5.
    EXPECT_EQ (stored[20], 0xC5);
}
} // namespace
