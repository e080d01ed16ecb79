/*
 * Holds a picture and its placement and paints it over a background fill, dropping to half opacity
 * when disabled.
 */
#include "controls/ZavImage.h"

ZavImage::ZavImage (const juce::String& componentName)
    : juce::Component (componentName)
{
}

void ZavImage::setImage (const juce::Image& newImage, juce::RectanglePlacement newPlacement)
{
    // An equal picture and placement skip the repaint.
    if (image == newImage && placement == newPlacement)
        return;

    image = newImage;
    placement = newPlacement;
    repaint();
}

void ZavImage::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setOpacity (isEnabled() ? opacity : 0.5f); // isEnabled() is false when any parent is disabled
    if (image.isValid())
        g.drawImage (image, getLocalBounds().toFloat(), placement);
}
