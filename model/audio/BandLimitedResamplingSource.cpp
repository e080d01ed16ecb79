/*
 * Converts an audio stream to another sample rate with a polyphase FIR filter; prepareToPlay must
 * run before getNextAudioBlock. When exactFraction finds the ratio, stepping is exact and
 * rational, with one kernel row per phase. Otherwise it steps in 32-bit fixed point and blends
 * neighbouring rows of a 1024-row kernel. Each block tops up a per-channel window of input history
 * and computes each output as history dotted with the row for the current phase. It then advances
 * the position and discards input no longer reachable.
 */
#include "model/audio/BandLimitedResamplingSource.h"

#include "model/audio/RatioFraction.h"

namespace dravon::audio
{
namespace
{
// Ratios between the rates of real files are small fractions (44.1 -> 48 kHz is 147/160) and
// get one exact row per phase; any other ratio uses this many rows, interpolated.
constexpr juce::int64 maxExactPhases = 2048;
// 1 << 10 = 1024 rows, each blended with the next row.
constexpr int interpolatedPhaseBits = 10;
// Fixed-point position with 32 fraction bits, so phase spans 0 to 2^32 - 1.
constexpr int positionBits = 32;
constexpr int readChunk = 4096;
} // namespace

BandLimitedResamplingSource::BandLimitedResamplingSource (juce::AudioSource* inputSource,
                                                          bool deleteInputWhenDeleted,
                                                          int channels)
    : input (inputSource, deleteInputWhenDeleted), numChannels (juce::jmax (1, channels))
{
}

void BandLimitedResamplingSource::setResamplingRatio (double samplesInPerOutputSample)
{
    ratio = samplesInPerOutputSample;
}

void BandLimitedResamplingSource::prepareToPlay (int samplesPerBlockExpected, double sampleRate)
{
    jassert (ratio > 0);
    // The input runs at output rate times ratio, e.g. 48000 × 147/160 = 44100.
    input->prepareToPlay (juce::roundToInt (samplesPerBlockExpected * ratio) + 1, sampleRate * ratio);

    if (const auto fraction = exactFraction (ratio, maxExactPhases))
    {
        // A ratio of exactly 1 copies samples without filtering.
        passThrough = fraction->numerator == fraction->denominator;
        phaseDenominator = (juce::uint64) fraction->denominator;
        // For 147/160: wholeStep 0, phaseStep 147, denominator 160; each output adds 147 to phase,
        // carrying into inputIndex on reaching 160.
        wholeStep = fraction->numerator / fraction->denominator;
        phaseStep = (juce::uint64) (fraction->numerator % fraction->denominator);
        phaseShift = 0;
        kernel = PolyphaseKernel::shared (ratio, (int) fraction->denominator);
    }
    else
    {
        passThrough = false;
        phaseDenominator = (juce::uint64) 1 << positionBits;
        // For example, ratio 1.5 scales to 3 × 2^31, giving wholeStep 1 and phaseStep 2^31.
        const auto step = (juce::uint64) std::llround (std::ldexp (ratio, positionBits));
        wholeStep = (juce::int64) (step >> positionBits);
        phaseStep = step & (phaseDenominator - 1);
        // phase >> 22 leaves the top 10 bits as the row; the low 22 bits become the blend
        // fraction.
        phaseShift = positionBits - interpolatedPhaseBits;
        kernel = PolyphaseKernel::shared (ratio, 1 << interpolatedPhaseBits);
    }

    inputIndex = 0;
    phase = 0;
    // History starts leadingTaps before input 0, zero-filled, so the first outputs see silence
    // before the start.
    historyStart = passThrough ? 0 : -(juce::int64) kernel->getLeadingTaps();
    history.assign ((size_t) numChannels, std::vector<float> ((size_t) (0 - historyStart), 0.0f));
    readBuffer.setSize (numChannels, readChunk);
}

void BandLimitedResamplingSource::releaseResources()
{
    input->releaseResources();
    history.clear();
    kernel.reset();
    readBuffer.setSize (numChannels, 0);
}

void BandLimitedResamplingSource::fillHistoryUpTo (juce::int64 lastInputIndex)
{
    // One past the last input index held.
    auto available = historyStart + (juce::int64) history.front().size();

    while (available <= lastInputIndex)
    {
        // Reads at most 4096 per call; needing index 9999 from none held reads 4096, 4096, then
        // 1808.
        const auto count = (int) juce::jmin ((juce::int64) readChunk, lastInputIndex + 1 - available);
        // Samples the input leaves unwritten read as zeros, not the previous chunk.
        readBuffer.clear();
        input->getNextAudioBlock (juce::AudioSourceChannelInfo (&readBuffer, 0, count));

        for (int c = 0; c < numChannels; ++c)
        {
            const auto* samples = readBuffer.getReadPointer (c);
            history[(size_t) c].insert (history[(size_t) c].end(), samples, samples + count);
        }

        available += count;
    }
}

void BandLimitedResamplingSource::dropHistoryBefore (juce::int64 firstInputIndex)
{
    const auto drop = firstInputIndex - historyStart;

    if (drop <= 0)
        return;

    for (auto& samples : history)
        samples.erase (samples.begin(), samples.begin() + (std::ptrdiff_t) drop);

    // Element 0 of each history vector is input index historyStart, which the offsets in
    // getNextAudioBlock rely on.
    historyStart = firstInputIndex;
}

float BandLimitedResamplingSource::interpolate (const float* samples, const float* phaseRow,
                                                const float* nextRow, float between) const
{
    // Independent partial sums let the compiler keep several multiply-adds in flight.
    const int taps = kernel->getNumTaps();
    float a[8] = {}, b[8] = {};
    int k = 0;

    for (; k + 8 <= taps; k += 8)
        for (int j = 0; j < 8; ++j)
            a[j] += samples[k + j] * phaseRow[k + j];

    float sum = (a[0] + a[1]) + (a[2] + a[3]) + (a[4] + a[5]) + (a[6] + a[7]);

    // Leftover taps when the count is not a multiple of eight.
    for (; k < taps; ++k)
        sum += samples[k] * phaseRow[k];

    if (nextRow == nullptr)
        return sum;

    k = 0;

    for (; k + 8 <= taps; k += 8)
        for (int j = 0; j < 8; ++j)
            b[j] += samples[k + j] * nextRow[k + j];

    float next = (b[0] + b[1]) + (b[2] + b[3]) + (b[4] + b[5]) + (b[6] + b[7]);

    for (; k < taps; ++k)
        next += samples[k] * nextRow[k];

    // Linear blend between rows: with between 0.25, a quarter of the way from sum to next.
    return sum + between * (next - sum);
}

void BandLimitedResamplingSource::advance()
{
    inputIndex += wholeStep;
    phase += phaseStep;

    // phaseStep is below phaseDenominator, so at most one carry per output.
    if (phase >= phaseDenominator)
    {
        phase -= phaseDenominator;
        ++inputIndex;
    }
}

void BandLimitedResamplingSource::getNextAudioBlock (const juce::AudioSourceChannelInfo& info)
{
    // Without a kernel (not prepared, or released), the buffer is left untouched.
    if (kernel == nullptr || info.numSamples <= 0)
        return;

    // Extra buffer channels are left untouched, and extra source channels are ignored.
    const int channels = juce::jmin (numChannels, info.buffer->getNumChannels());
    const int leading = passThrough ? 0 : kernel->getLeadingTaps();
    const int trailing = passThrough ? 0 : kernel->getNumTaps() - leading - 1;

    // The last output of this block needs input up to its position plus the trailing taps.
    const auto lastPosition = inputIndex + (juce::int64) ((double) (info.numSamples - 1) * ratio) + 2;
    fillHistoryUpTo (lastPosition + trailing);

    for (int m = 0; m < info.numSamples; ++m)
    {
        // The filter window starts leading taps before inputIndex; this turns that index into a
        // history position.
        const auto offset = (size_t) (inputIndex - leading - historyStart);

        for (int c = 0; c < channels; ++c)
        {
            const float* samples = history[(size_t) c].data() + offset;
            float value;

            if (passThrough)
                value = *samples;
            else if (phaseShift == 0)
                value = interpolate (samples, kernel->row ((int) phase), nullptr, 0.0f);
            else
            {
                const auto row = (int) (phase >> phaseShift);
                // The low 22 bits over 2^22 give the fraction between this row and the next.
                const auto between = (float) (phase & (((juce::uint64) 1 << phaseShift) - 1))
                                     / (float) ((juce::uint64) 1 << phaseShift);
                value = interpolate (samples, kernel->row (row), kernel->row (row + 1), between);
            }

            info.buffer->setSample (c, info.startSample + m, value);
        }

        advance();
    }

    // Keeps history from the first sample the next output's window needs.
    dropHistoryBefore (inputIndex - leading);
}
} // namespace dravon::audio
