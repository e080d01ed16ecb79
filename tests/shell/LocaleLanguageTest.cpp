/*
 * Tests how a locale string or a set of environment variables maps to one of the three interface
 * languages. languageFromLocaleValue reads a single value, and languageFromEnvironment takes the
 * first variable that is set and not empty, through a lookup function the test supplies.
 */
#include <gtest/gtest.h>

#include <map>

#include "ui/LocaleLanguage.h"

namespace
{
struct LocaleCase
{
    const char* value;
    LanguageType expected;
};

// Chinese with a TW, HK or MO region, or with the Hant script, gives Traditional. A bare zh, CN,
// SG or Hans gives Simplified. Every other value gives English, including zh with another region
// ("zh_US"), a longer language code ("zhx_CN"), "C" and the empty string.
TEST (LocaleLanguage, ValuesGiveTheExpectedLanguage)
{
    const LocaleCase cases[] {
        { "zh_TW.UTF-8", LanguageTraditionalChinese }, { "zh_HK", LanguageTraditionalChinese },
        { "zh_MO.UTF-8", LanguageTraditionalChinese }, { "zh-Hant", LanguageTraditionalChinese },
        { "zh_Hant_TW", LanguageTraditionalChinese },  { "zh-Hant-HK", LanguageTraditionalChinese },
        { "zh_CN.UTF-8", LanguageSimplifiedChinese },  { "zh_SG", LanguageSimplifiedChinese },
        { "zh", LanguageSimplifiedChinese },           { "zh.UTF-8", LanguageSimplifiedChinese },
        { "zh-Hans", LanguageSimplifiedChinese },      { "zh_Hans_CN", LanguageSimplifiedChinese },
        { "en_US.UTF-8", LanguageEnglish },            { "ja_JP", LanguageEnglish },
        { "C", LanguageEnglish },                      { "POSIX", LanguageEnglish },
        { "", LanguageEnglish },                       { "zh_US", LanguageEnglish },
        { "zhx_CN", LanguageEnglish },
    };
    for (const auto& c : cases)
        EXPECT_EQ (dravon::languageFromLocaleValue (c.value), c.expected) << c.value;
}

// An empty LANGUAGE counts as unset. In a colon list only the first entry counts, so "en_GB:zh_CN"
// gives English even when LANG is Chinese.
TEST (LocaleLanguage, FirstSetVariableDecidesInTheOrderLanguageLcAllLcMessagesLang)
{
    using Env = std::map<std::string, juce::String>;
    const std::pair<Env, LanguageType> cases[] {
        { { { "LANGUAGE", "zh_TW:en" }, { "LANG", "zh_CN.UTF-8" } }, LanguageTraditionalChinese },
        { { { "LANGUAGE", "en_GB:zh_CN" }, { "LANG", "zh_CN.UTF-8" } }, LanguageEnglish },
        { { { "LANGUAGE", "" }, { "LC_ALL", "zh_CN.UTF-8" }, { "LANG", "en_US" } }, LanguageSimplifiedChinese },
        { { { "LC_MESSAGES", "zh_HK.UTF-8" }, { "LANG", "en_US" } }, LanguageTraditionalChinese },
        { { { "LANG", "zh_SG.UTF-8" } }, LanguageSimplifiedChinese },
        { {}, LanguageEnglish },
    };
    for (const auto& c : cases)
    {
        const auto& env = c.first; // a plain name: a lambda may not capture a structured binding
        // An absent name comes back as an empty string, so a missing variable is treated the same
        // as an empty one.
        const auto language = dravon::languageFromEnvironment ([&env] (const char* name)
        {
            const auto found = env.find (name);
            return found != env.end() ? found->second : juce::String();
        });
        EXPECT_EQ (language, c.second);
    }
}
} // namespace
