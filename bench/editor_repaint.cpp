// The signal-chain editors (R6, R9, J7, J4) at 976 x 794 with the software renderer: the whole
// screen at each of the scale menu's sizes (goal 4 ms), the area a knob drag repaints (goal
// 0.5 ms), and building the editor with its first refresh from a filled store (goal 30 ms: what a
// user waits for when the amp is recognised).

#include "bench/BenchSupport.h"
#include "editors/r/MainContentComponent.h"
#include "editors/j/MainComponentJ4.h"
#include "editors/j/MainComponentJ7.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
struct EditorModel
{
    const char* name;
    int deviceId;
    std::function<LocalCacheStore*()> makeStore;
    std::function<void()> deleteStore;
    std::function<std::unique_ptr<SignalChainEditor>()> makeEditor;
};

template <class Store, class Editor>
EditorModel model (const char* name, int deviceId)
{
    return { name, deviceId,
             [] { auto* s = Singleton<Store>::GetInstancePtr(); s->init(); return static_cast<LocalCacheStore*> (s); },
             [] { Singleton<Store>::DeleteInstance(); },
             [] { return std::unique_ptr<SignalChainEditor> (std::make_unique<Editor>()); } };
}

const EditorModel models[] {
    model<UserData, MainContentComponent> ("R6", DeviceIdR6),
    model<UserData, MainContentComponent> ("R9", DeviceIdR9),
    model<UserDataJ7, MainComponentJ7> ("J7", DeviceIdJ7),
    model<UserDataJ4, MainComponentJ4> ("J4", DeviceIdJ4),
};

// A preset as a player's: every module with a type, parameters mid-way, a chain order (R9).
PresetRecord playedPreset()
{
    PresetRecord p;
    const juce::uint8 modules[] { 0, 0x01, 0x02, 0x03, 0x01, 0x01, 0x42, 0x01, 0x02, 0x05 };
    for (int m = 1; m <= 9; ++m)
        p[m] = modules[m];
    for (int i = 15; i < 84; ++i)
        p[i] = (juce::uint8) (30 + i % 40);
    p[78] = 50;
    p[79] = 0;
    p[80] = 100;
    p[84] = 80;
    const juce::uint8 order[] { 5, 2, 3, 4, 9, 1, 8, 7, 6 };
    for (int i = 0; i < 9; ++i)
        p[90 + i] = order[i];
    return p;
}

// The model's catalogue and filled store, without a link: edits go nowhere.
struct ModelScope
{
    explicit ModelScope (const EditorModel& m) : model (m)
    {
        auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
        catalogue->setDeviceID (m.deviceId);
        catalogue->init();

        auto* store = m.makeStore();
        const auto preset = playedPreset();
        for (int slot = 0; slot < 7; ++slot)
            store->setPreset (slot, preset);
        store->setCurrentPreset (preset);
        store->setBlockByte (DeviceStateStore::Block::system, 19, 0x7F);
    }

    ~ModelScope() { model.deleteStore(); }

    std::unique_ptr<SignalChainEditor> shownEditor() const
    {
        auto editor = model.makeEditor();
        editor->setSize (976, 794);
        editor->updateCurrentPreset();
        return editor;
    }

    const EditorModel& model;
};

// The window scales its content with a transform, so a larger scale paints the 976 x 794
// editor into a larger image. The argument is the scale in percent.
void fullRepaint (benchmark::State& state, const EditorModel& m)
{
    ModelScope scope (m);
    auto editor = scope.shownEditor();
    const float scale = (float) state.range (0) / 100.0f;
    const int w = juce::roundToInt (976 * scale), h = juce::roundToInt (794 * scale);
    dravon::bench::paintEveryIteration (state, w, h, [&] (juce::Graphics& g) {
        g.addTransform (juce::AffineTransform::scale (scale));
        editor->paintEntireComponent (g, true);
    });
}

void knobDragRepaint (benchmark::State& state, const EditorModel& m)
{
    ModelScope scope (m);
    auto editor = scope.shownEditor();
    auto& knob = *editor->paramKnobs[0];
    const auto area = knob.getBounds();
    dravon::bench::ValueSweep sweep;
    dravon::bench::paintEveryIteration (state, 976, 794, [&] (juce::Graphics& g) {
        // One drag step: the value changes (the editor handles it as an edit), the knob's area
        // is drawn again with everything beneath it.
        knob.setValue (sweep.next(), true);
        g.reduceClipRegion (area);
        editor->paintEntireComponent (g, true);
    });
}

void buildAndFirstRefresh (benchmark::State& state, const EditorModel& m)
{
    ModelScope scope (m);
    for (auto _ : state)
    {
        auto editor = scope.shownEditor();
        benchmark::DoNotOptimize (editor.get());
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}

void registerAll()
{
    for (const auto& m : models)
    {
        const juce::String name (m.name);
        // The scale menu's sizes, 80 % to 150 %.
        benchmark::RegisterBenchmark (("EditorFullRepaint/" + name).toRawUTF8(), fullRepaint, m)
            ->DenseRange (80, 150, 10)->Unit (benchmark::kMillisecond);
        benchmark::RegisterBenchmark (("EditorKnobDragRepaint/" + name).toRawUTF8(), knobDragRepaint, m)->Unit (benchmark::kMicrosecond);
        benchmark::RegisterBenchmark (("EditorBuildAndFirstRefresh/" + name).toRawUTF8(), buildAndFirstRefresh, m)->Unit (benchmark::kMillisecond);
    }
}
} // namespace

int main (int argc, char** argv)
{
    // The stores' local files go to a folder of their own, never the user's.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("dravon-bench-editor", {}, false);
    home.createDirectory();
    setenv ("XDG_CONFIG_HOME", home.getFullPathName().toRawUTF8(), 1);

    registerAll();
    const int result = dravon::bench::runWithJuceGui (argc, argv, [] { Singleton<ModelerConfig>::DeleteInstance(); });
    home.deleteRecursively();
    return result;
}
