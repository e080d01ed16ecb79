#pragma once

#include "controls/ZavVerticalFader.h"

// One equaliser band: value 0..100, a double-click anywhere restores 50.
class ZavEQFaderComponent : public ZavVerticalFader
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void zavEQFaderValueChanged (ZavEQFaderComponent*) = 0;
    };

    ZavEQFaderComponent();

    // Shows v (neither snapped nor limited); with sendNotification every listener is told, also
    // when the value did not change.
    void setValue (float v, bool sendNotification);
    void addListener (Listener* listener) { listeners.add (listener); }

    void mouseDoubleClick (const juce::MouseEvent&) override;

    float defaultValue = 50.0f;

private:
    void notifyValueChanged() override;

    juce::ListenerList<Listener> listeners;
};
