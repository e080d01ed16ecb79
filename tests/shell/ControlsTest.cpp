/*
 * Checks the shared controls' look: global fonts are copied into labels and menu looks rather than
 * shared, and menu and combo box font heights are limited. A toggle is sized to the picture of its
 * current state, and an image is drawn at half opacity while its parent is disabled. fontPlain is
 * a global, so the first test sets it to 14 at its end, leaving a known height for whatever runs
 * next.
 */
#include <gtest/gtest.h>

#include "ui/CommonCode.h"
#include "ui/SharedHeader.h"
#include "ui/CustomLookAndFeel.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavImage.h"
#include "controls/ZavToggle.h"

namespace
{
TEST (SharedFonts, ALabelKeepsTheHeightItWasGiven)
{
    juce::Label label;
    // The label keeps a copy of the font, so changing the global afterwards must not change the
    // label's height.
    fontPlain.setHeight (16.0f);
    label.setFont (fontPlain);
    fontPlain.setHeight (12.0f);
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 16.0f);
    fontPlain.setHeight (14.0f);
    EXPECT_EQ (ZavDevcieNameList[6], "ZAV QTA-K5");
    EXPECT_EQ (fontBoldSY.getTypefaceName(), dravon::EmbeddedFonts::cjkFamily);
}

TEST (ZavCustomMenu, SetFontStoresCopiesWithinTheHeightLimits)
{
    ZavCustomMenu menu (5);
    auto& look = menu.getLook();
    EXPECT_EQ (look.findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xFEFFFFFF));
    EXPECT_EQ (look.findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xFF328BFD));
    EXPECT_EQ (look.getCornerSize(), 5);

    auto plain = fontPlain;
    plain.setHeight (16.0f);
    // Height 18 is applied to copies of both fonts; the caller's 16 is untouched. A height of 0 is
    // raised to 0.1.
    look.setFont (plain, fontBold, 18);
    EXPECT_FLOAT_EQ (look.getItemFont().getHeight(), 18.0f);
    EXPECT_FLOAT_EQ (look.getTickedItemFont().getHeight(), 18.0f);
    EXPECT_TRUE (look.getTickedItemFont().isBold());
    EXPECT_FLOAT_EQ (plain.getHeight(), 16.0f) << "the caller's font keeps its height";

    look.setFont (fontPlain, fontBold, 0);
    EXPECT_FLOAT_EQ (look.getItemFont().getHeight(), 0.1f);
}

TEST (CustomLookAndFeel, ComboBoxFontFollowsTheBoxHeight)
{
    CustomLookAndFeel look;
    juce::ComboBox box;
    // The cases fit 0.85 x the box height, capped at 15 and at least 0.1: 10 gives 8.5, 18 gives
    // 15.3 capped to 15, 40 gives 15, and 0 gives 0.1.
    const std::pair<int, float> cases[] { { 10, 8.5f }, { 18, 15.0f }, { 40, 15.0f }, { 0, 0.1f } };
    for (const auto& [height, expected] : cases)
    {
        box.setSize (100, height);
        EXPECT_FLOAT_EQ (look.getComboBoxFont (box).getHeight(), expected) << height;
    }
    EXPECT_FLOAT_EQ (look.getPopupMenuFont().getHeight(), 17.0f);
    EXPECT_EQ (look.getPopupMenuFont().getTypefaceName(), dravon::EmbeddedFonts::cjkFamily);
}

TEST (ZavToggle, SetImagesSizesToThePictureOfTheCurrentState)
{
    ZavToggle toggle ("t");
    toggle.setTopLeftPosition (7, 9);
    const auto off = CommonCode::getImageFromMemory ("UI_TitleBar_Close_N_png");  // 26 x 26
    const auto on = CommonCode::getImageFromMemory ("UI_TitleBar_USB_On_png");     // 40 x 38
    // Sizing follows the picture for the state at the time of the call, so after a state change
    // setImages must run again. An empty picture gives 0 x 0, and the top-left corner stays put.
    toggle.setImages (off, on);
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (7, 9, 26, 26));
    toggle.setToggleState (true, juce::dontSendNotification);
    toggle.setImages (off, on);
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (7, 9, 40, 38));
    toggle.setImages (off, {});
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (7, 9, 0, 0));
    EXPECT_EQ (toggle.getDrawType(), ZavToggle::drawWithLookAndFeel);
}

TEST (ZavImage, DrawsAtHalfOpacityInsideADisabledParent)
{
    juce::Component parent;
    ZavImage image ("white");
    juce::Image white (juce::Image::ARGB, 4, 4, true);
    white.clear (white.getBounds(), juce::Colours::white);
    image.setImage (white, juce::RectanglePlacement::stretchToFit);
    image.setBounds (0, 0, 4, 4);
    parent.addAndMakeVisible (image);

    // Paints straight into a 4 x 4 canvas and reads the centre pixel's alpha. A disabled parent
    // must give about 128, within 2.
    const auto alphaDrawn = [&image]
    {
        juce::Image canvas (juce::Image::ARGB, 4, 4, true);
        juce::Graphics g (canvas);
        image.paint (g);
        return canvas.getPixelAt (2, 2).getAlpha();
    };
    EXPECT_EQ (alphaDrawn(), 255);
    parent.setEnabled (false);
    EXPECT_NEAR (alphaDrawn(), 128, 2);
    parent.setEnabled (true);
    EXPECT_EQ (alphaDrawn(), 255);
}
} // namespace
