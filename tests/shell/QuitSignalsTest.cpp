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
    if (c.ignoredAtStart)
        std::signal (c.signal, SIG_IGN);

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
// descriptor); the signals must then go back to their default action.
[[noreturn]] void signalAfterTheWatcherFailed()
{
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

bool hasDefaultAction (int signal)
{
    struct sigaction now {};
    return ::sigaction (signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL;
}
} // namespace quitsignalstest

TEST (QuitSignals, ABurstAsksOnceForTheQuitAndTheHandlersOutliveTheWatcher)
{
    using namespace quitsignalstest;
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    const Case cases[] = { { SIGTERM, "SIGTERM", false, 1 },
                           { SIGINT, "SIGINT", false, 1 },
                           { SIGHUP, "SIGHUP", true, 0 } };
    for (const auto& c : cases)
        EXPECT_EXIT (burstThenSignalAfterTheWatcher (c), ::testing::ExitedWithCode (0),
                     std::string (c.name) + ": " + std::to_string (c.quits) + " quits from 50 signals, 0 after")
            << c.name;

    for (const auto signal : { SIGTERM, SIGINT, SIGHUP })
        EXPECT_TRUE (hasDefaultAction (signal)) << "the test program keeps its own signals: " << signal;
}

TEST (QuitSignals, AWatcherThatCannotWaitGivesTheSignalsBackAndSaysSo)
{
    using namespace quitsignalstest;
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (signalAfterTheWatcherFailed(), ::testing::KilledBySignal (SIGTERM),
                 "the quit signals can no longer be watched .*; SIGTERM, SIGHUP and SIGINT end the program at once");
}
