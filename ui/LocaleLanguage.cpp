/*
 * Derives the interface language from locale strings. One value is normalised and split into
 * lowercase parts, and the parts are matched against region and script codes. The environment
 * version takes the first non-empty variable among four in a fixed order.
 */
#include "ui/LocaleLanguage.h"

#include <cstdlib>

namespace dravon
{
LanguageType languageFromLocaleValue (const juce::String& value)
{
    // "zh_TW.UTF-8@euro" -> "zh_tw"; '-' and '_' are both used as separators.
    const auto locale = value.upToFirstOccurrenceOf (".", false, false)
                            .upToFirstOccurrenceOf ("@", false, false)
                            .replaceCharacter ('-', '_')
                            .trim()
                            .toLowerCase();
    // "zh-Hant" becomes the parts "zh", "hant".
    auto parts = juce::StringArray::fromTokens (locale, "_", {});
    parts.removeEmptyStrings();
    if (parts.isEmpty() || parts[0] != "zh")
        return LanguageEnglish;

    // Traditional markers are checked first, so "zh_Hant_CN" gives traditional Chinese.
    if (parts.contains ("hant") || parts.contains ("tw") || parts.contains ("hk") || parts.contains ("mo"))
        return LanguageTraditionalChinese;
    // A lone "zh" is simplified; "zh" with an unlisted region such as "zh_XX" falls through to
    // English.
    if (parts.size() == 1 || parts.contains ("hans") || parts.contains ("cn") || parts.contains ("sg"))
        return LanguageSimplifiedChinese;
    return LanguageEnglish;
}

LanguageType languageFromEnvironment (const std::function<juce::String (const char*)>& variable)
{
    for (auto* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
    {
        auto value = variable (name).trim();
        if (juce::String (name) == "LANGUAGE")
            value = value.upToFirstOccurrenceOf (":", false, false).trim();
        // The first non-empty value ends the search, even when it maps to English.
        if (value.isNotEmpty())
            return languageFromLocaleValue (value);
    }
    return LanguageEnglish;
}

LanguageType languageFromEnvironment()
{
    return languageFromEnvironment ([] (const char* name)
    {
        const auto* value = std::getenv (name);
        return value != nullptr ? juce::String::fromUTF8 (value) : juce::String();
    });
}
} // namespace dravon
