// The amplifier unplugged in the middle of what the editor does with it: the connection read,
// an IR upload, an all-presets import, the export chain and a reset of all presets. Each time
// the editor must survive, leave no half-written file, close its progress panel, show the
// not-connected overlay, and read the amp afresh once it is plugged in again, with nothing of
// the lost connection left in the link's queue to hold the new one up or to reach the amp.
#include "UnplugFixture.h"

#include "ui/FileChooserSeam.h"
#include "editors/r/MainContentComponent.h"
#include "panels/presets/PresetLine.h"
#include "panels/presets/PresetPanels.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavPresetFile.h"
#include "tests/editors/IRImportTestSupport.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
using sim::SimulatedAmp;

constexpr juce::uint8 cmdIRName = 0x09, cmdStoredPreset = 0x0B, cmdIRData = 0x10, cmdAction = 0x75;
constexpr juce::uint8 dirRead = 0x00, dirWrite = 0x01;

MainContentComponent* editorOf (ConnectedEditor& c)
{
    return dynamic_cast<MainContentComponent*> (c.window().getMainComponent());
}

TEST_P (Unplug, DuringTheConnectionReadThenTheReplugReadsTheAmpAfresh)
{
    connect (sim::ModelCode::R9, false);
    // The read stops at the IR names until the cable is pulled.
    holdAnswersTo (SimulatedAmp::request (cmdIRName, dirRead));
    ASSERT_TRUE (pumpUntil ([this] { return amp().countReceived (SimulatedAmp::request (cmdIRName, dirRead)) > 0; }));
    ASSERT_GT (link().getNumQueuedMessages(), 1);

    unplug();
    changeTheAmpsFirstPreset();
    holding = false;

    replug();
    EXPECT_TRUE (showsTheAmpsPresets());
    EXPECT_NE (editorOf (*connection), nullptr);
}

TEST_P (Unplug, DuringAnIRUploadWritesNoCacheAndSendsTheRestToNobody)
{
    connect (sim::ModelCode::R9);
    auto* editor = editorOf (*connection);
    ASSERT_NE (editor, nullptr);

    const auto recording = folder.getChildFile ("Cab.B.wav");
    ASSERT_TRUE (ir::writeWav (recording, ir::decayingClick (3000), 44100.0));
    constexpr int slot = 37; // user slot 38
    const auto cacheFile = juce::File (store().getLocalIRDataFullPath (slot));
    const auto cacheBefore = store().loadLocalIRData (slot);

    auto preset = store().copyCurrentPreset();
    preset[9] = (juce::uint8) (0x40 | (slot + 1));
    store().setCurrentPreset (preset);
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    ASSERT_TRUE (connection->settle());
    ASSERT_TRUE (editor->loadIRButton->isVisible());

    // The amp takes ten blocks, then the cable is pulled: an amp that restarted knows nothing
    // of the upload and never answers its remaining blocks.
    auto blocks = std::make_shared<std::atomic<int>> (0);
    holdAnswersTo ([blocks] (const Bytes& m) { return SimulatedAmp::request (cmdIRData, dirWrite) (m) && ++*blocks > 10; });
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (recording); });
    editor->loadIRButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return blocks->load() > 10; }));

    unplug();
    EXPECT_EQ (store().loadLocalIRData (slot).used, cacheBefore.used);
    EXPECT_FALSE (cacheFile.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*temp*").size() > 0);

    replug();
    EXPECT_EQ (amp().countReceived (SimulatedAmp::request (cmdIRData, dirWrite)), 0);
    EXPECT_EQ (amp().countReceived (SimulatedAmp::request (cmdIRName, dirWrite)), 0);
    // Never half written: the cache of the slot is as it was, or (had the upload ended) whole.
    const auto cached = store().loadLocalIRData (slot);
    EXPECT_EQ (cached.used, cacheBefore.used);
    EXPECT_TRUE (cacheFile.existsAsFile() == false || cacheFile.getSize() == (juce::int64) sizeof (LocalIRData));
    EXPECT_TRUE (showsTheAmpsPresets());
}

