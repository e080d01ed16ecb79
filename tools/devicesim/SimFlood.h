#pragma once

#include "SimulatedAmp.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

/*  A player who never stops turning the amp's knobs: from its own thread the amp sends control
    changes, program changes and notices as fast as the cable takes them, the way a real ALSA
    input delivers a busy amp's messages on the MIDI thread while the editor is being used.

    Every message goes through the amp (sendControlChange, sendProgramChange, sendNotification),
    so the amp's own state always holds the last value it sent. stop() ends with one more round
    of every controller and notice in the mix, so the final value of each is well defined.

        dravon::sim::SimFlood flood (amp, dravon::sim::FloodMix::forModel (amp.model()));
        ... edit ...
        flood.stop();

    `holdBack` (optional) is asked before every message; while it answers true the flood waits a
    moment, so a test can keep the editor's backlog bounded on a slow (sanitised) build.
*/
namespace dravon::sim
{
struct FloodMix
{
    std::vector<int> controllers;   // controllers turned in every round, each to a new value
    bool programChanges = false;    // a program change every few rounds (stored slots 0..2)
    bool loopNotices = false;       // looper notices (loop block) every round
    bool drumNotices = false;       // drum notices (drum bytes 3..7) every round
    bool rereadNotices = false;     // notices that make the editor read a block again
    bool tunerReadings = false;     // the tuner's four readings every round while it is on

    // Controllers of the preset bytes the editor does not edit in the stress tests (Delay and
    // Reverb parameters), the drum controllers 77..79, the aux EQ gains 92..97; all notices.
    static FloodMix forModel (const ModelTraits& model);
    // The same without the messages that replace what the editor is editing (program changes,
    // re-read notices): safe to run while the editor edits the other preset bytes.
    static FloodMix whileEditing (const ModelTraits& model);
};

class SimFlood
{
public:
    SimFlood (SimulatedAmp& amp, FloodMix mix, std::function<bool()> holdBack = {});
    ~SimFlood(); // stops without the final round

    // Sends the final round and waits for the thread to end. Does nothing a second time.
    void stop();

    int messagesSent() const noexcept { return sent.load(); }
    int roundsSent() const noexcept { return rounds.load(); }

    // The value (0..100) the flood gives `controller` in round `round`: never the same twice in a row.
    static int valueFor (int controller, int round);

private:
    void run();
    // The last round leaves out what would start new reads or replace the current preset.
    void sendRound (int round, bool last);
    void waitWhileHeldBack();

    SimulatedAmp& amp;
    const FloodMix mix;
    const std::function<bool()> holdBack;
    std::atomic<bool> stopping { false };
    std::atomic<bool> finalRound { false };
    std::atomic<int> sent { 0 }, rounds { 0 };
    std::thread worker;
};
} // namespace dravon::sim
