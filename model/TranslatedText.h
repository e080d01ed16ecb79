#pragma once

#include <juce_core/juce_core.h>

namespace dravon
{
// A message in the interface language: the translation of `key`, with %1, %2, ... standing for
// `values` (filled in one pass, so a value that itself holds "%1", a folder's name say, is left as
// it is).
juce::String translatedText (const char* key, const juce::StringArray& values = {});
} // namespace dravon
