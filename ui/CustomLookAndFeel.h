#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program's look: the framework's V4 look with the framework's default bubble shape, and the
// embedded CJK face for menus and combo boxes (texts there may be Chinese). As the default look
// it also resolves the embedded font families to the embedded typefaces.
class CustomLookAndFeel : public juce::LookAndFeel_V4
{
public:
    CustomLookAndFeel() = default;
    ~CustomLookAndFeel() override = default;

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
};
