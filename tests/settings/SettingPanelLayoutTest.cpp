// The settings panels' layout at their design size and at their editor's size, against pixel
// numbers worked out by hand from the panels' fractions (not computed by the code under test).

#include "panels/settings/ZavSettingPanels.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace dravon::test
{
namespace
{
using dravon::settings::Child;

// One row of an expected layout: a child and its bounds in the panel's coordinates.
struct Expected
{
    Child child;
    juce::Rectangle<int> bounds;
};

// Resizes the panel to w by h and compares each row's child bounds exactly. Because ASSERT_NE sits
// in a void helper, a missing child ends only this call and skips its later rows while the test
// goes on; failures name the child by its enum number and the size.
void expectLayout (ZavSystemSettingPanel& panel, int w, int h, const std::vector<Expected>& rows)
{
    // setSize triggers the layout, so every row is checked at this one size.
    panel.setSize (w, h);
    for (const auto& row : rows)
    {
        auto* child = panel.getChild (row.child);
        ASSERT_NE (child, nullptr) << (int) row.child;
        EXPECT_EQ (child->getBounds(), row.bounds) << "child " << (int) row.child << " at " << w << " x " << h;
    }
}

// Panels are built while no model is connected: nothing to show, nothing sent.
template <typename Panel>
std::unique_ptr<Panel> makePanel()
{
    return std::make_unique<Panel>();
}
} // namespace

TEST (SettingPanelLayout, J7AtDesignAndEditorSize)
{
    auto panel = makePanel<ZavSettingPanelJ7>();
    // 980 by 768 is the size the J7 constructor gives, its design size.
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 980, 768)) << "the constructor's size";

    expectLayout (*panel, 980, 768, {
        { Child::frame, { 147, 77, 686, 614 } },          { Child::reampToggle, { 215, 459, 19, 19 } },
        { Child::titleLabel, { 419, 88, 142, 23 } },      { Child::appVersionLabel, { 210, 636, 167, 19 } },
        { Child::midiInputBox, { 338, 147, 294, 23 } },   { Child::dryWetKnob, { 373, 375, 30, 30 } },
        { Child::recordingLevelSlider, { 370, 267, 280, 18 } }, { Child::playbackLevelSlider, { 370, 302, 280, 18 } },
        { Child::languageBox, { 338, 571, 294, 23 } },    { Child::refreshButton, { 655, 159, 124, 33 } },
        { Child::cancelButton, { 528, 643, 124, 33 } },   { Child::okButton, { 664, 643, 124, 33 } },
        { Child::settingImage, { 454, 372, 326, 177 } },
    });
    // At the editor's 976 by 794 the bounds scale with the size: frame width 686 × 976 / 980 =
    // 683.2 gives 683 and height 614 × 794 / 768 = 634.8 gives 635, while the setting image keeps
    // the bounds it has at the design size.
    expectLayout (*panel, 976, 794, {
        { Child::frame, { 147, 80, 683, 635 } },          { Child::reampToggle, { 214, 475, 19, 20 } },
        { Child::normalToggle, { 214, 398, 19, 20 } },    { Child::dryOutToggle, { 214, 533, 19, 20 } },
        { Child::titleLabel, { 418, 91, 141, 24 } },      { Child::routingModeLabel, { 180, 361, 146, 24 } },
        { Child::loopbackToggle, { 214, 423, 19, 20 } },  { Child::firmwareVersionLabel, { 209, 685, 166, 20 } },
        { Child::midiInputLabel, { 170, 152, 146, 24 } }, { Child::midiOutputBox, { 337, 186, 293, 24 } },
        { Child::dryWetKnob, { 371, 388, 30, 31 } },      { Child::dryWetLabel, { 313, 419, 146, 20 } },
        { Child::recordingValueLabel, { 674, 273, 78, 24 } }, { Child::playbackValueLabel, { 674, 309, 78, 24 } },
        { Child::recordingLevelSlider, { 369, 276, 279, 19 } }, { Child::playbackLevelSlider, { 369, 312, 279, 19 } },
        { Child::languageLabel, { 180, 584, 146, 24 } },  { Child::okButton, { 661, 665, 123, 34 } },
        { Child::settingImage, { 454, 372, 326, 177 } },
    });
    // J7 builds neither a resend nor a list button, so getChild returns nullptr for both.
    EXPECT_EQ (panel->getChild (Child::resendButton), nullptr);
    EXPECT_EQ (panel->getChild (Child::listButton), nullptr);
}

