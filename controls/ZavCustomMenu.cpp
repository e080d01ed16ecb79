/*
 * Gives popup menus a rounded background, a blue highlight and item drawing that fits the text to
 * the row height. The menu installs its look when constructed and removes it when destroyed. The
 * look holds plain and ticked fonts set by setFont, and both sizing and drawing read them. Drawing
 * changes those fonts for good: it switches both to the default face once any item text is not
 * pure ASCII, and it only ever shrinks them to fit the rows, so later sizing measures with the
 * changed fonts.
 */
#include "controls/ZavCustomMenu.h"

namespace
{
// Keeps font heights in the range a Font accepts, e.g. 0 becomes 0.1.
float limitHeight (float h) { return juce::jlimit (0.1f, 10000.0f, h); }

juce::Rectangle<int> reduced (juce::Rectangle<int> r, int dx, int dy)
{
    // Shrinks by dx on the left and right and by dy on the top and bottom, never below zero size:
    // a 4 px wide area reduced by 3 keeps width 0 at x + 3.
    return { r.getX() + dx, r.getY() + dy, juce::jmax (0, r.getWidth() - 2 * dx), juce::jmax (0, r.getHeight() - 2 * dy) };
}
} // namespace

ZavCustomMenu::LookAndFeelLocal::LookAndFeelLocal (int corner)
    : cornerSize (corner)
{
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xFF328BFD));
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
}

void ZavCustomMenu::LookAndFeelLocal::setFont (juce::Font plain, juce::Font bold, int size)
{
    itemFont = plain;
    tickedItemFont = bold;
    fontHeight = size;
    // Both fonts get the same pixel height, so ticked items line up with plain ones.
    itemFont.setHeight (limitHeight ((float) size));
    tickedItemFont.setHeight (limitHeight ((float) size));
}

juce::Font ZavCustomMenu::LookAndFeelLocal::defaultFaceFont() const
{
    return juce::Font (juce::Font::getDefaultSansSerifFontName(), limitHeight ((float) fontHeight), juce::Font::plain);
}

void ZavCustomMenu::LookAndFeelLocal::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                                 int standardMenuItemHeight, int& idealWidth,
                                                                 int& idealHeight)
{
    // The base class supplies the height; the width is recomputed below from the fonts this look
    // actually draws with.
    juce::LookAndFeel_V2::getIdealPopupMenuItemSize (text, isSeparator, standardMenuItemHeight, idealWidth, idealHeight);
    if (isSeparator)
        return;

    // The fonts drawPopupMenuItem may draw this text in, at the height it fits them to.
    juce::Array<juce::Font> fonts { itemFont, tickedItemFont };
    // Text that is not pure ASCII is measured only in the default face, which is the face drawing
    // will switch to.
    if ((int) text.getNumBytesAsUTF8() != text.length())
        fonts = { defaultFaceFont() };
    float textWidth = 0.0f;
    for (auto font : fonts)
    {
        // The same cap that drawing uses: with idealHeight 26, fonts are limited to 20 px.
        font.setHeight (limitHeight (juce::jmin (font.getHeight(), (float) idealHeight / 1.3f)));
        textWidth = juce::jmax (textWidth, font.getStringWidthFloat (text));
    }
    // Twice the height is added for the icon or tick column and the margins, e.g. 100.2 px of text
    // in a 26 px row gives 101 + 52 = 153.
    idealWidth = (int) std::ceil (textWidth) + idealHeight * 2;
}

void ZavCustomMenu::LookAndFeelLocal::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (findColour (juce::PopupMenu::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, (float) cornerSize);
}

