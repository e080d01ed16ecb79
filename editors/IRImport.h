#pragma once

#include <juce_core/juce_core.h>

#include "model/audio/ZavFFT.h"
#include "model/store/StoreRecords.h"

#include <array>
#include <deque>

class LocalCacheStore;

// One IR block as the device keeps it: 2048 samples at 48 kHz, the last sample of the response
// first.
using IRBlock = std::array<float, LocalIRData::sampleCount>;

// The outcome of turning a chosen sound file into an IR block.
struct IRImportResult
{
    juce::String error;   // empty on success; otherwise a text for the user
    juce::String name;    // the slot name taken from the file name
    IRBlock samples {};   // level-normalised, device order
    double gain = 1.0;    // factor applied by the normalisation

    bool ok() const noexcept { return error.isEmpty(); }
};

// Turning a sound file into an uploadable IR. What borrows a transform object runs on the
// message thread; readFile alone may run elsewhere.
class IRImport
{
public:
    static constexpr int deviceSampleRate = 48000;
    static constexpr int bandFirstBin = 136;   // ~398 Hz in the 16384-point transform
    static constexpr int bandLastBin = 1023;   // ~2997 Hz
    static constexpr int nameByteLimit = _IRNameInfo::nameLength;

    // Texts of the refusals.
    static juce::String formatErrorText();   // "file format error": nothing could read the file
    static juce::String rateErrorText();     // "sample rate error": not 48 kHz after conversion
    static juce::String silentBandText();    // the level band holds nothing to normalise on
    // The converted audio could not be written to the temporary folder (a full disk, say), in
    // the interface language, with the system's reason.
    static juce::String diskFailureText (const juce::File& folder, const juce::String& reason);

    // Converts the start of the file to mono 24-bit 48 kHz through a temporary file (no more of
    // it than the block needs, whatever its header claims), takes its first 2048 samples (zeros
    // past the end) in device order, normalises them and derives the name. A temporary file that
    // cannot be written (a full disk) is told as such (diskFailureText), not as a format error.
    static IRImportResult importFile (const juce::File& chosen, juce::ZavFFT& transform);

    // The two halves of importFile. readFile does the file work (conversion, reading, the name)
    // and may run on any thread; finish normalises the block and runs where the transform lives.
    static IRImportResult readFile (const juce::File& chosen);
    static void finish (IRImportResult& read, juce::ZavFFT& transform);

    // The same from an already converted WAV file's bytes (any readable audio format).
    static IRImportResult importConvertedData (const juce::MemoryBlock& data, juce::ZavFFT& transform);
    static IRImportResult readConvertedData (const juce::MemoryBlock& data); // without normalising

    // Scales the block so that the geometric mean of its largest and smallest magnitude in the
    // band becomes 1. Returns false, leaving the block untouched, when that has no finite
    // positive value (a band with a silent bin) or would overflow a sample.
    static bool normalise (IRBlock& samples, juce::ZavFFT& transform, double* gainOut = nullptr);

    // The file's name up to its last "." (empty when it has none), cut to the byte limit.
    static juce::String nameFromFile (const juce::File& chosen);

    // The longest start of `text` whose UTF-8 form fits in `byteLimit` bytes; never splits a
    // character.
    static juce::String cutToUtf8Bytes (const juce::String& text, int byteLimit);
};

// An upload waiting for the device to acknowledge its name: what the slot's local cache must
// hold afterwards. Captured when the upload is queued, so the cache never takes whatever the
// screen shows when the acknowledgement arrives.
struct IRPendingImport
{
    int slot = -1;        // 0-based IR slot
    juce::String name;
    IRBlock samples {};

    // The cache record of the slot: flag 1, the name's UTF-8 bytes (at most 32), the WAV numbers
    // of a mono 32-bit float 48 kHz block, the samples.
    LocalIRData makeCacheRecord() const;
};

// Uploads in the order their name writes were queued; the device acknowledges them in that order.
class IRPendingImports
{
public:
    void add (IRPendingImport import);

    // On the name acknowledgement: takes the oldest upload out and writes its cache record.
    // Returns the slot written, or -1 when nothing was pending (or the store refused it).
    int completeOldest (LocalCacheStore& store);

    int size() const noexcept { return (int) pending.size(); }
    const IRPendingImport* oldest() const noexcept { return pending.empty() ? nullptr : &pending.front(); }
    void clear() { pending.clear(); }

private:
    std::deque<IRPendingImport> pending;
};
