#pragma once

#include "SimScheduler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

/*  The simulated amp's tuner: while the editor has it switched on, a player plucks the six open
    strings of a guitar in standard tuning, low E first, and reports each as the device does, on
    the tuner's four controllers: signal, note, string and the deviation in cents.

    Each string rings for stringMs: a short silence (signal 0) first, then the note with a
    deviation that drifts slowly from flat through in tune to sharp and back, as a player's
    tuning peg would. Readings go out every tickMs.
*/
namespace dravon::sim
{
struct TunerReading
{
    int signal = 0; // 0 silence, 1 a note sounds
    int note = 0;   // 0 A, 1 B flat, 2 B, 3 C, ... 7 E, ... 10 G, 11 G sharp
    int string = 0; // 1 (high E) .. 6 (low E)
    int cents = 50; // controller value: 50 in tune, 0 fifty cents flat, 100 fifty sharp

    bool operator== (const TunerReading& o) const
    {
        return signal == o.signal && note == o.note && string == o.string && cents == o.cents;
    }
};

// What the tuner reports `elapsedMs` after it was switched on.
TunerReading tunerReadingAt (std::int64_t elapsedMs);

class SimTunerPlayer
{
public:
    static constexpr int tickMs = 100;
    static constexpr int stringMs = 6000;
    static constexpr int silenceMs = 500;

    // `report` sends one reading; it runs on the player's own thread.
    explicit SimTunerPlayer (std::function<void (const TunerReading&)> report);
    ~SimTunerPlayer(); // stops, waiting for a report in progress

    // Starts playing when `on` and not yet playing (from the first string); stops when off.
    void follow (bool on);
    bool isPlaying() const noexcept { return playing.load(); }

private:
    void scheduleTick (unsigned run, SimScheduler::Clock::time_point start, SimScheduler::Clock::time_point due);

    std::function<void (const TunerReading&)> report;
    std::atomic<bool> playing { false };
    std::atomic<unsigned> runNumber { 0 };
    std::unique_ptr<SimScheduler> scheduler; // last: its thread stops first
};
} // namespace dravon::sim
