#include "model/audio/PolyphaseKernel.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <vector>

namespace dravon::audio
{
namespace
{
constexpr double passBandEnd = 0.9136;       // of the lower Nyquist frequency
constexpr double stopBandAttenuation = 120.0; // dB

// Kept for the next conversion at the same rates: at most this many kernels and bytes, and none
// larger than half of it (a file at an absurd rate builds its kernel once and lets it go).
constexpr size_t recentKernels = 4;
constexpr size_t recentKernelBytes = 8u << 20;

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

struct RecentKernel
{
    double stretch;
    int phases;
    std::shared_ptr<const PolyphaseKernel> kernel;
};

size_t bytesOf (const PolyphaseKernel& k)
{
    return (size_t) (k.getNumPhases() + 1) * (size_t) k.getNumTaps() * sizeof (float);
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
    coefficients.reset (new float[(size_t) (phases + 1) * (size_t) taps]);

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
        auto* out = coefficients.get() + (size_t) p * (size_t) taps;

        auto* mirror = coefficients.get() + (size_t) (phases - p) * (size_t) taps;

        for (int k = 0; k < taps; ++k)
        {
            out[k] = (float) (weights[(size_t) k] / sum);
            mirror[taps - 1 - k] = out[k];
        }
    }
}

std::shared_ptr<const PolyphaseKernel> PolyphaseKernel::shared (double samplesInPerOutputSample, int numPhases)
{
    static std::mutex lock;
    static std::list<RecentKernel> recent; // the most recently used first

    numPhases = std::max (1, numPhases);
    // The kernel depends on the ratio only through its stretch (1 for every upsampling ratio), so
    // files of any rate below the target's share one kernel per count of phases.
    const double stretch = std::max (1.0, samplesInPerOutputSample);
    {
        const std::lock_guard<std::mutex> hold (lock);
        for (auto i = recent.begin(); i != recent.end(); ++i)
        {
            if (i->stretch == stretch && i->phases == numPhases)
            {
                recent.splice (recent.begin(), recent, i);
                return recent.front().kernel;
            }
        }
    }

    // Built outside the lock: a large kernel takes a while, and other rates need not wait.
    auto kernel = std::make_shared<const PolyphaseKernel> (stretch, numPhases);
    const auto bytes = bytesOf (*kernel);
    if (bytes > recentKernelBytes / 2)
        return kernel;

    const std::lock_guard<std::mutex> hold (lock);
    for (const auto& r : recent)
        if (r.stretch == stretch && r.phases == numPhases)
            return r.kernel; // another thread built it meanwhile

    recent.push_front ({ stretch, numPhases, kernel });
    size_t kept = 0, total = 0;
    for (auto i = recent.begin(); i != recent.end();)
    {
        total += bytesOf (*i->kernel);
        if (++kept > recentKernels || total > recentKernelBytes)
            i = recent.erase (i);
        else
            ++i;
    }
    return kernel;
}
} // namespace dravon::audio
