// Start-up of the real editor: time from launching the program to its first shown window, and its
// peak resident memory once idle with the simulated R9 connected. Needs an X display (DISPLAY;
// e.g. run under xvfb-run) and xdotool. Goals: start-up at most 150 ms, peak memory under 150 MB.
//   build/bench/bench_shell_startup [--benchmark_repetitions=3]
// The editor is build/DravonEditor next to build/bench/, or the path in DRAVON_EDITOR.

#include "bench/ChildProgram.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_StartupToFirstWindow (benchmark::State& state)
{
    using namespace dravon::bench;
    const auto program = programBesideBenchmarks ("DravonEditor", "DRAVON_EDITOR");
    if (! canShowWindows() || ! program.existsAsFile())
    {
        state.SkipWithError ("needs DISPLAY and the built DravonEditor");
        return;
    }

    double peak = 0.0;
    for (auto _ : state)
    {
        while (windowShown ("DRAVONEDITOR")) // another editor still on the display
            std::this_thread::sleep_for (std::chrono::milliseconds (50));

        ChildProgram editor (program, { "DRAVON_SIMULATE=R9" });
        if (! editor.started())
        {
            state.SkipWithError ("cannot start the editor");
            return;
        }
        const bool shown = editor.waitForWindow ("DRAVONEDITOR");
        const auto elapsed = std::chrono::duration<double> (std::chrono::steady_clock::now() - editor.startedAt()).count();
        state.SetIterationTime (elapsed);
        if (! shown)
        {
            state.SkipWithError ("the window did not appear within 10 s");
            return;
        }

        // Idle with the simulated amp connected (the link's first poll is 2 s after start).
        std::this_thread::sleep_for (std::chrono::seconds (6));
        peak = std::max (peak, peakMegabytes (editor.id()));
    }
    state.counters["peak_MB"] = peak;
}
} // namespace

BENCHMARK (BM_StartupToFirstWindow)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK_MAIN();
