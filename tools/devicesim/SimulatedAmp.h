#pragma once

#include "AmpCore.h"
#include "SimScheduler.h"
#include "SimScript.h"
#include "SimTuner.h"
#include "TrafficLog.h"

#include <zav_link/zav_link.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/*  The simulated amplifier on the far side of the link's virtual cable.

    A test starts one for a model like this:

        auto& cable = dravon::MidiPorts::useVirtualCable();          // before the link exists
        dravon::sim::SimulatedAmp amp (cable, dravon::sim::ModelCode::R9);
        // the link now finds two ports named "ZAV QTA-R9" and talks to the amp

    The amp answers every request of its model's protocol (R6/R9, J7/J4, K1/K3/K5) from its own
    state, in request order, applies writes and acknowledges them as the device does. ModelCode::K5
    speaks the second framing, ModelCode::K5_V1 the first (see AmpCore.h). Replies go out at once
    (they reach the editor on the cable's delivery thread) unless a reply delay is set.

    Input from the amp (the player's actions): sendProgramChange, sendControlChange,
    sendNotification and sendFromAmp apply the message to the amp's own state and send it
    (sendNotification frames its notice in the amp's framing: 15 bytes, or 16 in the second);
    injectRaw sends crafted bytes as they are, for bad-reply tests.

    Hooks: every message in both directions is recorded (traffic(), received(), sent()); a
    request can be ignored (ignoreNext) to provoke the editor's resend, or answered with crafted
    bytes (answerNextWith).

    Threads: every member may be called from any thread; the amp serialises them with its own
    lock. The function given to withState runs under that lock: it must not call into the link.
*/
namespace dravon::sim
{
struct TrafficRecord
{
    TrafficDirection direction;
    Bytes message;
};

struct SimOptions
{
    bool withUserIRs = true; // a few used user IR slots; false gives an empty IR bank
    int replyDelayMs = 0;    // 0: answer at once
    juce::File logFile;      // when set, every message is appended to it (see TrafficLog)
    bool recordTraffic = true; // keep every message for traffic(); off for long runs of the app
    std::vector<ScriptStep> script; // played after the first current-preset reply
    bool playTuner = true;     // while the editor has the tuner on, report a guitar being tuned
};

class SimulatedAmp
{
public:
    using Matcher = std::function<bool (const Bytes&)>;

    // Plugs a device whose input and output both carry the model's port name into `cable`.
    SimulatedAmp (dravon::VirtualCable& cable, ModelCode model, SimOptions options = {});
    ~SimulatedAmp(); // unplugs the device; pending delayed replies are dropped

    const ModelTraits& model() const noexcept { return core.model(); }
    std::shared_ptr<dravon::VirtualDevice> device() const { return plugged; }

    // Runs `f` on the amp's state under the amp's lock and returns its result.
    template <typename F>
    auto withState (F&& f)
    {
        const std::lock_guard<std::recursive_mutex> guard (lock);
        return f (core.state());
    }
    AmpState stateSnapshot() const;

    // Input from the amp: applied to the amp's state, then sent to the editor.
    void sendProgramChange (int program);
    void sendControlChange (int controller, int value, int channel = 1);
    void sendNotification (std::uint8_t command, std::uint8_t subCode, const Bytes& data = {});
    // The four live readings of the tuner (signal, note, string, cents) on the model's controllers.
    // While the editor has the tuner on, the amp also plays them itself (SimOptions::playTuner).
    void sendTunerReadings (int signal, int note, int string, int cents);
    void sendFromAmp (const Bytes& message);

    // Sends bytes to the editor as they are; the amp's state is not touched.
    void injectRaw (const Bytes& message);

    // The next `times` requests for which `matches` holds are dropped unanswered.
    void ignoreNext (Matcher matches, int times = 1);

    // The next request for which `matches` holds is answered with `replies` instead of the
    // device's own answer, and not applied to the amp's state.
    void answerNextWith (Matcher matches, std::vector<Bytes> replies);

    // Matches the device frames F0 43 58 70 <command> <direction> ... in either framing.
    static Matcher request (std::uint8_t command, std::uint8_t direction);
    // Matches the version inquiry F0 43 58 00 F7.
    static Matcher versionInquiry();
    // Matches the second-framing version inquiry F0 00 21 7A 00 F7.
    static Matcher secondVersionInquiry();

    // From now on, or once `afterAnswers` more requests have been answered as before, each
    // request is answered that many milliseconds after it came.
    void setReplyDelay (int milliseconds, int afterAnswers = 0);

    // An armed looper (auto-record on, main button pressed: waiting to record) starts recording
    // this long afterwards, as the player's first notes would start it, and reports it.
    static constexpr int autoRecordStartMs = 1200;

    // Starts playing `steps` now (times counted from this call); the script given in the options
    // is started by the first current-preset reply instead.
    void playScript (const std::vector<ScriptStep>& steps);
    bool hasScriptStarted() const;

    // Recorded traffic, in the order it crossed the cable.
    std::vector<TrafficRecord> traffic() const;
    std::vector<Bytes> received() const; // editor -> amp
    std::vector<Bytes> sent() const;     // amp -> editor
    int receivedCount() const;
    int countReceived (const Matcher& matches) const;
    void clearTraffic();

    // True when no delayed reply or script step is still waiting.
    bool isIdle() const;

private:
    struct Hook
    {
        Matcher matches;
        int remaining;
        std::vector<Bytes> replies;
        bool ignore;
    };

    void receiveFromEditor (const Bytes& message);
    void answer (std::vector<Bytes> replies);
    void dispatch (const Bytes& message);
    void dispatchOwn (const Bytes& message);
    void startRecordingWhenArmed (const std::vector<Bytes>& replies);
    void startScript (const std::vector<ScriptStep>& steps);
    void record (TrafficDirection direction, const Bytes& message);
    void reportTuner (const TunerReading& reading);

    mutable std::recursive_mutex lock;
    AmpCore core;
    std::unique_ptr<TrafficLog> log;
    std::vector<TrafficRecord> records;
    std::vector<Hook> hooks;
    std::vector<ScriptStep> pendingScript;
    bool scriptStarted = false;
    int replyDelayMs = 0;
    int answersBeforeNextDelay = 0; // while above 0, nextReplyDelayMs waits for these answers
    int nextReplyDelayMs = 0;
    bool recording = true;
    SimScheduler::Clock::time_point lastReplyDue {};
    std::unique_ptr<SimScheduler> scheduler;
    std::unique_ptr<SimTunerPlayer> tunerPlayer; // null when the options turn it off
    std::shared_ptr<dravon::VirtualDevice> plugged;
};
} // namespace dravon::sim
