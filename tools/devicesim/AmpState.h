#pragma once

#include "SimModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Everything the simulated amplifier remembers, as the device keeps it: raw blocks in the device's
// own byte layout, so replies are built from this state and writes land in it.
namespace dravon::sim
{
using Preset = std::array<std::uint8_t, presetSize>;

struct IRSlot
{
    std::uint32_t used = 0;
    std::array<std::uint8_t, irNameSize> name {};       // UTF-8, zero padded
    std::array<float, irSampleCount> samples {};        // device order (last sample in time first)
};

enum class LooperState : std::uint8_t
{
    idle = 0x00,
    recording = 0x01,
    playing = 0x02,
    overdubbing = 0x03,
    stopped = 0x04,
    waitingToRecord = 0x09,   // auto-record: armed, recording starts with the first notes
    playingUndo = 0x12,
    playingRedo = 0x22
};

struct AmpState
{
    Preset current {};
    std::vector<Preset> stored;                          // presetCount entries
    std::array<std::uint8_t, systemSize> system {};
    std::vector<std::uint8_t> deviceState;               // deviceStateSize bytes; [0] current slot
    std::array<std::uint8_t, drumSize> drum {};
    std::array<std::uint8_t, loopSize> loop {};
    std::array<std::uint8_t, eqSize> auxEQ {};           // the aux EQ in effect
    std::array<std::array<std::uint8_t, eqSize>, eqGroupCount> auxGroups {};
    std::array<std::uint8_t, eqSize> speakerEQ {};       // R6/R9 only
    std::array<std::array<std::uint8_t, eqSize>, eqGroupCount> speakerGroups {};
    std::array<std::uint8_t, tunerSize> tuner {};
    std::array<std::uint8_t, stickySize> sticky {};      // K line; [0] sticky mode on/off
    std::vector<IRSlot> irSlots;                         // irSlotCount entries
    std::vector<Preset> factoryPresets;                  // what reset-all brings back

    std::string firmwareText;                            // version reply, at most 24 characters
    std::uint8_t firmwareNumber = 0;                     // 0 would be "too old" for the editor
    std::string deviceName;                              // at most 8 characters
};

// The state a model leaves the factory with: presets with sensible module types, default
// settings and, when `withUserIRs`, a few used user IR slots with names and decaying samples.
AmpState makeFactoryState (const ModelTraits& model, bool withUserIRs);

// The IR slot indexes that makeFactoryState fills when asked for user IRs.
const std::vector<int>& factoryUserIRSlots();
} // namespace dravon::sim
