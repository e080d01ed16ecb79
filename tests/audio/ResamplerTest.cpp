#include "model/audio/BandLimitedResamplingSource.h"
#include "model/audio/RatioFraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravon::audio::test
{
namespace
{
juce::AudioBuffer<float> noise (int channels, int frames)
{
    juce::Random random (1234);
    juce::AudioBuffer<float> buffer (channels, frames);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buffer.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);

    return buffer;
}

juce::AudioBuffer<float> sine (double frequency, double rate, int frames)
{
    juce::AudioBuffer<float> buffer (1, frames);

    for (int i = 0; i < frames; ++i)
        buffer.setSample (0, i, (float) std::sin (2.0 * juce::MathConstants<double>::pi * frequency * i / rate));

    return buffer;
}

// Pulls `frames` output samples in blocks of the given sizes (cycled).
juce::AudioBuffer<float> resample (juce::AudioBuffer<float> input, double ratio, int frames,
                                   std::initializer_list<int> blockSizes = { 2048 })
{
    juce::MemoryAudioSource memory (input, false, false);
    BandLimitedResamplingSource resampler (&memory, false, input.getNumChannels());
    resampler.setResamplingRatio (ratio);
    resampler.prepareToPlay (2048, 48000.0);

    juce::AudioBuffer<float> output (input.getNumChannels(), frames);
    output.clear();
    auto size = blockSizes.begin();

    for (int done = 0; done < frames;)
    {
        const int count = juce::jmin (*size, frames - done);
        resampler.getNextAudioBlock (juce::AudioSourceChannelInfo (&output, done, count));
        done += count;

        if (++size == blockSizes.end())
            size = blockSizes.begin();
    }

    resampler.releaseResources();
    return output;
}

double rms (const juce::AudioBuffer<float>& buffer, int from, int to)
{
    return buffer.getRMSLevel (0, from, to - from);
}

TEST (RatioFraction, FindsTheFractionsOfRealRatesOnly)
{
    const auto upFrom44k1 = exactFraction (44100.0 / 48000.0, 2048);
    ASSERT_TRUE (upFrom44k1.has_value());
    EXPECT_EQ (upFrom44k1->numerator, 147);
    EXPECT_EQ (upFrom44k1->denominator, 160);

    const auto down = exactFraction (2.0, 2048);
    ASSERT_TRUE (down.has_value());
    EXPECT_EQ (down->numerator, 2);
    EXPECT_EQ (down->denominator, 1);

    EXPECT_FALSE (exactFraction (44101.0 / 48000.0, 2048).has_value());
    EXPECT_FALSE (exactFraction (0.0, 2048).has_value());
    EXPECT_FALSE (exactFraction (std::nan (""), 2048).has_value());
}

// Block boundaries must not show in the output, on the exact and the interpolated path.
TEST (BandLimitedResampler, GivesTheSameOutputWhateverTheBlockSizes)
{
    for (const double ratio : { 44100.0 / 48000.0, 2.0, 44101.0 / 48000.0, 0.25 })
    {
        const auto input = noise (2, 20000);
        const int frames = (int) (20000 / ratio);
        const auto whole = resample (input, ratio, frames, { frames });
        const auto pieces = resample (input, ratio, frames, { 1, 7, 2048, 333, 5000 });

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < frames; ++i)
                ASSERT_EQ (whole.getSample (c, i), pieces.getSample (c, i)) << "ratio " << ratio << " channel " << c << " frame " << i;
    }
}

TEST (BandLimitedResampler, PassesARatioOfOneThroughUnchanged)
{
    const auto input = noise (1, 5000);
    const auto output = resample (input, 1.0, 5000, { 100, 4096 });

    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ (output.getSample (0, i), input.getSample (0, i)) << i;
}

TEST (BandLimitedResampler, KeepsThePassBandAndRejectsWhatWouldAlias)
{
    // 96 kHz -> 48 kHz: a 10 kHz tone passes at full level, a 30 kHz tone (which would fold to
    // 18 kHz) is gone. Ends are left out: the filter rings in and out there.
    const auto kept = resample (sine (10000.0, 96000.0, 96000), 2.0, 48000);
    const auto folded = resample (sine (30000.0, 96000.0, 96000), 2.0, 48000);

    EXPECT_NEAR (rms (kept, 1000, 47000), std::sqrt (0.5), 0.001);
    EXPECT_LT (rms (folded, 1000, 47000), 1.0e-5);
}

TEST (BandLimitedResampler, KeepsATonesLevelAndTimingWhenUpsampling)
{
    // 44.1 kHz -> 48 kHz: output m is the input at m * ratio, with no delay.
    const double ratio = 44100.0 / 48000.0;
    const auto output = resample (sine (1000.0, 44100.0, 44100), ratio, 48000);
    const auto expected = sine (1000.0, 48000.0, 48000);

    for (int i = 1000; i < 47000; ++i)
        ASSERT_NEAR (output.getSample (0, i), expected.getSample (0, i), 1.0e-4) << i;
}

TEST (PolyphaseKernelCache, SharesAKernelPerRatesAndKeepsItsCoefficients)
{
    // Files of one rate share one kernel, and so do all upsampling rates with one count of phases
    // (their kernels are the same); a downsampling rate or another count of phases gets its own;
    // a shared kernel holds exactly what a kernel built on its own holds.
    const double ratio = 44100.0 / 48000.0;
    const auto first = PolyphaseKernel::shared (ratio, 160);
    const auto again = PolyphaseKernel::shared (ratio, 160);
    EXPECT_EQ (first.get(), again.get());
    EXPECT_EQ (PolyphaseKernel::shared (22050.0 / 48000.0, 160).get(), first.get());
    EXPECT_NE (PolyphaseKernel::shared (ratio, 1024).get(), first.get());
    EXPECT_NE (PolyphaseKernel::shared (96000.0 / 48000.0, 160).get(), first.get());

    const PolyphaseKernel alone (ratio, 160);
    ASSERT_EQ (first->getNumTaps(), alone.getNumTaps());
    ASSERT_EQ (first->getLeadingTaps(), alone.getLeadingTaps());
    for (int phase = 0; phase <= 160; ++phase)
        for (int k = 0; k < alone.getNumTaps(); ++k)
            ASSERT_EQ (first->row (phase)[k], alone.row (phase)[k]) << phase << " " << k;
}

TEST (PolyphaseKernelCache, LetsGoOfOldKernelsButNotOfOnesInUse)
{
    // A conversion still holding its kernel keeps it valid, however many others were built since.
    const auto held = PolyphaseKernel::shared (8000.0 / 48000.0, 6);
    const auto* coefficients = held->row (0);
    const float firstValue = coefficients[0];
    for (int rate = 0; rate < 10; ++rate)
        PolyphaseKernel::shared (1.0 + rate / 7.0, 7);

    EXPECT_EQ (held->row (0)[0], firstValue);
    EXPECT_NE (PolyphaseKernel::shared (8000.0 / 48000.0, 6).get(), held.get()); // rebuilt
}

TEST (BandLimitedResampler, ConvertsAtOneRateAfterAnotherAlike)
{
    // The same conversion, before and after conversions at other rates, gives the same output.
    const auto input = noise (2, 6000);
    const auto before = resample (input, 44100.0 / 48000.0, 5000);
    resample (input, 2.0, 1000);
    resample (input, 0.5, 1000);
    const auto after = resample (input, 44100.0 / 48000.0, 5000);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ (after.getSample (c, i), before.getSample (c, i)) << c << " " << i;
}
} // namespace
} // namespace dravon::audio::test
