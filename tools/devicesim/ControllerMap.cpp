/*
 * Maps the amp's control-change numbers onto AmpState. presetByteOf looks a controller up in
 * presetRanges, plus controllers 71 and 72 on models that flag them. applyController tries that
 * preset byte first and otherwise dispatches through a fixed chain to the drum, looper, system,
 * aux and speaker EQ, and noise-gate state bytes. Looper button codes go through nextLooperState,
 * and only a real change is returned for the amp to report.
 */
#include "ControllerMap.h"

namespace dravon::sim
{
namespace
{
// Controller ranges that address the current preset: first controller, last, first preset byte.
struct PresetRange
{
    // Both ends are inclusive. For example, controller 25 falls in 23..30, so it edits byte 27 +
    // 25 - 23 = 29.
    int firstCC;
    int lastCC;
    int firstByte;
};

const PresetRange presetRanges[] = {
    { 0, 10, 0 },   // module bytes
    { 13, 16, 15 }, // Comp
    { 17, 22, 20 }, // EFX
    { 23, 30, 27 }, // AMP
    { 31, 42, 36 }, // EQ
    { 43, 46, 49 }, // Noise Gate
    { 47, 52, 54 }, // Mod
    { 53, 60, 61 }, // Delay
    { 61, 64, 70 }, // Reverb
    { 65, 70, 75 }, // IR parameters, level, low cut, high cut
    { 73, 73, 84 }, // patch level
};

// The current-preset byte that controller `cc` edits, or -1.
int presetByteOf (const ModelTraits& model, int cc)
{
    for (const auto& range : presetRanges)
        if (cc >= range.firstCC && cc <= range.lastCC)
            return range.firstByte + cc - range.firstCC;
    // Controllers 71 and 72 sit outside every range. Without the model flag they edit no preset
    // byte, and neither do 11 and 12.
    if ((cc == 71 || cc == 72) && model.presetSlotsHaveCC71And72)
        return cc == 71 ? 82 : 83;
    return -1;
}

// True means the value went into the current preset, and applyController then touches nothing
// else.
bool applyToPreset (AmpState& state, const ModelTraits& model, int cc, std::uint8_t v)
{
    const int byte = presetByteOf (model, cc);
    if (byte < 0)
        return false;
    state.current[static_cast<std::size_t> (byte)] = v;
    return true;
}

// An index outside deviceState is ignored silently, so models with a shorter state block lose such
// writes.
void setState (AmpState& state, int index, std::uint8_t v)
{
    if (index >= 0 && static_cast<std::size_t> (index) < state.deviceState.size())
        state.deviceState[static_cast<std::size_t> (index)] = v;
}

// Copies a stored group into the EQ in effect; a group number of eqGroupCount or more leaves it
// unchanged.
void selectGroup (std::array<std::uint8_t, eqSize>& inEffect,
                  const std::array<std::array<std::uint8_t, eqSize>, eqGroupCount>& groups, std::uint8_t group)
{
    if (group < eqGroupCount)
        inEffect = groups[group];
}
} // namespace

std::optional<std::uint8_t> presetValueOfController (const AmpState& state, const ModelTraits& model, int cc)
{
    const int byte = presetByteOf (model, cc);
    if (byte < 0)
        return std::nullopt;
    return state.current[static_cast<std::size_t> (byte)];
}

std::uint8_t nextLooperState (std::uint8_t current, int command, bool autoRecord)
{
    using L = LooperState;
    const auto s = static_cast<L> (current);
    switch (command)
    {
        // A byte that matches no LooperState case falls out of this switch and is returned
        // unchanged.
        case 1: // record, then play, then overdub, then play with undo offered
            switch (s)
            {
                case L::idle: return static_cast<std::uint8_t> (autoRecord ? L::waitingToRecord : L::recording);
                case L::waitingToRecord: return static_cast<std::uint8_t> (L::idle); // disarmed
                case L::recording: return static_cast<std::uint8_t> (L::playing);
                case L::playing: return static_cast<std::uint8_t> (L::overdubbing);
                case L::overdubbing: return static_cast<std::uint8_t> (L::playingUndo);
                case L::stopped: return static_cast<std::uint8_t> (L::playing);
                case L::playingUndo:
                case L::playingRedo: return static_cast<std::uint8_t> (L::overdubbing);
            }
            return current;
        // Stop: an armed looper disarms to idle, an idle one stays idle, and any other state
        // becomes stopped.
        case 2:
            if (s == L::waitingToRecord)
                return static_cast<std::uint8_t> (L::idle);
            return s == L::idle ? current : static_cast<std::uint8_t> (L::stopped);
        case 4:
            return static_cast<std::uint8_t> (L::idle);
        // Undo/redo only toggles between playingUndo and playingRedo; in every other state the
        // button does nothing.
        case 8:
            if (s == L::playingUndo)
                return static_cast<std::uint8_t> (L::playingRedo);
            if (s == L::playingRedo)
                return static_cast<std::uint8_t> (L::playingUndo);
            return current;
        // Any other code, including combined bits such as 3, leaves the state as it is.
        default:
            return current;
    }
}

std::optional<std::uint8_t> applyController (AmpState& state, const ModelTraits& model,
                                             int cc, int value, ControllerSource source)
{
    // Only the low 7 bits count, so 200 becomes 72 and controller 133 acts as 5.
    const auto v = static_cast<std::uint8_t> (value & 0x7F);
    cc &= 0x7F;

    // Preset controllers return here, so none of them can also reach the table below.
    if (applyToPreset (state, model, cc, v))
        return std::nullopt;

    if (cc == 77 || cc == 78 || cc == 79)
        state.drum[static_cast<std::size_t> (cc - 77)] = v;
    else if (cc >= 104 && cc <= 106)
        state.drum[static_cast<std::size_t> (cc - 104 + 3)] = v;
    else if (cc == 80)
        state.loop[0] = v;
    else if (cc == 81)
    {
        // From the editor this is a button code; from the amp it is the looper state itself.
        if (source == ControllerSource::amp)
        {
            // The amp's report is taken as the state itself, without a transition and without a
            // reply.
            state.loop[1] = v;
            return std::nullopt;
        }
        // Auto-record comes from loop[2], set by controller 107. For example, idle with code 1 and
        // loop[2] 0 gives recording (0x01).
        const auto next = nextLooperState (state.loop[1], v, state.loop[2] != 0);
        // An unchanged state returns nullopt, so the amp reports nothing.
        if (next == state.loop[1])
            return std::nullopt;
        state.loop[1] = next;
        return next;
    }
    else if (cc == 107)
        state.loop[2] = v;
    else if (cc == 82)
    {
        // deviceState[1] records the value even when selectGroup rejects it as out of range.
        setState (state, 1, v);
        selectGroup (state.auxEQ, state.auxGroups, v);
    }
    else if (cc == 83)
        state.system[19] = v;
    else if (cc == 84)
        state.system[20] = v;
    else if (cc == 85)
        state.system[0] = v != 0 ? 1 : 0;
    else if (cc >= 86 && cc <= 89)
        state.system[static_cast<std::size_t> (cc - 86 + 15)] = v;
    else if (cc == 90)
        state.auxEQ[13] = v;
    else if (cc == 91)
        state.auxEQ[12] = v;
    else if (cc >= 92 && cc <= 103)
        state.auxEQ[static_cast<std::size_t> (cc - 92)] = v;
    else if (cc >= 108 && cc < 108 + model.noiseGateControllerCount)
        setState (state, model.firstNoiseGateStateByte + cc - 108, v);
    else if (model.hasSpeakerEQ && cc == 111)
    {
        setState (state, 2, v);
        selectGroup (state.speakerEQ, state.speakerGroups, v);
    }
    else if (model.hasSpeakerEQ && cc >= 112 && cc <= 123)
        state.speakerEQ[static_cast<std::size_t> (cc - 112)] = v;

    // Unmatched controllers, such as 74 to 76 and 124 to 127, change nothing.
    return std::nullopt;
}
} // namespace dravon::sim
