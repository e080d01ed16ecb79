#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The drum machine's 67 styles in ten genres, as every model's device numbers them (style n is
// drum block byte 1 = n). Names are shown untranslated.
namespace dravon::drumloop
{
inline constexpr int styleCount = 67;

struct Genre
{
    const char* name; // submenu text
    int firstStyle;
    int styleCount;
};

const std::array<Genre, 10>& genres();

// "01 Standard" for 0 ... "05 ELEC-TECH" for 66; an empty string for any other number, so a
// style byte the device sends out of range shows no name.
juce::String styleName (int style);
} // namespace dravon::drumloop
