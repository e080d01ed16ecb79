// Feeds arbitrary preset files to the import of every model, through the calls the editors and
// the import panel make: the panel's model line for one-preset (J line) and one-group (K line)
// files, the protocol object (the K5 router for K5) for K-line all-presets files. Whatever is
// sent goes to the link's queue, bound for a port of the virtual cable that never answers; an
// all-presets import is walked to its end as the amplifier's acknowledgements would walk it.
// J-line all-presets files (a megabyte each) have a target of their own, jallpresets_fuzz.
//
// Input: byte 0 picks the model (J7, J4, R6/R9, K1, K3, K5 in the first framing, K5 in the
// second), the kind of file (one preset or group / all presets: K line only) and how the rest is
// laid out:
//   as is       the rest is the file;
//   sized       the rest is the start of a file of the kind's size, zero-filled or cut to it.
// Byte 1 picks the row the panel imports into. Then the file.
//
// Promises checked: a file that is refused is refused with a message and sends nothing; a file
// that is taken sends something.

#include <zav_link/zav_link.h>

#include "support/FileFuzzSupport.h"
#include "support/PresetFuzzWorld.h"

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
using dravon::fuzz::JModel;
using Layout = dravon::protocol::PresetFileLayout;

enum class Model { j7, j4, r9, k1, k3, k5First, k5Second, count };
enum class Shape { asIs, sized, records, count }; // records: laid out as sized here

bool isKLine (Model m) { return m >= Model::k1; }

const PresetLine& lineOf (Model m)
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

size_t fileSizeOf (Model m, bool all)
{
    if (isKLine (m))
        return all ? sizeof (_AllPresetFile_K5) : sizeof (_PresetFile_K5);
    return (size_t) Layout::recordBytes;
}

// Lays the file out as the shape says (see the top of this file).
std::vector<uint8_t> makeFile (Model m, bool all, Shape shape, const uint8_t* data, size_t size)
{
    if (shape == Shape::asIs)
        return { data, data + size };

    std::vector<uint8_t> file (fileSizeOf (m, all), 0);
    std::copy_n (data, std::min (size, file.size()), file.begin());
    return file;
}

juce::Result importKLineAll (Model m, juce::File& file)
{
    ZavKProtocolEngine* engine = nullptr;
    juce::Result result = juce::Result::ok();
    switch (m)
    {
        case Model::k1: engine = ZavMidiTransmissionK1::GetInstancePtr(); result = ZavMidiTransmissionK1::GetInstancePtr()->importAllPresetList (file); break;
        case Model::k3: engine = ZavMidiTransmissionK3::GetInstancePtr(); result = ZavMidiTransmissionK3::GetInstancePtr()->importAllPresetList (file); break;
        default:        engine = &ZavK5Router::protocolInForce(); result = ZavK5Router::importAllPresetList (file); break;
    }
    if (result.wasOk())
        dravon::fuzz::walkImportChain (*engine, engine->chainStep);
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static dravon::fuzz::PresetFuzzWorld world;
    if (size < 2)
        return 0;

    const auto model = (Model) (data[0] % (int) Model::count);
    const bool all = (data[0] / (int) Model::count) % 2 != 0 && isKLine (model);
    const auto shape = (Shape) ((data[0] / ((int) Model::count * 2)) % (int) Shape::count);
    const int row = data[1] % 8; // one past the last row, to try a bad row too

    ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion = model == Model::k5Second ? 2 : 1;

    const auto bytes = makeFile (model, all, shape, data + 2, size - 2);
    auto file = dravon::fuzz::writeScratchFile (isKLine (model) ? ".dravonpatch" : ".dravonpreset", bytes.data(), bytes.size());

    world.importChecked ([&] { return all ? importKLineAll (model, file) : lineOf (model).importFile (row, file); });
    return 0;
}

//==============================================================================
// Seeds: the factory presets of the simulated amplifier, with one of its user IRs in the local
// cache, exported by the protocol objects.
namespace
{
using dravon::fuzz::writeSeed;
using dravon::fuzz::exportedFile;

void makeJSeeds (const juce::File& seeds, const juce::File& out, Model m, const char* name)
{
    const auto jModel = (JModel) m;
    const int withIRSlot = dravon::fuzz::prepareJExport (jModel);

    auto* engine = dravon::fuzz::protocolOf (jModel);
    engine->exportFolder = out.getFullPathName() + "/";
    for (const int slot : { 0, withIRSlot })
    {
        engine->exportIndexList = { slot };
        engine->exportPresetLogic();
    }

    const auto modelByte = (uint8_t) m;
    const auto first = exportedFile (out, engine->getSinglePresetFileName (0));
    const auto withIR = exportedFile (out, engine->getSinglePresetFileName (withIRSlot));
    writeSeed (seeds, juce::String (name) + "-single", { modelByte, 4 }, first.getData(), first.getSize());
    writeSeed (seeds, juce::String (name) + "-single-with-ir", { modelByte, 6 }, withIR.getData(), withIR.getSize());
}

void makeKSeeds (const juce::File& seeds, const juce::File& out, Model m, ZavKProtocolEngine& engine,
                 DeviceStateStore& store, dravon::sim::ModelCode code, const char* name)
{
    dravon::fuzz::fillStore (store, code);
    engine.exportFolder = out.getFullPathName() + "/";
    engine.exportQueue = { 1 };
    engine.exportPresetLogic();
    engine.exportAllPresetLogic();

    const auto group = exportedFile (out, engine.getGroupFileName (1));
    const auto all = exportedFile (out, engine.getAllPresetsFileName());
    writeSeed (seeds, juce::String (name) + "-group", { (uint8_t) m, 5 }, group.getData(), group.getSize());
    writeSeed (seeds, juce::String (name) + "-all", { (uint8_t) ((int) m + (int) Model::count), 0 }, all.getData(), all.getSize());
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    static dravon::fuzz::PresetFuzzWorld world;
    const auto out = dravon::fuzz::processFolder().getChildFile ("exports");
    out.createDirectory();

    using dravon::sim::ModelCode;
    makeJSeeds (seeds, out, Model::j7, "j7");
    makeJSeeds (seeds, out, Model::j4, "j4");
    makeJSeeds (seeds, out, Model::r9, "r9");
    makeKSeeds (seeds, out, Model::k1, *ZavMidiTransmissionK1::GetInstancePtr(), *UserDataK1::GetInstancePtr(), ModelCode::K1, "k1");
    makeKSeeds (seeds, out, Model::k3, *ZavMidiTransmissionK3::GetInstancePtr(), *UserDataK3::GetInstancePtr(), ModelCode::K3, "k3");
    makeKSeeds (seeds, out, Model::k5First, *ZavMidiTransmissionK5::GetInstancePtr(), *UserDataK5::GetInstancePtr(), ModelCode::K5_V1, "k5");
    makeKSeeds (seeds, out, Model::k5Second, *ZavMidiTransmissionK5_V2::GetInstancePtr(), *UserDataK5::GetInstancePtr(), ModelCode::K5, "k5-second");
    dravon::fuzz::finishSeeds();
}
