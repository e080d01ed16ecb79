#include "FileFuzzSupport.h"

#include "protocol/ZavProtocolSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// AddressSanitizer keeps 256 MB of freed memory in quarantine by default, so nearly every
// allocation of a file reader lands on fresh pages, and a page fault costs more than reading a
// small file. A smaller quarantine still catches a use right after a free.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace dravon::fuzz
{
namespace
{
std::atomic<int> refusals { 0 };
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
    require (out.openedOk() && out.setPosition (0) && out.truncate().wasOk(), "the scratch file cannot be opened");
    require (size == 0 || out.write (data, size), "the scratch file cannot be written");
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

void settleDeferredSteps (int pileUp)
{
    if (protocol::pendingDeferredSteps() < pileUp)
        return;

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
