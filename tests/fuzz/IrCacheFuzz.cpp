// Feeds arbitrary local cache files to the stores of the models that keep them (J7, J4, R6/R9):
// an IR slot's cache file ("IR<slot>.bin") or the parameter memory ("ParaFollow.bin"). Each is
// then used as the program uses it:
//   IR cache        read for the slot and carried by the export of a preset that plays the slot,
//                   whose file must import again;
//   parameter memory read by the store's start-up, then every remembered row is read and every
//                   controller of the current preset is changed (which writes into the rows).
//
// Input: byte 0 picks the store and the file (odd: parameter memory); byte 1 the IR slot; then
// the file. When byte 0 has bit 7 set the file is cut or zero-filled to the size the store
// reads, so the fuzzer reaches the contents; bit 6 adds the export (whose next step, due 5 ms
// later, runs at once from the harness's queue of deferred steps).

#include "support/FileFuzzSupport.h"

#include "editors/IRImport.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/LocalFiles.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "tools/devicesim/AmpState.h"

#include <vector>

namespace
{
using dravon::fuzz::require;
using Layout = dravon::protocol::PresetFileLayout;

constexpr int presetSlot = 0;

struct FuzzWorld
{
    FuzzWorld()
    {
        dravon::fuzz::processFolder();
        dravon::fuzz::catchRefusals();
        dravon::fuzz::runDeferredStepsByHand();
        juce::MessageManager::getInstance();
        ModelerConfig::GetInstancePtr()->setDeviceID (DeviceIdR9);

        exportFolder = dravon::fuzz::processFolder().getChildFile ("export");
        exportFolder.createDirectory();

    }

