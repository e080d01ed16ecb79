#include "protocol/DeferredStepQueue.h"
#include "protocol/ZavProtocolSupport.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Installs a queue of its own for the test's scope and restores the timers afterwards.
struct CollectedSteps
{
    CollectedSteps()
    {
        dravon::protocol::setDeferredStepQueue ([this] (std::function<void()> step, int delayMs)
        {
            steps.push_back (std::move (step));
            delays.push_back (delayMs);
        });
    }

    ~CollectedSteps()
    {
        dravon::protocol::setDeferredStepQueue ({});
        for (auto& step : steps)
            if (step != nullptr)
                step(); // keep the pending count balanced for the next test
    }

    std::vector<std::function<void()>> steps;
    std::vector<int> delays;
};
} // namespace

TEST (DeferredStepQueue, StepsGoToTheInstalledQueueAndRunOnlyWhenItRunsThem)
{
    const int pendingBefore = dravon::protocol::pendingDeferredSteps();
    auto alive = std::make_shared<std::atomic<bool>> (true);
    int runs = 0;
    {
        CollectedSteps collected;
        dravon::protocol::deferToMessageThread (alive, [&runs] { ++runs; }, 10);

        // No timer: the step waits in the queue however long the message loop runs.
        dravon::test::pumpMessages (20);
        ASSERT_EQ (collected.steps.size(), 1u);
        EXPECT_EQ (collected.delays.front(), 10);
        EXPECT_EQ (runs, 0);
        EXPECT_EQ (dravon::protocol::pendingDeferredSteps(), pendingBefore + 1);

        collected.steps.front()();
        collected.steps.front() = nullptr;
        EXPECT_EQ (runs, 1);
        EXPECT_EQ (dravon::protocol::pendingDeferredSteps(), pendingBefore);

        // A step whose owner has gone is skipped but still counted as done.
        alive->store (false);
        dravon::protocol::deferToMessageThread (alive, [&runs] { ++runs; });
        collected.steps.back()();
        collected.steps.back() = nullptr;
        EXPECT_EQ (runs, 1);
        EXPECT_EQ (dravon::protocol::pendingDeferredSteps(), pendingBefore);
    }

    // Without a queue the one-shot timer runs the step again.
    alive->store (true);
    dravon::protocol::deferToMessageThread (alive, [&runs] { ++runs; });
    EXPECT_TRUE (dravon::test::pumpUntil ([&runs] { return runs == 2; }, 2000));
}
