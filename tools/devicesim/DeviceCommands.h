#pragma once

#include "SimModel.h"

#include <cstddef>
#include <cstdint>

// Command, direction and action bytes of the device's frames, and the sizes of its packed records.
namespace dravon::sim::device
{
constexpr std::uint8_t readRequest = 0x00, writeRequest = 0x01, dataReply = 0x02, acknowledge = 0x03;

constexpr std::uint8_t cmdIRName = 0x09, cmdPreset = 0x0B, cmdCurrent = 0x0C, cmdChain = 0x0D,
                       cmdIRData = 0x10, cmdSystem = 0x14, cmdState = 0x15, cmdIRDelete = 0x16,
                       cmdLoop = 0x18, cmdDrum = 0x19, cmdAuxEQ = 0x1B, cmdSpeakerEQ = 0x1C,
                       cmdModuleQuery = 0x5E, cmdSticky = 0x5F, cmdTuner = 0x6F, cmdAction = 0x75, cmdNotice = 0x7E;

constexpr std::uint8_t actionResetAll = 0x32, actionSaveAux = 0x44, actionSaveSpeaker = 0x45;

constexpr std::size_t irBlockSize = 4 + irBlockSamples * 4; // u16 slot, u16 offset, 32 floats
constexpr std::size_t irRecordSize = 4 + irNameSize;         // u32 used, name
} // namespace dravon::sim::device
