#pragma once

#include "controls/ZavToggle.h"

// A ZavToggle whose two pictures follow the interface language; shown at 1/scale of their size.
class ZavToggleLanguage : public ZavToggle
{
public:
    explicit ZavToggleLanguage (const juce::String& buttonName = {});
    ~ZavToggleLanguage() override;

    virtual float getScale() const { return scale; }
    virtual void setScale (float newScale) { scale = newScale; }

    juce::String offName;
    juce::String onName;
    juce::String suffix;

private:
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavToggleLanguage)
};
