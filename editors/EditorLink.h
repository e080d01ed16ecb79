#pragma once

// The shared device link as every editor uses it: nothing here creates the link, and while no
// device is connected the link drops what it is given.
namespace EditorLink
{
// Both MIDI ports of the link are open.
bool isOpen();
// Queued on channel 1.
void sendController (int controller, int value);
void sendProgramChange (int program);
// The catalogue's device id of the connected model (-1 when none is recognised).
int deviceId();
} // namespace EditorLink
