#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

// A small timer thread of the simulated amp: runs jobs at their due time, jobs with the same due
// time in the order they were added. Used for delayed replies and the script.
namespace dravon::sim
{
class SimScheduler
{
public:
    using Clock = std::chrono::steady_clock;
    using Job = std::function<void()>;

    SimScheduler();
    ~SimScheduler(); // stop()

    // Drops the jobs not yet run and waits for a running one; nothing runs afterwards. A job
    // that is running may still add jobs (they never run). Does nothing a second time.
    void stop();

    void runAt (Clock::time_point due, Job job);

    // Drops every job not yet run.
    void clear();

    bool isIdle() const;

private:
    void loop();

    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<std::pair<Clock::time_point, std::uint64_t>, Job> jobs;
    std::uint64_t nextSerial = 0;
    bool running = false;
    bool quit = false;
    std::thread worker;
};
} // namespace dravon::sim
