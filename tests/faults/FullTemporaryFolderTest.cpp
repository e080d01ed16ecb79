// An IR import whose temporary folder is full, or fills up during the conversion: the user is told
// that the disk failed, with the system's reason, not that the chosen file is bad.
//
// The full folder is a real one: a 64 KB tmpfs, filled up, on which writes fail with ENOSPC as on
// any full disk. With a few KB left free, a write of a whole converted file is taken only in part
// (a short write, no error); only the write after it meets ENOSPC. It is mounted in a mount namespace of its own (root may make one; another user
// through a user namespace), so that nothing of it is seen outside and it goes with the process
// that made it. That process is this test program itself, started again with
// DRAVON_FULL_FOLDER naming the mount point and TMPDIR pointing into it.
#include "editors/IRImport.h"
#include "support/ProtocolHarness.h"
#include "tests/editors/IRImportTestSupport.h"
#include "tests/faults/RestartedProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>


using namespace dravon;
using namespace dravon::test;

namespace
{
const char* const folderVariable = "DRAVON_FULL_FOLDER";
const char* const fullFolderCase = "FullTemporaryFolder.AnIRImportSaysTheDiskIsFullNotThatTheFileIsBad";

// Sources next to the mount point, outside it: one the import resamples, one it copies.
const char* const sourceNames[] { "Resampled.wav", "Copied.wav" };

// Exit codes of the started process before it runs the case.
enum SetUpFailure
{
    noNamespace = 10,
    notPrivate = 11,
    noMount = 12,
    noStart = 13
};

const char* explain (int code)
{
    switch (code)
    {
        case noNamespace: return "no mount namespace could be made (needs root, or user namespaces)";
        case notPrivate:  return "the mounts could not be made private";
        case noMount:     return "the tmpfs could not be mounted";
        case noStart:     return "the test program could not be started again";
        default:          return "the started test program failed";
    }
}

bool writeText (const char* path, const char* text)
{
    const int fd = ::open (path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto length = (ssize_t) std::strlen (text);
    const bool written = ::write (fd, text, (size_t) length) == length;
    ::close (fd);
    return written;
}

// Starts this program in a mount namespace of its own with a small tmpfs on `mountPoint`.
pid_t startWithFullFolder (const juce::File& mountPoint)
{
    // Everything is made before the fork: after it, the child only makes system calls.
    const std::string folder = mountPoint.getFullPathName().toStdString();
    RestartedProgram program (fullFolderCase, { "TMPDIR=", folderVariable },
                              { "TMPDIR=" + folder, std::string (folderVariable) + "=" + folder });
    const std::string uidMap = "0 " + std::to_string (::getuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string (::getgid()) + " 1";

    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;

    if (::unshare (CLONE_NEWNS) != 0)
    {
        if (::unshare (CLONE_NEWUSER | CLONE_NEWNS) != 0 || ! writeText ("/proc/self/setgroups", "deny")
            || ! writeText ("/proc/self/uid_map", uidMap.c_str()) || ! writeText ("/proc/self/gid_map", gidMap.c_str()))
            ::_exit (noNamespace);
    }
    if (::mount (nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        ::_exit (notPrivate);
    if (::mount ("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        ::_exit (noMount);
    ::execve (program.path(), program.argv(), program.envp());
    ::_exit (noStart);
}

// Space left free in the folder: none, or less than a converted source needs (each is about
// 4.5 KB), so that the disk fills up during the conversion's writes.
const int bytesLeftFree[] { 0, 4096 };

// The started program's part: fill the folder up to each amount of free space, import each
// source, write down what the user would be told, one line each after a first line that says
// whether the folder was filled as asked.
void importIntoFullFolder (const juce::File& full)
{
    juce::StringArray lines;
    const auto filler = full.getChildFile ("filler").getFullPathName();
    for (const int free : bytesLeftFree)
    {
        const int fd = ::open (filler.toRawUTF8(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        char block[4096] {};
        while (fd >= 0 && ::write (fd, block, sizeof (block)) > 0)
        {
        }
        const bool filled = fd >= 0 && errno == ENOSPC && ::ftruncate (fd, ::lseek (fd, 0, SEEK_END) - free) == 0;
        lines.add (filled ? juce::String ("full") : "not full: " + juce::String (std::strerror (errno)));
        ::close (fd);

        for (auto* name : sourceNames)
            lines.add (IRImport::readFile (full.getSiblingFile (name)).error);
    }

    full.getSiblingFile ("report.txt").replaceWithText (lines.joinIntoString ("\n"));
}
} // namespace

TEST (FullTemporaryFolder, AnIRImportSaysTheDiskIsFullNotThatTheFileIsBad)
{
    const auto mounted = juce::SystemStats::getEnvironmentVariable (folderVariable, {});
    if (mounted.isNotEmpty())
        return importIntoFullFolder (juce::File (mounted));

    const auto work = makeUniqueTempFolder ("dravon-full-folder");
    const struct Removal { juce::File folder; ~Removal() { folder.deleteRecursively(); } } removal { work };
    const auto full = work.getChildFile ("tmp");
    ASSERT_TRUE (full.createDirectory().wasOk());
    ASSERT_TRUE (ir::writeWav (work.getChildFile (sourceNames[0]), ir::decayingClick (1500), 44100.0));
    ASSERT_TRUE (ir::writeWav (work.getChildFile (sourceNames[1]), ir::decayingClick (1500), 48000.0));

    const pid_t child = startWithFullFolder (full);
    ASSERT_GT (child, 0);
    int status = 0;
    ::waitpid (child, &status, 0);
    ASSERT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0)
        << explain (WIFEXITED (status) ? WEXITSTATUS (status) : -1) << " (status " << status << ")";

    juce::StringArray lines;
    lines.addLines (work.getChildFile ("report.txt").loadFileAsString());
    const int linesPerFilling = 1 + (int) std::size (sourceNames);
    ASSERT_EQ (lines.size(), linesPerFilling * (int) std::size (bytesLeftFree)) << lines.joinIntoString ("\n");

    const auto told = "The imported IR could not be saved in " + full.getFullPathName()
                      + ": the data could not be written: No space left on device.";
    for (int f = 0; f < (int) std::size (bytesLeftFree); ++f)
    {
        const int first = f * linesPerFilling;
        ASSERT_EQ (lines[first], "full") << bytesLeftFree[f] << " bytes free";
        for (int i = 0; i < (int) std::size (sourceNames); ++i)
            EXPECT_EQ (lines[first + 1 + i], told) << sourceNames[i] << ", " << bytesLeftFree[f] << " bytes free";
    }
}
