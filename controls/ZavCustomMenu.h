#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program's pop-up menu: a framework PopupMenu that carries its own look (rounded background,
// a font for items and one for the ticked item, colours of its own).
class ZavCustomMenu : public juce::PopupMenu
{
public:
    class LookAndFeelLocal : public juce::LookAndFeel_V2
    {
    public:
        explicit LookAndFeelLocal (int cornerSize);
        ~LookAndFeelLocal() override = default;

        // Stores both fonts and gives them the height `size` (kept within 0.1 .. 10000).
        void setFont (juce::Font plain, juce::Font bold, int size);

        const juce::Font& getItemFont() const noexcept { return itemFont; }
        const juce::Font& getTickedItemFont() const noexcept { return tickedItemFont; }
        int getCornerSize() const noexcept { return cornerSize; }
        void setCornerSize (int newCornerSize) noexcept { cornerSize = newCornerSize; }

        // The framework's size, but measured in the font the item's text is drawn with rather
        // than the 17-point default, so that the longest text is drawn whole, clear of the
        // submenu arrow.
        void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                        int& idealWidth, int& idealHeight) override;
        void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
        void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator,
                                bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                const juce::String& text, const juce::String& shortcutKeyText,
                                const juce::Drawable* icon, const juce::Colour* textColour) override;

    private:
        // The fallback for text outside ASCII, which the Latin faces do not cover.
        juce::Font defaultFaceFont() const;

        juce::Font itemFont;
        juce::Font tickedItemFont;
        int fontHeight = 12;
        int cornerSize = 0;
    };

    explicit ZavCustomMenu (int cornerSize);
    ~ZavCustomMenu();

    LookAndFeelLocal& getLook() noexcept { return look; }

    LookAndFeelLocal look;
};
