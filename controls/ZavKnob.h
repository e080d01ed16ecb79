#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/ZavImage.h"

// Rotary parameter control: one value inside a range, changed by dragging, the mouse wheel and a
// double-click, drawn from a filmstrip (display mode 2) or by turning an image (display mode 1).
// Owners keep the parameter's controller number in the component ID and send the value
// themselves. Message thread only.
class ZavKnob : public juce::Component
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        // The value was changed by the user or by a notifying setValue().
        virtual void zavKnobValueChanged (ZavKnob*) = 0;
        // The pointer entered the knob; owners show the value in a bubble tip.
        virtual void zavKnobMouseEnter (ZavKnob*) = 0;
    };

    enum DragMode { linearDrag = 0, rotaryDrag = 1 };
    enum DisplayMode { rotatedImage = 1, filmstripFrames = 2 };

    ZavKnob();
    ~ZavKnob() override;

    // Snaps to the interval, limits to the range, shows it; with sendNotification every listener
    // is told, also when the value did not change. The last argument is unused.
    void setValue (float newValue, bool sendNotification, float = 0.0f);
    float getValue() const noexcept { return value; }

    // New start, end and interval; the value stays as it is until the next setValue().
    void setRange (double start, double end, double interval);
    void setDragMode (int mode) { dragMode = mode; }
    void setDisplayMode (int mode);
    // The knob's arc: degrees choose the filmstrip frames, radians (measured clockwise from the top
    // of the knob) the rotated image and rotary dragging.
    void setRotaryParameters (float startDegrees, float endDegrees, float startRadians, float endRadians);
    // Limits v to the range, stores it and applies it with notification.
    void setDoubleClickValue (float v);
    void setFilmstripImage (const juce::Image& image);
    void addListener (Listener* listener) { listeners.add (listener); }

    // Filmstrip frame (0..119) that paint() draws for the current value.
    int getFilmstripFrame() const;

    ZavImage& getRotatingImage() noexcept { return *rotatingImage; }
    ZavImage& getBackgroundImage() noexcept { return *backgroundImage; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // State that owners of several screens read or set directly.
    float value = 0.0f;
    juce::NormalisableRange<double> range { 0.0, 99.0, 1.0 };
    double doubleClickValue = 0.0;
    int dragMode = rotaryDrag;
    int displayMode = rotatedImage;
    float rotaryStartDegrees = 0.0f, rotaryEndDegrees = 360.0f;
    float rotaryStartRadians = juce::MathConstants<float>::pi;
    float rotaryEndRadians = 3.0f * juce::MathConstants<float>::pi;
    bool stopAtEnd = true;
    juce::int16 filmstripColumns = 12;

private:
    double proportionOf (double v) const;
    double snapped (double v) const;
    void updateDisplay (double shownValue);
    void dragLinear (const juce::MouseEvent&);
    void dragRotary (const juce::MouseEvent&);
    void notifyValueChanged();

    std::unique_ptr<ZavImage> rotatingImage;
    std::unique_ptr<ZavImage> backgroundImage;
    juce::Image filmstrip;

    bool firstDragPending = false;
    juce::Point<float> mouseDownPosition;
    double valueOnMouseDown = 0.0;
    double valueWhenLastDragged = 0.0;
    double lastAngle = 0.0;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavKnob)
};
