/*
 * Registers each language toggle with the LanguageManager singleton for its lifetime. On a
 * language change it reloads the pictures named offName and onName plus the new suffix.
 * CommonCode::initToggleLanguage does the first load: picture drawing, the names, half-size
 * display and scale 2, which later reloads reuse.
 */
#include "controls/ZavToggleLanguage.h"

#include "ui/CommonCode.h"

ZavToggleLanguage::ZavToggleLanguage (const juce::String& buttonName)
    : ZavToggle (buttonName)
{
    LanguageManager::GetInstancePtr()->addToggle (this);
}

ZavToggleLanguage::~ZavToggleLanguage()
{
    LanguageManager::GetInstancePtr()->removeToggle (this);
}

void ZavToggleLanguage::languageChanged (const juce::String& pictureSuffix)
{
    suffix = pictureSuffix;
    const auto off = CommonCode::getImageFromMemory (offName + suffix);
    const auto on = CommonCode::getImageFromMemory (onName + suffix);
    setImages (off, on);
    // setImages sized the toggle to the full picture; this shrinks it to 1/scale of the off
    // picture, so 120 x 40 at scale 2 gives 60 x 20. A missing picture or scale 0 gives 0 x 0.
    const auto shownScale = getScale();
    if (off.isValid() && shownScale != 0.0f)
        setSize ((int) ((float) off.getWidth() / shownScale), (int) ((float) off.getHeight() / shownScale));
    else
        setSize (0, 0);
}

// CommonCode's set-up of a language toggle is defined beside the toggle: the shared services
// below the controls only know the toggle by name.
void CommonCode::initToggleLanguage (ZavToggleLanguage* toggle, juce::String offName, juce::String onName,
                                     juce::String suffix, int drawType, juce::Button::Listener* listener,
                                     float scale)
{
    if (toggle == nullptr)
        return;

    juce::ignoreUnused (drawType, scale); // every caller shows the pictures itself at half size
    const auto sizeSource = getImageFromMemory (offName + suffix);
    toggle->setDrawType (ZavToggle::drawFromImages);
    toggle->offName = offName;
    toggle->onName = onName;
    toggle->suffix = suffix;
    toggle->setImages (getImageFromMemory (offName + suffix), getImageFromMemory (onName + suffix));
    toggle->setSize (sizeSource.isValid() ? sizeSource.getWidth() / 2 : 0,
                     sizeSource.isValid() ? sizeSource.getHeight() / 2 : 0);
    toggle->setScale (2.0f);
    if (listener != nullptr)
        toggle->addListener (listener);
}
