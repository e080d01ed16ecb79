/*
 * Writes the bytes into a hidden temporary file next to the target and checks that the stream
 * opened, wrote and flushed without error; only then does it swap that file over the target.
 */
#include "protocol/ZavFileWriting.h"

namespace dravon::protocol
{
bool writeFileReplacing (const juce::File& target, const void* data, size_t size)
{
    // An empty path or a folder cannot be replaced by a file, so both fail before any temporary
    // file is made.
    if (target.getFullPathName().isEmpty() || target.isDirectory())
        return false;

    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream out (temp.getFile(), 16384);
        if (! out.openedOk())
            return false;
        // Zero bytes skip the write, so data may be null then and the result is an empty file.
        if (size > 0 && ! out.write (data, size))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    return temp.overwriteTargetFileWithTemporary();
}
} // namespace dravon::protocol
