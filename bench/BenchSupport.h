// Pieces the paint and GUI benchmark programs share: the program's main with JUCE's GUI side
// alive, the draw-into-an-image loop and the value sweep of a slow control drag.
#pragma once

#include <benchmark/benchmark.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace dravon::bench
{
// Runs the registered benchmarks with JUCE's GUI side (fonts, images, message manager) alive;
// `beforeShutdown` frees what must go before JUCE does (singletons holding JUCE objects).
inline int runWithJuceGui (int argc, char** argv, const std::function<void()>& beforeShutdown = {})
{
    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeShutdown)
        beforeShutdown();
    return 0;
}

// Draws one frame an iteration into a software image of the given size, as a window repaint
// would; `paint` makes the change that caused the repaint, then draws.
template <typename Paint>
void paintEveryIteration (benchmark::State& state, int width, int height, Paint&& paint)
{
    juce::Image canvas (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g (canvas);
        paint (g);
    }
}

// The values of a slow drag across a 0..100 control: one step a call, then round again.
class ValueSweep
{
public:
    float next() noexcept
    {
        const auto current = value;
        value = value >= 100.0f ? 0.0f : value + 1.0f;
        return current;
    }

private:
    float value = 0.0f;
};
} // namespace dravon::bench
