#pragma once

#include <cstdint>
#include <optional>

namespace dravon::audio
{
// A resampling ratio as inputStep / outputStep (e.g. 44.1 kHz -> 48 kHz is 147 / 160).
struct RatioFraction
{
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
};

// The ratio as a fraction with a denominator of at most maxDenominator, when one matches it
// to double precision; the rates of real files (whole numbers of hertz) give small ones.
std::optional<RatioFraction> exactFraction (double ratio, std::int64_t maxDenominator);
} // namespace dravon::audio
