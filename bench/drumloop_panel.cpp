// The drum and loop panels: opening each model's panel (goal under 10 ms), and the area the
// looper's blink and a knob drag repaint (goal for a blink: under 0.5 ms), software renderer.

#include "bench/BenchSupport.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/DeviceStateStores.h"
#include "panels/PanelFactories.h"
#include "panels/drumloop/ZavDrumLoopPanelBase.h"

namespace
{
// The stores exist and hold a running looper; there is no link, so edits go nowhere.
struct Stores
{
    // The members are built before this body, so XDG_CONFIG_HOME points at the temporary path
    // before any store's init runs.
    Stores()
    {
        ::setenv ("XDG_CONFIG_HOME", folder.getFullPathName().toRawUTF8(), 1);
        for (auto* store : std::initializer_list<DeviceStateStore*> { UserData::GetInstancePtr(), UserDataJ7::GetInstancePtr(),
                                                                     UserDataJ4::GetInstancePtr(), UserDataK1::GetInstancePtr(),
                                                                     UserDataK3::GetInstancePtr(), UserDataK5::GetInstancePtr() })
        {
            store->init();
            // All six stores get the same 8 drum and 4 loop bytes; the lengths passed match the
            // array sizes.
            const juce::uint8 drum[] { 1, 5, 50, 40, 60, 70, 0, 120 };
            const juce::uint8 loop[] { 50, 2, 1, 0 };
            store->setBlock (DeviceStateStore::Block::drum, drum, 8);
            store->setBlock (DeviceStateStore::Block::loop, loop, 4);
        }
    }

    juce::TemporaryFile folderName;
    juce::File folder { folderName.getFile() };
};

// A function-local static is built on the first call only; each benchmark calls it first, so the
// stores are filled before any panel opens and are shared by all of them.
Stores& stores()
{
    static Stores s;
    return s;
}

std::unique_ptr<ZavDrumLoopPanelBase> openPanel (int deviceId)
{
    auto made = panels::makeDrumLoopPanel (deviceId);
    // Ownership moves from made to panel through release().
    std::unique_ptr<ZavDrumLoopPanelBase> panel (dynamic_cast<ZavDrumLoopPanelBase*> (made.release()));
    // A panel whose own height is 440 keeps 440; any other height becomes 794.
    panel->setSize (976, panel->getHeight() == 440 ? 440 : 794);
    return panel;
}

void BM_DrumLoopPanelOpen (benchmark::State& state)
{
    stores();
    const int deviceId = (int) state.range (0);
    // The panel returned here is destroyed at the end of each iteration, so its teardown counts in
    // the time.
    for (auto _ : state)
        benchmark::DoNotOptimize (openPanel (deviceId));
}
BENCHMARK (BM_DrumLoopPanelOpen)->DenseRange (DeviceIdR6, DeviceIdK5)->Unit (benchmark::kMillisecond);

void BM_DrumLoopBlinkRepaint (benchmark::State& state)
{
    stores();
    auto panel = openPanel (DeviceIdR9);
    const auto area = panel->loopMainButton->getBounds();
    dravon::bench::paintEveryIteration (state, 976, 794, [&] (juce::Graphics& g) {
        // The timer step runs before the clip is set; the clip limits drawing to the loop button's
        // bounds while the whole component tree is still walked.
        panel->timerCallback();
        g.reduceClipRegion (area);
        panel->paintEntireComponent (g, true);
    });
}
BENCHMARK (BM_DrumLoopBlinkRepaint)->Unit (benchmark::kMicrosecond);

void BM_DrumLoopKnobDragRepaint (benchmark::State& state)
{
    stores();
    auto panel = openPanel (DeviceIdK3);
    auto& knob = *panel->bassKnob;
    const auto area = knob.getBounds();
    dravon::bench::ValueSweep sweep;
    dravon::bench::paintEveryIteration (state, 976, 440, [&] (juce::Graphics& g) {
        // Passing true notifies listeners, so the panel handles the drag step as an edit.
        knob.setValue (sweep.next(), true);
        g.reduceClipRegion (area);
        panel->paintEntireComponent (g, true);
    });
}
BENCHMARK (BM_DrumLoopKnobDragRepaint)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    // runWithJuceGui calls this before its JUCE initialiser goes out of scope, so the singletons
    // are deleted while JUCE is still alive.
    return dravon::bench::runWithJuceGui (argc, argv, [] {
        UserData::DeleteInstance();
        UserDataJ7::DeleteInstance();
        UserDataJ4::DeleteInstance();
        UserDataK1::DeleteInstance();
        UserDataK3::DeleteInstance();
        UserDataK5::DeleteInstance();
    });
}
