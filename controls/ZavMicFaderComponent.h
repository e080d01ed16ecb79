#pragma once

#include "controls/ZavHorizontalFader.h"

// Microphone level fader of the R6 Bluetooth panel: a black line with a tall thumb; a
// double-click anywhere brings it back to 50.
class ZavMicFaderComponent : public ZavHorizontalFader
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void micFaderValueChanged (ZavMicFaderComponent*) = 0;
    };

    ZavMicFaderComponent();

    // Shows v (not limited); with sendNotification every listener is told, also when the value
    // did not change.
    void setValue (int v, bool sendNotification);
    void addListener (Listener* listener) { listeners.add (listener); }

    void mouseDoubleClick (const juce::MouseEvent&) override;

    float defaultValue = 50.0f;

private:
    void notifyValueChanged() override;
    juce::ListenerList<Listener> listeners;
};
