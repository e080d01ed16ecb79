#pragma once

#include <zav_link/zav_link.h>

#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolEngine.h"
#include "tools/devicesim/AmpState.h"

#include <functional>

class DeviceStateStore;
class LocalCacheStore;

// What the preset-file fuzz targets share: one world of every model's store and protocol object,
// linked to a port of the virtual cable that never answers (whatever an import sends waits in
// the link's queue), the walk of an all-presets import as the amplifier's acknowledgements
// would walk it, and the seeds' exports from the simulated amplifier's factory presets.
namespace dravon::fuzz
{
// The models whose preset files are J-line records (one preset, or 128 of them).
enum class JModel { j7, j4, r9, count };

ZavProtocolEngine* protocolOf (JModel m);
LocalCacheStore* storeOf (JModel m);
sim::ModelCode simulatedModelOf (JModel m);

struct PresetFuzzWorld
{
    PresetFuzzWorld();

    // Runs one import on an empty queue and checks its promises: a file that is refused is
    // refused with a message and sends nothing; a file that is taken sends something. Then
    // empties the queue again and lets piled-up deferred steps run.
    void importChecked (const std::function<juce::Result()>& import);

    std::shared_ptr<VirtualCable> cable = std::make_shared<VirtualCable>();
    std::shared_ptr<VirtualDevice> device;
    juce::ZAV_MIDI_IO* link = nullptr;
};

// Runs the import's next step as each acknowledgement would, until the chain ends; stops the run
// when the chain has no next step or never ends.
void walkImportChain (ZavProtocolCommon& engine, std::function<void()>& next);

// Seeds. The store filled with the simulated amplifier's factory presets.
void fillStore (DeviceStateStore& store, sim::ModelCode code);
// The store filled so, with the first factory user IR in the local cache and preset 3 playing it
// (so the exports carry an IR); returns preset 3's index.
int prepareJExport (JModel m);
// The file an export wrote into `folder`; stops the run when it is missing or empty.
juce::MemoryBlock exportedFile (const juce::File& folder, const juce::String& name);
} // namespace dravon::fuzz
