#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
// Spectrum of one impulse-response block: a fixed 16384-point complex transform of 2048 samples
// given in device order (last sample of the response first). The block is read back to front and
// zero-padded, so bin k holds sum over t of input[2047 - t] * e^(-2 pi i k t / 16384); its
// magnitudes are those of the block in its own order. The result is interleaved (real, imaginary)
// floats owned by this object and valid until the next call on it.
class ZavFFT
{
public:
    static constexpr int defaultTransformSize = 16384;
    static constexpr int defaultInputSize = 2048;

    // Only the default sizes are supported: the constant tables are made for them.
    explicit ZavFFT (int transformSize = defaultTransformSize, int inputSize = defaultInputSize);
    ~ZavFFT();

    // Reads getInputSize() samples; returns getTransformSize() complex values as float pairs.
    const float* fft_spectrum (const float* samples);

    // re^2 + im^2 of bin k of the last spectrum (0 for a bin outside the transform).
    float getMagnitudeSquared (int bin) const noexcept;

    int getTransformSize() const noexcept { return transformSize; }
    int getInputSize() const noexcept { return inputSize; }

    // The constant tables, exposed for checking: 7-bit reversal of i, and for entry k
    // (cos t, sin t) with t = pi * rev13(k) / 8192.
    static const uint16* bitReversalTable() noexcept;
    static const float (*twiddleTable() noexcept)[2];

private:
    void correlateWithKernel (const float* samples);
    void butterflyStages();
    void reorderBitReversed();

    int32 transformSize = defaultTransformSize;
    int32 inputSize = defaultInputSize;
    HeapBlock<float> kernel;   // work buffer, a unit impulse at every call
    HeapBlock<float> spectrum; // transformSize complex values, interleaved
    uint16 bitReversal[128];
    float twiddle[8192][2];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavFFT)
};

} // namespace juce
