#pragma once

#include <functional>

#include "ui/LanguageManager.h"

namespace dravon
{
// Interface language from one locale value ("zh_TW.UTF-8", "zh-Hans", "en_US", "zh", ...):
// zh_TW, zh_HK, zh_MO or a Hant script give traditional Chinese; zh_CN, zh_SG, plain zh or a
// Hans script give simplified Chinese; anything else English.
LanguageType languageFromLocaleValue (const juce::String& value);

// Language of the first locale variable that is set, in the order LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES, LANG. `variable` returns an empty string for an unset variable.
LanguageType languageFromEnvironment (const std::function<juce::String (const char*)>& variable);

// The same from this process's environment.
LanguageType languageFromEnvironment();
} // namespace dravon
