/*
 * Range and form checks for conversion targets and sources, with the channel layout the WAV writer
 * is given.
 */
#include "model/audio/WaveTargetForm.h"

#include <cmath>

namespace dravon::audio
{
bool isPlausibleSampleRate (double rate)
{
    return std::isfinite (rate) && rate >= lowestSampleRate && rate <= highestSampleRate;
}

bool WaveTargetForm::isValid() const
{
    return isPlausibleSampleRate (sampleRate)
        && (numChannels == 1 || numChannels == 2)
        && (bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32);
}

bool WaveTargetForm::isMetBy (const juce::AudioFormatReader& reader) const
{
    // The rates must be exactly equal, so a reader at 48000.5 Hz does not meet a 48 kHz target.
    // Floating-point data never matches, since the target is integer PCM.
    return reader.getFormatName() == "WAV file"
        && reader.sampleRate == sampleRate
        && (int) reader.numChannels == numChannels
        && (int) reader.bitsPerSample == bitsPerSample
        && ! reader.usesFloatingPointData;
}

juce::AudioChannelSet WaveTargetForm::channelLayout() const
{
    return numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
}
} // namespace dravon::audio
