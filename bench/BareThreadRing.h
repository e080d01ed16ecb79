// The floor under any request round trip through the link, as this machine sets it: the same
// three hand-overs between threads (the caller to the send thread, the device's reply thread,
// back to the caller), each waking the next through a condition variable, with nothing else done.
// A benchmark of round trips measures it beside them, in the same process, and reports both.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace dravon::bench
{
// Median of single rounds, in us; 0 when there is none.
inline double bareThreadRingMedianMicros (int rounds)
{
    if (rounds <= 0)
        return 0.0;

    struct Baton
    {
        std::mutex lock;
        std::condition_variable given;
        bool held = false;

        void give()
        {
            {
                const std::lock_guard<std::mutex> sl (lock);
                held = true;
            }
            given.notify_one();
        }

        void take()
        {
            std::unique_lock<std::mutex> sl (lock);
            given.wait (sl, [this] { return held; });
            held = false;
        }
    };

    Baton toSender, toReplier, toCaller;
    std::atomic<bool> stop { false };
    std::thread sender ([&] { for (;;) { toSender.take(); if (stop) return; toReplier.give(); } });
    std::thread replier ([&] { for (;;) { toReplier.take(); if (stop) return; toCaller.give(); } });

    std::vector<double> times;
    times.reserve ((size_t) rounds);
    for (int i = 0; i < rounds; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        toSender.give();
        toCaller.take();
        times.push_back (std::chrono::duration<double, std::micro> (std::chrono::steady_clock::now() - start).count());
    }

    stop = true;
    toSender.give();
    toReplier.give();
    sender.join();
    replier.join();

    std::nth_element (times.begin(), times.begin() + (long) times.size() / 2, times.end());
    return times[times.size() / 2];
}
} // namespace dravon::bench
