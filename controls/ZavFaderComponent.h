#pragma once

#include "controls/ZavVerticalFader.h"

// The patch level fader of the main editors: value 0..100, shown as -12..+12 dB in a bubble tip
// to the left of the fader while the pointer is over it.
class ZavFaderComponent : public ZavVerticalFader
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void zavFaderValueChanged (ZavFaderComponent*) = 0;
    };

    ZavFaderComponent();
    ~ZavFaderComponent() override;

    // Shows v (not limited) without telling anybody.
    void setValue (float v) { showValue (v); }
    void addListener (Listener* listener) { listeners.add (listener); }

    // value = the value of the thumb position, then the level tip.
    void updateCurrentValue();

    // Tip text of a value: "+0.0 dB" at 50, "-12.0 dB" at 0, "+12.0 dB" at 100.
    static juce::String levelText (float value);

private:
    void valueDerivedFromThumb() override { updateCurrentValue(); }
    void pointerLeft() override;
    void notifyValueChanged() override;

    juce::ListenerList<Listener> listeners;
};
