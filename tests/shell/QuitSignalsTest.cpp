// The quit signals: each asks the message thread once for the quit, whatever arrives after it,
// and the process keeps its handlers once the watcher has gone, so a signal during the teardown
// cannot end it half torn down. The handlers stay for the rest of a process, so each case runs in
// a child process of its own (a death test, which starts this program again for it): the test
// program itself keeps its default signals, and Ctrl+C still ends a run.
#include <gtest/gtest.h>

#include "app/QuitSignals.h"
#include "support/MessagePump.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <utility>

namespace quitsignalstest
{
struct Case
{
    int signal;
    const char* name;
    bool ignoredAtStart; // as `nohup` starts a program for SIGHUP
    int quits;
};

// In the child: the burst, then the signal once more after the watcher has gone. Ends the
// process with 0 when all went as `c` expects, 1 when not; stderr tells what happened.
[[noreturn]] void burstThenSignalAfterTheWatcher (const Case& c)
{
    // The child inherits what the test run was started with (SIGHUP ignored under `nohup`, SIGINT
    // in a background job of a script): each case sets the start it names.
    std::signal (c.signal, c.ignoredAtStart ? SIG_IGN : SIG_DFL);

    int quits = 0;
    {
        QuitSignals signals ([&] { ++quits; });
        for (int i = 0; i < 50; ++i)
            std::raise (c.signal);
        if (c.quits > 0)
            dravon::test::pumpUntil ([&] { return quits > 0; });
        dravon::test::pumpMessages (100);
    }
    const int quitsFromTheBurst = quits;
    // No watcher now: the signal must neither end the process nor reach the old quit.
    std::raise (c.signal);
    dravon::test::pumpMessages (50);

    struct sigaction now {};
    ::sigaction (c.signal, nullptr, &now);
    const bool stillIgnored = now.sa_handler == SIG_IGN;
    std::fprintf (stderr, "%s: %d quits from 50 signals, %d after the watcher had gone; ignored now: %s\n",
                  c.name, quitsFromTheBurst, quits - quitsFromTheBurst, stillIgnored ? "yes" : "no");
    std::fflush (stderr);
    std::_Exit (quitsFromTheBurst == c.quits && quits == c.quits && stillIgnored == c.ignoredAtStart ? 0 : 1);
}

// In the child: the watcher's poll fails (a limit of no open files makes it refuse one
// descriptor); the signals must then go back to their default action, but for one that was
// ignored from the start.
[[noreturn]] void signalAfterTheWatcherFailed (int ignoredAtStart)
{
    for (const auto signal : { SIGTERM, SIGHUP, SIGINT })
        std::signal (signal, signal == ignoredAtStart ? SIG_IGN : SIG_DFL);

    QuitSignals signals ([] {});
    const rlimit noFiles { 0, 0 };
    ::setrlimit (RLIMIT_NOFILE, &noFiles);
    std::raise (SIGTERM); // wakes the watcher, whose next poll fails

    struct sigaction now {};
    for (int i = 0; i < 100; ++i)
    {
        ::sigaction (SIGTERM, nullptr, &now);
        if (now.sa_handler == SIG_DFL)
            break;
        dravon::test::pumpMessages (20);
    }
    std::raise (SIGTERM); // ends the process when the default action is back
    std::fprintf (stderr, "the signal was caught and nothing came of it\n");
    std::fflush (stderr);
    std::_Exit (0);
}

using Disposition = void (*) (int);

Disposition dispositionOf (int signal)
{
    struct sigaction now {};
    ::sigaction (signal, nullptr, &now);
    return now.sa_handler;
}
} // namespace quitsignalstest

TEST (QuitSignals, ABurstAsksOnceForTheQuitAndTheHandlersOutliveTheWatcher)
{
    using namespace quitsignalstest;
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    const std::pair<int, Disposition> atStart[] = { { SIGTERM, dispositionOf (SIGTERM) },
                                                    { SIGINT, dispositionOf (SIGINT) },
                                                    { SIGHUP, dispositionOf (SIGHUP) } };
    const Case cases[] = { { SIGTERM, "SIGTERM", false, 1 },
                           { SIGINT, "SIGINT", false, 1 },
                           { SIGHUP, "SIGHUP", true, 0 } };
    for (const auto& c : cases)
        EXPECT_EXIT (burstThenSignalAfterTheWatcher (c), ::testing::ExitedWithCode (0),
                     std::string (c.name) + ": " + std::to_string (c.quits) + " quits from 50 signals, 0 after")
            << c.name;

    for (const auto& [signal, disposition] : atStart)
        EXPECT_EQ (dispositionOf (signal), disposition) << "the test program keeps its own signals: " << signal;
}

TEST (QuitSignals, AWatcherThatCannotWaitGivesTheSignalsBackAndSaysSo)
{
    using namespace quitsignalstest;
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    // The message names the signals given back, and only those.
    const struct { int ignoredAtStart; const char* says; } cases[] = {
        { 0, "can no longer be watched \\([^)]*\\); SIGTERM, SIGHUP and SIGINT end the program at once from now on\\." },
        { SIGHUP, "can no longer be watched \\([^)]*\\); SIGTERM and SIGINT end the program at once from now on\\." },
        { SIGINT, "can no longer be watched \\([^)]*\\); SIGTERM and SIGHUP end the program at once from now on\\." },
    };
    for (const auto& c : cases)
        EXPECT_EXIT (signalAfterTheWatcherFailed (c.ignoredAtStart), ::testing::KilledBySignal (SIGTERM), c.says)
            << "ignored from the start: " << c.ignoredAtStart;
}
