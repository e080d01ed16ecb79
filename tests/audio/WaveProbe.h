#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>
#include <vector>

namespace dravon::audio::test
{
// What a written file holds, read back with the WAV reader alone.
struct WaveFacts
{
    double sampleRate = 0;
    int numChannels = 0;
    int bitsPerSample = 0;
    juce::int64 frames = 0;
    bool floatingPoint = false;
};

std::optional<WaveFacts> probeWave (const juce::File& file);

// One channel of a WAV file as floats (empty when it cannot be read).
std::vector<float> readWaveChannel (const juce::File& file, int channel);

juce::MemoryBlock fileBytes (const juce::File& file);

// RMS of (a - b) relative to the RMS of b, over [skip, size - skip) of the shorter signal.
double relativeRmsDifference (const std::vector<float>& a, const std::vector<float>& b, size_t skip);
} // namespace dravon::audio::test
