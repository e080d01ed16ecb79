#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/LanguageManager.h"

// A picture button (normal, mouse-over, pressed) whose pictures follow the interface language.
class ZavButtonLanguage : public juce::ImageButton,
                          public LanguageManager::Listener
{
public:
    explicit ZavButtonLanguage (const juce::String& buttonName = {});
    ~ZavButtonLanguage() override;

    // Stores the base names and the suffix and shows the pictures base + suffix, scaled to the
    // button with their proportions kept; unknown names give empty pictures.
    void setImages (const juce::String& normal, const juce::String& over, const juce::String& down,
                    const juce::String& newSuffix);
    // Reloads the pictures from the stored base names with another suffix (language change).
    void reloadImages (const juce::String& newSuffix);
    void languageChanged (const juce::String& pictureSuffix) override { reloadImages (pictureSuffix); }

    juce::String normalName;
    juce::String overName;
    juce::String downName;
    juce::String suffix;

private:
    using juce::ImageButton::setImages;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavButtonLanguage)
};
