#include "DurableWrite.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <system_error>
#include <unistd.h>

namespace DurableWrite
{
namespace
{
constexpr int renameAttempts = 5;
constexpr int renamePauseMs = 100;
constexpr int nameAttempts = 100;
constexpr mode_t newFileMode = 0644; // as the framework's file streams create files

std::mutex callsLock;
SystemCalls installedCalls;

SystemCalls currentCalls()
{
    SystemCalls calls;
    {
        const std::lock_guard<std::mutex> sl (callsLock);
        calls = installedCalls;
    }

    if (! calls.write)
        calls.write = [] (int fd, const void* data, size_t size) { return ::write (fd, data, size); };
    if (! calls.syncFile)
        calls.syncFile = [] (int fd) { return ::fsync (fd); };
    if (! calls.rename)
        calls.rename = [] (const char* from, const char* to) { return ::rename (from, to); };
    if (! calls.syncFolder)
        calls.syncFolder = [] (int fd) { return ::fsync (fd); };
    return calls;
}

juce::Result failure (const juce::String& what, int error)
{
    return juce::Result::fail (what + ": " + juce::String (std::generic_category().message (error)));
}

const char* pathOf (const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}

// Temporary files being written by this process now: never taken for a killed writer's.
std::mutex namesLock;
std::set<juce::String> namesInUse;

juce::String temporaryPrefix (const juce::File& target)
{
    return "." + target.getFileNameWithoutExtension() + "_temp";
}

// A file of the target's folder named as a write of `target` names its temporary file.
bool isTemporaryOf (const juce::File& file, const juce::File& target)
{
    if (file == target)
        return false;

    const auto name = file.getFileName();
    const auto prefix = temporaryPrefix (target);
    const auto extension = target.getFileExtension();
    if (name.length() <= prefix.length() + extension.length() || ! name.startsWith (prefix) || ! name.endsWith (extension))
        return false;

    return name.substring (prefix.length(), name.length() - extension.length()).containsOnly ("0123456789abcdef");
}

// The hidden temporary file of one write: chosen and created next to the target (after the
// leftovers of killed writers of the same target are gone), removed again unless it was
// renamed into place.
class PendingFile
{
public:
    explicit PendingFile (const juce::File& target)
    {
        const std::lock_guard<std::mutex> sl (namesLock);
        removeLeftovers (target);

        juce::Random random;
        for (int attempt = 0; attempt < nameAttempts && descriptor < 0; ++attempt)
        {
            const auto candidate = target.getSiblingFile (temporaryPrefix (target)
                                                          + juce::String::toHexString (random.nextInt())
                                                          + target.getFileExtension());
            descriptor = ::open (pathOf (candidate), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
            if (descriptor >= 0)
                file = candidate;
            else if (errno != EEXIST)
                break;
        }

        if (descriptor < 0)
            creation = failure ("the temporary file could not be created", errno);
        else
            namesInUse.insert (file.getFullPathName());
    }

    ~PendingFile()
    {
        if (descriptor >= 0)
            ::close (descriptor);
        if (file == juce::File())
            return;
        if (! renamed)
            ::unlink (pathOf (file));

        const std::lock_guard<std::mutex> sl (namesLock);
        namesInUse.erase (file.getFullPathName());
    }

    const juce::Result& created() const { return creation; }
    const juce::File& getFile() const { return file; }
    int fd() const { return descriptor; }

    // Lets a writer of its own open the file by name.
    void closeForWriter()
    {
        ::close (descriptor);
        descriptor = -1;
    }

    juce::Result reopen()
    {
        descriptor = ::open (pathOf (file), O_WRONLY | O_CLOEXEC);
        return descriptor >= 0 ? juce::Result::ok() : failure ("the written file could not be opened", errno);
    }

    juce::Result close()
    {
        const int result = ::close (descriptor);
        descriptor = -1; // closed even when close reports an error
        return result == 0 ? juce::Result::ok() : failure ("the file could not be closed", errno);
    }

    void markRenamed() { renamed = true; }

private:
    // Called with namesLock held.
    static void removeLeftovers (const juce::File& target)
    {
        for (const auto& entry : juce::RangedDirectoryIterator (target.getParentDirectory(), false, "*",
                                                                juce::File::findFiles))
        {
            const auto& leftover = entry.getFile();
            if (isTemporaryOf (leftover, target) && namesInUse.count (leftover.getFullPathName()) == 0)
                leftover.deleteFile();
        }
    }

    juce::File file;
    int descriptor = -1;
    bool renamed = false;
    juce::Result creation = juce::Result::ok();
};

juce::Result writeAll (const SystemCalls& calls, int fd, const void* data, size_t size)
{
    const auto* next = static_cast<const char*> (data);
    while (size > 0)
    {
        const auto written = calls.write (fd, next, std::min (size, pieceBytes));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failure ("the data could not be written", errno);
        if (written == 0)
            return failure ("the data could not be written", ENOSPC);

        next += written;
        size -= (size_t) written;
    }
    return juce::Result::ok();
}

juce::Result renameIntoPlace (const SystemCalls& calls, const juce::File& from, const juce::File& to)
{
    // A few attempts, as something may hold the target for a moment.
    for (int attempt = 1;; ++attempt)
    {
        if (calls.rename (pathOf (from), pathOf (to)) == 0)
            return juce::Result::ok();
        if (attempt == renameAttempts)
            return failure ("the file could not be put in place", errno);
        juce::Thread::sleep (renamePauseMs);
    }
}

juce::Result syncFolderOf (const SystemCalls& calls, const juce::File& target)
{
    const int folder = ::open (pathOf (target.getParentDirectory()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return failure ("the folder could not be flushed to the disk", errno);

    const int result = calls.syncFolder (folder);
    const int error = errno;
    ::close (folder);

    // EINVAL: a file system that cannot flush a folder, and keeps its renames in other ways.
    if (result != 0 && error != EINVAL)
        return failure ("the folder could not be flushed to the disk", error);
    return juce::Result::ok();
}

// The data is in the temporary file: flush it, close it, rename it over the target, flush the folder.
juce::Result commit (const SystemCalls& calls, PendingFile& temporary, const juce::File& target)
{
    if (calls.syncFile (temporary.fd()) != 0)
        return failure ("the data could not be flushed to the disk", errno);

    if (auto closed = temporary.close(); closed.failed())
        return closed;

    if (auto renamed = renameIntoPlace (calls, temporary.getFile(), target); renamed.failed())
        return renamed;
    temporary.markRenamed();

    return syncFolderOf (calls, target);
}

// Makes the target's temporary file, lets `fill` put the content in (the file is open at
// fd() when `fill` returns) and commits it.
juce::Result writeThrough (const juce::File& target,
                           const std::function<juce::Result (const SystemCalls&, PendingFile&)>& fill)
{
    if (target == juce::File())
        return juce::Result::fail ("no file was named");
    if (target.isDirectory())
        return juce::Result::fail ("a folder of that name is in the way");

    const auto calls = currentCalls();
    PendingFile temporary (target);
    if (temporary.created().failed())
        return temporary.created();

    if (auto filled = fill (calls, temporary); filled.failed())
        return filled;

    return commit (calls, temporary, target);
}
} // namespace

juce::Result replace (const juce::File& target, const void* data, size_t size)
{
    return writeThrough (target, [data, size] (const SystemCalls& calls, PendingFile& temporary)
                         { return writeAll (calls, temporary.fd(), data, size); });
}

juce::Result replaceWith (const juce::File& target, const std::function<bool (const juce::File&)>& writer)
{
    return writeThrough (target, [&writer] (const SystemCalls&, PendingFile& temporary)
    {
        temporary.closeForWriter();
        if (! writer (temporary.getFile()))
            return juce::Result::fail ("the data could not be written");
        return temporary.reopen();
    });
}

void setSystemCalls (SystemCalls calls)
{
    const std::lock_guard<std::mutex> sl (callsLock);
    installedCalls = std::move (calls);
}

SystemCalls failingFrom (Step step, int nthCall)
{
    auto calls = std::make_shared<std::atomic<int>> (0);
    auto failsNow = [calls, nthCall] { return ++*calls >= nthCall; };
    auto failWith = [] (int error) { errno = error; return -1; };

    SystemCalls failing;
    switch (step)
    {
        case Step::write:
            failing.write = [failsNow, failWith, halfStored = std::make_shared<std::atomic<bool>> (false)]
                            (int fd, const void* data, size_t size) -> ssize_t
            {
                if (! failsNow())
                    return ::write (fd, data, size);
                if (size > 1 && ! halfStored->exchange (true))
                    return ::write (fd, data, size / 2);
                return failWith (ENOSPC);
            };
            break;
        case Step::syncFile:
            failing.syncFile = [failsNow, failWith] (int fd) { return failsNow() ? failWith (EIO) : ::fsync (fd); };
            break;
        case Step::rename:
            failing.rename = [failsNow, failWith] (const char* from, const char* to)
            { return failsNow() ? failWith (EIO) : ::rename (from, to); };
            break;
        case Step::syncFolder:
            failing.syncFolder = [failsNow, failWith] (int fd) { return failsNow() ? failWith (EIO) : ::fsync (fd); };
            break;
    }
    return failing;
}
} // namespace DurableWrite
