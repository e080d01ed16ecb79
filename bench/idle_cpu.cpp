// Idle cost of the whole editor with an amp connected (the simulated R9), against the smallest
// JUCE program with a window of the same kind and size (bench/tools/empty_window), measured one
// after the other in the same run: CPU time of all threads and their wake-ups, from what the
// kernel counts per thread (/proc/<pid>/task/*). Goal: the editor at most 1.1x the empty window.
// Needs DISPLAY and xdotool. The threads that woke are listed on stderr, busiest first.
//   DRAVON_BENCH_IDLE_SETTLE (seconds after the window shows, default 13: the link looks for the
//   amp's ports once a second for ten seconds after start-up, which is not idling) and
//   DRAVON_BENCH_IDLE_SECONDS (length of the measurement, default 10) change the timing.

#include "bench/ChildProgram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>

namespace
{
using namespace dravon::bench;

int secondsFromEnvironment (const char* name, int fallback)
{
    const auto value = juce::SystemStats::getEnvironmentVariable (name, {}).getIntValue();
    return value > 0 ? value : fallback;
}

struct IdleFigures
{
    double cpuPercent = -1.0, wakeUpsPerSecond = -1.0, switchesPerSecond = -1.0;
    int threads = 0;
};

void listBusiestThreads (const juce::String& who, const ProcessCounts& before, const ProcessCounts& after, double seconds)
{
    std::vector<std::pair<long long, juce::String>> lines;
    for (const auto& t : after.perThread)
    {
        auto wakeUps = t.wakeUps;
        auto cpu = t.cpuSeconds;
        for (const auto& b : before.perThread)
            if (b.name == t.name)
            {
                wakeUps -= b.wakeUps;
                cpu -= b.cpuSeconds;
            }
        if (wakeUps > 0 || cpu > 0.0)
            lines.emplace_back (wakeUps, t.name + ": " + juce::String ((double) wakeUps / seconds, 1) + " wake-ups/s, "
                                             + juce::String (100.0 * cpu / seconds, 3) + " % CPU");
    }
    std::sort (lines.begin(), lines.end(), [] (auto& a, auto& b) { return a.first > b.first; });
    std::cerr << who << " threads while idle:\n";
    for (auto& l : lines)
        std::cerr << "  " << l.second << "\n";
}

// Starts the program, lets it settle after its window shows, and measures it while it idles.
IdleFigures measureIdle (const juce::File& program, const juce::StringArray& environment, const juce::String& title,
                         benchmark::State& state)
{
    ChildProgram child (program, environment);
    if (! child.started() || ! child.waitForWindow (title))
    {
        state.SkipWithError (("no window from " + program.getFileName()).toRawUTF8());
        return {};
    }

    std::this_thread::sleep_for (std::chrono::seconds (secondsFromEnvironment ("DRAVON_BENCH_IDLE_SETTLE", 13)));
    const auto before = readProcessCounts (child.id());
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for (std::chrono::seconds (secondsFromEnvironment ("DRAVON_BENCH_IDLE_SECONDS", 10)));
    const auto after = readProcessCounts (child.id());
    const auto seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();

    listBusiestThreads (program.getFileName(), before, after, seconds);

    IdleFigures f;
    f.cpuPercent = 100.0 * (after.cpuSeconds - before.cpuSeconds) / seconds;
    f.wakeUpsPerSecond = (double) (after.wakeUps - before.wakeUps) / seconds;
    f.switchesPerSecond = (double) (after.contextSwitches - before.contextSwitches) / seconds;
    f.threads = after.threads;
    return f;
}

void BM_IdleCpuAgainstEmptyWindow (benchmark::State& state)
{
    const auto editor = programBesideBenchmarks ("DravonEditor", "DRAVON_EDITOR");
    const auto empty = programBesideBenchmarks ("bench/tools/empty_window");
    if (! canShowWindows() || ! editor.existsAsFile() || ! empty.existsAsFile())
    {
        state.SkipWithError ("needs DISPLAY, the built DravonEditor and bench/tools/empty_window");
        return;
    }

    IdleFigures ours, theirs;
    for (auto _ : state)
    {
        ours = measureIdle (editor, { "DRAVON_SIMULATE=R9" }, "DRAVONEDITOR", state);
        theirs = measureIdle (empty, {}, "EMPTYJUCEWINDOW", state);
    }

    state.counters["editor_cpu_percent"] = ours.cpuPercent;
    state.counters["empty_cpu_percent"] = theirs.cpuPercent;
    state.counters["editor_wakeups_per_s"] = ours.wakeUpsPerSecond;
    state.counters["empty_wakeups_per_s"] = theirs.wakeUpsPerSecond;
    state.counters["editor_switches_per_s"] = ours.switchesPerSecond;
    state.counters["empty_switches_per_s"] = theirs.switchesPerSecond;
    state.counters["editor_threads"] = ours.threads;
    state.counters["empty_threads"] = theirs.threads;
}
} // namespace

BENCHMARK (BM_IdleCpuAgainstEmptyWindow)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_MAIN();
