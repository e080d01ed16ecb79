#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program's look: the framework's V4 look with the framework's default bubble shape, and the
// embedded CJK face for menus and combo boxes (texts there may be Chinese). As the default look
// it also resolves the embedded font families to the embedded typefaces. The file dialog and
// the warning box are the framework's, with two mends (CustomLookAndFeelDialogs.cpp): the file
// list's sizes and dates in a colour that reads on the list, and the box's icon inside the box.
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

    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File&, const juce::String& filename,
                             juce::Image* icon, const juce::String& fileSizeDescription,
                             const juce::String& fileTimeDescription, bool isDirectory, bool isItemSelected,
                             int itemIndex, juce::DirectoryContentsDisplayComponent&) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
};
