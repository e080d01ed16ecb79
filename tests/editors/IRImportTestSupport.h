#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <cstring>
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

// A mono file written by `format` (WAV, FLAC, Ogg Vorbis) in memory; empty when nothing was written.
inline juce::MemoryBlock encodedBytes (juce::AudioFormat& format, const std::vector<float>& samples,
                                          double rate, int bits, int qualityIndex)
{
    juce::MemoryBlock data;
    {
        auto stream = std::make_unique<juce::MemoryOutputStream> (data, false);
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (stream.get(), rate, 1, bits, {}, qualityIndex));
        if (writer == nullptr)
            return {};
        stream.release();
        const float* channels[] = { samples.data() };
        writer->writeFromFloatArrays (channels, 1, (int) samples.size());
    }
    return data;
}

// The same as WAV bytes in memory.
inline juce::MemoryBlock wavBytes (const std::vector<float>& samples, double rate, int bits = 24)
{
    juce::WavAudioFormat wav;
    return encodedBytes (wav, samples, rate, bits, 0);
}

// A small FLAC file whose stream header claims `claimedFrames` frames (36-bit field).
inline juce::MemoryBlock flacClaiming (const std::vector<float>& samples, double rate, juce::uint64 claimedFrames)
{
    juce::FlacAudioFormat flac;
    auto data = encodedBytes (flac, samples, rate, 16, 0);
    auto* bytes = static_cast<juce::uint8*> (data.getData());

    // "fLaC", a 4-byte block header, then the stream info: the 64 bits at byte 18 hold rate (20),
    // channels (3), bits (5) and the frame count (36); the MD5 sum after them is zeroed (unknown).
    if (data.getSize() < 42 || std::memcmp (bytes, "fLaC", 4) != 0)
        return {};

    juce::uint64 field = 0;
    for (int i = 0; i < 8; ++i)
        field = (field << 8) | bytes[18 + i];
    field = (field & ~((juce::uint64 (1) << 36) - 1)) | (claimedFrames & ((juce::uint64 (1) << 36) - 1));
    for (int i = 7; i >= 0; --i, field >>= 8)
        bytes[18 + i] = (juce::uint8) field;
    std::memset (bytes + 26, 0, 16);
    return data;
}

// The checksum of an Ogg page (polynomial 0x04C11DB7, no reflection, zero start).
inline juce::uint32 oggPageChecksum (const juce::uint8* page, size_t size)
{
    juce::uint32 crc = 0;
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= (juce::uint32) page[i] << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// A small Ogg Vorbis file whose last page's position claims `claimedFrames` frames.
inline juce::MemoryBlock oggClaiming (const std::vector<float>& samples, double rate, juce::uint64 claimedFrames)
{
    juce::OggVorbisAudioFormat ogg;
    auto data = encodedBytes (ogg, samples, rate, 16, 0);
    auto* bytes = static_cast<juce::uint8*> (data.getData());
    const auto size = data.getSize();

    // Walk the pages to the last one.
    size_t last = size, at = 0;
    while (at + 27 <= size && std::memcmp (bytes + at, "OggS", 4) == 0)
    {
        const size_t segments = bytes[at + 26];
        if (at + 27 + segments > size)
            return {};
        size_t length = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            length += bytes[at + 27 + i];
        if (at + length > size)
            return {};
        last = at;
        at += length;
    }
    if (last == size || at != size)
        return {};

    auto* page = bytes + last;
    for (int i = 0; i < 8; ++i)
        page[6 + i] = (juce::uint8) (claimedFrames >> (8 * i));
    std::memset (page + 22, 0, 4);
    const auto crc = oggPageChecksum (page, size - last);
    for (int i = 0; i < 4; ++i)
        page[22 + i] = (juce::uint8) (crc >> (8 * i));
    return data;
}
} // namespace dravon::test::ir
