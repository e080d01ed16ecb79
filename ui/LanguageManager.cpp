/*
 * Keeps the interface language as a singleton. A change of type installs the language's embedded
 * string table as the framework's current translations. A later `updateCurrentLanguage` tells each
 * registered picture the new suffix and re-translates each registered label. A label's name is its
 * translation key. Its font becomes the Latin or CJK shared font of the new language, keeping its
 * height and whether it looks bold.
 */
#include "ui/LanguageManager.h"

#include <DravonBinaryData.h>

#include "ui/CommonCode.h"
#include "ui/SharedHeader.h"

namespace
{
// Italic, oblique and underlined fonts count as bold here too, so they get the bold shared font.
bool looksBold (const juce::Font& font)
{
    const auto style = font.getTypefaceStyle();
    for (auto word : { "Bold", "Italic", "Oblique" })
        if (style.containsWholeWordIgnoreCase (word))
            return true;
    return font.isUnderlined();
}
} // namespace

const char* LanguageManager::tableResourceName (LanguageType language)
{
    switch (language)
    {
        case LanguageEnglish: return "strings_en_txt";
        case LanguageSimplifiedChinese: return "strings_chs_txt";
        case LanguageTraditionalChinese: return "strings_cht_txt";
        default: return "";
    }
}

void LanguageManager::setType (LanguageType newType)
{
    type = newType;
    const auto* name = tableResourceName (newType);
    // Type 0 or any other unknown type is stored, but the previous translations stay installed.
    if (*name == 0)
        return;

    int size = 0;
    const auto* data = BinaryData::getNamedResource (name, size);
    // A missing or empty resource also leaves the previous translations in place.
    if (data == nullptr || size <= 0)
        return;

    const auto text = juce::String::fromUTF8 (data, size);
    // The framework takes ownership of the new table; `false` keeps key lookups case-sensitive.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (text, false));
}

juce::String LanguageManager::getImageSuffix() const
{
    // Traditional Chinese gives "_FT_png", simplified "_CN_png".
    if (type == LanguageTraditionalChinese)
        return suffixFT + "_png";
    if (type == LanguageSimplifiedChinese)
        return suffixCN + "_png";
    return "_png";
}

void LanguageManager::addLabel (juce::Label* label)
{
    labels.addIfNotAlreadyThere (label);
}

void LanguageManager::removeLabel (juce::Label* label)
{
    labels.removeAllInstancesOf (label);
}

void LanguageManager::addChildLabel (juce::Component* parent)
{
    // Only direct children are scanned, and only named labels are taken. Then every registered
    // label and picture is refreshed, not just the new ones.
    if (parent != nullptr)
        for (auto* child : parent->getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getName().isNotEmpty())
                labels.addIfNotAlreadyThere (label);

    updateCurrentLanguage();
}

void LanguageManager::removeChildLabel (juce::Component* parent)
{
    if (parent == nullptr)
        return;
    for (auto* child : parent->getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getName().isNotEmpty())
            labels.removeAllInstancesOf (label);
}

void LanguageManager::updateCurrentLanguage()
{
    const auto suffix = getImageSuffix();

    // Pictures are refreshed before labels, in the order images, toggles, buttons.
    for (auto* pictures : { &images, &toggles, &buttons })
        for (auto* picture : *pictures)
            picture->languageChanged (suffix);

    for (auto* label : labels)
        refreshLabel (*label);
}

void LanguageManager::refreshLabel (juce::Label& label) const
{
    const auto key = label.getName();
    if (key.isEmpty())
        return;

    // `translate` returns the key itself when the table lacks it, so an untranslated label shows
    // its name. Only an entry translated to an empty string leaves the label unchanged.
    const auto text = juce::translate (key);
    if (text.isEmpty())
        return;

    const auto current = label.getFont();
    const bool bold = looksBold (current);
    // English uses the Latin fonts. Every other type, including unknown ones, uses the CJK fonts.
    auto font = type == LanguageEnglish ? (bold ? fontBold : fontPlain)
                                        : (bold ? fontBoldSY : fontPlainSY);
    // The label keeps its current height, clamped to 0.1–10000.
    font.setHeight (juce::jlimit (0.1f, 10000.0f, current.getHeight()));
    label.setFont (font);
    label.setText (text, juce::dontSendNotification);
}
