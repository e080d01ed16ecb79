/*
 * Builds the shared world of the preset-file fuzz targets and the checks wrapped around each
 * import. The constructor must run before any import: it prepares the process folder, counts
 * refusals, takes over the deferred steps, plugs a virtual device that never answers, points the
 * shared MIDI link at it and initialises every model's store. importChecked empties the link's
 * queue before and after each import, so the queue count shows only what that import sent.
 * walkImportChain plays an all-presets import's acknowledgements, and fillStore, prepareJExport
 * and exportedFile make seed exports from the simulated factory state.
 */
#include "PresetFuzzWorld.h"

#include "FileFuzzSupport.h"

#include "editors/IRImport.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

namespace dravon::fuzz
{
using Layout = protocol::PresetFileLayout;

// j7 and j4 have their own engines; r9 and every other value, count included, fall to the default
// engine.
ZavProtocolEngine* protocolOf (JModel m)
{
    switch (m)
    {
        case JModel::j7: return ZavMidiTransmissionJ7::GetInstancePtr();
        case JModel::j4: return ZavMidiTransmissionJ4::GetInstancePtr();
        default:         return ZavMidiTransmission::GetInstancePtr();
    }
}

// Same split as protocolOf: r9 and any other value get the base UserData store.
LocalCacheStore* storeOf (JModel m)
{
    switch (m)
    {
        case JModel::j7: return UserDataJ7::GetInstancePtr();
        case JModel::j4: return UserDataJ4::GetInstancePtr();
        default:         return UserData::GetInstancePtr();
    }
}

// Anything but j7 and j4 is simulated as R9, matching the store and engine chosen above.
sim::ModelCode simulatedModelOf (JModel m)
{
    switch (m)
    {
        case JModel::j7: return sim::ModelCode::J7;
        case JModel::j4: return sim::ModelCode::J4;
        default:         return sim::ModelCode::R9;
    }
}

PresetFuzzWorld::PresetFuzzWorld()
{
    processFolder();
    catchRefusals();
    runDeferredStepsByHand();

    // Makes sure the message manager exists before the link and the stores, which post to it.
    juce::MessageManager::getInstance();
    MidiPorts::setBackend (cable);
    device = cable->plug ("ZAV QTA-J7", "ZAV QTA-J7");

    auto delays = ZavMidi::defaultTimerDelays();
    // A start delay of a billion milliseconds keeps the link from ever starting its own polling in
    // a run.
    delays.pollStartDelay = 1000000000; // no polling: the ports are opened by hand
    ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);
    link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    link->setMidiInput (device->getInputIdentifier(), nullptr);
    link->setMidiOutput (device->getOutputIdentifier());

    ModelerConfig::GetInstancePtr()->setDeviceID (DeviceIdR9);
    UserDataJ7::GetInstancePtr()->init();
    UserDataJ4::GetInstancePtr()->init();
    UserData::GetInstancePtr()->init();
    UserDataK1::GetInstancePtr()->init();
    UserDataK3::GetInstancePtr()->init();
    UserDataK5::GetInstancePtr()->init();
    // The result is dropped: the call only makes sure the K5_V2 protocol object exists before the
    // first input.
    ZavMidiTransmissionK5_V2::GetInstancePtr();
}

void PresetFuzzWorld::importChecked (const std::function<juce::Result()>& import)
{
    // Emptied first so that the queue count after the import reflects this import alone.
    link->removeAllMsgInList();
    // The refusal handler raises the counter, so a reported refusal leaves it above this snapshot.
    const int refusalsBefore = refusalCount();

    const auto result = import();

    if (result.failed())
    {
        require (result.getErrorMessage().isNotEmpty(), "a refused file has no reason");
        require (refusalCount() > refusalsBefore, "a refused file was not reported");
        // The device never answers, so anything sent stays queued; an empty queue proves nothing
        // went out.
        require (link->getNumQueuedMessages() == 0, "a refused file sent something");
    }
    else
    {
        require (link->getNumQueuedMessages() > 0, "an imported file sent nothing");
    }

    // Emptied again so the next input also starts from an empty queue.
    link->removeAllMsgInList();
    // With the default pile-up of 256, deferred steps run only once that many have gathered.
    settleDeferredSteps();
}

void walkImportChain (ZavProtocolCommon& engine, std::function<void()>& next)
{
    // Bounded at recordsPerAllPresetsFile + 2 calls (130 for 128 records); a negative importIndex
    // marks the end. Each step runs from a copy, since the step may assign `next` while it runs.
    for (int step = 0; step < Layout::recordsPerAllPresetsFile + 2 && engine.importIndex >= 0; ++step)
    {
        auto run = next;
        require (run != nullptr, "an all-presets import has no next step");
        run();
    }
    // Still non-negative after the bound means the chain is taken as endless.
    require (engine.importIndex < 0, "an all-presets import does not end");
}

void fillStore (DeviceStateStore& store, sim::ModelCode code)
{
    const auto state = sim::makeFactoryState (sim::traitsOf (code), true);
    // Copies as many presets as both the store and the factory state hold; store slots past that
    // keep their contents.
    for (int i = 0; i < store.getPresetCount() && i < (int) state.stored.size(); ++i)
        store.setPreset (i, state.stored[(size_t) i].data(), (int) state.stored[(size_t) i].size());
}

int prepareJExport (JModel m)
{
    auto* store = storeOf (m);
    const auto code = simulatedModelOf (m);
    fillStore (*store, code);

    // The factory state is made again here to read the IR slot's name and samples.
    const auto state = sim::makeFactoryState (sim::traitsOf (code), true);
    const int irSlot = sim::factoryUserIRSlots().front();
    IRPendingImport import;
    import.slot = irSlot;
    import.name = juce::String::fromUTF8 (reinterpret_cast<const char*> (state.irSlots[(size_t) irSlot].name.data()));
    // Copies every sample of the slot, so import.samples must have room for at least that many.
    std::copy (state.irSlots[(size_t) irSlot].samples.begin(), state.irSlots[(size_t) irSlot].samples.end(), import.samples.begin());
    const auto record = import.makeCacheRecord();
    require (store->saveLocalIRData (&record), "the IR cache cannot be written");

    // Index 2 is the "preset 3" of the header, which counts from one.
    constexpr int presetWithIR = 2;
    PresetRecord preset;
    store->copyPreset (presetWithIR, preset);
    // The byte holds the slot plus one with bit 0x40 set: slot 4 would give 5 | 0x40 = 0x45.
    preset.bytes[Layout::irModuleByte] = (juce::uint8) ((irSlot + 1) | 0x40);
    store->setPreset (presetWithIR, preset);
    return presetWithIR;
}

juce::MemoryBlock exportedFile (const juce::File& folder, const juce::String& name)
{
    juce::MemoryBlock data;
    // A missing file and an empty one both stop the run.
    require (folder.getChildFile (name).loadFileAsData (data) && data.getSize() > 0, "an export wrote nothing");
    return data;
}
} // namespace dravon::fuzz
