#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace dravon::audio
{
// The form an imported impulse response is brought into before upload: a plain integer-PCM WAV
// file. The defaults are what the device takes (mono, 24-bit, 48 kHz).
struct WaveTargetForm
{
    double sampleRate = 48000.0;
    int numChannels = 1;
    int bitsPerSample = 24;

    // The resampler carries two channels, so at most two can reach the target; the bit depths
    // are the ones the WAV writer offers.
    bool isValid() const;

    // True when a WAV reader already delivers exactly this form, so the file can be copied.
    bool isMetBy (const juce::AudioFormatReader& reader) const;

    juce::AudioChannelSet channelLayout() const;
};

// Plausible sample rates of a source or a target. Outside this range the output length
// (below) or the resampler's read-ahead buffer (above) grows without sense.
constexpr double lowestSampleRate = 1000.0;
constexpr double highestSampleRate = 1536000.0;

bool isPlausibleSampleRate (double rate);
} // namespace dravon::audio
