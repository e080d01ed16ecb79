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

// The Kaiser window's Bessel function I0 (x) = sum over k of (x^2 / 4)^k / (k!)^2, as a
// polynomial in y = x^2 / 4. Its degree carries the sum far below double precision for every
// argument the window takes (x <= beta, about 12.3).
constexpr int besselDegree = 40;

struct BesselSeries
{
    BesselSeries()
    {
        double factorial = 1.0;
        for (int k = 0; k <= besselDegree; ++k)
        {
            factorial *= k > 0 ? k : 1;
            coefficient[k] = 1.0 / (factorial * factorial);
        }
    }

    double at (double y) const noexcept
    {
        double sum = coefficient[besselDegree];
        for (int k = besselDegree - 1; k >= 0; --k)
            sum = sum * y + coefficient[k];
        return sum;
    }

    // The same for a whole row at once: the loop over the row vectorises, where one series at a
    // time is a chain of dependent steps.
    void at (const double* y, double* result, int count) const noexcept
    {
        std::fill (result, result + count, coefficient[besselDegree]);
        for (int k = besselDegree - 1; k >= 0; --k)
        {
            const double c = coefficient[k];
            for (int i = 0; i < count; ++i)
                result[i] = result[i] * y[i] + c;
        }
    }

    double coefficient[besselDegree + 1];
};

const BesselSeries& besselI0()
{
    static const BesselSeries series;
    return series;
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

    const auto& bessel = besselI0();
    const double windowNorm = bessel.at (beta * beta / 4.0);
    coefficients.reset (new float[(size_t) (phases + 1) * (size_t) taps]);

    std::vector<double> weights ((size_t) taps), besselArgument ((size_t) taps), window ((size_t) taps);

    // The kernel is even, so row phases - p is row p reversed: only half the rows are computed.
    for (int p = 0; p <= phases / 2; ++p)
    {
        const double fraction = (double) p / phases;

        // The window for the whole row first (taps beyond the half span get none).
        for (int k = 0; k < taps; ++k)
        {
            const double ratio = (fraction + leadingTaps - k) / halfSpan;
            besselArgument[(size_t) k] = beta * beta / 4.0 * std::max (0.0, 1.0 - ratio * ratio);
        }
        bessel.at (besselArgument.data(), window.data(), taps);

        double sum = 0;

        for (int k = 0; k < taps; ++k)
        {
            const double t = fraction + leadingTaps - k; // distance from the tap to the position
            double w = 0;

            if (std::abs (t) < halfSpan)
            {
                const double x = cutoff * t;
                const double sinc = x == 0 ? 1.0 : std::sin (pi * x) / (pi * x);
                w = cutoff * sinc * window[(size_t) k] / windowNorm;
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
