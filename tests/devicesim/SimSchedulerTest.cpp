// The simulated amp's timer thread: jobs run in due order, and dropping jobs while the thread
// waits for the first of them is safe (a sanitised build reports a read of a dropped job's time).
#include "tools/devicesim/SimScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using dravon::sim::SimScheduler;

TEST (SimScheduler, RunsJobsInDueOrderThenAddedOrder)
{
    SimScheduler scheduler;
    std::mutex lock;
    std::vector<int> order;
    const auto now = SimScheduler::Clock::now();
    auto record = [&] (int n) { return [&, n] { const std::lock_guard<std::mutex> g (lock); order.push_back (n); }; };

    scheduler.runAt (now + std::chrono::milliseconds (30), record (3));
    scheduler.runAt (now + std::chrono::milliseconds (10), record (1));
    scheduler.runAt (now + std::chrono::milliseconds (10), record (2));

    for (int i = 0; i < 500 && ! scheduler.isIdle(); ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    const std::lock_guard<std::mutex> g (lock);
    EXPECT_EQ (order, (std::vector<int> { 1, 2, 3 }));
}

TEST (SimScheduler, DroppingJobsWhileTheThreadWaitsForThemRunsNoneAndReadsNoneAfter)
{
    std::atomic<int> ran { 0 };
    for (int round = 0; round < 20; ++round)
    {
        SimScheduler scheduler;
        scheduler.runAt (SimScheduler::Clock::now() + std::chrono::seconds (60), [&] { ++ran; });
        std::this_thread::sleep_for (std::chrono::milliseconds (1)); // the thread is waiting now
        if (round % 2 == 0)
            scheduler.clear();
        scheduler.stop();
    }
    EXPECT_EQ (ran.load(), 0);
}
