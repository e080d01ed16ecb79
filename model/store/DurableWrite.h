#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <sys/types.h>

// Replaces a file's content so that the old content stays whole until the new one is on the
// disk, through a killed process, a full disk or a power cut. The new content goes to a hidden
// temporary file next to the target ("." + name without extension + "_temp" + hexadecimal
// number + extension), is flushed to the disk, renamed over the target, and then the folder is
// flushed so that the rename is kept as well. Every step's result is checked; the first failure
// ends the write, removes the temporary file and is returned, with what the system said.
//
// A temporary file of the same target left by a writer that died is removed by the next write of
// that target, or with the target when it is removed. A writer holds an advisory lock on its
// temporary file while it lives, so the temporary files of writers still at work, in this process
// or another, are left alone, as are those of other targets.
namespace DurableWrite
{
// Writes the bytes in pieces of at most this many, one system call each.
constexpr size_t pieceBytes = 64 * 1024;

// Replaces the target's content with `size` bytes of `data`. The target's folder must exist.
juce::Result replace (const juce::File& target, const void* data, size_t size);

// The same, for content that a writer streams in: `writer` writes into the stream it is handed
// (the temporary file, buffered; it can seek) and says whether it succeeded, and if not why. The
// stream's writes go to the disk as `replace` writes, piece by piece until all is taken or the
// system refuses; a refusal fails the whole write with what the system said, whatever the
// writer then says.
juce::Result replaceThrough (const juce::File& target, const std::function<juce::Result (juce::OutputStream& temporary)>& writer);

// Removes the target and the temporary files that dead writers of it left (as the next write of
// it would); those of live writers stay. Fails, with what the system said, when the target is
// there and could not be removed; succeeds when there was none.
juce::Result remove (const juce::File& target);

// The system calls of the steps that meet the disk. Tests replace them to make a step fail part
// way; an empty member stands for the system's own call. Each returns what the system call does
// and sets errno on failure.
struct SystemCalls
{
    std::function<ssize_t (int fd, const void* data, size_t size)> write;
    std::function<int (int fd)> syncFile;
    std::function<int (const char* from, const char* to)> rename;
    std::function<int (int folderFd)> syncFolder;
};

// Tests only: the calls used by the writes that start from now on; {} restores the system's.
void setSystemCalls (SystemCalls calls);

// Calls in which one step fails from its n-th call on (counted from their making), as on a disk
// that is full or gone: a failing write first stores half of its bytes, as a disk that fills
// up does, then fails with ENOSPC; the other steps fail with EIO. The rest are the system's.
enum class Step { write, syncFile, rename, syncFolder };
SystemCalls failingFrom (Step step, int nthCall);
} // namespace DurableWrite
