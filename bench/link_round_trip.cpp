// The link's speed: one request's round trip through the queue, a virtual device that answers at
// once and the reply matcher, beside the bare thread wake-ups it is made of; and the CPU an idle,
// connected link costs.

#include <zav_link/zav_link.h>

#include "bench/BareThreadRing.h"
#include "bench/BenchSupport.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
const juce::uint8 request[] = { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x00, 0xF7 };
const juce::uint8 reply[]   = { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x02, 0xF7 };

/** A link connected through a fresh virtual cable to a device that answers every request. */
struct ConnectedLink
{
    ConnectedLink()
    {
        dravon::MidiPorts::setBackend (cable);
        device = cable->plug ("ZAV QTA-J7", "ZAV QTA-J7");
        device->setReceiver ([this] (const juce::MidiMessage& m)
        {
            if (m.isSysEx())
                device->sendToEditor (juce::MidiMessage (reply, (int) sizeof reply, 0.0));
        });

        link = std::make_unique<juce::ZAV_MIDI_IO> (ZavMidi::defaultTimerDelays());
        link->setMidiInput (device->getInputIdentifier(), nullptr);
        link->setMidiOutput (device->getOutputIdentifier());
    }

    ~ConnectedLink()
    {
        link.reset();
        device.reset();
        dravon::MidiPorts::useSystemPorts();
    }

    std::shared_ptr<dravon::VirtualCable> cable = std::make_shared<dravon::VirtualCable>();
    std::shared_ptr<dravon::VirtualDevice> device;
    std::unique_ptr<juce::ZAV_MIDI_IO> link;
};

double processCpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_utime.tv_usec / 1e6
         + (double) usage.ru_stime.tv_sec + (double) usage.ru_stime.tv_usec / 1e6;
}
} // namespace

static void BM_RequestRoundTrip (benchmark::State& state)
{
    ConnectedLink c;
    std::mutex lock;
    std::condition_variable answered;
    bool done = false;

    auto matcher = [&] (const juce::MidiMessage& m, juce::ZAV_MIDI_IO::SendData*)
    {
        if (m.getRawDataSize() != (int) sizeof reply || memcmp (m.getRawData(), reply, sizeof reply) != 0)
            return -1;
        {
            const std::lock_guard<std::mutex> sl (lock);
            done = true;
        }
        answered.notify_one();
        return 0;
    };

    // Google Benchmark reports means per repetition; the median of single round trips is kept
    // as a counter too, since a loaded machine adds rare long stalls that move the mean.
    std::vector<double> roundTrips;

    for (auto _ : state)
    {
        {
            const std::lock_guard<std::mutex> sl (lock);
            done = false;
        }
        const auto start = std::chrono::steady_clock::now();
        c.link->addOutputMessageFromData (request, (int) sizeof request, matcher, {}, false, 1000);
        std::unique_lock<std::mutex> sl (lock);
        answered.wait (sl, [&] { return done; });
        roundTrips.push_back (std::chrono::duration<double, std::micro> (std::chrono::steady_clock::now() - start).count());
    }

    if (! roundTrips.empty())
    {
        std::nth_element (roundTrips.begin(), roundTrips.begin() + (long) roundTrips.size() / 2, roundTrips.end());
        state.counters["round_trip_median_us"] = roundTrips[roundTrips.size() / 2];   // goal: <= 1.1x the ring
        state.counters["thread_ring_median_us"] =
            dravon::bench::bareThreadRingMedianMicros ((int) juce::jmin<size_t> (roundTrips.size(), 20000));
    }
}
BENCHMARK (BM_RequestRoundTrip)->UseRealTime()->Unit (benchmark::kMicrosecond)
    ->Repetitions (5)->ReportAggregatesOnly (true);

static void BM_IdleLinkCpu (benchmark::State& state)
{
    ConnectedLink c;
    double percent = 0;

    for (auto _ : state)
    {
        const auto cpuBefore = processCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for (std::chrono::seconds (3));
        const auto wall = std::chrono::duration<double> (std::chrono::steady_clock::now() - wallBefore).count();
        percent = 100.0 * (processCpuSeconds() - cpuBefore) / wall;
    }

    state.counters["cpu_percent_of_one_core"] = percent;
    std::printf ("idle link CPU: %.3f %% of one core (goal <= 1 %%)\n", percent);
}
BENCHMARK (BM_IdleLinkCpu)->Iterations (1)->UseRealTime()->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    return dravon::bench::runWithJuceGui (argc, argv);
}
