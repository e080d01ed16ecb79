#include "model/audio/PolyphaseKernel.h"

#include <algorithm>
#include <cmath>

namespace dravon::audio
{
namespace
{
constexpr double passBandEnd = 0.9136;       // of the lower Nyquist frequency
constexpr double stopBandAttenuation = 120.0; // dB

double besselI0 (double x)
{
    double sum = 1.0, term = 1.0;

    for (int k = 1; k < 64 && term > sum * 1.0e-17; ++k)
    {
        const double factor = x / (2.0 * k);
        term *= factor * factor;
        sum += term;
    }

    return sum;
}
} // namespace

PolyphaseKernel::PolyphaseKernel (double samplesInPerOutputSample, int numPhases)
    : phases (std::max (1, numPhases))
{
    const double pi = 3.14159265358979323846;
    const double stretch = std::max (1.0, samplesInPerOutputSample); // > 1 when decimating
    const double transition = (1.0 - passBandEnd) * pi;             // rad per low-rate sample
    const double beta = 0.1102 * (stopBandAttenuation - 8.7);
    const double halfSpanLow = (stopBandAttenuation - 8.0) / (2.285 * transition) / 2.0;

    // Everything below in input samples.
    const double cutoff = (1.0 + passBandEnd) / 2.0 / stretch; // of the input Nyquist frequency
    const double halfSpan = halfSpanLow * stretch;
    leadingTaps = (int) std::ceil (halfSpan) - 1;
    taps = 2 * (leadingTaps + 1);

    const double windowNorm = besselI0 (beta);
    coefficients.assign ((size_t) (phases + 1) * (size_t) taps, 0.0f);

    std::vector<double> weights ((size_t) taps);

    // The kernel is even, so row phases - p is row p reversed: only half the rows are computed.
    for (int p = 0; p <= phases / 2; ++p)
    {
        const double fraction = (double) p / phases;
        double sum = 0;

        for (int k = 0; k < taps; ++k)
        {
            const double t = fraction + leadingTaps - k; // distance from the tap to the position
            double w = 0;

            if (std::abs (t) < halfSpan)
            {
                const double x = cutoff * t;
                const double sinc = x == 0 ? 1.0 : std::sin (pi * x) / (pi * x);
                const double ratio = t / halfSpan;
                w = cutoff * sinc * besselI0 (beta * std::sqrt (1.0 - ratio * ratio)) / windowNorm;
            }

            weights[(size_t) k] = w;
            sum += w;
        }

        // Every row passes a constant signal at exactly unity gain.
        auto* out = coefficients.data() + (size_t) p * (size_t) taps;

        auto* mirror = coefficients.data() + (size_t) (phases - p) * (size_t) taps;

        for (int k = 0; k < taps; ++k)
        {
            out[k] = (float) (weights[(size_t) k] / sum);
            mirror[taps - 1 - k] = out[k];
        }
    }
}
} // namespace dravon::audio
