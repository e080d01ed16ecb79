#include "editors/IRImport.h"

#include "model/audio/AudioFormatHelper.h"
#include "model/store/LocalCacheStore.h"
#include "model/store/LocalFiles.h"
#include "model/TranslatedText.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr int blockSize = LocalIRData::sampleCount;

void writeLE32 (juce::uint8* at, juce::uint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = (juce::uint8) (value >> (8 * i));
}

void writeLE16 (juce::uint8* at, juce::uint16 value)
{
    at[0] = (juce::uint8) value;
    at[1] = (juce::uint8) (value >> 8);
}
} // namespace

juce::String IRImport::formatErrorText() { return "file format error"; }
juce::String IRImport::rateErrorText() { return "sample rate error"; }
juce::String IRImport::silentBandText() { return "The IR file holds no sound in its level band."; }

juce::String IRImport::diskFailureText (const juce::File& folder, const juce::String& reason)
{
    return dravon::translatedText ("The imported IR could not be saved in %1: %2.", { folder.getFullPathName(), reason });
}

IRImportResult IRImport::importFile (const juce::File& chosen, juce::ZavFFT& transform)
{
    auto result = readFile (chosen);
    finish (result, transform);
    return result;
}

void IRImport::finish (IRImportResult& read, juce::ZavFFT& transform)
{
    if (read.ok() && ! normalise (read.samples, transform, &read.gain))
        read.error = silentBandText();
}

IRImportResult IRImport::readFile (const juce::File& chosen)
{
    IRImportResult result;

    // The converted audio goes to a file of its own that disappears with this scope, whatever
    // happens, so no earlier import's audio can ever be picked up.
    juce::TemporaryFile converted (".wav");
    {
        juce::AudioFormatHelper helper;
        helper.registerBasicFormats();

        // Only the block's samples are converted: a compressed file's header may claim hours of
        // audio that would otherwise all be decoded, resampled and written out.
        if (! helper.convertAudioToWaveFormat (chosen.getFullPathName(), converted.getFile().getFullPathName(),
                                               (float) deviceSampleRate, 1, 24, blockSize))
        {
            // A full or failing disk is no fault of the chosen file.
            const auto& writeFailure = helper.getWriteFailure();
            result.error = writeFailure.isEmpty() ? formatErrorText()
                                                  : diskFailureText (converted.getFile().getParentDirectory(), writeFailure);
            return result;
        }
    }

    juce::MemoryBlock data;
    if (! LocalFiles::readWhole (converted.getFile(), data) || data.isEmpty())
    {
        result.error = formatErrorText();
        return result;
    }

    result = readConvertedData (data);
    if (result.ok())
        result.name = nameFromFile (chosen);

    return result;
}

IRImportResult IRImport::importConvertedData (const juce::MemoryBlock& data, juce::ZavFFT& transform)
{
    auto result = readConvertedData (data);
    finish (result, transform);
    return result;
}

IRImportResult IRImport::readConvertedData (const juce::MemoryBlock& data)
{
    IRImportResult result;

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // Every registered format is offered the bytes in turn; the first that reads them is used.
    std::unique_ptr<juce::AudioFormatReader> reader (
        formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (data, false)));

    if (reader == nullptr || reader->numChannels < 1)
    {
        result.error = formatErrorText();
        return result;
    }

    if (reader->sampleRate != (double) deviceSampleRate)
    {
        result.error = rateErrorText();
        return result;
    }

    juce::AudioBuffer<float> buffer (1, blockSize);
    buffer.clear();
    const auto available = (int) juce::jlimit<juce::int64> (0, blockSize, reader->lengthInSamples);

    if (available > 0 && ! reader->read (&buffer, 0, available, 0, true, false))
    {
        result.error = formatErrorText();
        return result;
    }

    // Device order: sample i of the file at index 2047 - i; positions past the file's end stay 0.
    const auto* first = buffer.getReadPointer (0);
    for (int i = 0; i < blockSize; ++i)
        result.samples[(size_t) (blockSize - 1 - i)] = i < available ? first[i] : 0.0f;

    return result;
}

