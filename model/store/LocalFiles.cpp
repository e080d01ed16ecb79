#include "LocalFiles.h"
#include "DurableWrite.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace LocalFiles
{
void simulateInterruptedWrites (bool shouldFail)
{
    DurableWrite::setSystemCalls (shouldFail ? DurableWrite::failingFrom (DurableWrite::Step::write, 1)
                                             : DurableWrite::SystemCalls {});
}

juce::File getUserDataFolder()
{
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
    if (parent == folder)
        return juce::Result::fail ("there is no such place");
    if (const auto madeParent = makeFolder (parent); madeParent.failed())
        return madeParent;

    if (::mkdir (folder.getFullPathName().toRawUTF8(), 0777) == 0)
        return juce::Result::ok();
    const int error = errno;
    if (error == EEXIST && folder.isDirectory())
        return juce::Result::ok();
    return juce::Result::fail (std::generic_category().message (error));
}
} // namespace

juce::Result replaceFileContent (const juce::File& target, const void* data, size_t size)
{
    if (target != juce::File() && ! target.isDirectory())
        if (const auto folder = makeFolder (target.getParentDirectory()); folder.failed())
            return juce::Result::fail ("the folder could not be created: " + folder.getErrorMessage());

    return DurableWrite::replace (target, data, size);
}

bool isRegularFile (const juce::File& file)
{
    struct stat info;
    return file != juce::File() && ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

bool readExactly (const juce::File& file, void* destination, size_t size)
{
    if (! isRegularFile (file) || file.getSize() != (juce::int64) size)
        return false;

    juce::FileInputStream in (file);
    if (! in.openedOk())
        return false;

    juce::HeapBlock<char> buffer (size);
    if (in.read (buffer.get(), (int) size) != (int) size)
        return false;

    std::memcpy (destination, buffer.get(), size);
    return true;
}
} // namespace LocalFiles
