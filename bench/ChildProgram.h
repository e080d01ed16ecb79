// Benchmarks that measure a whole program (the editor, the empty JUCE window) start it as a child
// with a home folder of its own, find its window on the X display and read what the kernel
// counts for it.
#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace dravon::bench
{
// A program next to the benchmark programs' folder (build/<name>), or the path in the
// environment variable `override` when that is set.
inline juce::File programBesideBenchmarks (const juce::String& relativePath, const char* override = nullptr)
{
    if (override != nullptr)
        if (const auto given = juce::SystemStats::getEnvironmentVariable (override, {}); given.isNotEmpty())
            return juce::File (given);

    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
        .getParentDirectory().getParentDirectory().getChildFile (relativePath);
}

// True when a visible window whose title contains `title` is on the display.
inline bool windowShown (const juce::String& title)
{
    const auto command = "xdotool search --onlyvisible --name " + title + " 2>/dev/null";
    auto* pipe = popen (command.toRawUTF8(), "r");
    if (pipe == nullptr)
        return false;
    char line[64] = {};
    const bool found = fgets (line, sizeof (line), pipe) != nullptr;
    pclose (pipe);
    return found;
}

inline bool canShowWindows()
{
    return juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();
}

// One run of a GUI program: started with an empty home folder and the given extra environment
// (NAME=value), ended with SIGTERM when this goes out of scope.
class ChildProgram
{
public:
    ChildProgram (const juce::File& program, const juce::StringArray& extraEnvironment)
    {
        home.createDirectory();

        // The child's settings go to its own home; the variables it is given replace ours.
        juce::StringArray replaced { "HOME=", "XDG_CONFIG_HOME=" };
        for (auto& x : extraEnvironment)
            replaced.add (x.upToFirstOccurrenceOf ("=", true, false));

        std::vector<std::string> env;
        for (auto** e = environ; *e != nullptr; ++e)
            if (! replaced.contains (juce::String (*e).upToFirstOccurrenceOf ("=", true, false)))
                env.emplace_back (*e);
        env.push_back (("HOME=" + home.getFullPathName()).toStdString());
        for (auto& x : extraEnvironment)
            env.push_back (x.toStdString());

        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back (e.data());
        envp.push_back (nullptr);

        const auto path = program.getFullPathName().toStdString();
        char* argv[] = { const_cast<char*> (path.c_str()), nullptr };
        startTime = std::chrono::steady_clock::now();
        if (posix_spawn (&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
            pid = 0;
    }

    ~ChildProgram()
    {
        if (pid > 0 && ! ended)
        {
            kill (pid, SIGTERM);
            int status = 0;
            waitpid (pid, &status, 0);
        }
        home.deleteRecursively();
    }

    bool started() const noexcept { return pid > 0; }
    pid_t id() const noexcept { return pid; }
    std::chrono::steady_clock::time_point startedAt() const noexcept { return startTime; }

    // Waits until a window with the title is shown; false after `limit` or when the child ended.
    bool waitForWindow (const juce::String& title, std::chrono::seconds limit = std::chrono::seconds (10)) const
    {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < limit)
        {
            if (windowShown (title))
                return true;
            if (waitpid (pid, nullptr, WNOHANG) != 0)
            {
                ended = true;
                return false;
            }
            // Each look starts a process: back to back, they would take the core from the
            // program being timed.
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
        return false;
    }

private:
    juce::File home { juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("dravon-bench-home", {}, false) };
    pid_t pid = 0;
    mutable bool ended = false;
    std::chrono::steady_clock::time_point startTime;

    JUCE_DECLARE_NON_COPYABLE (ChildProgram)
};

// What the kernel has counted for every thread of a process so far.
struct ProcessCounts
{
    double cpuSeconds = 0.0;        // time on a CPU, all threads
    long long contextSwitches = 0;  // voluntary (a wake-up after waiting) and involuntary
    long long wakeUps = 0;          // voluntary switches only: each is a sleep that ended
    int threads = 0;

    struct Thread
    {
        juce::String name;
        double cpuSeconds;
        long long wakeUps;
    };
    std::vector<Thread> perThread;
};

inline ProcessCounts readProcessCounts (pid_t pid)
{
    ProcessCounts counts;
    const juce::File tasks ("/proc/" + juce::String (pid) + "/task");
    for (const auto& task : tasks.findChildFiles (juce::File::findDirectories, false))
    {
        // schedstat: nanoseconds on the CPU, nanoseconds waiting to run, time slices.
        const auto schedstat = juce::StringArray::fromTokens (task.getChildFile ("schedstat").loadFileAsString(), false);
        const double seconds = schedstat.isEmpty() ? 0.0 : (double) schedstat[0].getLargeIntValue() / 1e9;

        long long voluntary = 0, involuntary = 0;
        for (const auto& line : juce::StringArray::fromLines (task.getChildFile ("status").loadFileAsString()))
        {
            if (line.startsWith ("voluntary_ctxt_switches:"))
                voluntary = line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
            else if (line.startsWith ("nonvoluntary_ctxt_switches:"))
                involuntary = line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
        }

        counts.cpuSeconds += seconds;
        counts.contextSwitches += voluntary + involuntary;
        counts.wakeUps += voluntary;
        ++counts.threads;
        counts.perThread.push_back ({ task.getChildFile ("comm").loadFileAsString().trim() + " (" + task.getFileName() + ")",
                                      seconds, voluntary });
    }
    return counts;
}

// Peak resident set size of a process in MB (VmHWM), or -1.
inline double peakMegabytes (pid_t pid)
{
    const auto status = juce::File ("/proc/" + juce::String (pid) + "/status").loadFileAsString();
    for (const auto& line : juce::StringArray::fromLines (status))
        if (line.startsWith ("VmHWM:"))
            return line.fromFirstOccurrenceOf (":", false, false).trim().getDoubleValue() / 1024.0;
    return -1.0;
}
} // namespace dravon::bench
