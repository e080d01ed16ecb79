/*
 * Finds a small fraction for a ratio from its continued-fraction expansion, stopping at the first
 * convergent within a relative 1e-14 of the ratio.
 */
#include "model/audio/RatioFraction.h"

#include <cmath>

namespace dravon::audio
{
std::optional<RatioFraction> exactFraction (double ratio, std::int64_t maxDenominator)
{
    if (! (ratio > 0) || ! std::isfinite (ratio))
        return std::nullopt;

    // Continued fraction convergents h/k of the ratio.
    std::int64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    double rest = ratio;

    for (int term = 0; term < 40; ++term)
    {
        const double whole = std::floor (rest);

        if (whole > 1.0e9)
            break;

        const auto a = (std::int64_t) whole;
        const auto h2 = a * h1 + h0;
        const auto k2 = a * k1 + k0;

        // A denominator above the limit ends the search with no result.
        if (k2 > maxDenominator)
            break;

        h0 = h1; h1 = h2;
        k0 = k1; k1 = k2;

        // Example: 0.91875 (44100 / 48000) passes through 0/1, 1/1 and 11/12 before reaching
        // 147/160.
        if (std::abs ((double) h1 / (double) k1 - ratio) <= ratio * 1.0e-14)
            return RatioFraction { h1, k1 };

        const double fraction = rest - whole;

        if (fraction <= 0)
            break;

        rest = 1.0 / fraction;
    }

    return std::nullopt;
}
} // namespace dravon::audio