bool IRImport::normalise (IRBlock& samples, juce::ZavFFT& transform, double* gainOut)
{
    const float* spectrum = transform.fft_spectrum (samples.data());

    double largest = -9999999999.0;
    double smallest = 9999999999.0;

    for (int bin = bandFirstBin; bin <= bandLastBin; ++bin)
    {
        const float re = spectrum[2 * bin], im = spectrum[2 * bin + 1];
        const float power = re * re + im * im;
        largest = juce::jmax (largest, (double) power);
        smallest = juce::jmin (smallest, (double) power);
    }

    // A silent bin in the band (or a block of non-numbers) leaves no finite level to aim at.
    if (! (smallest > 0.0) || ! std::isfinite (largest))
        return false;

    const double gain = std::pow (10.0, -0.5 * (std::log10 (std::sqrt (largest)) + std::log10 (std::sqrt (smallest))));

    if (! std::isfinite (gain) || gain <= 0.0)
        return false;

    IRBlock scaled;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const double value = (double) samples[i] * gain;
        if (std::abs (value) > (double) std::numeric_limits<float>::max())
            return false;
        scaled[i] = (float) value;
    }

    samples = scaled;
    if (gainOut != nullptr)
        *gainOut = gain;
    return true;
}

juce::String IRImport::nameFromFile (const juce::File& chosen)
{
    const auto fileName = chosen.getFileName();
    const int lastDot = fileName.lastIndexOfChar ('.');

    // Without a dot there is no name part before the extension: the slot gets no name.
    if (lastDot < 0)
        return {};

    return cutToUtf8Bytes (fileName.substring (0, lastDot), nameByteLimit);
}

juce::String IRImport::cutToUtf8Bytes (const juce::String& text, int byteLimit)
{
    if ((int) text.getNumBytesAsUTF8() <= byteLimit)
        return text;

    juce::String kept;
    int bytes = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        const int size = (int) juce::CharPointer_UTF8::getBytesRequiredFor (c);
        if (bytes + size > byteLimit)
            break;
        kept += juce::String::charToString (c);
        bytes += size;
    }

    return kept;
}

//==============================================================================
LocalIRData IRPendingImport::makeCacheRecord() const
{
    LocalIRData record;
    record.slot = (juce::uint32) juce::jmax (0, slot);
    record.used = 1;

    const auto kept = IRImport::cutToUtf8Bytes (name, _IRNameInfo::nameLength);
    std::memcpy (record.name, kept.toRawUTF8(), juce::jmin ((size_t) kept.getNumBytesAsUTF8(), sizeof (record.name)));

    // The numbers of a WAV header for one channel of 32-bit floats at 48 kHz (no chunk tags).
    constexpr juce::uint32 dataBytes = (juce::uint32) sizeof (record.samples);
    writeLE32 (record.header + 4, dataBytes + 36);
    writeLE16 (record.header + 22, 1);
    writeLE32 (record.header + 24, 48000);
    writeLE32 (record.header + 28, 48000 * 4);
    writeLE16 (record.header + 32, 4);
    writeLE16 (record.header + 34, 32);
    writeLE32 (record.header + 40, dataBytes);

    std::copy (samples.begin(), samples.end(), record.samples);
    return record;
}

void IRPendingImports::add (IRPendingImport import)
{
    pending.push_back (std::move (import));
}

int IRPendingImports::completeOldest (LocalCacheStore& store)
{
    if (pending.empty())
        return -1;

    const auto import = std::move (pending.front());
    pending.pop_front();

    if (! juce::isPositiveAndBelow (import.slot, LocalCacheStore::irCount))
        return -1;

    const auto record = import.makeCacheRecord();
    return store.saveLocalIRData (&record) ? import.slot : -1;
}
