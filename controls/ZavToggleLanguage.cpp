#include "controls/ZavToggleLanguage.h"

#include "app/LanguageManager.h"

ZavToggleLanguage::ZavToggleLanguage (const juce::String& buttonName)
    : ZavToggle (buttonName)
{
    LanguageManager::GetInstancePtr()->addToggle (this);
}

ZavToggleLanguage::~ZavToggleLanguage()
{
    LanguageManager::GetInstancePtr()->removeToggle (this);
}
