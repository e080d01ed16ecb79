#include "FileFuzzSupport.h"

#include "protocol/DeferredStepQueue.h"
#include "protocol/ZavProtocolSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

// AddressSanitizer keeps 256 MB of freed memory in quarantine by default, so nearly every
// allocation of a file reader lands on fresh pages, and a page fault costs more than reading a
// small file. A smaller quarantine still catches a use right after a free.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace juce
{
// JUCE's Linux message loop: dispatches what is pending and returns false when nothing was.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace dravon::fuzz
{
namespace
{
std::atomic<int> refusals { 0 };

// The deferred steps, by the time they are due (in steps' own milliseconds) and then in order.
struct DeferredSteps
{
    std::mutex lock;
    std::multimap<std::pair<uint64_t, uint64_t>, std::function<void()>> pending;
    uint64_t now = 0, serial = 0;
    bool installed = false;

    bool takeNext (std::function<void()>& step)
    {
        const std::lock_guard<std::mutex> hold (lock);
        if (pending.empty())
            return false;
        auto first = pending.begin();
        now = std::max (now, first->first.first);
        step = std::move (first->second);
        pending.erase (first);
        return true;
    }
};

DeferredSteps& deferredSteps()
{
    static DeferredSteps steps;
    return steps;
}
} // namespace

juce::File processFolder()
{
    static const juce::File folder = []
    {
        // One folder per process (libFuzzer's workers run side by side), in memory where the
        // system offers it: every file written here is flushed to its medium, and a disk would
        // make that the cost of each input. Temporary files of the program go there too.
        const juce::File shared ("/dev/shm");
        const auto base = shared.isDirectory() && shared.hasWriteAccess()
                              ? shared : juce::File::getSpecialLocation (juce::File::tempDirectory);
        const auto f = base.getChildFile ("dravon-filefuzz-" + juce::String ((int) ::getpid()));
        f.createDirectory();
        ::setenv ("TMPDIR", f.getFullPathName().toRawUTF8(), 1);
        static const std::string path = f.getFullPathName().toStdString();
        std::atexit ([] { juce::File (path).deleteRecursively(); });
        const auto home = f.getChildFile ("config");
        home.createDirectory();
        ::setenv ("XDG_CONFIG_HOME", home.getFullPathName().toRawUTF8(), 1);
        return f;
    }();
    return folder;
}

juce::File writeScratchFile (const juce::String& extension, const void* data, size_t size)
{
    const auto file = processFolder().getChildFile ("input" + extension);
    juce::FileOutputStream out (file);
    require (out.openedOk() && out.setPosition (0), "the scratch file cannot be opened");
    // Written over the old contents and cut after them: a file of the same size as the last
    // input keeps its pages (a megabyte preset file would otherwise be freed and faulted in anew).
    require (size == 0 || out.write (data, size), "the scratch file cannot be written");
    require (out.truncate().wasOk(), "the scratch file cannot be cut to size");
    out.flush();
    require (out.getStatus().wasOk(), "the scratch file cannot be flushed");
    return file;
}

void catchRefusals()
{
    protocol::setRefusalHandler ([] (const juce::String& title, const juce::String& message)
    {
        require (title.trim().isNotEmpty() && message.trim().isNotEmpty(), "a file was refused without a message");
        ++refusals;
    });
}

int refusalCount() noexcept
{
    return refusals.load();
}

void runDeferredStepsByHand()
{
    auto& steps = deferredSteps();
    if (steps.installed)
        return;
    steps.installed = true;
    protocol::setDeferredStepQueue ([&steps] (std::function<void()> step, int delayMs)
    {
        const std::lock_guard<std::mutex> hold (steps.lock);
        steps.pending.emplace (std::make_pair (steps.now + (uint64_t) std::max (1, delayMs), steps.serial++), std::move (step));
    });
}

void settleDeferredSteps (int pileUp)
{
    if (protocol::pendingDeferredSteps() < pileUp)
        return;

    if (deferredSteps().installed)
    {
        std::function<void()> step;
        for (int ran = 0; ran < 100000 && deferredSteps().takeNext (step); ++ran)
            step();
        // What the steps posted to the message loop runs too, without waiting.
        for (int ran = 0; ran < 100000 && juce::dispatchNextMessageOnSystemQueue (true); ++ran) {}
        require (protocol::pendingDeferredSteps() == 0, "deferred steps do not end");
        return;
    }

    auto* messages = juce::MessageManager::getInstance();
    const auto giveUp = juce::Time::getMillisecondCounter() + 10000;
    while (protocol::pendingDeferredSteps() > 0 && juce::Time::getMillisecondCounter() < giveUp)
        messages->runDispatchLoopUntil (1);
    require (protocol::pendingDeferredSteps() == 0, "deferred steps do not run");
}

juce::File seedFolderAsked()
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("DRAVON_FUZZ_MAKE_SEEDS", {});
    return folder.isNotEmpty() && juce::File::isAbsolutePath (folder) ? juce::File (folder) : juce::File();
}

void writeSeed (const juce::File& folder, const juce::String& name, std::initializer_list<uint8_t> choice,
                const void* file, size_t size)
{
    juce::MemoryBlock seed;
    for (const auto b : choice)
        seed.append (&b, 1);
    seed.append (file, size);

    require (folder.createDirectory().wasOk() && folder.getChildFile (name).replaceWithData (seed.getData(), seed.getSize()),
             "a seed cannot be written");
}

void finishSeeds()
{
    processFolder().deleteRecursively();
    std::fflush (stdout);
    std::_Exit (0);
}

void require (bool condition, const char* what)
{
    if (condition)
        return;

    std::fprintf (stderr, "Broken promise: %s\n", what);
    std::abort();
}
} // namespace dravon::fuzz
