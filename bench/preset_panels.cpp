// The preset panels: an R9 export of all seven presets, each playing a cached user IR, through the
// export chain (one file every 5 ms) and as the one all-presets file; and opening each panel
// (construct, lay out at the editor's size, first paint).

#include "BenchSupport.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "panels/presets/PresetPanels.h"
#include "protocol/ZavMidiTransmission.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
// Fixture shared by every case below: an R9 store in a private config folder whose first seven
// presets each point at a user IR, with that IR's samples saved in the store's local cache.
struct R9WithUserIRs
{
    R9WithUserIRs()
    {
        // A new temporary folder is made each time, and XDG_CONFIG_HOME is set to it before the
        // store is created and initialised below.
        configHome = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("dravon-bench", "", false);
        configHome.createDirectory();
        ::setenv ("XDG_CONFIG_HOME", configHome.getFullPathName().toRawUTF8(), 1);
        folder = configHome.getChildFile ("export");
        folder.createDirectory();

        ModelerConfig::GetInstancePtr()->setDeviceID (DeviceIdR9);
        auto* store = UserData::GetInstancePtr();
        store->init();

        // Preset i plays user IR 37 + i, whose samples are in the local cache.
        for (int i = 0; i < 7; ++i)
        {
            PresetRecord preset;
            store->copyPreset (i, preset);
            // The preset byte holds the IR number, while the cache slot is one lower: for i = 0
            // the byte is 37 | 0x40 = 101 and the slot is 36.
            preset.bytes[9] = (juce::uint8) ((37 + i) | 0x40);
            store->setPreset (i, preset);

            LocalIRData cache {};
            cache.slot = (juce::uint32) (36 + i);
            cache.used = 1;
            // Each cache holds 2048 samples of a sine whose step grows with i, so no two presets
            // share the same samples.
            for (int s = 0; s < 2048; ++s)
                cache.samples[s] = std::sin ((float) s * 0.01f * (float) (i + 1));
            store->saveLocalIRData (&cache);
        }
    }

    ~R9WithUserIRs()
    {
        ZavMidiTransmission::DeleteInstance();
        UserData::DeleteInstance();
        ModelerConfig::DeleteInstance();
        configHome.deleteRecursively();
    }

    juce::File configHome, folder;
};

// Built on first use by r9() and reset in main's cleanup, before CommonCode and LanguageManager
// are deleted.
std::unique_ptr<R9WithUserIRs> setupHolder;

R9WithUserIRs& r9()
{
    if (setupHolder == nullptr)
        setupHolder = std::make_unique<R9WithUserIRs>();
    return *setupHolder;
}

// Runs the message loop in 1 ms slices on this thread until `done` holds, so the chain's queued
// steps can run. There is no time limit.
void pumpUntil (const std::function<bool()>& done)
{
    while (! done())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

// Seven rows, not all of them marked as one: the chain writes seven single-preset files.
void BM_ExportChainOfSevenPresets (benchmark::State& state)
{
    auto& setup = r9();
    auto* engine = ZavMidiTransmission::GetInstancePtr();
    double worstLag = 0.0;

    for (auto _ : state)
    {
        // Emptying the folder first makes the count of seven below check only this iteration's
        // files.
        setup.folder.deleteRecursively();
        setup.folder.createDirectory();

        const auto start = juce::Time::getMillisecondCounterHiRes();
        presetpanels::lineR9().exportRows (setup.folder.getFullPathName() + "/", { 0, 1, 2, 3, 4, 5, 6 }, false);
        pumpUntil ([&] { return engine->exportIndexList.isEmpty(); });
        // The last chain step has just written the last file; the lag is how far the chain ran
        // behind its own 5 ms pace.
        const auto elapsed = juce::Time::getMillisecondCounterHiRes() - start;
        // Six 5 ms gaps lie between seven files, so 30 ms is the chain's own pace. For example, 34
        // ms elapsed is recorded as 4 ms behind.
        worstLag = juce::jmax (worstLag, elapsed - 6 * 5.0);
        if (setup.folder.getNumberOfChildFiles (juce::File::findFiles) != 7)
            state.SkipWithError ("not every file was written");
    }

    state.counters["worst_ms_behind_chain"] = worstLag;
}
BENCHMARK (BM_ExportChainOfSevenPresets)->Unit (benchmark::kMillisecond)->Iterations (20);

void BM_ExportAllPresetsFile (benchmark::State& state)
{
    auto& setup = r9();
    for (auto _ : state)
    {
        // With an empty row list and `true`, the rows go into one file, R9AllPatch.r9patch. Its
        // size is read so the write counts as used.
        presetpanels::lineR9().exportRows (setup.folder.getFullPathName() + "/", {}, true);
        benchmark::DoNotOptimize (setup.folder.getChildFile ("R9AllPatch.r9patch").getSize());
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50); // let the progress steps run
}
BENCHMARK (BM_ExportAllPresetsFile)->Unit (benchmark::kMillisecond);

// Each iteration constructs the panel from `args`, gives it the full size and paints it once. The
// canvas is made once, outside the timed loop, and r9() makes sure the R9 store exists before the
// first panel is built.
template <typename Panel, typename... Args>
void openPanel (benchmark::State& state, int width, int height, Args... args)
{
    r9();
    juce::Image canvas (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        Panel panel (args...);
        panel.setBounds (0, 0, width, height);
        juce::Graphics g (canvas);
        panel.paintEntireComponent (g, true);
    }
}

void BM_OpenExportPanelR9 (benchmark::State& state) { openPanel<ZavPresetExportPanel> (state, 976, 794); }
void BM_OpenImportPanelR9 (benchmark::State& state) { openPanel<ZavPresetImportPanel> (state, 976, 794, juce::File ("/tmp/x.r9patch")); }
void BM_OpenResetPanelR9 (benchmark::State& state) { openPanel<ZavAllPresetResetPanel> (state, 976, 794); }
void BM_OpenExportPanelK5 (benchmark::State& state) { openPanel<ZavPresetExportPanelK5> (state, 976, 440); }
void BM_OpenImportPanelK5 (benchmark::State& state) { openPanel<ZavPresetImportPanelK5> (state, 976, 440, juce::File ("/tmp/x.dravonk5gen2patch")); }
void BM_OpenResetPanelK5 (benchmark::State& state) { openPanel<ZavAllPresetResetPanelK5> (state, 976, 440); }
BENCHMARK (BM_OpenExportPanelR9)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenImportPanelR9)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenResetPanelR9)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenExportPanelK5)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenImportPanelK5)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenResetPanelK5)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    // The fixture is destroyed first, which deletes the transmission, store and catalogue
    // singletons and its config folder. The shared singletons go after it.
    return dravon::bench::runWithJuceGui (argc, argv, []
    {
        setupHolder.reset();
        CommonCode::DeleteInstance();
        LanguageManager::DeleteInstance();
    });
}
