/*
 * Checks, reads and writes the preset files of J7, J4, R6 and R9. An image is first checked for
 * its exact size, then record by record against the model's PresetFileLimits, and nothing is sent
 * before that. readWholeFile loads a regular file of known size into a MemoryBlock. exportTarget
 * and writeExportFile place and write an exported image; on failure they close the transfer panel
 * and tell the user. Every failure comes back as a juce::Result with a translated message, and
 * refusePresetImport shows an import refusal and returns that same Result.
 */
#include "protocol/ZavPresetFile.h"

#include "protocol/ZavProtocolSupport.h"

#include "protocol/PresetTransferView.h"
#include "model/store/LocalFiles.h"
#include "model/store/RegularFileInputStream.h"
#include "model/TranslatedText.h"

#include <limits>

namespace dravon::protocol
{
// `dest` must hold irSamplesPerSlot floats; sample i is read from the four bytes at i * 4 of the
// sample area.
void PresetFileRecordView::copySamples (float* dest) const noexcept
{
    for (int i = 0; i < irSamplesPerSlot; ++i)
        dest[i] = readFloat (irSamples() + i * 4);
}

juce::Result validatePresetRecord (PresetFileRecordView record, const PresetFileLimits& limits, bool checkIndex)
{
    // The stored index is zero-based, so index 7 with presetCount 7 fails and the message says
    // "preset 8". Widening to int64 keeps index + 1 from wrapping.
    if (checkIndex && record.index() >= (uint32_t) limits.presetCount)
        return juce::Result::fail (translatedText ("The preset file names preset %1, but this amplifier has only %2 presets.",
                                                   { juce::String ((juce::int64) record.index() + 1), juce::String (limits.presetCount) }));

    // Only a record flagged as carrying IR data is checked. Its IR must lie above irNumberLimit
    // and at most irCount: with 36 and 54 that is IRs 37..54. irNumber drops bit 6, so a byte of
    // 0x65 names IR 37.
    if (record.irFlag() != 0)
    {
        const int irNumber = record.irNumber();
        if (irNumber <= limits.irNumberLimit || irNumber > limits.irCount)
            return juce::Result::fail (translatedText ("The preset file carries IR data for IR %1, which is not a user IR of this amplifier.",
                                                       { juce::String (irNumber) }));
    }

    return juce::Result::ok();
}

juce::Result validateSinglePresetImage (const void* data, size_t size, const PresetFileLimits& limits)
{
    // A single-preset file is exactly one record; its index is not checked here.
    if (data == nullptr || size != (size_t) PresetFileLayout::recordBytes)
        return juce::Result::fail (translatedText ("This is not a preset file: it must be exactly %1 bytes long.",
                                                   { juce::String (PresetFileLayout::recordBytes) }));

    return validatePresetRecord ({ static_cast<const uint8_t*> (data) }, limits, false);
}

juce::Result validateAllPresetsImage (const void* data, size_t size, const PresetFileLimits& limits)
{
    if (data == nullptr || size != (size_t) PresetFileLayout::allPresetsFileBytes)
        return juce::Result::fail (translatedText ("This is not an all-presets file: it must be exactly %1 bytes long.",
                                                   { juce::String (PresetFileLayout::allPresetsFileBytes) }));

    // This keeps the loop inside the file's 128 records. Records past presetCount are never
    // checked, and a count of zero passes.
    if (limits.presetCount < 0 || limits.presetCount > PresetFileLayout::recordsPerAllPresetsFile)
        return juce::Result::fail (translatedText ("The preset count of this amplifier does not fit the file."));

    const auto* bytes = static_cast<const uint8_t*> (data);
    for (int i = 0; i < limits.presetCount; ++i)
    {
        // Record i starts at i * recordBytes. The failure names the record one-based, e.g. "Record
        // 3: ...".
        auto result = validatePresetRecord ({ bytes + (size_t) i * PresetFileLayout::recordBytes }, limits, true);
        if (result.failed())
            return juce::Result::fail (translatedText ("Record %1: %2", { juce::String (i + 1), result.getErrorMessage() }));
    }

    return juce::Result::ok();
}

juce::Result readWholeFile (const juce::File& file, int64_t expectedSize, juce::MemoryBlock& dest)
{
    // Anything but a regular file (a pipe, a device) is refused unread.
    RegularFileInputStream in (file);
    // The cases are told apart in this order: a folder, nothing there, then a file that would not
    // open.
    if (in.foundFolder())
        return juce::Result::fail (translatedText ("A folder of that name is in the way."));
    if (in.foundNothing())
        return juce::Result::fail (translatedText ("The file does not exist."));
    if (! in.openedOk())
        return juce::Result::fail (translatedText ("The file could not be read."));

    // The size is compared before anything is read, so a wrong-sized file costs no read.
    if (in.getTotalLength() != expectedSize)
        return juce::Result::fail (translatedText ("The file has the wrong size for a preset file."));

    // This bound also makes the int casts in the read below exact.
    if (expectedSize < 0 || expectedSize > std::numeric_limits<int>::max())
        return juce::Result::fail (translatedText ("The file is too large for a preset file."));

    // Read straight into `dest` in one go (reusing its memory when it already has the size),
    // rather than through a growing copy.
    dest.setSize ((size_t) expectedSize);
    // All bytes must arrive and the stream must then be at its end, so a file that grew after the
    // length check is refused.
    if (in.read (dest.getData(), (int) expectedSize) != (int) expectedSize || ! in.isExhausted())
        return juce::Result::fail (translatedText ("The file could not be read."));

    return juce::Result::ok();
}

juce::Result refusePresetImport (const juce::Result& why)
{
    reportRefusal ("Import the Preset data.",
                   translatedText ("The preset file was not imported. %1", { why.getErrorMessage() }));
    // Returning the same Result lets a caller write `return refusePresetImport (result);`.
    return why;
}

juce::File exportTarget (const juce::String& folder, const juce::String& name)
{
    // The export panel hands an absolute folder ending in "/"; anything else names no place to write.
    if (! juce::File::isAbsolutePath (folder))
        return {};
    return juce::File (folder + name);
}

bool writeExportFile (const juce::File& target, const void* data, size_t size)
{
    juce::String where = juce::translate ("the chosen folder");
    // The empty File from exportTarget skips the write, and the message then names only "the
    // chosen folder".
    if (target != juce::File())
    {
        const auto written = LocalFiles::replaceFileContent (target, data, size);
        if (written.wasOk())
            return true;
        // What the system said (a full disk, say) follows the file's name.
        where = target.getFullPathName() + " (" + written.getErrorMessage() + ")";
    }

    // The panel is stopped before the message is shown, because the export has ended.
    if (auto* view = PresetTransferView::current())
        view->transferStopped();
    reportRefusal ("Export the Preset data.",
                   translatedText ("The preset file could not be written: %1. Check that the folder exists and may be written to.", { where }));
    return false;
}
} // namespace dravon::protocol
