/*
 * Runs timed jobs on one worker thread. runAt files each job under its due time and a rising
 * serial, so the map's order is the run order. loop() sleeps on the condition variable until the
 * earliest job is due. One mutex guards every piece of shared state.
 */
#include "SimScheduler.h"

namespace dravon::sim
{
SimScheduler::SimScheduler() : worker ([this] { loop(); })
{
}

SimScheduler::~SimScheduler()
{
    stop();
}

void SimScheduler::stop()
{
    if (! worker.joinable())
        return;
    {
        const std::lock_guard<std::mutex> guard (lock);
        quit = true;
        jobs.clear();
    }
    changed.notify_all();
    worker.join();
}

void SimScheduler::runAt (Clock::time_point due, Job job)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        jobs.emplace (std::make_pair (due, nextSerial++), std::move (job));
    }
    changed.notify_all();
}

void SimScheduler::clear()
{
    const std::lock_guard<std::mutex> guard (lock);
    jobs.clear();
}

bool SimScheduler::isIdle() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return jobs.empty() && ! running;
}

void SimScheduler::loop()
{
    std::unique_lock<std::mutex> guard (lock);
    while (! quit)
    {
        if (jobs.empty())
        {
            // A new job or stop() wakes this wait; continue then re-examines the map.
            changed.wait (guard);
            continue;
        }
        const auto first = jobs.begin();
        // A copy: clear() or stop() may drop the job, and with it its time, while we wait.
        const auto due = first->first.first;
        if (Clock::now() < due)
        {
            // A new earlier job, clear() or stop() can end the wait early; continue re-checks
            // whichever job is now first.
            changed.wait_until (guard, due);
            continue;
        }
        auto job = std::move (first->second);
        jobs.erase (first);
        running = true;
        // The lock is released while the job runs so the job can call runAt or clear; running
        // keeps isIdle false meanwhile.
        guard.unlock();
        job();
        guard.lock();
        running = false;
    }
}
} // namespace dravon::sim
