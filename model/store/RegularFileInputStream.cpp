#include "RegularFileInputStream.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileInputStream::RegularFileInputStream (const juce::File& file)
{
    if (file == juce::File())
    {
        nothingThere = true;
        return;
    }

    // O_NONBLOCK: opening a pipe returns at once instead of waiting for a writer.
    const int opened = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
    {
        nothingThere = errno == ENOENT || errno == ENOTDIR;
        return;
    }

    struct stat info;
    const bool looked = ::fstat (opened, &info) == 0;
    folderThere = looked && S_ISDIR (info.st_mode);
    nothingThere = folderThere;

    // Reads of a regular file never wait anyway; the flag is cleared so that they block as usual.
    const int flags = ::fcntl (opened, F_GETFL);
    if (looked && S_ISREG (info.st_mode) && flags != -1 && ::fcntl (opened, F_SETFL, flags & ~O_NONBLOCK) == 0)
        fd = opened;
    else
        ::close (opened);
}

std::unique_ptr<RegularFileInputStream> RegularFileInputStream::sameFileAgain() const
{
    if (fd < 0)
        return {};

    std::unique_ptr<RegularFileInputStream> again (new RegularFileInputStream());
    again->fd = ::fcntl (fd, F_DUPFD_CLOEXEC, 0);
    return again->fd >= 0 ? std::move (again) : nullptr;
}

RegularFileInputStream::~RegularFileInputStream()
{
    if (fd >= 0)
        ::close (fd);
}

juce::int64 RegularFileInputStream::getTotalLength()
{
    struct stat info;
    return fd >= 0 && ::fstat (fd, &info) == 0 ? (juce::int64) info.st_size : -1;
}

bool RegularFileInputStream::isExhausted()
{
    return position >= getTotalLength();
}

int RegularFileInputStream::read (void* destination, int maxBytes)
{
    if (fd < 0 || destination == nullptr || maxBytes <= 0)
        return 0;

    // At our own position: streams made by sameFileAgain share the descriptor's offset.
    auto* next = static_cast<char*> (destination);
    int done = 0;
    while (done < maxBytes)
    {
        const auto got = ::pread (fd, next + done, (size_t) (maxBytes - done), (off_t) (position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the end, or a failure: the caller sees fewer bytes than it asked for
        done += (int) got;
    }
    position += done;
    return done;
}

bool RegularFileInputStream::setPosition (juce::int64 newPosition)
{
    if (fd < 0 || newPosition < 0)
        return false;
    position = newPosition;
    return true;
}
