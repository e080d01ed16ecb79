#pragma once

#include "controls/ZavImage.h"
#include "ui/LanguageManager.h"

// A ZavImage whose picture follows the interface language: the language manager reloads it from
// baseName + the language's suffix ("_CN_png", "_FT_png" or "_png").
class ZavImageLanguage : public ZavImage,
                         public LanguageManager::Listener
{
public:
    explicit ZavImageLanguage (const juce::String& componentName = {});
    ~ZavImageLanguage() override;

    // Stores both names and shows the embedded picture name + suffix.
    void setImage (const juce::String& name, const juce::String& suffix);
    using ZavImage::setImage;

    void languageChanged (const juce::String& pictureSuffix) override { setImage (baseName, pictureSuffix); }

    juce::String baseName;
    juce::String suffix;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavImageLanguage)
};
