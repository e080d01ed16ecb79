#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <functional>
#include <vector>

// Sound files made on the spot for the IR import tests.
namespace dravon::test::ir
{
// A decaying tone burst: non-zero over the whole level band of the import.
inline std::vector<float> decayingClick (int length, float scale = 0.5f)
{
    std::vector<float> samples ((size_t) length);
    for (int i = 0; i < length; ++i)
        samples[(size_t) i] = scale * std::exp (-(float) i / 60.0f) * (i == 0 ? 1.0f : std::cos ((float) i * 0.37f));
    return samples;
}

// Writes a mono WAV file; returns false when it could not be written.
inline bool writeWav (const juce::File& file, const std::vector<float>& samples, double rate, int bits = 24)
{
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream> (file);
    if (! stream->openedOk())
        return false;

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), rate, 1, bits, {}, 0));
    if (writer == nullptr)
        return false;
    stream.release();

    const float* channels[] = { samples.data() };
    return writer->writeFromFloatArrays (channels, 1, (int) samples.size());
}

// The same as WAV bytes in memory.
inline juce::MemoryBlock wavBytes (const std::vector<float>& samples, double rate, int bits = 24)
{
    juce::MemoryBlock data;
    {
        auto stream = std::make_unique<juce::MemoryOutputStream> (data, false);
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), rate, 1, bits, {}, 0));
        if (writer == nullptr)
            return {};
        stream.release();
        const float* channels[] = { samples.data() };
        writer->writeFromFloatArrays (channels, 1, (int) samples.size());
    }
    return data;
}
} // namespace dravon::test::ir
