#pragma once

#include "controls/ZavHorizontalFader.h"

// Level fader of the drum and loop panels: 0..40 over a track picture.
class ZavIRFaderComponent : public ZavHorizontalFader
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void irFaderValueChanged (ZavIRFaderComponent*) = 0;
    };

    ZavIRFaderComponent();

    // Shows v (not limited); never tells the listeners.
    void setValue (int v, bool = false) { showValue (v); }
    void addListener (Listener* listener) { listeners.add (listener); }

private:
    void notifyValueChanged() override;
    juce::ListenerList<Listener> listeners;
};
