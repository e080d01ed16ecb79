#pragma once

#include "controls/ZavToggle.h"
#include "ui/LanguageManager.h"

// A ZavToggle whose two pictures follow the interface language; shown at 1/scale of their size.
class ZavToggleLanguage : public ZavToggle,
                          public LanguageManager::Listener
{
public:
    explicit ZavToggleLanguage (const juce::String& buttonName = {});
    ~ZavToggleLanguage() override;

    virtual float getScale() const { return scale; }
    virtual void setScale (float newScale) { scale = newScale; }

    // Reloads both pictures with the suffix and sizes the toggle to them at 1/scale.
    void languageChanged (const juce::String& pictureSuffix) override;

    juce::String offName;
    juce::String onName;
    juce::String suffix;

private:
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavToggleLanguage)
};
