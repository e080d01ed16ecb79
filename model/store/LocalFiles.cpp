#include "LocalFiles.h"

namespace LocalFiles
{
namespace
{
std::atomic<bool> interruptWrites { false };
} // namespace

void simulateInterruptedWrites (bool shouldFail)
{
    interruptWrites = shouldFail;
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

bool replaceFileContent (const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    if (! target.getParentDirectory().createDirectory())
        return false;

    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out (temp.getFile());
        if (! out.openedOk())
            return false;

        if (interruptWrites)
        {
            out.write (data, size / 2);
            out.flush();
            return false;
        }

        if (size > 0 && ! out.write (data, size))
            return false;

        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    if (temp.getFile().getSize() != (juce::int64) size)
        return false;

    return temp.overwriteTargetFileWithTemporary();
}

bool readExactly (const juce::File& file, void* destination, size_t size)
{
    if (! file.existsAsFile() || file.getSize() != (juce::int64) size)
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
