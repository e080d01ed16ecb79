/*
 * Checks the custom popup menu look by drawing single rows into images and reading their pixels.
 * It also writes review snapshots of a toggle, an image control and composed menu rows on the dark
 * panel. filledPicture and menuRow build the inputs, and menuRow draws through the menu's look
 * directly without opening a menu.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/ZavCustomMenu.h"
#include "controls/ZavImage.h"
#include "controls/ZavToggle.h"

namespace
{
// A cleared ARGB picture filled with a rounded rectangle of corner radius 6, so its corners stay
// transparent.
juce::Image filledPicture (juce::Colour c, int w = 40, int h = 20)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    g.setColour (c);
    g.fillRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, 6.0f);
    return image;
}

// Draws one menu row with the menu's own look into an image.
juce::Image menuRow (ZavCustomMenu& menu, bool separator, bool highlighted, bool ticked, const juce::String& text)
{
    // Separator rows are 10 pixels high and other rows 22, the heights that the composed picture
    // below stacks.
    juce::Image row (juce::Image::ARGB, 160, separator ? 10 : 22, true);
    juce::Graphics g (row);
    menu.look.drawPopupMenuItem (g, row.getBounds(), separator, true, highlighted, ticked, false, text, {}, nullptr, nullptr);
    return row;
}
} // namespace

TEST (ZavCustomMenuLook, SeparatorsAreInsetByTheCornerSize)
{
    for (int corner : { 0, 5 })
    {
        ZavCustomMenu menu (corner);
        const auto row = menuRow (menu, true, false, false, {});
        const int y = 10 / 2 - 1; // first of the two lines
        // Ink starts exactly at x = corner, and with a corner of 5 the column before it is empty.
        EXPECT_EQ (row.getPixelAt (corner, y).getAlpha() > 0, true) << corner;
        if (corner > 0)
            EXPECT_EQ (row.getPixelAt (corner - 1, y).getAlpha(), 0) << corner;
        // The second line, one pixel lower, is checked in the middle of the row.
        EXPECT_EQ (row.getPixelAt (80, y + 1).getAlpha() > 0, true) << corner;
    }
}

TEST (ZavCustomMenuLook, HighlightChangesOnlyTheTextColour)
{
    ZavCustomMenu menu (5);
    menu.look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));
    const auto row = menuRow (menu, false, true, false, "Item");
    // No highlight bar: the far right of the row stays empty.
    EXPECT_EQ (row.getPixelAt (150, 11).getAlpha(), 0);
}

TEST (ControlSnapshots, ImageControlsAndMenuRows)
{
    ZavToggle toggle;
    toggle.setDrawType (ZavToggle::drawFromImages);
    toggle.setImages (filledPicture (juce::Colour (0xFF555555)), filledPicture (juce::Colour (0xFFAAFFBC)));
    controls_test::saveOnPanel (toggle, "toggle_off");
    toggle.setToggleState (true, juce::dontSendNotification);
    controls_test::saveOnPanel (toggle, "toggle_on");
    toggle.setEnabled (false);
    controls_test::saveOnPanel (toggle, "toggle_on_disabled");

    ZavImage image;
    image.setImage (filledPicture (juce::Colour (0xFF26C5FF), 60, 30));
    image.setSize (80, 40);
    controls_test::saveOnPanel (image, "image_enabled");
    image.setEnabled (false);
    controls_test::saveOnPanel (image, "image_disabled");

    ZavCustomMenu menu (5);
    menu.look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));
    // Three 22-pixel rows and one 10-pixel separator, stacked at y 0, 22, 44 and 54.
    juce::Image rows (juce::Image::ARGB, 160, 22 * 3 + 10, true);
    {
        juce::Graphics g (rows);
        menu.look.drawPopupMenuBackground (g, rows.getWidth(), rows.getHeight());
        g.drawImageAt (menuRow (menu, false, false, false, "1.JZ120"), 0, 0);
        g.drawImageAt (menuRow (menu, false, false, true, "2.AC30"), 0, 22);
        g.drawImageAt (menuRow (menu, true, false, false, {}), 0, 44);
        g.drawImageAt (menuRow (menu, false, true, false, "3.Plexi"), 0, 54);
    }
    ZavImage view;
    // The rows are shown through a ZavImage, so they take the same snapshot path as the controls.
    view.setImage (rows);
    view.setSize (rows.getWidth(), rows.getHeight());
    controls_test::saveOnPanel (view, "menu_rows");

    // The toggle's width equals the width of its 40-pixel pictures.
    EXPECT_EQ (toggle.getWidth(), 40);
    // The menu look's background colour is pinned as well.
    EXPECT_EQ (menu.look.findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xFEFFFFFF));
}
