#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Controller-table entries and preset bits every editor reads: all seven models lay out the
// module bytes, the patch level and the EQ type numbers alike.
namespace EditorEntries
{
inline constexpr juce::uint8 typeMask = 0xBF;     // a module byte without its on/off bit
inline constexpr juce::uint8 onOffBit = 0x40;     // what it means when set is the line's (ChainStripTraits)
inline constexpr int patchLevelEntry = 73;
inline constexpr int patchLevelPresetByte = 84;
inline constexpr int firstModuleEntry = 0;        // entries 0..10 are the module bytes 0..10
inline constexpr int lastModuleEntry = 10;
inline constexpr std::array<int, 2> eqTypeNumbers { 1, 3 }; // the device's numbers of the two EQ types (six, ten bands)
} // namespace EditorEntries
