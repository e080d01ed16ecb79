/*
 * Draws a toggle either through the look-and-feel or by stretching its off or on picture over the
 * whole button, at half opacity when disabled. setImages stores both pictures and sizes the button
 * to the picture of the current state. paintButton chooses the drawing path from drawType at each
 * paint.
 */
#include "controls/ZavToggle.h"

namespace
{
void drawStretched (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<int> area, bool enabled)
{
    // A missing picture draws nothing; its zero width and height would also be divisors below.
    if (! picture.isValid())
        return;

    g.setOpacity (enabled ? 1.0f : 0.5f);
    // Scales x and y separately to fill the area, then moves to its origin: a 40 x 20 picture in
    // an 80 x 20 area is drawn at 2 x 1.
    const auto transform = juce::AffineTransform::scale ((float) area.getWidth() / (float) picture.getWidth(),
                                                         (float) area.getHeight() / (float) picture.getHeight())
                               .translated ((float) area.getX(), (float) area.getY());
    g.drawImageTransformed (picture, transform);
}
} // namespace

void ZavToggle::LookAndFeelMethods::drawZavImageToggleButton (juce::Graphics& g, juce::Image* picture,
                                                              int x, int y, int width, int height,
                                                              ZavToggle& toggle)
{
    if (picture != nullptr)
        drawStretched (g, *picture, { x, y, width, height }, toggle.isEnabled());
}

ZavToggle::ZavToggle (const juce::String& buttonName)
    : juce::ToggleButton (buttonName)
{
}

void ZavToggle::setImages (const juce::Image& off, const juce::Image& on)
{
    offImage = off;
    onImage = on;
    const auto& shown = getToggleState() ? onImage : offImage;
    imageArea.setSize (shown.isValid() ? shown.getWidth() : 0, shown.isValid() ? shown.getHeight() : 0);
    setSize (imageArea.getWidth(), imageArea.getHeight());
    repaint();
}

void ZavToggle::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    if (drawType == drawWithLookAndFeel)
        getLookAndFeel().drawToggleButton (g, *this, isHighlighted, isDown);
    else if (drawType == drawFromImages)
        drawStretched (g, getToggleState() ? onImage : offImage, getLocalBounds(), isEnabled());
}
