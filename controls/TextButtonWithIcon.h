#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{

// Pill-shaped text button that shows the current cabinet IR's name. Its own look draws a rounded
// outline and fill in the colours of the button's state (disabled, on, focused, normal) and the
// text centred, in the given Latin typeface when the text is pure ASCII.
class TextButtonWithIcon : public TextButton
{
public:
    enum ColourIds
    {
        backgroundColourId         = 0x2000001,
        backgroundOnColourId       = 0x2000002,
        backgroundFocusedColourId  = 0x2000003,
        backgroundDisabledColourId = 0x2000004,
        textColourId               = 0x2000005,
        textOnColourId             = 0x2000006,
        textFocusedColourId        = 0x2000007,
        textDisabledColourId       = 0x2000008,
        outlineColourId            = 0x2000009,
        outlineOnColourId          = 0x200000A,
        outlineFocusedColourId     = 0x200000B,
        outlineDisabledColourId    = 0x200000C
    };

    class LookAndFeelLocal : public LookAndFeel_V2
    {
    public:
        ~LookAndFeelLocal() override = default;
        void drawButtonBackground (Graphics&, Button&, const Colour& backgroundColour,
                                   bool isMouseOverButton, bool isButtonDown) override;
        Font getTextButtonFont (TextButton&, int buttonHeight) override;
        void drawButtonText (Graphics&, TextButton&, bool isMouseOverButton, bool isButtonDown) override;
    };

    TextButtonWithIcon (String text, Button::Listener* listener);
    ~TextButtonWithIcon() override;

    // Repaints only when the text changes.
    void setButtonText (const String& newText);
    // Typeface for pure-ASCII text, made from a font file held in memory.
    void setTypeFaceFromFile (const char* fontData, int fontDataSize);

    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

    LookAndFeelLocal look;
    bool isFocused = false;
    Typeface::Ptr typeface;
    float cornerProportion = 0.5f; // corner radius and text inset, as a share of the height
    float fontProportion = 0.6f;   // font height as a share of the button height
};

} // namespace juce
