// Cost of the tuner: one step of the Flowing animation repainted as the window would (the
// display's meter area), opening the tuner panel, and the share of one core the animation takes
// at its fastest (49-50 cents off: a frame every 40 ms, on a 10 ms timer).

#include "bench/BenchSupport.h"
#include "ui/LanguageManager.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStores.h"
#include "tuner/TunerPanel.h"

#include <chrono>

namespace
{
// A display showing a note 50 cents flat, its animation driven by a clock of our own.
struct FastestFlow
{
    FastestFlow()
    {
        display.setClock ([this] { return now; });
        const juce::uint8 signal = 1, cents = 0;
        // Past the first 50 ms gate without waiting: the readings go straight to the display.
        display.hasSignal = signal;
        display.updateCCTuner_Cent (cents);
        display.timerCallback(); // starts the animation's clock
    }

    // One 10 ms tick of the timer; true when it drew a frame.
    bool tick()
    {
        now += 10;
        const auto before = display.meterImage->getImage();
        display.timerCallback();
        return display.meterImage->getImage() != before;
    }

    // Repaints what a frame changes: the meter's area of the display.
    void repaintMeter (juce::Image& canvas)
    {
        juce::Graphics g (canvas);
        g.reduceClipRegion (display.meterImage->getBounds());
        display.paintEntireComponent (g, true);
    }

    ZavTunerComponent display;
    juce::int64 now = 1'000'000;
};

void BM_FlowingFrameRepaint (benchmark::State& state)
{
    FastestFlow flow;
    juce::Image canvas (juce::Image::ARGB, 500, 500, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        for (int i = 0; i < 4 && ! flow.tick(); ++i) {}
        flow.repaintMeter (canvas);
    }
}
BENCHMARK (BM_FlowingFrameRepaint)->Unit (benchmark::kMicrosecond);

// What the editor does: make the panel, lay it over itself, and the first paint.
std::unique_ptr<ZavTunerPanel> openPanel (juce::Image& canvas)
{
    auto panel = std::make_unique<ZavTunerPanel>();
    panel->setBounds (0, 0, 976, 794);
    juce::Graphics g (canvas);
    panel->paintEntireComponent (g, true);
    return panel;
}

// The iterations after the first open find the pictures decoded and scaled; the counter gives
// the first opening of the run, which does both.
void BM_OpenTunerPanel (benchmark::State& state)
{
    juce::Image canvas (juce::Image::ARGB, 976, 794, true, juce::SoftwareImageType());
    static double firstOpenMs = -1.0;
    if (firstOpenMs < 0.0)
    {
        const auto start = std::chrono::steady_clock::now();
        openPanel (canvas);
        firstOpenMs = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
    }
    for (auto _ : state)
    {
        auto panel = openPanel (canvas);
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = firstOpenMs;
}
BENCHMARK (BM_OpenTunerPanel)->Unit (benchmark::kMillisecond);

// One second of the fastest animation (100 ticks, 25 frames with their repaint) per iteration;
// the counter gives its share of one core in percent.
void BM_FastestAnimationCoreShare (benchmark::State& state)
{
    FastestFlow flow;
    juce::Image canvas (juce::Image::ARGB, 500, 500, true, juce::SoftwareImageType());
    double seconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int t = 0; t < 100; ++t)
            if (flow.tick())
            {
                flow.repaintMeter (canvas);
                ++frames;
            }
        seconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }
    state.counters["core_percent"] = 100.0 * seconds / (double) state.iterations();
    state.counters["frames_per_s"] = (double) frames / (double) state.iterations();
}
BENCHMARK (BM_FastestAnimationCoreShare)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    Singleton<LanguageManager>::GetInstancePtr();
    return dravon::bench::runWithJuceGui (argc, argv, []
    {
        ModelerConfig::DeleteInstance();
        UserData::DeleteInstance();
        LanguageManager::DeleteInstance();
    });
}
