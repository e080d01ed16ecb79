// Spectrum of one IR block (2048 samples, zero-padded 16384-point complex transform): our
// juce::ZavFFT against FFTW computing the same transform, with the ratio printed at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <complex>
#include <cstdio>
#include <vector>

#include "model/audio/ZavFFT.h"

#if DRAVON_HAVE_FFTW
 #include <fftw3.h>
#endif

namespace
{
// The block fills one eighth of the transform (8 x 2048 = 16384); the other 14336 points are zero
// padding.
constexpr int transformSize = 16384, inputSize = 2048;

// Decaying noise stored back to front: t = 0 (envelope 1) lands at index 2047, and t = 2047 lands
// at index 0 with an envelope of exp(-2047/200), about 3.6e-5. The fixed seed gives every call the
// same block, so both runners transform identical data.
std::vector<float> irBlock()
{
    std::vector<float> block (inputSize);
    juce::Random r (11);
    for (int t = 0; t < inputSize; ++t)
        block[(size_t) (inputSize - 1 - t)] = (r.nextFloat() * 2.0f - 1.0f) * std::exp (-t / 200.0f);
    return block;
}

struct ZavRunner
{
    juce::ZavFFT fft;
    std::vector<float> block = irBlock();
    // Returning one value of the result, which the callers pass to DoNotOptimize, keeps the
    // compiler from dropping the transform.
    float run() { return fft.fft_spectrum (block.data())[2 * 100]; }
};

#if DRAVON_HAVE_FFTW
// The same transform: the block read back to front, zero-padded, 16384-point complex forward.
struct FftwRunner
{
    std::vector<float> block = irBlock();
    // in and out are declared before plan so that they are allocated before the plan is made from
    // them.
    fftwf_complex* in = fftwf_alloc_complex (transformSize);
    fftwf_complex* out = fftwf_alloc_complex (transformSize);
    // FFTW_MEASURE overwrites in and out while it plans, so run() refills the whole input on every
    // call.
    fftwf_plan plan = fftwf_plan_dft_1d (transformSize, in, out, FFTW_FORWARD, FFTW_MEASURE);

    ~FftwRunner()
    {
        fftwf_destroy_plan (plan);
        fftwf_free (in);
        fftwf_free (out);
    }

    float run()
    {
        for (int t = 0; t < inputSize; ++t)
        {
            // in[t] takes block[2047 - t], so in[0] holds the loud start of the decay (t = 0 in
            // irBlock).
            in[t][0] = block[(size_t) (inputSize - 1 - t)];
            in[t][1] = 0.0f;
        }
        // Zeroes both parts of slots 2048 to 16383, which the planning left overwritten.
        std::fill (&in[inputSize][0], &in[transformSize][0], 0.0f);
        fftwf_execute (plan);
        return out[100][0];
    }
};
#endif

void BM_ZavFFT_Spectrum (benchmark::State& state)
{
    ZavRunner runner;
    for (auto _ : state)
        benchmark::DoNotOptimize (runner.run());
}
BENCHMARK (BM_ZavFFT_Spectrum)->Unit (benchmark::kMicrosecond);

#if DRAVON_HAVE_FFTW
void BM_FFTW_Complex16384 (benchmark::State& state)
{
    FftwRunner runner;
    for (auto _ : state)
        benchmark::DoNotOptimize (runner.run());
}
BENCHMARK (BM_FFTW_Complex16384)->Unit (benchmark::kMicrosecond);

// Best-of-batches time of one call, in microseconds.
template <typename Runner>
double bestMicroseconds (Runner& runner)
{
    // Twenty batches of 50 calls; each batch gives its per-call average (5000 us spent gives 100
    // us), and only the smallest is kept, so batches slowed by other work drop out.
    double best = 1.0e30;
    for (int batch = 0; batch < 20; ++batch)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i)
            benchmark::DoNotOptimize (runner.run());
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        best = std::min (best, spent.count() / 50.0);
    }
    return best;
}
#endif
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

#if DRAVON_HAVE_FFTW
    // Fresh runners, timed apart from the registered benchmarks; a ratio of 120 us / 100 us = 1.20
    // would miss the goal.
    ZavRunner zav;
    FftwRunner fftw;
    const double ours = bestMicroseconds (zav), theirs = bestMicroseconds (fftw);
    std::printf ("ZavFFT %.1f us, FFTW %.1f us: ratio %.2f (goal at most 1)\n", ours, theirs, ours / theirs);
#else
    std::printf ("FFTW not found: no ratio\n");
#endif
    return 0;
}
