/*
 * Checks the simulated tuner: tunerReadingAt gives the reading for a time in milliseconds, cycling
 * through six strings, each stringMs long and silent for its first silenceMs, and SimTunerPlayer
 * calls back with a reading every tickMs while it follows the tuner being on.
 */
#include "SimTestHelpers.h"

#include "tools/devicesim/SimTuner.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace dravon::sim;

// The simulated amp's tuner: a guitar's open strings, low E first, with a drifting deviation.
TEST (SimTuner, PlaysTheOpenStringsWithASilenceBetweenThem)
{
    // Each case samples 1000 ms into a string, except the first two, which check the first
    // string's silence and its end; after six strings the cycle starts again at string 6.
    const struct { std::int64_t at; int signal, note, string; } cases[] {
        { 0, 0, 7, 6 },                               // low E, silent at first
        { SimTunerPlayer::silenceMs, 1, 7, 6 },
        { SimTunerPlayer::stringMs + 1000, 1, 0, 5 }, // A
        { 2 * SimTunerPlayer::stringMs + 1000, 1, 5, 4 },
        { 3 * SimTunerPlayer::stringMs + 1000, 1, 10, 3 },
        { 4 * SimTunerPlayer::stringMs + 1000, 1, 2, 2 },
        { 5 * SimTunerPlayer::stringMs + 1000, 1, 7, 1 },
        { 6 * SimTunerPlayer::stringMs + 1000, 1, 7, 6 }, // and round again
    };
    for (const auto& c : cases)
    {
        const auto r = tunerReadingAt (c.at);
        EXPECT_EQ (r.signal, c.signal) << c.at;
        EXPECT_EQ (r.note, c.note) << c.at;
        EXPECT_EQ (r.string, c.string) << c.at;
    }
}

TEST (SimTuner, TheDeviationDriftsFromFlatThroughInTuneToSharp)
{
    // Cents run from 0 to 100 with 50 in tune; a string starts more than 30 below and must end
    // more than 30 above.
    const auto start = tunerReadingAt (SimTunerPlayer::silenceMs).cents;
    EXPECT_LT (start, 50 - 30);
    int lowest = 100, highest = 0;
    bool passedInTune = false;
    // The loop stays within the first string, so the change to the next string does not break the
    // drift.
    for (std::int64_t t = SimTunerPlayer::silenceMs; t + SimTunerPlayer::tickMs < SimTunerPlayer::stringMs; t += SimTunerPlayer::tickMs)
    {
        const auto c = tunerReadingAt (t).cents;
        EXPECT_GE (c, 0);
        EXPECT_LE (c, 100);
        lowest = std::min (lowest, c);
        highest = std::max (highest, c);
        passedInTune |= (c >= 47 && c <= 53);
        // Slowly: never more than a few cents from one reading to the next.
        EXPECT_LE (std::abs (tunerReadingAt (t + SimTunerPlayer::tickMs).cents - c), 6) << t;
    }
    EXPECT_TRUE (passedInTune);
    EXPECT_GT (highest, 50 + 30);
}

TEST (SimTuner, ThePlayerReportsOnlyWhileTheTunerIsOn)
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<TunerReading> reports;
    SimTunerPlayer player ([&] (const TunerReading& r)
    {
        const std::lock_guard<std::mutex> g (lock);
        reports.push_back (r);
        changed.notify_all();
    });

    EXPECT_FALSE (player.isPlaying());
    player.follow (true);
    {
        std::unique_lock<std::mutex> g (lock);
        ASSERT_TRUE (changed.wait_for (g, std::chrono::seconds (2), [&] { return reports.size() >= 2; }));
        // The player's time starts at 0 when it begins following, with one reading per tick.
        EXPECT_EQ (reports[0], tunerReadingAt (0));
        EXPECT_EQ (reports[1], tunerReadingAt (SimTunerPlayer::tickMs));
    }
    player.follow (false);
    EXPECT_FALSE (player.isPlaying());
    std::size_t count;
    {
        const std::lock_guard<std::mutex> g (lock);
        count = reports.size();
    }
    // Two ticks and 20 ms leave time for any further report to arrive.
    std::this_thread::sleep_for (std::chrono::milliseconds (2 * SimTunerPlayer::tickMs + 20));
    const std::lock_guard<std::mutex> g (lock);
    EXPECT_LE (reports.size(), count + 1); // at most a report that was already under way
}
