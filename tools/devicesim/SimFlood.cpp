/*
 * Floods the amp with messages from a worker thread that the constructor starts. run() calls
 * sendRound with a rising round number until `stopping` is set, and each round sends the
 * controllers and notices the FloodMix selects through the amp. stop() raises finalRound before
 * stopping, so the thread sends one more round without program changes or re-read notices. The
 * destructor raises only stopping. The atomic counters sent and rounds are read from the caller's
 * thread.
 */
#include "SimFlood.h"

#include "DeviceCommands.h"

#include <chrono>

namespace dravon::sim
{
namespace
{
using namespace device;

constexpr std::uint8_t cmdSystemNotice = cmdSystem, cmdStateNotice = cmdState;
// Program changes go out on rounds 0, 8, 16, 24 to slots 0, 1, 2, 0, since the slot is (round / 8)
// % 3.
constexpr int roundsPerProgramChange = 8;
constexpr int programSlots = 3;

// Delay and Reverb parameters (preset bytes 61..73), the drum's style, tempo and level, the
// aux EQ's six gains.
std::vector<int> untouchedControllers()
{
    // Controllers 53..64, 77..79 and 92..97: 21 in all.
    std::vector<int> ccs;
    for (int cc = 53; cc <= 64; ++cc)
        ccs.push_back (cc);
    for (int cc = 77; cc <= 79; ++cc)
        ccs.push_back (cc);
    for (int cc = 92; cc <= 97; ++cc)
        ccs.push_back (cc);
    return ccs;
}
} // namespace

FloodMix FloodMix::forModel (const ModelTraits& model)
{
    auto mix = whileEditing (model);
    mix.programChanges = true;
    mix.rereadNotices = true;
    return mix;
}

FloodMix FloodMix::whileEditing (const ModelTraits&)
{
    FloodMix mix;
    mix.controllers = untouchedControllers();
    mix.loopNotices = true;
    mix.drumNotices = true;
    mix.tunerReadings = true;
    return mix;
}

SimFlood::SimFlood (SimulatedAmp& a, FloodMix m, std::function<bool()> h)
    : amp (a), mix (std::move (m)), holdBack (std::move (h)), worker ([this] { run(); })
{
}

SimFlood::~SimFlood()
{
    // finalRound stays false, so run() leaves its loop without the last round.
    stopping = true;
    if (worker.joinable())
        worker.join();
}

void SimFlood::stop()
{
    if (! worker.joinable())
        return;
    // finalRound is set before stopping: the thread reads stopping first and finalRound
    // afterwards, so once it leaves its loop it always sees the request for the final round.
    finalRound = true;
    stopping = true;
    worker.join();
}

int SimFlood::valueFor (int controller, int round)
{
    // Steps of 5 through 0..100 (every parameter's range) from a start of the controller's own:
    // consecutive rounds differ.
    return (controller * 13 + round * 5) % 101;
}

void SimFlood::run()
{
    int round = 0;
    while (! stopping)
        sendRound (round++, false);

    if (finalRound)
        sendRound (round, true);
}

void SimFlood::waitWhileHeldBack()
{
    if (! holdBack)
        return;
    // Once stopping, the test's thread waits for this one: holding back then would never end.
    while (! stopping && holdBack())
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
}

void SimFlood::sendRound (int round, bool last)
{
    auto send = [this] (auto&& f) {
        // Each message may first wait on holdBack, and sent counts it only after the amp has sent
        // it.
        waitWhileHeldBack();
        f();
        ++sent;
    };

    if (mix.programChanges && ! last && round % roundsPerProgramChange == 0)
        send ([&] { amp.sendProgramChange ((round / roundsPerProgramChange) % programSlots); });

    for (const int cc : mix.controllers)
        send ([&] { amp.sendControlChange (cc, valueFor (cc, round)); });

    if (mix.loopNotices)
    {
        // Level, state (play / stop), auto-record off, a spare byte.
        const auto level = static_cast<std::uint8_t> (valueFor (80, round));
        const std::uint8_t state = round % 2 == 0 ? 0x02 : 0x04;
        send ([&] { amp.sendNotification (cmdLoop, dataReply, { level, state, 0, 0 }); });
    }

    if (mix.drumNotices)
    {
        Bytes drum;
        for (int i = 0; i < 5; ++i)
            drum.push_back (static_cast<std::uint8_t> (valueFor (104 + i, round)));
        send ([&] { amp.sendNotification (cmdDrum, acknowledge, drum); });
    }

    if (mix.rereadNotices && ! last)
    {
        send ([&] { amp.sendNotification (cmdSystemNotice, dataReply); });
        send ([&] { amp.sendNotification (cmdStateNotice, dataReply); });
        send ([&] { amp.sendNotification (cmdDrum, dataReply); });
        send ([&] { amp.sendNotification (cmdPreset, readRequest, { static_cast<std::uint8_t> (round % programSlots) }); });
    }

    if (mix.tunerReadings && amp.withState ([] (AmpState& s) { return s.tuner[0] != 0; }))
        send ([&] { amp.sendTunerReadings (round % 2, round % 12, 1 + round % 6, valueFor (115, round)); });

    ++rounds;
}
} // namespace dravon::sim
