// Feeds arbitrary sound files to the IR import, the way the editors import a file the user
// chose: converted to the device's form (at most one IR block of output), read back, put in
// device order and level-normalised.
//
// Input: byte 0 picks the file's extension (.wav, .aiff, .aif, .flac, .ogg), which decides the
// format that may read it; then the file.
//
// Promises checked: the import either fails with a text for the user or gives a block of finite
// samples.

#include "support/FileFuzzSupport.h"

#include "editors/IRImport.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>

namespace
{
using dravon::fuzz::require;

const char* const extensions[] = { ".wav", ".aiff", ".aif", ".flac", ".ogg" };
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static juce::ZavFFT transform;
    if (size < 1)
        return 0;

    const auto file = dravon::fuzz::writeScratchFile (extensions[data[0] % std::size (extensions)], data + 1, size - 1);
    const auto result = IRImport::importFile (file, transform);

    if (result.ok())
        for (const auto sample : result.samples)
            require (std::isfinite (sample), "an imported IR holds a sample that is not a number");

    return 0;
}

//==============================================================================
// Seeds: a short decaying tone written by JUCE's writers in each format, at the rates and
// depths users bring (the device's own form among them).
namespace
{
juce::MemoryBlock writeTone (juce::AudioFormat& format, double rate, int channels, int bits, int frames, int quality = 0)
{
    juce::AudioBuffer<float> tone (channels, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            tone.setSample (c, i, 0.8f * std::exp (-0.02f * (float) i) * std::sin (0.3f * (float) i * (float) (c + 1)));

    juce::MemoryBlock bytes;
    {
        std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
            new juce::MemoryOutputStream (bytes, false), rate, (unsigned int) channels, bits, {}, quality));
        require (writer != nullptr && writer->writeFromAudioSampleBuffer (tone, 0, frames), "a seed tone cannot be written");
    }
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;
    juce::FlacAudioFormat flac;
    juce::OggVorbisAudioFormat ogg;

    struct Seed { const char* name; uint8_t extension; juce::AudioFormat& format; double rate; int channels, bits, frames; };
    const Seed list[] = {
        { "wav-48k-mono-24", 0, wav, 48000.0, 1, 24, 300 },
        { "wav-44k-stereo-16", 0, wav, 44100.0, 2, 16, 300 },
        { "wav-96k-mono-32f", 0, wav, 96000.0, 1, 32, 300 },
        { "wav-8k-mono-8", 0, wav, 8000.0, 1, 8, 100 },
        { "aiff-44k-stereo-16", 1, aiff, 44100.0, 2, 16, 300 },
        { "aif-48k-mono-24", 2, aiff, 48000.0, 1, 24, 300 },
        { "flac-48k-mono-24", 3, flac, 48000.0, 1, 24, 600 },
        { "flac-44k-stereo-16", 3, flac, 44100.0, 2, 16, 600 },
        { "ogg-44k-mono", 4, ogg, 44100.0, 1, 16, 600 },
    };

    for (const auto& seed : list)
    {
        const auto bytes = writeTone (seed.format, seed.rate, seed.channels, seed.bits, seed.frames);
        dravon::fuzz::writeSeed (seeds, seed.name, { seed.extension }, bytes.getData(), bytes.getSize());
    }

    dravon::fuzz::finishSeeds();
}
