/*
 * Builds the low-cut and high-cut tables once each, on the first row lookup, and hands out rows
 * with the knob value clamped into range.
 */
#include "controls/IRCutTables.h"

#include <array>
#include <cmath>

namespace
{
using Table = std::array<std::array<float, CutDBTable::columns>, CutDBTable::rows>;

constexpr double pi = 3.14159265358979323846;
constexpr double sampleRate = 48000.0;

// Prewarps a frequency for the bilinear transform, so the response is taken between warped values
// rather than raw hertz.
double warped (double hz) { return std::tan (pi * hz / sampleRate); }
// Column 0 is 20 Hz and column 648 is 20 * 1100 = 22000 Hz, spaced evenly on a log scale.
double columnFrequency (int c) { return 20.0 * std::pow (1100.0, c / 648.0); }

Table makeTable (CutDBTable::Kind kind)
{
    Table table {};
    for (int v = 0; v < CutDBTable::rows; ++v)
    {
        const bool lowCut = kind == CutDBTable::Kind::lowCut;
        const double cutoff = lowCut ? 20.0 * std::pow (50.0, v / 100.0) : 5000.0 * std::pow (4.0, v / 100.0);
        const double tc = warped (cutoff);

        for (int c = 0; c < CutDBTable::columns; ++c)
        {
            const double ratio = warped (columnFrequency (c)) / tc;
            const double x = ratio * ratio;
            // Squared-magnitude responses in dB; at the cutoff the ratio is 1, so both kinds give
            // 10 * log10(0.5), about -3.01 dB.
            table[(size_t) v][(size_t) c] = (float) (lowCut ? 10.0 * std::log10 (x / (1.0 + x))
                                                            : -10.0 * std::log10 (1.0 + x));
        }
    }
    return table;
}
} // namespace

const float* CutDBTable::operator[] (int v) const noexcept
{
    // Function-local statics: each table is built on the first call and initialised once, even
    // with concurrent callers.
    static const Table low = makeTable (Kind::lowCut);
    static const Table high = makeTable (Kind::highCut);

    // Out-of-range values clamp, e.g. -5 reads row 0 and 250 reads row 100.
    const int row = v < 0 ? 0 : (v >= rows ? rows - 1 : v);
    return (kind == Kind::lowCut ? low : high)[(size_t) row].data();
}
