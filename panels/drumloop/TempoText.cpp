/*
 * Reads, bounds and formats the drum tempo. leadingInteger reads typed text the way atoi does, but
 * saturates instead of overflowing. clampTempo bounds a tempo to 40..240. tapTempoText turns the
 * gap between taps into the text written to the tempo field.
 */
#include "panels/drumloop/TempoText.h"

#include <cstdio>
#include <limits>

namespace dravon::drumloop
{
int leadingInteger (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();
    while (p.isWhitespace())
        ++p;

    // Only one sign is taken, so "--5" reads as 0 because the second '-' is not a digit.
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    // The limit is 2147483648 and is held in 64 bits. Since value never exceeds the limit, value *
    // 10 + 9 always fits, and the capping cannot overflow.
    constexpr juce::int64 limit = (juce::int64) std::numeric_limits<int>::max() + 1;
    juce::int64 value = 0;
    while (p.isDigit())
    {
        value = juce::jmin (limit, value * 10 + (p.getAndAdvance() - '0'));
    }

    // A positive result is capped at INT_MAX, while a negative one may reach exactly -2147483648.
    // For example, "99999999999" gives 2147483647 and "-99999999999" gives -2147483648.
    const auto signedValue = negative ? -value : juce::jmin (value, limit - 1);
    return (int) juce::jmax ((juce::int64) std::numeric_limits<int>::min(), signedValue);
}

int clampTempo (int bpm) noexcept
{
    // For example, 250 becomes 240 and 10 becomes 40.
    return juce::jlimit (minTempo, maxTempo, bpm);
}

juce::String tapTempoText (juce::int64 gapMs)
{
    // For example, a 500 ms gap gives 60 / 0.5 = 120, and a 700 ms gap gives 85.714..., which
    // prints as "85.7143".
    const double bpm = 60.0 / ((double) gapMs / 1000.0);
    char text[32] = {};
    std::snprintf (text, sizeof (text), "%g", bpm);
    return text;
}
} // namespace dravon::drumloop
