// The quit signals: each asks the message thread once for the quit, whatever arrives after it,
// and the process keeps its handlers once the watcher has gone, so a signal during the teardown
// cannot end it half torn down.
#include <gtest/gtest.h>

#include "app/QuitSignals.h"
#include "support/MessagePump.h"

#include <csignal>

TEST (QuitSignals, ABurstAsksOnceForTheQuitAndTheHandlersOutliveTheWatcher)
{
    // Started as `nohup` starts a program: SIGHUP ignored.
    struct sigaction ignore {}, earlierHangUp {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ (::sigaction (SIGHUP, &ignore, &earlierHangUp), 0);

    const struct
    {
        int signal;
        const char* name;
        int quits;
    } cases[] = { { SIGTERM, "SIGTERM", 1 }, { SIGINT, "SIGINT", 1 }, { SIGHUP, "SIGHUP (ignored at start)", 0 } };

    int quits = 0;
    for (const auto& c : cases)
    {
        quits = 0;
        {
            QuitSignals signals ([&] { ++quits; });
            for (int i = 0; i < 50; ++i)
                ASSERT_EQ (std::raise (c.signal), 0) << c.name;
            if (c.quits > 0)
                EXPECT_TRUE (dravon::test::pumpUntil ([&] { return quits > 0; })) << c.name;
            dravon::test::pumpMessages (100);
            EXPECT_EQ (quits, c.quits) << c.name;
        }
        // No watcher now: the signal must neither end the process nor reach the old quit.
        ASSERT_EQ (std::raise (c.signal), 0) << c.name;
        dravon::test::pumpMessages (50);
        EXPECT_EQ (quits, c.quits) << c.name;
    }

    struct sigaction hangUp {};
    ASSERT_EQ (::sigaction (SIGHUP, nullptr, &hangUp), 0);
    EXPECT_EQ (hangUp.sa_handler, SIG_IGN) << "an ignored signal stays ignored";
    ::sigaction (SIGHUP, &earlierHangUp, nullptr);
}
