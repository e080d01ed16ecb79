/*
 * Picture button that registers itself with the language manager for as long as it exists. It
 * reloads its three pictures from the stored base names plus the current suffix whenever the
 * language changes.
 */
#include "ui/ZavButtonLanguage.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"

ZavButtonLanguage::ZavButtonLanguage (const juce::String& buttonName)
    : juce::ImageButton (buttonName)
{
    // Paired with removal in the destructor, so the manager drops the button before it is
    // destroyed.
    LanguageManager::GetInstancePtr()->addButton (this);
}

ZavButtonLanguage::~ZavButtonLanguage()
{
    LanguageManager::GetInstancePtr()->removeButton (this);
}

void ZavButtonLanguage::setImages (const juce::String& normal, const juce::String& over,
                                   const juce::String& down, const juce::String& newSuffix)
{
    normalName = normal;
    overName = over;
    downName = down;
    reloadImages (newSuffix);
}

void ZavButtonLanguage::reloadImages (const juce::String& newSuffix)
{
    suffix = newSuffix;
    const auto none = juce::Colours::transparentBlack;
    // The button is not resized to the picture; pictures rescale with the button and keep their
    // proportions, with no overlay colour. A hit threshold of 0 makes the whole button area
    // clickable.
    juce::ImageButton::setImages (false, true, true,
                                  CommonCode::getImageFromMemory (normalName + suffix), 1.0f, none,
                                  CommonCode::getImageFromMemory (overName + suffix), 1.0f, none,
                                  CommonCode::getImageFromMemory (downName + suffix), 1.0f, none,
                                  0.0f);
}
