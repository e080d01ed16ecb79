// Feeds arbitrary preset files to the import of every model, through the calls the editors and
// the import panel make: the panel's model line for one-preset (J line) and one-group (K line)
// files, the protocol object (the K5 router for K5) for all-presets files. Whatever is sent goes
// to the link's queue, bound for a port of the virtual cable that never answers; an all-presets
// import is walked to its end as the amplifier's acknowledgements would walk it.
//
// Input: byte 0 picks the model (J7, J4, R6/R9, K1, K3, K5 in the first framing, K5 in the
// second), the kind of file (one preset or group / all presets) and how the rest is laid out:
//   as is       the rest is the file;
//   sized       the rest is the start of a file of the kind's size, zero-filled or cut to it;
//   records     (J line, all presets) each 212 bytes are the head of one record (index, preset,
//               IR flag, name, header), the samples stay zero: the file's checks in few bytes.
// Byte 1 picks the row the panel imports into (and, from 0xF0 on, lets a J-line all-presets
// file through). Then the file.
//
// Promises checked: a file that is refused is refused with a message and sends nothing; a file
// that is taken sends something.

#include <zav_link/zav_link.h>

#include "support/FileFuzzSupport.h"

#include "editors/IRImport.h"

#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "panels/presets/PresetLine.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"
#include "tools/devicesim/AmpState.h"

#include <vector>

namespace
{
using dravon::fuzz::require;
using Layout = dravon::protocol::PresetFileLayout;

enum class Model { j7, j4, r9, k1, k3, k5First, k5Second, count };
enum class Shape { asIs, sized, records, count };

constexpr size_t recordHeadBytes = (size_t) Layout::irSamplesOffset;
constexpr uint8_t jAllPresetsRow = 0xF0; // byte 1 from here on: a J-line all-presets file

bool isKLine (Model m) { return m >= Model::k1; }

struct FuzzWorld
{
    FuzzWorld()
    {
        dravon::fuzz::processFolder();
        dravon::fuzz::catchRefusals();

        juce::MessageManager::getInstance();
        dravon::MidiPorts::setBackend (cable);
        device = cable->plug ("ZAV QTA-J7", "ZAV QTA-J7");

        auto delays = ZavMidi::defaultTimerDelays();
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
        ZavMidiTransmissionK5_V2::GetInstancePtr();
    }

    static const PresetLine& lineOf (Model m)
    {
        switch (m)
        {
            case Model::j7:  return presetpanels::lineJ7();
            case Model::j4:  return presetpanels::lineJ4();
            case Model::r9:  return presetpanels::lineR9();
            case Model::k1:  return presetpanels::lineK1();
            case Model::k3:  return presetpanels::lineK3();
            default:         return presetpanels::lineK5();
        }
    }

    static ZavProtocolEngine* jProtocolOf (Model m)
    {
        switch (m)
        {
            case Model::j7:  return ZavMidiTransmissionJ7::GetInstancePtr();
            case Model::j4:  return ZavMidiTransmissionJ4::GetInstancePtr();
            case Model::r9:  return ZavMidiTransmission::GetInstancePtr();
            default:         return nullptr;
        }
    }

    static size_t fileSizeOf (Model m, bool all)
    {
        if (isKLine (m))
            return all ? sizeof (_AllPresetFile_K5) : sizeof (_PresetFile_K5);
        return all ? (size_t) Layout::allPresetsFileBytes : (size_t) Layout::recordBytes;
    }

    // Lays the file out as the shape says (see the top of this file).
    static std::vector<uint8_t> makeFile (Model m, bool all, Shape shape, const uint8_t* data, size_t size)
    {
        if (shape == Shape::asIs)
            return { data, data + size };

        std::vector<uint8_t> file (fileSizeOf (m, all), 0);
        if (shape == Shape::records && all && ! isKLine (m))
        {
            for (size_t record = 0; record * recordHeadBytes < size && record < (size_t) Layout::recordsPerAllPresetsFile; ++record)
            {
                const auto from = record * recordHeadBytes;
                std::copy_n (data + from, std::min (recordHeadBytes, size - from), file.begin() + (long) (record * Layout::recordBytes));
            }
            return file;
        }

        std::copy_n (data, std::min (size, file.size()), file.begin());
        return file;
    }