TEST (SettingPanelLayout, R9AtEditorSize)
{
    auto panel = makePanel<ZavSettingPanel>();
    // R9's frame starts higher and is taller than J7's at the same size; its resend button exists
    // but lies wholly left of the panel, x -127 and width 123 ending at -4.
    expectLayout (*panel, 976, 794, {
        { Child::frame, { 147, 60, 683, 675 } },          { Child::titleLabel, { 418, 70, 141, 24 } },
        { Child::midiLabel, { 180, 111, 146, 24 } },      { Child::midiInputBox, { 337, 133, 293, 24 } },
        { Child::midiOutputLabel, { 170, 167, 146, 24 } }, { Child::refreshButton, { 652, 146, 123, 34 } },
        { Child::listButton, { 333, 205, 123, 34 } },     { Child::usbSettingsLabel, { 180, 259, 146, 24 } },
        { Child::recordingLevelSlider, { 369, 296, 279, 19 } }, { Child::recordingValueLabel, { 674, 293, 78, 24 } },
        { Child::playbackLevelSlider, { 369, 333, 279, 19 } }, { Child::normalToggle, { 214, 411, 19, 20 } },
        { Child::dryWetKnob, { 371, 402, 30, 31 } },      { Child::dryWetLabel, { 313, 432, 146, 20 } },
        { Child::loopbackToggle, { 214, 436, 19, 20 } },  { Child::reampToggle, { 214, 488, 19, 20 } },
        { Child::dryOutToggle, { 214, 547, 19, 20 } },    { Child::languageLabel, { 178, 600, 146, 24 } },
        { Child::languageBox, { 337, 614, 293, 24 } },    { Child::aboutLabel, { 180, 654, 146, 24 } },
        { Child::appVersionLabel, { 209, 679, 166, 20 } }, { Child::firmwareVersionLabel, { 209, 707, 166, 20 } },
        { Child::cancelButton, { 526, 686, 123, 34 } },   { Child::okButton, { 661, 685, 123, 34 } },
        { Child::resendButton, { -127, 0, 123, 34 } },    { Child::settingImage, { 454, 385, 326, 177 } },
    });
    // Back at 980 by 768 the R9 frame scales the other way: 675 × 768 / 794 = 652.9 gives 653 and
    // 60 × 768 / 794 = 58.04 gives 58.
    expectLayout (*panel, 980, 768, { { Child::frame, { 147, 58, 686, 653 } } });
}

TEST (SettingPanelLayout, J4AtEditorSize)
{
    // J4 shares J7's frame at this size but sets its rows slightly lower, the title at 92 against
    // 91; it has a resend button off to the left and no list button.
    auto panel = makePanel<ZavSettingPanelJ4>();
    expectLayout (*panel, 976, 794, {
        { Child::frame, { 147, 80, 683, 635 } },          { Child::titleLabel, { 418, 92, 141, 24 } },
        { Child::recordingLevelSlider, { 369, 278, 279, 19 } }, { Child::recordingValueLabel, { 674, 275, 78, 24 } },
        { Child::playbackLevelSlider, { 369, 316, 279, 19 } }, { Child::playbackValueLabel, { 674, 313, 78, 24 } },
        { Child::languageLabel, { 180, 584, 146, 24 } },  { Child::cancelButton, { 526, 665, 123, 34 } },
        { Child::resendButton, { -127, 0, 123, 34 } },    { Child::settingImage, { 454, 372, 326, 177 } },
    });
    EXPECT_EQ (panel->getChild (Child::listButton), nullptr);
}

TEST (SettingPanelLayout, KLineAtDesignAndEditorSize)
{
    auto panel = makePanel<ZavSettingPanelK1>();
    // K-line panels are built 980 by 440, and their frame starts at the top edge.
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 980, 440));
    expectLayout (*panel, 980, 440, {
        { Child::frame, { 108, 0, 764, 405 } },           { Child::settingImage, { 535, 175, 326, 177 } },
        { Child::dryOutToggle, { 713, 133, 19, 19 } },    { Child::midiInputBox, { 212, 61, 245, 25 } },
        { Child::dryWetKnob, { 801, 55, 30, 30 } },       { Child::dryWetLabel, { 757, 89, 118, 23 } },
        { Child::recordingLevelSlider, { 212, 198, 245, 18 } }, { Child::stickyModeLabel, { 307, 322, 210, 23 } },
        { Child::okButton, { 720, 368, 124, 33 } },
    });
    // Only the width changes, 980 to 976, so tops and heights stay as at the design size while
    // widths shrink: 764 × 976 / 980 = 760.9 gives 761.
    expectLayout (*panel, 976, 440, {
        { Child::frame, { 108, 0, 761, 405 } },           { Child::settingImage, { 533, 175, 325, 177 } },
        { Child::reampToggle, { 567, 132, 19, 19 } },     { Child::titleLabel, { 418, 5, 141, 23 } },
        { Child::midiInputLabel, { 84, 61, 118, 23 } },   { Child::midiOutputBox, { 211, 94, 244, 23 } },
        { Child::dryWetKnob, { 798, 55, 30, 30 } },       { Child::playbackValueLabel, { 461, 226, 78, 23 } },
        { Child::playbackLevelSlider, { 211, 228, 244, 18 } }, { Child::refreshButton, { 248, 127, 123, 33 } },
        { Child::cabSimToggle, { 668, 90, 19, 19 } },     { Child::stickyOffToggle, { 334, 379, 19, 19 } },
        { Child::stickyOnLabel, { 360, 350, 118, 23 } },  { Child::cancelButton, { 574, 368, 123, 33 } },
    });
    // K1 has no resend button; K3's, checked next, sits just left of the panel with its right edge
    // at 0.
    EXPECT_EQ (panel->getChild (Child::resendButton), nullptr);

    auto k3 = makePanel<ZavSettingPanelK3>();
    expectLayout (*k3, 976, 440, { { Child::resendButton, { -118, 0, 118, 23 } }, { Child::frame, { 108, 0, 761, 405 } } });
}

