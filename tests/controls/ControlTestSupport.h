#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

// Synthetic mouse events and snapshot output for the control tests.
namespace controls_test
{
inline juce::MouseEvent mouseAt (juce::Component& c, float x, float y, int clicks = 1, bool dragged = true)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const juce::Point<float> p (x, y);
    return juce::MouseEvent (source, p, juce::ModifierKeys(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c,
                             juce::Time::getCurrentTime(), p, juce::Time::getCurrentTime(), clicks, dragged);
}

inline juce::MouseWheelDetails wheel (float dx, float dy)
{
    juce::MouseWheelDetails w;
    w.deltaX = dx;
    w.deltaY = dy;
    w.isReversed = false;
    w.isSmooth = false;
    w.isInertial = false;
    return w;
}

// Writes a snapshot of the component at twice its size to <build>/artefacts/controls/<name>.png
// for review, and returns it for the test to check.
inline juce::Image saveSnapshot (juce::Component& c, const juce::String& name)
{
    const auto snapshot = c.createComponentSnapshot (c.getLocalBounds(), true, 2.0f);
    const auto folder = juce::File (DRAVON_BINARY_DIR).getChildFile ("artefacts/controls");
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    if (out.openedOk())
        png.writeImageToStream (snapshot, out);
    return snapshot;
}

// Pixels of two same-sized pictures that differ by more than `tolerance` in some channel.
inline int differingPixels (const juce::Image& a, const juce::Image& b, int tolerance = 8)
{
    if (a.getBounds() != b.getBounds())
        return a.getWidth() * a.getHeight();

    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            if (std::abs (p.getRed() - q.getRed()) > tolerance || std::abs (p.getGreen() - q.getGreen()) > tolerance
                || std::abs (p.getBlue() - q.getBlue()) > tolerance || std::abs (p.getAlpha() - q.getAlpha()) > tolerance)
                ++count;
        }
    return count;
}

// Pixels of `area` of a picture within `tolerance` of `colour` (alpha ignored).
inline int pixelsNear (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int tolerance = 24)
{
    int count = 0;
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            if (p.getAlpha() > 0 && std::abs (p.getRed() - colour.getRed()) <= tolerance
                && std::abs (p.getGreen() - colour.getGreen()) <= tolerance
                && std::abs (p.getBlue() - colour.getBlue()) <= tolerance)
                ++count;
        }
    return count;
}

// Snapshot of a control with transparent parts, laid on the dark panel colour of the editors.
inline juce::Image saveOnPanel (juce::Component& c, const juce::String& name)
{
    struct Panel : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2F393F)); }
    } panel;
    auto* oldParent = c.getParentComponent();
    const auto oldBounds = c.getBounds();
    panel.setSize (c.getWidth(), c.getHeight());
    panel.addAndMakeVisible (c);
    c.setTopLeftPosition (0, 0);
    const auto snapshot = saveSnapshot (panel, name);
    panel.removeChildComponent (&c);
    if (oldParent != nullptr)
        oldParent->addChildComponent (c);
    c.setBounds (oldBounds);
    return snapshot;
}

} // namespace controls_test