    juce::Result importAll (Model m, juce::File& file)
    {
        if (isKLine (m))
        {
            ZavKProtocolEngine* engine = nullptr;
            juce::Result result = juce::Result::ok();
            switch (m)
            {
                case Model::k1: engine = ZavMidiTransmissionK1::GetInstancePtr(); result = ZavMidiTransmissionK1::GetInstancePtr()->importAllPresetList (file); break;
                case Model::k3: engine = ZavMidiTransmissionK3::GetInstancePtr(); result = ZavMidiTransmissionK3::GetInstancePtr()->importAllPresetList (file); break;
                default:        engine = &ZavK5Router::panelProtocol(); result = ZavK5Router::importAllPresetList (file); break;
            }
            if (result.wasOk())
                walkChain (*engine, engine->chainStep);
            return result;
        }

        auto* engine = jProtocolOf (m);
        auto result = engine->importAllPresetList (file);
        if (result.wasOk())
            walkChain (*engine, engine->nextLogic);
        return result;
    }

    // Runs the import's next step as each acknowledgement would, until the chain ends.
    static void walkChain (ZavProtocolCommon& engine, std::function<void()>& next)
    {
        for (int step = 0; step < Layout::recordsPerAllPresetsFile + 2 && engine.importIndex >= 0; ++step)
        {
            auto run = next;
            require (run != nullptr, "an all-presets import has no next step");
            run();
        }
        require (engine.importIndex < 0, "an all-presets import does not end");
    }

    std::shared_ptr<dravon::VirtualCable> cable = std::make_shared<dravon::VirtualCable>();
    std::shared_ptr<dravon::VirtualDevice> device;
    juce::ZAV_MIDI_IO* link = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzWorld world;
    if (size < 2)
        return 0;

    const auto model = (Model) (data[0] % (int) Model::count);
    // A J-line all-presets file is a megabyte: each one costs a hundred times a smaller file,
    // so the run takes them only when byte 1 asks as well.
    const bool all = (data[0] / (int) Model::count) % 2 != 0 && (isKLine (model) || data[1] >= jAllPresetsRow);
    const auto shape = (Shape) ((data[0] / ((int) Model::count * 2)) % (int) Shape::count);
    const int row = data[1] % 8; // one past the last row, to try a bad row too

    ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion = model == Model::k5Second ? 2 : 1;

    const auto bytes = FuzzWorld::makeFile (model, all, shape, data + 2, size - 2);
    auto file = dravon::fuzz::writeScratchFile (isKLine (model) ? ".dravonpatch" : ".dravonpreset", bytes.data(), bytes.size());

    world.link->removeAllMsgInList();
    const int refusalsBefore = dravon::fuzz::refusalCount();

    const auto result = all ? world.importAll (model, file) : FuzzWorld::lineOf (model).importFile (row, file);

    if (result.failed())
    {
        require (result.getErrorMessage().isNotEmpty(), "a refused file has no reason");
        require (dravon::fuzz::refusalCount() > refusalsBefore, "a refused file was not reported");
        require (world.link->getNumQueuedMessages() == 0, "a refused file sent something");
    }
    else
    {
        require (world.link->getNumQueuedMessages() > 0, "an imported file sent nothing");
    }

