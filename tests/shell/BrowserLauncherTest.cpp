// The web-page button's launcher: every helper process is reaped, also when no browser exists.
#include <gtest/gtest.h>

#include "ui/BrowserLauncher.h"
#include "tests/support/ScopedEnvironment.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace
{
// True once the process is gone altogether: a defunct child still answers kill (pid, 0).
bool reapedWithin (pid_t pid, std::chrono::milliseconds limit)
{
    // Polls every 5 ms until the limit runs out. It counts only ESRCH as gone, so any other
    // failure of kill, or a zero result, keeps it waiting.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end)
    {
        if (kill (pid, 0) != 0 && errno == ESRCH)
            return true;
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
    return false;
}
} // namespace

TEST (BrowserLauncher, HelperProcessesAreReapedWhenTheyEnd)
{
    // The shell exits at once with status 3. The pid can vanish within the 10 seconds only if the
    // launcher collects that exit status.
    const auto pid = dravon::BrowserLauncher::startAndReap ({ "/bin/sh", "-c", "exit 3" });
    ASSERT_GT (pid, 0);
    EXPECT_TRUE (reapedWithin (pid, std::chrono::seconds (10)));

    // A program that cannot be started and an empty argument list both give -1 instead of a pid.
    EXPECT_EQ (dravon::BrowserLauncher::startAndReap ({ "/no/such/program" }), -1);
    EXPECT_EQ (dravon::BrowserLauncher::startAndReap ({}), -1);
}

TEST (BrowserLauncher, NoBrowserInstalledLeavesNoDefunctChild)
{
    const auto empty = juce::File::createTempFile ("no-browsers");
    ASSERT_TRUE (empty.createDirectory());
    {
        // PATH points at an empty temporary folder, so the shell finds neither command and both
        // fail. The URL goes in as $1 and the script quotes it, so its quote marks and semicolons
        // stay data.
        dravon::test::ScopedEnvironmentVariable path ("PATH", empty.getFullPathName());
        const auto pid = dravon::BrowserLauncher::startAndReap (
            { "/bin/sh", "-c", "xdg-open \"$1\" || x-www-browser \"$1\"", "sh", "https://example.com/\";exit 0;\"" });
        ASSERT_GT (pid, 0);
        EXPECT_TRUE (reapedWithin (pid, std::chrono::seconds (10)));
        // open reports true even though no browser exists to run.
        EXPECT_TRUE (dravon::BrowserLauncher::open (juce::URL ("https://www.dravon-audio.com")));
    }
    // Deleted only after the scope above has put PATH back.
    empty.deleteRecursively();
}
