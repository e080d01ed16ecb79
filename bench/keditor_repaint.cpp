// The K1, K3 and K5 editors at 976 x 440 and the scale menu's sizes with the software renderer:
// the whole screen (goal 4 ms median), a knob drag (0.5 ms), and building the editor with its
// first refresh (30 ms).

#include "bench/BenchSupport.h"
#include "editors/k/MainComponentK1.h"
#include "editors/k/MainComponentK3.h"
#include "editors/k/MainComponentK5.h"
#include "model/catalogue/ModelerConfig.h"

namespace
{
// The window scales its content with a transform, so a larger scale paints the
// 976 x 440 editor into a larger image.

template <typename Editor, int deviceId>
struct KEditor
{
    KEditor()
    {
        auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
        catalogue->setDeviceID (deviceId);
        catalogue->init();
        editor = std::make_unique<Editor>();
    }

    std::unique_ptr<Editor> editor;
};

template <typename Editor, int deviceId>
void BM_KEditorFullRepaint (benchmark::State& state)
{
    KEditor<Editor, deviceId> e;
    const float scale = (float) state.range (0) / 100.0f;
    const int w = juce::roundToInt (976 * scale), h = juce::roundToInt (440 * scale);
    dravon::bench::paintEveryIteration (state, w, h, [&] (juce::Graphics& g) {
        g.addTransform (juce::AffineTransform::scale (scale));
        e.editor->paintEntireComponent (g, true);
    });
}

template <typename Editor, int deviceId>
void BM_KEditorKnobDragRepaint (benchmark::State& state)
{
    KEditor<Editor, deviceId> e;
    auto& knob = *e.editor->knobList[0];
    knob.setVisible (true);
    knob.setComponentID ("23");
    const auto area = knob.getBounds();
    dravon::bench::ValueSweep sweep;
    dravon::bench::paintEveryIteration (state, 976, 440, [&] (juce::Graphics& g) {
        knob.setValue (sweep.next(), true);
        g.reduceClipRegion (area);
        e.editor->paintEntireComponent (g, true);
    });
}

template <typename Editor, int deviceId>
void BM_KEditorBuildAndRefresh (benchmark::State& state)
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    catalogue->setDeviceID (deviceId);
    catalogue->init();
    for (auto _ : state)
    {
        Editor editor;
        editor.updateCurrentPreset();
        benchmark::DoNotOptimize (editor.getChainIcons().size());
    }
}

// The scale menu's sizes, in percent.
#define K_SCALES ->DenseRange (80, 150, 10)
BENCHMARK_TEMPLATE (BM_KEditorFullRepaint, MainComponentK1, 5) K_SCALES->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_KEditorFullRepaint, MainComponentK3, 6) K_SCALES->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_KEditorFullRepaint, MainComponentK5, 7) K_SCALES->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_KEditorKnobDragRepaint, MainComponentK1, 5)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (BM_KEditorKnobDragRepaint, MainComponentK3, 6)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (BM_KEditorKnobDragRepaint, MainComponentK5, 7)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (BM_KEditorBuildAndRefresh, MainComponentK1, 5)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_KEditorBuildAndRefresh, MainComponentK3, 6)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_KEditorBuildAndRefresh, MainComponentK5, 7)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv, [] { Singleton<ModelerConfig>::DeleteInstance(); });
}
