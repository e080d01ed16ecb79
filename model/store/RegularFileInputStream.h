#pragma once

#include <juce_core/juce_core.h>

// Reads a file only when it is a regular file (or a link to one), and never waits to open it.
//
// The file is opened without blocking and then looked at through the open descriptor, so that
// nothing put in its place between a look at the path and the open can make the open wait: a
// pipe waits for a writer that may never come, a device may never end. Anything but a regular
// file is closed again unread. Every reader of the program's and the user's files opens them
// through this stream.
class RegularFileInputStream final : public juce::InputStream
{
public:
    explicit RegularFileInputStream (const juce::File& file);
    ~RegularFileInputStream() override;

    // True when the file is open: a regular file that could be opened for reading.
    bool openedOk() const noexcept { return fd >= 0; }

    // True when there was nothing to open: no such file, or a folder of that name.
    bool foundNothing() const noexcept { return nothingThere; }

    // True when what stands at the path is a folder.
    bool foundFolder() const noexcept { return folderThere; }

    // Another stream over the same open file, from its start: the very file this one looked at,
    // whatever the path names by now. Null when this one is not open.
    std::unique_ptr<RegularFileInputStream> sameFileAgain() const;

    juce::int64 getTotalLength() override;
    bool isExhausted() override;
    int read (void* destination, int maxBytes) override;
    juce::int64 getPosition() override { return position; }
    bool setPosition (juce::int64 newPosition) override;

private:
    RegularFileInputStream() = default;

    int fd = -1;
    bool nothingThere = false;
    bool folderThere = false;
    juce::int64 position = 0;

    JUCE_DECLARE_NON_COPYABLE (RegularFileInputStream)
};
