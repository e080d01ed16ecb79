#include "model/audio/ConversionLength.h"

#include "model/audio/WaveTargetForm.h"

#include <cmath>

namespace dravon::audio
{
namespace
{
constexpr int maxSourceChannels = 256;
constexpr juce::int64 maxSourceFrames = (juce::int64) 1 << 40;
constexpr unsigned int maxSampleBits = 64;

bool isUncompressed (const juce::String& formatName)
{
    return formatName == "WAV file" || formatName == "AIFF file";
}
} // namespace

juce::int64 usableSourceLength (const juce::AudioFormatReader& reader, juce::int64 fileSize)
{
    if (reader.numChannels < 1 || reader.numChannels > (unsigned int) maxSourceChannels
        || ! isPlausibleSampleRate (reader.sampleRate)
        || reader.lengthInSamples < 0 || reader.lengthInSamples > maxSourceFrames)
        return -1;

    // JUCE's WAV and AIFF readers step through the data a whole frame at a time, through a
    // buffer of a few kilobytes: a header claiming frames of less than a byte would make them
    // divide by zero, and absurdly wide samples would keep them from ever advancing.
    if (isUncompressed (reader.getFormatName())
        && ((juce::int64) reader.numChannels * reader.bitsPerSample / 8 < 1 || reader.bitsPerSample > maxSampleBits))
        return -1;

    auto length = reader.lengthInSamples;
    const auto bytesPerFrame = (juce::int64) reader.numChannels * ((reader.bitsPerSample + 7) / 8);

    if (isUncompressed (reader.getFormatName()) && bytesPerFrame > 0)
        length = juce::jmin (length, juce::jmax ((juce::int64) 0, fileSize) / bytesPerFrame);

    return length;
}

juce::int64 resampledLength (juce::int64 sourceLength, double sourceRate, double targetRate)
{
    const bool wholeRates = sourceRate == std::floor (sourceRate) && targetRate == std::floor (targetRate);

    if (wholeRates)
        return sourceLength * (juce::int64) targetRate / (juce::int64) sourceRate;

    return (juce::int64) std::floor ((long double) sourceLength * targetRate / sourceRate);
}

juce::int64 sourceFramesFor (juce::int64 outputFrames, double sourceRate, double targetRate)
{
    // The band-limited kernel reaches fewer than 100 low-rate samples to either side of a
    // position; 256 of them, stretched when decimating, leave a wide margin.
    const double ratio = sourceRate / targetRate;
    const auto span = (juce::int64) std::ceil (256.0 * juce::jmax (1.0, ratio));
    return (juce::int64) std::ceil ((long double) juce::jmax ((juce::int64) 0, outputFrames) * ratio) + span + 1;
}

bool fitsPlainWave (juce::int64 frames, int numChannels, int bitsPerSample)
{
    const auto bytes = (long double) frames * numChannels * (bitsPerSample / 8);
    return bytes <= (long double) 0xffffffffu - 1024;
}
} // namespace dravon::audio
