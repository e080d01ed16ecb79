#include "ui/CustomLookAndFeel.h"

// The framework's file dialog and warning box, as the V4 look draws them, with two mends: the
// V4 look draws a file's size and date in dark grey on its dark list (about 2:1), and places the
// warning box's icon partly outside the box, cut off at its left and top edges.

void CustomLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File& file,
                                            const juce::String& filename, juce::Image* icon,
                                            const juce::String& fileSizeDescription,
                                            const juce::String& fileTimeDescription, bool isDirectory,
                                            bool isItemSelected, int itemIndex,
                                            juce::DirectoryContentsDisplayComponent& list)
{
    // The icon and the name as the framework draws them; the size and the date follow below.
    juce::LookAndFeel_V4::drawFileBrowserRow (g, width, height, file, filename, icon, {}, {}, isDirectory,
                                              isItemSelected, itemIndex, list);
    if (width <= 450 || isDirectory)
        return; // the framework shows them only on wide rows, and never for folders

    // The name's own colour, a little subdued: secondary, yet well readable on the list.
    const auto colourId = isItemSelected ? juce::DirectoryContentsDisplayComponent::highlightedTextColourId
                                         : juce::DirectoryContentsDisplayComponent::textColourId;
    auto* listComponent = dynamic_cast<juce::Component*> (&list);
    const auto nameColour = listComponent != nullptr ? listComponent->findColour (colourId) : findColour (colourId);
    g.setColour (nameColour.withMultipliedAlpha (0.75f));
    g.setFont ((float) height * 0.5f);

    const int sizeX = juce::roundToInt ((float) width * 0.7f);
    const int dateX = juce::roundToInt ((float) width * 0.8f);
    g.drawFittedText (fileSizeDescription, sizeX, 0, dateX - sizeX - 8, height, juce::Justification::centredRight, 1);
    g.drawFittedText (fileTimeDescription, dateX, 0, width - 8 - dateX, height, juce::Justification::centredRight, 1);
}

void CustomLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                      const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    juce::ignoreUnused (textArea);
    constexpr float cornerSize = 4.0f;
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRoundedRectangle (alert.getLocalBounds().toFloat(), cornerSize, 2.0f);

    const auto bounds = alert.getLocalBounds().reduced (1);
    g.reduceClipRegion (bounds);
    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds.toFloat(), cornerSize);

    // The framework keeps the box's first 80 pixels for the icon and starts the title at y 30:
    // the icon stands in that column, level with the title, whole.
    constexpr int iconColumn = 80, textTop = 30;
    int iconSpaceUsed = 0;
    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        const int size = juce::jmin (52, bounds.getHeight() - textTop - 12);
        const auto area = juce::Rectangle<int> (bounds.getX() + (iconColumn - size) / 2, textTop - 6, size, size).toFloat();

        juce::Path icon;
        char character = '!';
        juce::Colour colour (0x66ff2a00);
        if (alert.getAlertType() == juce::MessageBoxIconType::WarningIcon)
        {
            icon.addTriangle (area.getCentreX(), area.getY(), area.getRight(), area.getBottom(), area.getX(), area.getBottom());
            icon = icon.createPathWithRoundedCorners (5.0f);
        }
        else
        {
            colour = juce::Colour (0xff00b0b9).withAlpha (0.4f);
            character = alert.getAlertType() == juce::MessageBoxIconType::InfoIcon ? 'i' : '?';
            icon.addEllipse (area);
        }

        // The sign is cut out of the shape, as the framework draws it; a triangle's sign sits in
        // its wider lower part.
        const auto signArea = alert.getAlertType() == juce::MessageBoxIconType::WarningIcon
                                  ? area.withTrimmedTop (area.getHeight() * 0.3f) : area;
        juce::GlyphArrangement sign;
        sign.addFittedText ({ signArea.getHeight() * 0.8f, juce::Font::bold },
                            juce::String::charToString ((juce::juce_wchar) (juce::uint8) character),
                            signArea.getX(), signArea.getY(), signArea.getWidth(), signArea.getHeight(),
                            juce::Justification::centred, 1);
        sign.createPath (icon);
        icon.setUsingNonZeroWinding (false);
        g.setColour (colour);
        g.fillPath (icon);
        iconSpaceUsed = iconColumn;
    }

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    const juce::Rectangle<int> textBounds (bounds.getX() + iconSpaceUsed, textTop, bounds.getWidth(),
                                           bounds.getHeight() - getAlertWindowButtonHeight() - 20);
    textLayout.draw (g, textBounds.toFloat());
}
