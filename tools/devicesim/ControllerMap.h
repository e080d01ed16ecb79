#pragma once

#include "AmpState.h"

#include <optional>

// How the amplifier applies a control change to its own state. The device's controller numbers
// are fixed (the editor's table starts as the identity, so controller n is parameter slot n).
namespace dravon::sim
{
enum class ControllerSource
{
    editor, // the editor turned a control
    amp     // the player turned a knob on the amp, or the amp reports a change
};

// Applies controller `cc` with value `value`. Returns the new looper state when the editor's
// looper command (controller 81) changed it; the amp then reports the state on controller 81.
std::optional<std::uint8_t> applyController (AmpState& state, const ModelTraits& model,
                                             int cc, int value, ControllerSource source);

// The current-preset value controller `cc` edits; nullopt when it edits no preset byte.
std::optional<std::uint8_t> presetValueOfController (const AmpState& state, const ModelTraits& model, int cc);

// The looper's answer to a button code from the editor (1 main, 2 stop, 4 clear, 8 undo/redo).
// With auto-record on, the main button arms the looper (waiting to record) instead of recording.
std::uint8_t nextLooperState (std::uint8_t current, int command, bool autoRecord = false);
} // namespace dravon::sim