TEST (SettingPanelLayout, OddWidthsRoundHalvesToEven)
{
    auto panel = makePanel<ZavSettingPanelK3>();
    // As the test's name states, halves round to the even neighbour: at width 977 the title is 142
    // wide at x 417, where at 976 it is 141 wide at 418.
    expectLayout (*panel, 977, 440, { { Child::titleLabel, { 417, 5, 142, 23 } } });
    // cardBounds is the float rectangle the card is painted in; at width 977 its left edge comes
    // out at 107.
    EXPECT_EQ (dravon::settings::cardBounds (panel->getConfig(), 977, 440).getX(), 107.0f);
}

TEST (SettingPanelLayout, PaintedFrameAndLines)
{
    auto j7 = makePanel<ZavSettingPanelJ7>();
    // The painted card at 976 by 794 equals the frame child's bounds checked in the J7 test.
    EXPECT_EQ (dravon::settings::cardBounds (j7->getConfig(), 976, 794), juce::Rectangle<float> (147, 80, 683, 635));
    std::vector<int> tops;
    // Each configured line paints one pixel high, from x 175 across 627 pixels.
    for (const auto& line : j7->getConfig().lines)
    {
        const auto b = dravon::settings::lineBounds (line, 976, 794);
        EXPECT_EQ (b.getX(), 175);
        EXPECT_EQ (b.getWidth(), 627);
        EXPECT_EQ (b.getHeight(), 1);
        tops.push_back (b.getY());
    }
    // Tops are compared in the config's order, which is not top to bottom: 629 comes before 580.
    EXPECT_EQ (tops, (std::vector<int> { 125, 238, 357, 629, 580 }));

    auto r9 = makePanel<ZavSettingPanel>();
    EXPECT_EQ (dravon::settings::cardBounds (r9->getConfig(), 976, 794), juce::Rectangle<float> (147, 60, 683, 675));
    tops.clear();
    for (const auto& line : r9->getConfig().lines)
        tops.push_back (dravon::settings::lineBounds (line, 976, 794).getY());
    EXPECT_EQ (tops, (std::vector<int> { 107, 256, 371, 649, 596 }));

    auto k1 = makePanel<ZavSettingPanelK1>();
    EXPECT_EQ (dravon::settings::cardBounds (k1->getConfig(), 980, 440), juce::Rectangle<float> (108, 0, 764, 405));
    // The K1 divider, a vertical line one pixel wide and 350 high, is compared as stored in the
    // config, not through lineBounds.
    EXPECT_EQ (k1->getConfig().divider, juce::Rectangle<int> (522, 40, 1, 350));
}

TEST (SettingPanelLayout, ResizingMovesFaderThumbsToTheirValuesSilently)
{
    auto panel = makePanel<ZavSettingPanelJ7>();
    auto& fader = panel->getPlaybackLevelSlider();
    // The volume is set before the panel is sized, so the resize must place the thumb from the
    // stored value.
    fader.setVolume (100);
    panel->setSize (976, 794);
    // Thumb x is relative to the fader, 279 wide at this size, so value 100 puts the thumb's right
    // edge on the fader's right edge; the resize must queue no edit.
    EXPECT_EQ (fader.thumb->getX(), 279 - fader.thumb->getWidth()) << "value 100 at the right end";
    EXPECT_FALSE (panel->hasPendingEdits());
}

TEST (SettingPanelLayout, LevelTexts)
{
    // The cases fit 0.24 dB a step around 50: 1 gives -49 × 0.24 = -11.76, shown as -11.8dB, and
    // 150 is held at the top, 12.0dB, like 100.
    const std::pair<int, const char*> cases[] { { 0, "-12.0dB" }, { 1, "-11.8dB" }, { 25, "-6.0dB" }, { 50, "0.0dB" },
                                                { 99, "11.8dB" }, { 100, "12.0dB" }, { 150, "12.0dB" } };
    for (const auto& [value, text] : cases)
        EXPECT_EQ (ZavSystemSettingPanel::levelText (value), text) << value;
}
} // namespace dravon::test
