#pragma once

#include "controls/ZavHorizontalFader.h"

// Volume fader of the settings panels: 0..100 over a light-grey bar, with a fixed 19 x 18 thumb.
class ZavSettingVolumeComponent : public ZavHorizontalFader
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void volumeValueChanged (ZavSettingVolumeComponent*) = 0;
    };

    ZavSettingVolumeComponent();

    // Shows v (not limited); never tells the listeners.
    void setVolume (int v, bool = false) { showValue (v); }
    void addListener (Listener* listener) { listeners.add (listener); }

private:
    void notifyValueChanged() override;
    juce::ListenerList<Listener> listeners;
};