    juce::File exportFolder;
};

struct Model
{
    LocalCacheStore* (*store)();
    ZavProtocolEngine* (*protocol)();
    void (*deleteStore)();
};

const Model models[] = {
    { [] () -> LocalCacheStore* { return UserDataJ7::GetInstancePtr(); }, [] () -> ZavProtocolEngine* { return ZavMidiTransmissionJ7::GetInstancePtr(); }, [] { UserDataJ7::DeleteInstance(); } },
    { [] () -> LocalCacheStore* { return UserDataJ4::GetInstancePtr(); }, [] () -> ZavProtocolEngine* { return ZavMidiTransmissionJ4::GetInstancePtr(); }, [] { UserDataJ4::DeleteInstance(); } },
    { [] () -> LocalCacheStore* { return UserData::GetInstancePtr(); },   [] () -> ZavProtocolEngine* { return ZavMidiTransmission::GetInstancePtr(); }, [] { UserData::DeleteInstance(); } },
};

std::vector<uint8_t> makeFile (bool sized, size_t sizeRead, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file (data, data + size);
    if (sized)
        file.resize (sizeRead, 0);
    return file;
}

void writeFile (const juce::String& path, const std::vector<uint8_t>& bytes)
{
    const juce::File file (path);
    require (file.getParentDirectory().createDirectory().wasOk() && file.replaceWithData (bytes.data(), bytes.size()),
             "the cache file cannot be written");
}

void useIRCache (FuzzWorld& world, const Model& model, unsigned char slot, bool exportIt, const std::vector<uint8_t>& bytes)
{
    auto* store = model.store();
    writeFile (store->getLocalIRDataFullPath (slot), bytes);

    const auto record = store->loadLocalIRData (slot);
    require (record.used == 0 || record.slot == slot, "a cache file of another slot was taken");


    if (! exportIt)
        return;

    // A preset playing the slot carries the cached IR into its export; what we write must import.
    PresetRecord preset;
    require (store->copyPreset (presetSlot, preset), "the store has no preset to export");
    preset.bytes[Layout::irModuleByte] = (juce::uint8) ((slot + 1) | 0x40);
    store->setPreset (presetSlot, preset);

    auto* protocol = model.protocol();
    protocol->exportFolder = world.exportFolder.getFullPathName() + "/";
    protocol->exportIndexList = { presetSlot };
    protocol->exportPresetLogic();

    auto exported = world.exportFolder.getChildFile (protocol->getSinglePresetFileName (presetSlot));
    require (protocol->importPreset (presetSlot, exported).wasOk(), "an exported preset does not import again");

    // The export's next step is deferred; run it now, so nothing piles up.
    dravon::fuzz::settleDeferredSteps (1);
}

void useParameterMemory (const Model& model, uint8_t seed, const std::vector<uint8_t>& bytes)
{
    // The memory is read when a store starts, once per store: the model switch makes a new one.
    model.deleteStore();
    auto* store = model.store();
    writeFile (store->getLocalParaFollowFullPath(), bytes);
    store->init();

    {
        const DeviceStateStore::ScopedLockType sl (store->getLock());
        for (int module = 0; module <= 10; ++module)
            for (int type = -1; type < 70; ++type)
                if (const auto* row = store->getParaFollowRow (module, type))
                    for (int i = 0; i <= store->getParaFollowValueSlots (module); ++i)
                        juce::ignoreUnused (row[i]);
    }

    for (int controller = 0; controller < 128; ++controller)
        store->setCurrentPresetMidiCCValue ((unsigned char) controller, (unsigned char) (seed + controller));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzWorld world;
    if (size < 2)
        return 0;

    const auto& model = models[(data[0] / 2) % std::size (models)];
    const bool paraFollow = data[0] % 2 != 0;
    const bool sized = (data[0] & 0x80) != 0;
    const auto slot = (unsigned char) (data[1] % LocalCacheStore::irCount);

    auto* store = model.store();
    if (store->paraFollowData == nullptr)
        store->init();

    if (paraFollow)
        useParameterMemory (model, data[1], makeFile (sized, (size_t) store->getBlockSize (DeviceStateStore::Block::paraFollow), data + 2, size - 2));
    else
        useIRCache (world, model, slot, (data[0] & 0x40) != 0, makeFile (sized, sizeof (LocalIRData), data + 2, size - 2));

    return 0;
}

//==============================================================================
// Seeds: a user IR of the simulated amplifier cached as the IR import caches it, and the
// parameter memory as each store writes it.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    static FuzzWorld world;
    const auto state = dravon::sim::makeFactoryState (dravon::sim::traitsOf (dravon::sim::ModelCode::R9), true);
    const int irSlot = dravon::sim::factoryUserIRSlots().front();

    for (size_t m = 0; m < std::size (models); ++m)
    {
        auto* store = models[m].store();
        store->init();

        IRPendingImport import;
        import.slot = irSlot;
        import.name = "Seed cabinet";
        std::copy (state.irSlots[(size_t) irSlot].samples.begin(), state.irSlots[(size_t) irSlot].samples.end(), import.samples.begin());
        const auto record = import.makeCacheRecord();
        require (store->saveLocalIRData (&record), "the IR cache cannot be written");

        juce::MemoryBlock cache, memory;
        require (juce::File (store->getLocalIRDataFullPath ((unsigned char) irSlot)).loadFileAsData (cache), "no IR cache");
        require (store->saveParaFollow() && juce::File (store->getLocalParaFollowFullPath()).loadFileAsData (memory), "no parameter memory");

        const auto name = juce::String ("model") + juce::String ((int) m);
        dravon::fuzz::writeSeed (seeds, name + "-ir-cache", { (uint8_t) (m * 2), (uint8_t) irSlot }, cache.getData(), cache.getSize());
        dravon::fuzz::writeSeed (seeds, name + "-ir-cache-exported", { (uint8_t) (m * 2 | 0x40), (uint8_t) irSlot }, cache.getData(), cache.getSize());
        dravon::fuzz::writeSeed (seeds, name + "-parameter-memory", { (uint8_t) (m * 2 + 1), 0 }, memory.getData(), memory.getSize());
    }

    dravon::fuzz::finishSeeds();
}
