// Paint time of the R6/R9 editor at 976 x 794 with the software renderer: the whole screen (goal
// under 8 ms, half a 60 Hz frame), and the area a knob drag repaints (goal under 2 ms).

#include "bench/BenchSupport.h"
#include "editors/MainContentComponent.h"
#include "model/catalogue/ModelerConfig.h"

namespace
{
// The R9 catalogue, so the parameter row shows the amplifier's knobs; no store and no link, so
// edits go nowhere.
struct R9Editor
{
    R9Editor()
    {
        auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
        catalogue->setDeviceID (2);
        catalogue->init();
        editor = std::make_unique<MainContentComponent>();
        editor->setSize (976, 794);
    }

    std::unique_ptr<MainContentComponent> editor;
};

void BM_EditorFullRepaint (benchmark::State& state)
{
    R9Editor e;
    dravon::bench::paintEveryIteration (state, 976, 794, [&] (juce::Graphics& g) {
        e.editor->paintEntireComponent (g, true);
    });
}
BENCHMARK (BM_EditorFullRepaint)->Unit (benchmark::kMillisecond);

void BM_EditorKnobDragRepaint (benchmark::State& state)
{
    R9Editor e;
    auto& knob = *e.editor->paramKnobs[0];
    knob.setVisible (true);
    knob.setComponentID ("23");
    const auto area = knob.getBounds();
    dravon::bench::ValueSweep sweep;
    dravon::bench::paintEveryIteration (state, 976, 794, [&] (juce::Graphics& g) {
        // One drag step: the value changes (the editor handles it as an edit), the knob's area
        // is drawn again with everything beneath it.
        knob.setValue (sweep.next(), true);
        g.reduceClipRegion (area);
        e.editor->paintEntireComponent (g, true);
    });
}
BENCHMARK (BM_EditorKnobDragRepaint)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv, [] { Singleton<ModelerConfig>::DeleteInstance(); });
}