    world.link->removeAllMsgInList();
    dravon::fuzz::settleDeferredSteps();
    return 0;
}

//==============================================================================
// Seeds: the factory presets of the simulated amplifier, with one of its user IRs in the local
// cache, exported by the protocol objects.
namespace
{
using dravon::fuzz::writeSeed;

juce::MemoryBlock exported (const juce::File& folder, const juce::String& name)
{
    juce::MemoryBlock data;
    require (folder.getChildFile (name).loadFileAsData (data) && data.getSize() > 0, "an export wrote nothing");
    return data;
}

void fillStore (DeviceStateStore& store, dravon::sim::ModelCode code)
{
    const auto state = dravon::sim::makeFactoryState (dravon::sim::traitsOf (code), true);
    for (int i = 0; i < store.getPresetCount() && i < (int) state.stored.size(); ++i)
        store.setPreset (i, state.stored[(size_t) i].data(), (int) state.stored[(size_t) i].size());
}

void makeJSeeds (const juce::File& seeds, const juce::File& out, Model m, dravon::sim::ModelCode code, const char* name)
{
    auto* engine = FuzzWorld::jProtocolOf (m);
    LocalCacheStore* store = m == Model::j7 ? (LocalCacheStore*) UserDataJ7::GetInstancePtr()
                           : m == Model::j4 ? (LocalCacheStore*) UserDataJ4::GetInstancePtr()
                                            : (LocalCacheStore*) UserData::GetInstancePtr();
    fillStore (*store, code);

    // Preset 3 plays the first factory user IR, which the local cache holds.
    const auto state = dravon::sim::makeFactoryState (dravon::sim::traitsOf (code), true);
    const int irSlot = dravon::sim::factoryUserIRSlots().front();
    IRPendingImport import;
    import.slot = irSlot;
    import.name = juce::String::fromUTF8 (reinterpret_cast<const char*> (state.irSlots[(size_t) irSlot].name.data()));
    std::copy (state.irSlots[(size_t) irSlot].samples.begin(), state.irSlots[(size_t) irSlot].samples.end(), import.samples.begin());
    const auto record = import.makeCacheRecord();
    require (store->saveLocalIRData (&record), "the IR cache cannot be written");

    PresetRecord preset;
    store->copyPreset (2, preset);
    preset.bytes[Layout::irModuleByte] = (juce::uint8) ((irSlot + 1) | 0x40);
    store->setPreset (2, preset);

    engine->exportFolder = out.getFullPathName() + "/";
    for (const int slot : { 0, 2 })
    {
        engine->exportIndexList = { slot };
        engine->exportPresetLogic();
    }

    const auto modelByte = (uint8_t) m;
    const auto first = exported (out, engine->getSinglePresetFileName (0));
    const auto withIR = exported (out, engine->getSinglePresetFileName (2));
    writeSeed (seeds, juce::String (name) + "-single", { modelByte, 4 }, first.getData(), first.getSize());
    writeSeed (seeds, juce::String (name) + "-single-with-ir", { modelByte, 6 }, withIR.getData(), withIR.getSize());

    // No seed of the all-presets file: each such input costs as much as a hundred others under
    // the sanitizers, and seeded, they took most of a run. The fuzzer still reaches them.
}

void makeKSeeds (const juce::File& seeds, const juce::File& out, Model m, ZavKProtocolEngine& engine,
                 DeviceStateStore& store, dravon::sim::ModelCode code, const char* name)
{
    fillStore (store, code);
    engine.exportFolder = out.getFullPathName() + "/";
    engine.exportQueue = { 1 };
    engine.exportPresetLogic();
    engine.exportAllPresetLogic();

    const auto group = exported (out, engine.getGroupFileName (1));
    const auto all = exported (out, engine.getAllPresetsFileName());
    writeSeed (seeds, juce::String (name) + "-group", { (uint8_t) m, 5 }, group.getData(), group.getSize());
    writeSeed (seeds, juce::String (name) + "-all", { (uint8_t) ((int) m + (int) Model::count), 0 }, all.getData(), all.getSize());
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    static FuzzWorld world;
    const auto out = dravon::fuzz::processFolder().getChildFile ("exports");
    out.createDirectory();

    using dravon::sim::ModelCode;
    makeJSeeds (seeds, out, Model::j7, ModelCode::J7, "j7");
    makeJSeeds (seeds, out, Model::j4, ModelCode::J4, "j4");
    makeJSeeds (seeds, out, Model::r9, ModelCode::R9, "r9");
    makeKSeeds (seeds, out, Model::k1, *ZavMidiTransmissionK1::GetInstancePtr(), *UserDataK1::GetInstancePtr(), ModelCode::K1, "k1");
    makeKSeeds (seeds, out, Model::k3, *ZavMidiTransmissionK3::GetInstancePtr(), *UserDataK3::GetInstancePtr(), ModelCode::K3, "k3");
    makeKSeeds (seeds, out, Model::k5First, *ZavMidiTransmissionK5::GetInstancePtr(), *UserDataK5::GetInstancePtr(), ModelCode::K5_V1, "k5");
    makeKSeeds (seeds, out, Model::k5Second, *ZavMidiTransmissionK5_V2::GetInstancePtr(), *UserDataK5::GetInstancePtr(), ModelCode::K5, "k5-second");
    dravon::fuzz::finishSeeds();
}
