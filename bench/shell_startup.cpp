// Start-up of the real editor: time from launching the program to its first shown window, and its
// peak resident memory once idle with the simulated R9 connected. Needs an X display (DISPLAY;
// e.g. run under xvfb-run) and xdotool. Goals: start-up under 300 ms, peak memory under 150 MB.
//   build/bench/bench_shell_startup [--benchmark_repetitions=3]
// The editor is build/DravonEditor next to build/bench/, or the path in DRAVON_EDITOR.

#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace
{
juce::File editorProgram()
{
    const auto given = juce::SystemStats::getEnvironmentVariable ("DRAVON_EDITOR", {});
    if (given.isNotEmpty())
        return juce::File (given);
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
        .getParentDirectory().getParentDirectory().getChildFile ("DravonEditor");
}

bool windowShown()
{
    auto* pipe = popen ("xdotool search --onlyvisible --name DRAVONEDITOR 2>/dev/null", "r");
    if (pipe == nullptr)
        return false;
    char line[64] = {};
    const bool found = fgets (line, sizeof (line), pipe) != nullptr;
    pclose (pipe);
    return found;
}

// Peak resident set size of a process in MB (VmHWM), or -1.
double peakMegabytes (pid_t pid)
{
    const auto status = juce::File ("/proc/" + juce::String (pid) + "/status").loadFileAsString();
    for (const auto& line : juce::StringArray::fromLines (status))
        if (line.startsWith ("VmHWM:"))
            return line.fromFirstOccurrenceOf (":", false, false).trim().getDoubleValue() / 1024.0;
    return -1.0;
}

void BM_StartupToFirstWindow (benchmark::State& state)
{
    const auto program = editorProgram();
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty() || ! program.existsAsFile())
    {
        state.SkipWithError ("needs DISPLAY and the built DravonEditor");
        return;
    }

    double peak = 0.0;
    for (auto _ : state)
    {
        while (windowShown()) // another editor still on the display
            std::this_thread::sleep_for (std::chrono::milliseconds (50));

        const auto home = juce::File::createTempFile ("home");
        home.createDirectory();
        const auto homeVar = ("HOME=" + home.getFullPathName()).toStdString();
        std::vector<std::string> env;
        for (auto** e = environ; *e != nullptr; ++e)
            if (juce::String (*e).startsWith ("HOME=") == false && juce::String (*e).startsWith ("DRAVON_SIMULATE=") == false)
                env.emplace_back (*e);
        env.push_back (homeVar);
        env.push_back ("DRAVON_SIMULATE=R9");
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back (e.data());
        envp.push_back (nullptr);

        const auto path = program.getFullPathName().toStdString();
        char* argv[] = { const_cast<char*> (path.c_str()), nullptr };

        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn (&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        {
            state.SkipWithError ("cannot start the editor");
            return;
        }
        bool shown = false;
        while (! shown && std::chrono::steady_clock::now() - start < std::chrono::seconds (10))
            shown = windowShown();
        const auto elapsed = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime (elapsed);

        // Idle with the simulated amp connected (the link's first poll is 3 s after start).
        std::this_thread::sleep_for (std::chrono::seconds (6));
        peak = std::max (peak, peakMegabytes (pid));

        kill (pid, SIGTERM);
        int status = 0;
        waitpid (pid, &status, 0);
        home.deleteRecursively();
        if (! shown)
        {
            state.SkipWithError ("the window did not appear within 10 s");
            return;
        }
    }
    state.counters["peak_MB"] = peak;
}
} // namespace

BENCHMARK (BM_StartupToFirstWindow)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK_MAIN();
