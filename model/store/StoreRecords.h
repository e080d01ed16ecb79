#pragma once

#include <juce_core/juce_core.h>

// Fixed-size records that the device sends and that our local files hold, byte for byte.
// Integers are little-endian in the files; the program only runs on little-endian hosts.

// One 128-byte preset as the device keeps it. Bytes 1..9 are the module type bytes in
// _imodule_t order (type = byte & 0xBF, bit 6 = module on/off); the parameter blocks follow.
struct PresetRecord
{
    static constexpr int size = 128;

    juce::uint8 bytes[size] {};

    juce::uint8& operator[] (int index) noexcept { return bytes[index]; }
    juce::uint8 operator[] (int index) const noexcept { return bytes[index]; }
};
static_assert (sizeof (PresetRecord) == PresetRecord::size);

using _SPresetPara_J7 = PresetRecord;
using _SPresetPara_J4 = PresetRecord;
using _SPresetPara = PresetRecord;
using _SPresetPara_K1 = PresetRecord;
using _SPresetPara_K3 = PresetRecord;
using _SPresetPara_K5 = PresetRecord;

// One IR slot as named by the device: used flag (non-zero = slot holds a user IR) and a UTF-8
// name, zero-padded, without terminator when it is 32 bytes long.
struct _IRNameInfo
{
    static constexpr int nameLength = 32;

    juce::uint32 used = 0;
    char name[nameLength] {};
};
static_assert (sizeof (_IRNameInfo) == 36);

// Local IR cache record of one slot ("IR<slot>.bin"). The header holds only the numbers of a
// WAV header (no chunk tags); the samples are in the order the device delivers them.
struct LocalIRData
{
    static constexpr int sampleCount = 2048;
    static constexpr int headerSize = 44;

    juce::uint32 slot = 0;
    juce::uint32 used = 0;
    char name[_IRNameInfo::nameLength] {};
    juce::uint8 header[headerSize] {};
    float samples[sampleCount] {};
};
static_assert (sizeof (LocalIRData) == 8276);
static_assert (offsetof (LocalIRData, header) == 40 && offsetof (LocalIRData, samples) == 84);

using _LocalIRData_J7 = LocalIRData;
using _LocalIRData_J4 = LocalIRData;
using _LocalIRData = LocalIRData;

// K line channel file: channel number g (0..6), then presets 3g, 3g + 1, 3g + 2.
struct _PresetFile_K5
{
    juce::uint32 channel = 0;
    PresetRecord presets[3];
};
static_assert (sizeof (_PresetFile_K5) == 388);

// K line all-presets file: 21 records of the preset index followed by the preset.
struct _AllPresetFile_K5
{
    struct Record
    {
        juce::uint32 index = 0;
        PresetRecord preset;
    };

    Record records[21];
};
static_assert (sizeof (_AllPresetFile_K5::Record) == 132);
static_assert (sizeof (_AllPresetFile_K5) == 2772);
