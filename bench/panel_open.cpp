// Opening every side panel of every model as the user waits for it: build the panel (its first
// fill from the model's store, requests queued to no link), give it the editor's size and draw it
// once with the software renderer. Goal: at most 10 ms, the first opening in the process as well
// as later ones.
//
// Each case runs with the model's catalogue, store and editor in place, as in the program. The
// counter `first_open_ms` is the case's first opening; it is the process's first opening of
// that panel only when the case runs alone (scripts/bench runs every case of this program in a
// process of its own: --benchmark_filter='^PanelOpen/R9/tuner$'). A model without a panel of a
// kind reports the case as skipped ("no such panel").

#include "bench/BenchSupport.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "app/ModelTable.h"
#include "editors/SidePanels.h"
#include "model/catalogue/ModelerConfig.h"

#include <chrono>
#include <cstdlib>

namespace
{
const char* const kindNames[SidePanelKindCount] {
    "tuner", "drumloop", "bluetooth", "speaker", "settings",
    "preset_export", "preset_import", "all_preset_reset", "eq", "version_error"
};

// The model in place as after its recognition: catalogue, a fresh store and its editor.
struct ModelInPlace
{
    explicit ModelInPlace (const ModelRow& r) : row (r)
    {
        LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
        auto* catalogue = ModelerConfig::GetInstancePtr();
        catalogue->setDeviceID (row.deviceId);
        row.createStore();
        catalogue->init();
        editor = row.createEditor();
        presetFile = folder.getChildFile (juce::String ("preset.") + row.code);
    }

    ~ModelInPlace()
    {
        editor.reset();
        row.deleteStore();
        ModelerConfig::DeleteInstance();
    }

    // One opening: what the editor does when the panel's button is clicked, and its first frame.
    bool open (SidePanelKind kind, juce::Image& canvas) const
    {
        auto panel = SidePanels::make (kind, row.deviceId, presetFile);
        if (panel == nullptr)
            return false;
        panel->setBounds (panel->getX(), panel->getY(), editor->getWidth(), editor->getHeight());
        juce::Graphics g (canvas);
        panel->paintEntireComponent (g, true);
        return true;
    }

    const ModelRow& row;
    std::unique_ptr<juce::Component> editor;
    juce::TemporaryFile folderName;
    juce::File folder { folderName.getFile() };
    juce::File presetFile;
};

void openPanel (benchmark::State& state, const ModelRow* row, SidePanelKind kind)
{
    ModelInPlace model (*row);
    juce::Image canvas (juce::Image::ARGB, model.editor->getWidth(), model.editor->getHeight(), true,
                        juce::SoftwareImageType());

    const auto start = std::chrono::steady_clock::now();
    if (! model.open (kind, canvas))
    {
        state.SkipWithError ("no such panel");
        for (auto _ : state) {}
        return;
    }
    const auto first = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();

    for (auto _ : state)
        model.open (kind, canvas);

    state.counters["first_open_ms"] = first;
}

void registerAll()
{
    for (const auto& row : getModelTable())
        for (int kind = 0; kind < SidePanelKindCount; ++kind)
            benchmark::RegisterBenchmark ((juce::String ("PanelOpen/") + row.code + "/" + kindNames[kind]).toRawUTF8(),
                                          openPanel, &row, (SidePanelKind) kind)
                ->Unit (benchmark::kMillisecond);
}
} // namespace

int main (int argc, char** argv)
{
    // The stores' local files go to a folder of their own, never the user's.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("dravon-bench-panels", {}, false);
    home.createDirectory();
    setenv ("XDG_CONFIG_HOME", home.getFullPathName().toRawUTF8(), 1);

    registerAll();
    const int result = dravon::bench::runWithJuceGui (argc, argv, []
    {
        CommonCode::DeleteInstance();
        LanguageManager::DeleteInstance();
    });
    home.deleteRecursively();
    return result;
}
