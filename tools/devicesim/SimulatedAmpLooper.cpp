// The simulated amp's looper playing by itself: an armed looper starts recording on its own.
#include "SimulatedAmp.h"

namespace dravon::sim
{
namespace
{
constexpr std::uint8_t looperController = 81;
} // namespace

void SimulatedAmp::startRecordingWhenArmed (const std::vector<Bytes>& replies)
{
    const auto armed = static_cast<std::uint8_t> (LooperState::waitingToRecord);
    const Bytes report { 0xB0, looperController, armed };
    if (std::find (replies.begin(), replies.end(), report) == replies.end())
        return;

    scheduler->runAt (SimScheduler::Clock::now() + std::chrono::milliseconds (autoRecordStartMs), [this, armed] {
        const std::lock_guard<std::recursive_mutex> guard (lock);
        if (core.state().loop[1] == armed)
            dispatchOwn ({ 0xB0, looperController, static_cast<std::uint8_t> (LooperState::recording) });
    });
}
} // namespace dravon::sim
