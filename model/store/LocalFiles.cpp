/*
 * Places the stores' files below the user's data folder and moves their bytes in and out. A write
 * makes any missing folders, then hands the bytes to DurableWrite; removals go to DurableWrite
 * too. Reads go through RegularFileInputStream, which opens without waiting and accepts only
 * regular files, and they fill the caller's memory only on a complete read. The test switch swaps
 * DurableWrite's system calls for ones whose write step fails from its first call.
 */
#include "LocalFiles.h"
#include "DurableWrite.h"
#include "RegularFileInputStream.h"

#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <system_error>

namespace LocalFiles
{
void simulateInterruptedWrites (bool shouldFail)
{
    // The empty SystemCalls restores the system's own calls for the writes started afterwards.
    DurableWrite::setSystemCalls (shouldFail ? DurableWrite::failingFrom (DurableWrite::Step::write, 1)
                                             : DurableWrite::SystemCalls {});
}

juce::File getUserDataFolder()
{
    // An empty or relative value is ignored, so XDG_CONFIG_HOME set to "cfg" falls back to JUCE's
    // folder instead of a path that depends on the working directory.
    const auto configHome = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    if (configHome.isNotEmpty() && juce::File::isAbsolutePath (configHome))
        return juce::File (configHome);

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

juce::File getFolder (const juce::String& relativePath)
{
    return getUserDataFolder().getChildFile (relativePath);
}

namespace
{
// Makes the folder and the missing ones above it. A folder that another writer makes at the same
// moment is there all the same: only a failure that leaves no folder counts.
juce::Result makeFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return juce::Result::ok();

    const auto parent = folder.getParentDirectory();
    // A file that is its own parent is the root; reaching it with no folder there means the path
    // cannot be made.
    if (parent == folder)
        return juce::Result::fail ("there is no such place");
    if (const auto madeParent = makeFolder (parent); madeParent.failed())
        return madeParent;

    if (::mkdir (folder.getFullPathName().toRawUTF8(), 0777) == 0)
        return juce::Result::ok();
    const int error = errno;
    // EEXIST counts as success only when a folder is there; a plain file of that name still fails.
    if (error == EEXIST && folder.isDirectory())
        return juce::Result::ok();
    return juce::Result::fail (std::generic_category().message (error));
}
} // namespace

juce::Result replaceFileContent (const juce::File& target, const void* data, size_t size)
{
    // An empty File or a target that is a folder skips the folder step; DurableWrite is called
    // either way.
    if (target != juce::File() && ! target.isDirectory())
        if (const auto folder = makeFolder (target.getParentDirectory()); folder.failed())
            return juce::Result::fail ("the folder could not be created: " + folder.getErrorMessage());

    return DurableWrite::replace (target, data, size);
}

bool removeFile (const juce::File& target)
{
    // Existence is checked before removal because afterwards the file is gone; a successful remove
    // of an absent target still gives false.
    const bool there = target.existsAsFile();
    return DurableWrite::remove (target).wasOk() && there;
}

bool readExactly (const juce::File& file, void* destination, size_t size)
{
    RegularFileInputStream in (file);
    // The size comes from the open descriptor, so a 100-byte file read for 96 bytes is refused;
    // the int limit keeps the cast to read's length exact.
    if (! in.openedOk() || in.getTotalLength() != (juce::int64) size || size > (size_t) std::numeric_limits<int>::max())
        return false;

    // Reading into a buffer first leaves the destination untouched after a short read, so callers
    // keep their defaults.
    juce::HeapBlock<char> buffer (size);
    if (in.read (buffer.get(), (int) size) != (int) size)
        return false;

    std::memcpy (destination, buffer.get(), size);
    return true;
}

bool readWhole (const juce::File& file, juce::MemoryBlock& destination)
{
    RegularFileInputStream in (file);
    if (! in.openedOk())
        return false;

    const auto length = in.getTotalLength();
    // A length of -1 means fstat failed; lengths above the int limit are refused because read
    // takes an int.
    if (length < 0 || length > (juce::int64) std::numeric_limits<int>::max())
        return false;

    destination.setSize ((size_t) length);
    // A short read gives false but leaves destination resized with a partly filled tail.
    return in.read (destination.getData(), (int) length) == (int) length;
}
} // namespace LocalFiles
