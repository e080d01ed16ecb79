#pragma once

#include "model/audio/PolyphaseKernel.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <vector>

namespace dravon::audio
{
// Resamples another audio source by a fixed ratio with a band-limited (windowed-sinc) filter.
// Used in place of the framework's ResamplingAudioSource, whose linear interpolation and
// two-pole filter dull the top octave and let a downsampled source alias; an impulse response
// keeps its full band this way. Same interface: the ratio is input samples per output sample,
// and the output channels beyond the first `numChannels` of the input stay untouched.
//
// Output sample m is the input at position m * ratio (no delay); the input before its start is
// silence. A ratio of exactly 1 passes the samples through unchanged.
class BandLimitedResamplingSource final : public juce::AudioSource
{
public:
    BandLimitedResamplingSource (juce::AudioSource* inputSource, bool deleteInputWhenDeleted, int numChannels);

    // Set before prepareToPlay.
    void setResamplingRatio (double samplesInPerOutputSample);

    void prepareToPlay (int samplesPerBlockExpected, double sampleRate) override;
    void releaseResources() override;
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& info) override;

private:
    void fillHistoryUpTo (juce::int64 lastInputIndex);
    void dropHistoryBefore (juce::int64 firstInputIndex);
    float interpolate (const float* history, const float* phaseRow, const float* nextRow, float between) const;
    void advance();

    juce::OptionalScopedPointer<juce::AudioSource> input;
    const int numChannels;
    double ratio = 1.0;
    bool passThrough = false;

    std::shared_ptr<const PolyphaseKernel> kernel;

    // Position of the next output sample: input index + phase / phaseDenominator.
    juce::int64 inputIndex = 0;
    juce::uint64 phase = 0;
    juce::uint64 phaseDenominator = 1;
    juce::int64 wholeStep = 0;
    juce::uint64 phaseStep = 0;
    int phaseShift = 0; // > 0 when rows are interpolated: row = phase >> phaseShift

    // Input samples from absolute index historyStart on, per channel.
    std::vector<std::vector<float>> history;
    juce::int64 historyStart = 0;
    juce::AudioBuffer<float> readBuffer;
};
} // namespace dravon::audio
