#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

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

// Writes a snapshot of the component to <build>/artefacts/controls/<name>.png for review.
inline void saveSnapshot (juce::Component& c, const juce::String& name)
{
    const auto folder = juce::File (DRAVON_BINARY_DIR).getChildFile ("artefacts/controls");
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    if (out.openedOk())
        png.writeImageToStream (c.createComponentSnapshot (c.getLocalBounds(), true, 2.0f), out);
}

// Snapshot of a control with transparent parts, laid on the dark panel colour of the editors.
inline void saveOnPanel (juce::Component& c, const juce::String& name)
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
    saveSnapshot (panel, name);
    panel.removeChildComponent (&c);
    if (oldParent != nullptr)
        oldParent->addChildComponent (c);
    c.setBounds (oldBounds);
}

} // namespace controls_test
