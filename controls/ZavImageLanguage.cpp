/*
 * Registers with the language manager for its whole lifetime, so each language change calls
 * languageChanged. That reloads the embedded picture name + suffix through setImage.
 */
#include "controls/ZavImageLanguage.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"

ZavImageLanguage::ZavImageLanguage (const juce::String& componentName)
    : ZavImage (componentName)
{
    LanguageManager::GetInstancePtr()->addImage (this);
}

ZavImageLanguage::~ZavImageLanguage()
{
    LanguageManager::GetInstancePtr()->removeImage (this);
}

void ZavImageLanguage::setImage (const juce::String& name, const juce::String& newSuffix)
{
    baseName = name;
    suffix = newSuffix;
    auto picture = CommonCode::getImageFromMemory (baseName + suffix);
    // The placement stays as it was; only a different picture causes a repaint.
    if (picture != image)
    {
        image = picture;
        repaint();
    }
}
