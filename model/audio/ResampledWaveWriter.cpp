/*
 * Converts a decoded source into a WAV of the target form by chaining a reader source, the
 * band-limited resampler and a WAV writer. It then pulls fixed 2048-frame blocks from the
 * resampler until the computed output length is reached. The writer writes through a non-owning
 * wrapper, so the caller's stream outlives it and can still be checked afterwards. The header is
 * finished when the writer is destroyed, before the resampler's resources are released.
 */
#include "model/audio/ResampledWaveWriter.h"

#include "model/audio/BandLimitedResamplingSource.h"
#include "model/audio/ConversionLength.h"
#include "model/audio/NonOwningOutputStream.h"

namespace dravon::audio
{
namespace
{
constexpr int blockSize = 2048;
// The resampler always carries a stereo pair; a mono source is read into both channels.
constexpr int resamplerChannels = 2;

bool pumpBlocks (juce::AudioSource& resampler, juce::AudioFormatWriter& writer,
                 juce::int64 outputLength, int numChannels)
{
    juce::AudioBuffer<float> block (numChannels, blockSize);

    for (juce::int64 done = 0; done < outputLength;)
    {
        // The last block is shorter: 5000 frames come as 2048, 2048 and 904.
        const auto count = (int) juce::jmin ((juce::int64) blockSize, outputLength - done);
        // Cleared each time, so that nothing from the previous block is written again where the
        // resampler leaves samples untouched.
        block.clear();
        resampler.getNextAudioBlock (juce::AudioSourceChannelInfo (&block, 0, count));

        if (! writer.writeFromAudioSampleBuffer (block, 0, count))
            return false;

        done += count;
    }

    return true;
}
} // namespace

juce::Result writeResampledWave (std::unique_ptr<juce::AudioFormatReader> reader,
                                 juce::int64 sourceLength,
                                 const WaveTargetForm& form,
                                 juce::OutputStream& out,
                                 juce::int64 outputLimit)
{
    const auto sourceRate = reader->sampleRate;
    auto outputLength = resampledLength (sourceLength, sourceRate, form.sampleRate);

    if (outputLimit >= 0)
        outputLength = juce::jmin (outputLength, outputLimit);

    juce::AudioFormatReaderSource readerSource (reader.release(), true);
    readerSource.setLooping (false);

    BandLimitedResamplingSource resampler (&readerSource, false, resamplerChannels);
    // Input samples per output sample: going from 44.1 kHz to 48 kHz gives 0.91875.
    resampler.setResamplingRatio (juce::jmax (0.0, sourceRate / form.sampleRate));
    resampler.prepareToPlay (blockSize, form.sampleRate);

    bool written = false;
    {
        auto forwarding = std::make_unique<NonOwningOutputStream> (out);
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (forwarding.get(), form.sampleRate, form.channelLayout(),
                                 form.bitsPerSample, {}, 0));

        if (writer == nullptr)
            return juce::Result::fail ("no WAV writer could be made for the file");

        // Released only once the writer exists: if creating the writer fails, the unique_ptr still
        // deletes the wrapper.
        forwarding.release(); // the writer owns it now
        written = pumpBlocks (resampler, *writer, outputLength, form.numChannels);
        // Destroying the writer completes the header.
    }

    resampler.releaseResources();
    return written ? juce::Result::ok() : juce::Result::fail ("a block could not be written");
}
} // namespace dravon::audio