void ZavCustomMenu::LookAndFeelLocal::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                         bool isSeparator, bool isActive, bool isHighlighted,
                                                         bool isTicked, bool hasSubMenu, const juce::String& text,
                                                         const juce::String& shortcutKeyText,
                                                         const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        auto r = reduced (area, cornerSize, 0);
        // Removes a little less than half the height so the two lines sit at the middle: with
        // height 10, 4 px are removed and the lines fall on rows 4 and 5.
        r.removeFromTop (juce::jmin (r.getHeight(), r.getHeight() / 2 - 1));
        if (r.getHeight() > 0)
        {
            // A dark line with a light line beneath it, each drawn only if room is left.
            g.setColour (juce::Colour (0x33000000));
            g.fillRect (r.removeFromTop (1));
        }
        if (r.getHeight() > 0)
        {
            g.setColour (juce::Colour (0x66FFFFFF));
            g.fillRect (r.removeFromTop (1));
        }
        return;
    }

    // Ticked items use the header text colour, an explicit textColour overrides that, and
    // highlighting overrides both.
    auto colour = findColour (isTicked ? juce::PopupMenu::headerTextColourId : juce::PopupMenu::textColourId);
    if (textColour != nullptr)
        colour = *textColour;
    if (isHighlighted)
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    g.setColour (colour);
    // Inactive items are drawn at 30% opacity.
    if (! isActive)
        g.setOpacity (0.3f);

    // Latin faces have no Chinese glyphs: switch to the default (CJK-capable) face for good.
    if ((int) text.getNumBytesAsUTF8() != text.length())
    {
        itemFont = defaultFaceFont();
        tickedItemFont = itemFont;
    }

    // A 26 px row caps the font at 20 px; because the cap is stored in the members and never
    // raised, the fonts end at the height that fits the smallest row seen.
    const auto maxHeight = (float) area.getHeight() / 1.3f;
    if (itemFont.getHeight() > maxHeight)
    {
        itemFont.setHeight (limitHeight (maxHeight));
        tickedItemFont.setHeight (limitHeight (maxHeight));
    }

    g.setFont (itemFont);
    auto r = reduced (area, 1, 1);

    // The icon column is 5/4 of the row height but no wider than the row, e.g. 30 px for a 24 px
    // row.
    const auto iconWidth = juce::jmin (r.getWidth(), r.getHeight() * 5 / 4);
    const auto iconArea = reduced (r.removeFromLeft (iconWidth), 3, 3).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        // Set here so the ticked item's text below is drawn in the ticked font too; an item with
        // an icon keeps the plain font even when ticked.
        g.setFont (tickedItemFont);
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea, true));
    }

    if (hasSubMenu)
    {
        // The arrow is sized from the popup menu font's ascent rather than from itemFont, and
        // points right from the left edge of a strip taken off the right.
        const auto arrowHeight = 0.6f * getPopupMenuFont().getAscent();
        const auto strip = r.removeFromRight (juce::jmin (r.getWidth(), (int) arrowHeight));
        const auto x = (float) strip.getX();
        const auto cy = (float) (r.getY() + r.getHeight() / 2);
        juce::Path arrow;
        arrow.addTriangle (x, cy - arrowHeight * 0.5f, x, cy + arrowHeight * 0.5f, x + 0.6f * arrowHeight, cy);
        g.fillPath (arrow);
    }

    // Leaves a 3 px gap before the right edge, or less if the area is narrower.
    r.removeFromRight (juce::jmin (3, r.getWidth()));
    // A single line, squeezed to fit if needed.
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut shares the text's area, right-aligned, at 3/4 of the item height and
        // slightly narrowed.
        auto f2 = itemFont;
        f2.setHeight (limitHeight (f2.getHeight() * 0.75f));
        f2.setHorizontalScale (0.95f);
        g.setFont (f2);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

ZavCustomMenu::ZavCustomMenu (int cornerSize)
    : look (cornerSize)
{
    // This menu owns its look, so it installs it here and clears it in the destructor before the
    // member goes away.
    setLookAndFeel (&look);
}

ZavCustomMenu::~ZavCustomMenu()
{
    setLookAndFeel (nullptr);
}
