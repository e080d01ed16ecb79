// The whole connection read of an R9 (version, settings, device state, looper, drum, 54 IR slot
// names, 7 presets, current preset: 67 requests and replies) through the real link and protocol
// object, against a simulated amp that answers at once and holds no user IRs; beside it, as many
// bare thread wake-up rounds as requests were read, the floor this machine sets under the read.

#include <benchmark/benchmark.h>
#include <zav_link/zav_link.h>

#include "app/ModelTable.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"
#include "tools/devicesim/SimulatedAmp.h"

#include "bench/BareThreadRing.h"

#include <cstdlib>
#include <thread>

namespace
{
struct ConnectedR9
{
    ConnectedR9()
    {
        configHome = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("dravon-bench", "", false);
        configHome.createDirectory();
        ::setenv ("XDG_CONFIG_HOME", configHome.getFullPathName().toRawUTF8(), 1);

        dravon::MidiPorts::setBackend (cable);
        dravon::sim::SimOptions options;
        options.withUserIRs = false;
        amp = std::make_unique<dravon::sim::SimulatedAmp> (*cable, dravon::sim::ModelCode::R9, options);

        ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (ZavMidi::defaultTimerDelays());
        auto* io = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        io->setMidiInput (amp->device()->getInputIdentifier(), nullptr);
        io->setMidiOutput (amp->device()->getOutputIdentifier());

        ModelerConfig::GetInstancePtr()->setDeviceID (DeviceIdR9);
        UserData::GetInstancePtr()->init();
    }

    ~ConnectedR9()
    {
        shutDownZavLink();
        ZavMidiTransmission::DeleteInstance();
        UserData::DeleteInstance();
        ModelerConfig::DeleteInstance();
        amp.reset();
        dravon::MidiPorts::useSystemPorts();
        configHome.deleteRecursively();
    }

    // Queues the first reads as the model switch does and waits until all are answered.
    void readEverything()
    {
        findModelRow (DeviceIdR9)->connectProtocol();
        auto* io = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        while (io->getNumQueuedMessages() > 0)
            std::this_thread::yield();
    }

    juce::File configHome;
    std::shared_ptr<dravon::VirtualCable> cable = std::make_shared<dravon::VirtualCable>();
    std::unique_ptr<dravon::sim::SimulatedAmp> amp;
};
} // namespace

static void BM_R9ConnectionRead (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ConnectedR9 connection;

    for (auto _ : state)
    {
        connection.readEverything();

        state.PauseTiming();
        // Let the deferred notifications of this round run outside the measurement.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        state.ResumeTiming();
    }

    const auto requests = connection.amp->receivedCount();
    state.counters["requests"] = (double) requests / (double) state.iterations();
    // Measured here rather than taken from the link's program: same process, same moment's load.
    state.counters["thread_ring_median_us"] = dravon::bench::bareThreadRingMedianMicros (requests);
}

BENCHMARK (BM_R9ConnectionRead)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (20)->Repetitions (5)
    ->ReportAggregatesOnly (true);

BENCHMARK_MAIN();
