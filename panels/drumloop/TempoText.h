#pragma once

#include <juce_core/juce_core.h>

// The drum tempo as the panels read, show and tap it.
namespace dravon::drumloop
{
inline constexpr int minTempo = 40;
inline constexpr int maxTempo = 240;

// The leading whole number of a text, read as the C library's atoi reads it (blanks skipped,
// an optional sign, the digits up to the first other character; 0 without digits), but bounded:
// a run of digits too long for an int saturates instead of overflowing.
int leadingInteger (const juce::String& text) noexcept;

int clampTempo (int bpm) noexcept;

// The text a tap writes into the tempo field for the time since the previous tap: 60 / gap in
// the general number form (six significant digits: "120", "85.7143", "inf" for no gap, a
// negative number for a clock that went back).
juce::String tapTempoText (juce::int64 gapMs);
} // namespace dravon::drumloop
