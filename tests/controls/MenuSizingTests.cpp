// A menu item of the program's own menus is as wide as its text needs in the font the item is
// drawn with: the text is drawn whole, never squeezed against the menu's edge or the submenu arrow.
#include <gtest/gtest.h>

#include "app/KelpieApplication.h"
#include "controls/ZavCustomMenu.h"
#include "panels/drumloop/DrumStyles.h"
#include "ui/SharedHeader.h"

namespace
{
// The first and last columns holding ink (alpha over half), or an empty range.
juce::Range<int> inkColumns (const juce::Image& image, int fromX = 0, int toX = -1)
{
    int first = -1, last = -1;
    const int end = toX < 0 ? image.getWidth() : toX;
    for (int x = fromX; x < end; ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getAlpha() > 128)
            {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
}

// One item drawn by the drum and loop panels' menu look (plain and bold fonts at 18, white text).
juce::Image drawItem (int width, int height, const juce::String& text, bool ticked, bool submenu)
{
    ZavCustomMenu menu (0);
    menu.look.setFont (fontPlain, fontBold, 18);
    menu.look.setColour (juce::PopupMenu::textColourId, juce::Colours::white);
    menu.look.setColour (juce::PopupMenu::headerTextColourId, juce::Colours::white);
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    menu.look.drawPopupMenuItem (g, image.getBounds(), false, true, false, ticked, submenu, text, {}, nullptr, nullptr);
    return image;
}

// The item size the menu window gives an item that is the widest of its column.
juce::Point<int> itemSize (const juce::String& text)
{
    ZavCustomMenu menu (0);
    menu.look.setFont (fontPlain, fontBold, 18);
    int w = 0, h = 0;
    menu.look.getIdealPopupMenuItemSize (text, false, 0, w, h);
    return { w + 2 * menu.look.getPopupMenuBorderSize(), h };
}
} // namespace

TEST (ZavCustomMenuSizing, DrumStylesAndGenresAreDrawnWholeAndClearOfTheArrow)
{
    KelpieApplication::installDefaultLook();
    juce::StringArray styles, genres;
    for (int s = 0; s < dravon::drumloop::styleCount; ++s)
        styles.add (dravon::drumloop::styleName (s));
    for (const auto& genre : dravon::drumloop::genres())
        genres.add (genre.name);

    for (bool ticked : { false, true })
        for (const auto& text : styles)
        {
            const auto size = itemSize (text);
            // Drawn far wider than needed, the text shows at its natural width.
            const auto natural = inkColumns (drawItem (size.x + 300, size.y, text, ticked, false));
            const auto fitted = inkColumns (drawItem (size.x, size.y, text, ticked, false));
            EXPECT_EQ (fitted, natural) << text << (ticked ? " (ticked)" : "");
        }

    for (const auto& text : genres)
    {
        const auto size = itemSize (text);
        const auto natural = inkColumns (drawItem (size.x + 300, size.y, text, false, false));
        const auto arrow = inkColumns (drawItem (size.x, size.y, {}, false, true));
        const auto fitted = drawItem (size.x, size.y, text, false, true);
        // The text's ink is the same as drawn freely, and the arrow sits at least 3 pixels after it.
        EXPECT_EQ (inkColumns (fitted, 0, arrow.getStart()), natural) << text;
        EXPECT_GE (arrow.getStart() - natural.getEnd(), 3) << text;
    }
}
