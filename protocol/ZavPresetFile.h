#pragma once

#include "protocol/ZavSysExCodec.h"

// Preset files of models J7, J4, R6 and R9: raw images of `_PresetFileRecord`s. A record carries the
// 128-byte preset and the user IR the preset plays (flag, name, header, samples from the local IR
// cache), so an imported preset brings its own IR.
namespace dravon::protocol
{
struct PresetFileLayout
{
    static constexpr int indexOffset = 0;
    static constexpr int presetOffset = 4;
    static constexpr int presetBytes = 128;
    static constexpr int irFlagOffset = 132;
    static constexpr int irNameOffset = 136;
    static constexpr int irHeaderOffset = 168;
    static constexpr int irHeaderBytes = 44;
    static constexpr int irSamplesOffset = 212;
    static constexpr int irSamplesBytes = irSamplesPerSlot * 4;
    static constexpr int recordBytes = irSamplesOffset + irSamplesBytes; // 8404
    static constexpr int recordsPerAllPresetsFile = 128;
    static constexpr int allPresetsFileBytes = recordBytes * recordsPerAllPresetsFile; // 1,075,712
    static constexpr int irModuleByte = 9; // preset byte naming the IR number (bit 6 = on/off)
};

// Counts of the model the file is meant for.
struct PresetFileLimits
{
    int presetCount = 7;
    int irNumberLimit = 36; // IR numbers up to this are factory cabinets and carry no IR data
    int irCount = 54;
};

// A read-only view of one record inside a file image.
struct PresetFileRecordView
{
    const uint8_t* bytes = nullptr;

    uint32_t index() const noexcept { return readU32 (bytes + PresetFileLayout::indexOffset); }
    const uint8_t* preset() const noexcept { return bytes + PresetFileLayout::presetOffset; }
    uint32_t irFlag() const noexcept { return readU32 (bytes + PresetFileLayout::irFlagOffset); }
    int irNumber() const noexcept { return preset()[PresetFileLayout::irModuleByte] & 0xBF; }
    const uint8_t* irName() const noexcept { return bytes + PresetFileLayout::irNameOffset; }
    const uint8_t* irHeader() const noexcept { return bytes + PresetFileLayout::irHeaderOffset; }
    const uint8_t* irSamples() const noexcept { return bytes + PresetFileLayout::irSamplesOffset; }
    void copySamples (float* dest) const noexcept;
};

// Checks one record before anything of it is sent: a record that carries IR data must name a user
// IR slot of the model. `checkIndex` also requires the record's index to name a preset slot.
juce::Result validatePresetRecord (PresetFileRecordView record, const PresetFileLimits& limits, bool checkIndex);

// Checks a whole single-preset file image (size and record).
juce::Result validateSinglePresetImage (const void* data, size_t size, const PresetFileLimits& limits);

// Checks a whole all-presets file image (size and every record that is imported).
juce::Result validateAllPresetsImage (const void* data, size_t size, const PresetFileLimits& limits);

// Reads a whole file into `dest` when it is a regular file, has exactly `expectedSize` bytes
// and could be read completely; otherwise explains why not (and `dest` holds nothing of use).
juce::Result readWholeFile (const juce::File& file, int64_t expectedSize, juce::MemoryBlock& dest);

// Shows the user why a preset file was not imported and hands the reason back.
juce::Result refusePresetImport (const juce::Result& why);

// The file `name` in the export folder, or a non-existent File when the folder is not absolute.
juce::File exportTarget (const juce::String& folder, const juce::String& name);

// Writes one exported file in place (through a temporary file, so a failed write leaves no half
// file). On failure the user is told which file could not be written, the progress panel is
// closed (the export did not succeed) and false is returned.
bool writeExportFile (const juce::File& target, const void* data, size_t size);

// Pause between two steps of a preset export, so the progress panel can follow.
constexpr int exportStepDelayMs = 5;
} // namespace dravon::protocol
