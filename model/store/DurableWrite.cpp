#include "DurableWrite.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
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

bool sameFile (const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the path still names the file open at `fd`.
bool pathNames (const juce::File& file, int fd)
{
    struct stat atPath, open;
    return ::stat (pathOf (file), &atPath) == 0 && ::fstat (fd, &open) == 0 && sameFile (atPath, open);
}

// A write holds an exclusive advisory lock on its temporary file from making it until it is
// renamed into place or removed: another writer of the same file, in this process or another,
// then knows it for a live one. A writer that died released its lock with its descriptors.
bool lockWithoutWaiting (int fd)
{
    return ::flock (fd, LOCK_EX | LOCK_NB) == 0;
}

// The temporary files this process is writing now. Some network file systems keep such locks
// per process, so that a lock of this process never stops another of its own threads: these are
// spared by name as well. Held while a temporary file is chosen and made.
std::mutex namesLock;
std::set<juce::String> namesInUse;

// Removes the temporary files of `target` that no live writer holds. A file is removed only
// after its lock was taken here, and only while its name still leads to the locked file (a
// live writer may have renamed it into place since it was listed). Called with namesLock held.
void removeLeftovers (const juce::File& target)
{
    for (const auto& entry : juce::RangedDirectoryIterator (target.getParentDirectory(), false, "*",
                                                            juce::File::findFiles))
    {
        const auto& leftover = entry.getFile();
        if (! isTemporaryOf (leftover, target) || namesInUse.count (leftover.getFullPathName()) > 0)
            continue;

        // Never waits: not on a pipe, not on a lock. Only regular files are ours.
        const int fd = ::open (pathOf (leftover), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;

        struct stat info;
        if (::fstat (fd, &info) == 0 && S_ISREG (info.st_mode) && lockWithoutWaiting (fd) && pathNames (leftover, fd))
            ::unlink (pathOf (leftover));
        ::close (fd);
    }
}

// The hidden temporary file of one write: chosen and created next to the target (after the
// leftovers of dead writers of the same target are gone), locked while it lives, removed again
// unless it was renamed into place.
class PendingFile
{
public:
    explicit PendingFile (const juce::File& target)
    {
        const std::lock_guard<std::mutex> sl (namesLock);
        removeLeftovers (target);

        juce::Random random;
        int error = 0;
        for (int attempt = 0; attempt < nameAttempts && lockDescriptor < 0; ++attempt)
        {
            const auto candidate = target.getSiblingFile (temporaryPrefix (target)
                                                          + juce::String::toHexString (random.nextInt())
                                                          + target.getFileExtension());
            const int fd = ::open (pathOf (candidate), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
            if (fd < 0)
            {
                error = errno;
                if (error != EEXIST)
                    break;
                continue;
            }

            // Another writer's clean-up may have taken the new file for a dead writer's before it
            // was locked: then it is gone, or about to go, and another name is tried. (Where the
            // file system has no locks, nobody removes anything and the file is used as it is.)
            const bool locked = lockWithoutWaiting (fd);
            if ((locked || errno != EWOULDBLOCK) && pathNames (candidate, fd))
            {
                file = candidate;
                lockDescriptor = fd;
            }
            else
            {
                ::close (fd);
                error = EEXIST;
            }
        }

        if (lockDescriptor < 0)
        {
            creation = failure ("the temporary file could not be created", error);
            return;
        }

        namesInUse.insert (file.getFullPathName());
        descriptor = ::dup (lockDescriptor);
        if (descriptor < 0)
            creation = failure ("the temporary file could not be opened", errno);
    }

    ~PendingFile()
    {
        if (descriptor >= 0)
            ::close (descriptor);
        if (lockDescriptor < 0)
            return;
        // Removed while still locked, so that nobody can take it for a dead writer's meanwhile.
        if (! renamed)
            ::unlink (pathOf (file));
        ::close (lockDescriptor);

        const std::lock_guard<std::mutex> sl (namesLock);
        namesInUse.erase (file.getFullPathName());
    }

    const juce::Result& created() const { return creation; }
    const juce::File& getFile() const { return file; }
    int fd() const { return descriptor; }

    // Closes the descriptor written through (reporting what a file system may report only at
    // close); the lock stays until the file is in place.
    juce::Result close()
    {
        const int result = ::close (descriptor);
        descriptor = -1; // closed even when close reports an error
        return result == 0 ? juce::Result::ok() : failure ("the file could not be closed", errno);
    }

    void markRenamed() { renamed = true; }

private:
    juce::File file;
    int lockDescriptor = -1; // holds the lock from creation to the end
    int descriptor = -1;     // written through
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

// The temporary file as a stream for a writer of its own: buffered as the framework's file
// streams are, and written through `writeAll`. The first refusal is kept, and every write after it
// fails at once.
class TemporaryFileStream final : public juce::OutputStream
{
public:
    TemporaryFileStream (const SystemCalls& systemCalls, int descriptor) : calls (systemCalls), fd (descriptor) {}

    void flush() override
    {
        if (buffered > 0 && status.wasOk())
            status = writeAll (calls, fd, buffer.data(), buffered);
        buffered = 0;
    }

    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        flush();
        if (status.failed())
            return false;
        if (::lseek (fd, (off_t) newPosition, SEEK_SET) < 0)
        {
            status = failure ("the data could not be written", errno);
            return false;
        }
        position = newPosition;
        return true;
    }

    bool write (const void* data, size_t size) override
    {
        if (buffered + size > buffer.size())
            flush();
        if (status.failed())
            return false;

        if (size >= buffer.size())
            status = writeAll (calls, fd, data, size);
        else
        {
            std::memcpy (buffer.data() + buffered, data, size);
            buffered += size;
        }
        position += (juce::int64) size;
        return status.wasOk();
    }

    // Writes what is still buffered; the first refusal of the system, if any.
    juce::Result finish()
    {
        flush();
        return status;
    }

private:
    static constexpr size_t bufferBytes = 16384;

    const SystemCalls& calls;
    const int fd;
    std::array<char, bufferBytes> buffer {};
    size_t buffered = 0;
    juce::int64 position = 0;
    juce::Result status = juce::Result::ok();
};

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

juce::Result replaceThrough (const juce::File& target, const std::function<juce::Result (juce::OutputStream&)>& writer)
{
    return writeThrough (target, [&writer] (const SystemCalls& calls, PendingFile& temporary)
    {
        TemporaryFileStream stream (calls, temporary.fd());
        const auto written = writer (stream);
        // What the system refused comes first: a writer only learns that its write failed.
        if (auto stored = stream.finish(); stored.failed())
            return stored;
        if (written.failed())
            return juce::Result::fail ("the data could not be written: " + written.getErrorMessage());
        return juce::Result::ok();
    });
}

juce::Result remove (const juce::File& target)
{
    if (target == juce::File())
        return juce::Result::fail ("no file was named");

    const std::lock_guard<std::mutex> sl (namesLock);
    removeLeftovers (target);
    if (::unlink (pathOf (target)) != 0 && errno != ENOENT)
        return failure ("the file could not be removed", errno);
    return juce::Result::ok();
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
