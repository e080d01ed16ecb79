/*
 * Reads written files back through JUCE's WAV reader alone, so a file that reader cannot parse
 * counts as unreadable whatever its extension. The helpers report header facts, one channel's
 * samples and raw bytes, and compute a relative RMS error between two signals.
 */
#include "WaveProbe.h"

#include <cmath>

namespace dravon::audio::test
{
namespace
{
std::unique_ptr<juce::AudioFormatReader> openWave (const juce::File& file)
{
    juce::WavAudioFormat wav;
    auto stream = std::make_unique<juce::FileInputStream> (file);

    if (! stream->openedOk())
        return {};

    // Ownership of the stream moves to the reader. The true argument lets createReaderFor delete
    // the stream itself if the header cannot be parsed.
    return std::unique_ptr<juce::AudioFormatReader> (wav.createReaderFor (stream.release(), true));
}
} // namespace

std::optional<WaveFacts> probeWave (const juce::File& file)
{
    auto reader = openWave (file);

    if (reader == nullptr)
        return std::nullopt;

    return WaveFacts { reader->sampleRate, (int) reader->numChannels, (int) reader->bitsPerSample,
                       reader->lengthInSamples, reader->usesFloatingPointData };
}

std::vector<float> readWaveChannel (const juce::File& file, int channel)
{
    auto reader = openWave (file);

    if (reader == nullptr || channel >= (int) reader->numChannels)
        return {};

    juce::AudioBuffer<float> buffer ((int) reader->numChannels, (int) reader->lengthInSamples);
    // The whole file is read into memory at once. Channel count and length are cast to int.
    reader->read (&buffer, 0, (int) reader->lengthInSamples, 0, true, true);
    const auto* samples = buffer.getReadPointer (channel);
    return { samples, samples + buffer.getNumSamples() };
}

juce::MemoryBlock fileBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

double relativeRmsDifference (const std::vector<float>& a, const std::vector<float>& b, size_t skip)
{
    const auto size = std::min (a.size(), b.size());
    double difference = 0, reference = 0;

    // Skips `skip` samples at both ends of the shorter signal. If 2 * skip is at least that
    // length, the loop never runs and the result is 0.
    for (size_t i = skip; i + skip < size; ++i)
    {
        difference += std::pow ((double) a[i] - b[i], 2.0);
        reference += std::pow ((double) b[i], 2.0);
    }

    // Worked example: a = {1, 1}, b = {1, 0} and skip 0 give difference 1 and reference 1, so the
    // result is 1. When b is silent over the range, the result falls back to the root of the
    // summed squared difference.
    return reference > 0 ? std::sqrt (difference / reference) : std::sqrt (difference);
}
} // namespace dravon::audio::test
