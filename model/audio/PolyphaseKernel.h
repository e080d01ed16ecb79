#pragma once

#include <cstddef>
#include <memory>

namespace dravon::audio
{
// Coefficients of a band-limited (Kaiser-windowed sinc) interpolator, tabulated for `phases`
// evenly spaced fractional input positions. Row p holds the weights of `taps` consecutive input
// samples, the first being `leadingTaps` samples before the integer part of the position, for
// the position's fraction p / phases. Row `phases` (fraction 1) is kept too, so that positions
// between two rows can be interpolated.
//
// The pass band ends at 91.4 % of the lower rate's Nyquist frequency and the stop band begins
// at it with 120 dB of attenuation: the same band edges as sox's default ("high") quality, so
// nothing above the lower Nyquist frequency aliases into the result.
class PolyphaseKernel
{
public:
    // samplesInPerOutputSample > 0; phases >= 1.
    PolyphaseKernel (double samplesInPerOutputSample, int phases);

    // The kernel for these rates and phases, shared: the few most recent kernels are kept, so a
    // conversion at the same rates as one before it (several files of one rate) does not build
    // its kernel again. Safe to call from any thread.
    static std::shared_ptr<const PolyphaseKernel> shared (double samplesInPerOutputSample, int phases);

    int getNumPhases() const noexcept { return phases; }
    int getNumTaps() const noexcept { return taps; }
    int getLeadingTaps() const noexcept { return leadingTaps; }

    const float* row (int phase) const noexcept { return coefficients.get() + (std::size_t) phase * (std::size_t) taps; }

private:
    int phases = 1;
    int taps = 0;
    int leadingTaps = 0;
    // Every entry is written by the constructor: no zero-filling pass over a table that can be
    // megabytes (a high-rate file).
    std::unique_ptr<float[]> coefficients;
};
} // namespace dravon::audio