TEST_P (Unplug, DuringAnAllPresetsImportClosesTheProgressAndImportsNoMore)
{
    connect (sim::ModelCode::R9);
    auto& engine = *Singleton<ZavMidiTransmission>::GetInstancePtr();

    // A file of the amp's own presets, as the export writes it.
    engine.exportFolder = folder.getFullPathName() + "/";
    engine.exportAllPresetLogic();
    Singleton<CommonCode>::GetInstancePtr()->closePresetProgressPanel();
    auto file = folder.getChildFile (engine.getAllPresetsFileName());
    ASSERT_TRUE (file.existsAsFile());

    // Two presets arrive, then the amp goes away while the third waits for its answer.
    auto writes = std::make_shared<std::atomic<int>> (0);
    holdAnswersTo ([writes] (const Bytes& m) { return SimulatedAmp::request (cmdStoredPreset, dirWrite) (m) && ++*writes > 2; });
    ASSERT_TRUE (engine.importAllPresetList (file).wasOk());
    ASSERT_NE (progressPanel(), nullptr);
    ASSERT_TRUE (pumpUntil ([&] { return writes->load() > 2; }, 10000));

    unplug();
    EXPECT_EQ (progressPanel(), nullptr);

    replug();
    EXPECT_EQ (amp().countReceived (SimulatedAmp::request (cmdStoredPreset, dirWrite)), 0);
    EXPECT_EQ (amp().countReceived (SimulatedAmp::request (cmdIRData, dirWrite)), 0);
    EXPECT_EQ (progressPanel(), nullptr);
    EXPECT_TRUE (showsTheAmpsPresets());
}

TEST_P (Unplug, DuringTheExportChainLeavesOnlyWholeFiles)
{
    connect (sim::ModelCode::R9);
    const juce::Array<int> rows { 0, 1, 2, 3, 4, 5 };
    presetpanels::lineR9().exportRows (folder.getFullPathName() + "/", rows, false);
    ASSERT_NE (progressPanel(), nullptr);
    ASSERT_TRUE (pumpUntil ([this] { return progressPanel() != nullptr && progressPanel()->getCurrentCount() >= 2; }));

    unplug();
    EXPECT_EQ (progressPanel(), nullptr);
    pumpMessages (60); // the chain runs out

    replug();
    EXPECT_TRUE (showsTheAmpsPresets());
    EXPECT_EQ (progressPanel(), nullptr);

    const auto files = filesIn (folder);
    EXPECT_EQ (files.size(), rows.size());
    for (auto& f : files)
    {
        EXPECT_FALSE (f.getFileName().startsWith (".")) << f.getFileName() << " left behind";
        EXPECT_EQ (f.getSize(), (juce::int64) protocol::PresetFileLayout::recordBytes) << f.getFileName();
    }
}

TEST_P (Unplug, WhileAResetAllWaitsTheAmpPluggedInNextIsNotReset)
{
    connect (sim::ModelCode::R9);
    auto* editor = editorOf (*connection);
    ASSERT_NE (editor, nullptr);

    holdAnswersTo (SimulatedAmp::request (cmdAction, dirWrite));
    editor->resetAllButton->triggerClick();
    pumpMessages (10);
    auto* panel = dynamic_cast<ZavAllPresetResetPanel*> (editor->getPanel (allPresetResetPanel));
    ASSERT_NE (panel, nullptr);
    panel->getOkButton().triggerClick();
    ASSERT_TRUE (pumpUntil ([this] { return amp().countReceived (SimulatedAmp::request (cmdAction, dirWrite)) > 0; }));

    unplug();
    changeTheAmpsFirstPreset();
    holding = false;

    // The request belonged to the lost connection: the amp plugged in now keeps its presets.
    replug();
    EXPECT_EQ (amp().countReceived (SimulatedAmp::request (cmdAction, dirWrite)), 0);
    EXPECT_TRUE (showsTheAmpsPresets());
    const auto factory = amp().stateSnapshot().factoryPresets;
    EXPECT_NE (amp().stateSnapshot().stored[0], factory[0]);
}

// Every model: pulled while its connection read runs, it is recognised and read again.
class UnplugEveryModel : public UnplugFixture, public ::testing::WithParamInterface<sim::ModelCode> {};

std::string modelName (const ::testing::TestParamInfo<sim::ModelCode>& info)
{
    static const char* const names[] { "R6", "R9", "J4", "J7", "K1", "K3", "K5" };
    return names[(int) info.param];
}

TEST_P (UnplugEveryModel, DuringTheConnectionReadThenReadAgain)
{
    connect (GetParam(), false);
    auto requests = std::make_shared<std::atomic<int>> (0);
    holdAnswersTo ([requests] (const Bytes&) { return ++*requests > 3; });
    ASSERT_TRUE (pumpUntil ([&] { return requests->load() > 3; }));

    unplug();
    holding = false;
    replug();
    EXPECT_NE (connection->window().getMainComponent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P (Faults, UnplugEveryModel,
                          ::testing::Values (sim::ModelCode::R6, sim::ModelCode::R9, sim::ModelCode::J4, sim::ModelCode::J7,
                                             sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5),
                          modelName);

INSTANTIATE_TEST_SUITE_P (Faults, Unplug,
                          ::testing::Values (Unplugging::portsVanish, Unplugging::withHotPlugEvent), unpluggingName);
} // namespace
