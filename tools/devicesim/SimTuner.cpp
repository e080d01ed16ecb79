#include "SimTuner.h"

#include <algorithm>
#include <cmath>

namespace dravon::sim
{
namespace
{
// Standard tuning from the low string up: string number and note (A = 0).
constexpr struct { int string, note; } openStrings[] = { { 6, 7 }, { 5, 0 }, { 4, 5 }, { 3, 10 }, { 2, 2 }, { 1, 7 } };

constexpr double driftPeriodMs = 5000.0; // one sweep flat -> sharp -> flat
constexpr double driftCents = 40.0;
} // namespace

TunerReading tunerReadingAt (std::int64_t elapsedMs)
{
    const auto cycle = (std::int64_t) SimTunerPlayer::stringMs * (std::int64_t) std::size (openStrings);
    const auto t = ((elapsedMs % cycle) + cycle) % cycle;
    const auto& open = openStrings[t / SimTunerPlayer::stringMs];
    const auto intoString = t % SimTunerPlayer::stringMs;

    TunerReading r;
    r.note = open.note;
    r.string = open.string;
    if (intoString < SimTunerPlayer::silenceMs)
        return r;

    // Starts flat and drifts through in tune to sharp and back.
    const double phase = (double) (intoString - SimTunerPlayer::silenceMs) / driftPeriodMs;
    const double cents = -driftCents * std::cos (2.0 * 3.14159265358979 * phase);
    r.signal = 1;
    r.cents = std::clamp (50 + (int) std::lround (cents), 0, 100);
    return r;
}

SimTunerPlayer::SimTunerPlayer (std::function<void (const TunerReading&)> r)
    : report (std::move (r)), scheduler (std::make_unique<SimScheduler>())
{
}

SimTunerPlayer::~SimTunerPlayer()
{
    playing = false;
    ++runNumber;
    // A tick under way may still schedule the next one through the pointer: the worker stops
    // before the pointer is cleared.
    scheduler->stop();
    scheduler.reset();
}

void SimTunerPlayer::follow (bool on)
{
    if (on == playing.exchange (on))
        return;

    // A new run: ticks of an earlier one that are still under way see the changed number and end.
    const auto run = ++runNumber;
    scheduler->clear();
    if (on)
    {
        const auto start = SimScheduler::Clock::now();
        scheduleTick (run, start, start);
    }
}

void SimTunerPlayer::scheduleTick (unsigned run, SimScheduler::Clock::time_point start, SimScheduler::Clock::time_point due)
{
    scheduler->runAt (due, [this, run, start, due]
    {
        if (runNumber != run)
            return;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds> (due - start).count();
        report (tunerReadingAt (elapsed));
        if (runNumber == run)
            scheduleTick (run, start, due + std::chrono::milliseconds (tickMs));
    });
}
} // namespace dravon::sim
