#pragma once

#include <juce_core/juce_core.h>

// Controller-table entries and bits the K-line editor reads from the current preset.
namespace KLineEntries
{
inline constexpr juce::uint8 typeMask = 0xBF;     // a module byte without its off bit
inline constexpr juce::uint8 moduleOffBit = 0x40;
inline constexpr int patchLevelEntry = 73;
inline constexpr int patchLevelPresetByte = 84;
inline constexpr int firstModuleEntry = 0;        // entries 0..10 are the module bytes 0..10
inline constexpr int lastModuleEntry = 10;
} // namespace KLineEntries
