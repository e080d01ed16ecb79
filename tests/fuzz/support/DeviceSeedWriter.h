#pragma once

#include "DeviceFuzzWorld.h"

// Seeds for the device-message targets, taken from the simulated amp: for every model, each
// request the editor can make with the amp's whole answer (and the answers to the follow-up
// requests the editor makes on its own, such as a connection read or an IR download), plus the
// player's input from the amp (program and control changes, notices of changed blocks).
namespace dravon::fuzz
{
// Writes the seeds into `folder`; returns how many were written. Slow (it waits for the link's
// sending thread), so it runs only when asked, not while fuzzing.
int writeDeviceSeeds (DeviceFuzzWorld& world, const juce::File& folder);

// The environment variable that asks a device-message target to write its seeds and exit.
constexpr const char* seedFolderVariable = "DRAVON_FUZZ_WRITE_SEEDS";

// Called from LLVMFuzzerInitialize: writes the seeds and exits when the variable is set.
void writeSeedsIfAsked (DeviceFuzzWorld& world);
} // namespace dravon::fuzz
