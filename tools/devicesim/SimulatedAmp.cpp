/*
 * Runs a simulated amp on the virtual cable. Each editor message enters receiveFromEditor, where
 * the first matching hook may drop it or answer it with crafted bytes; otherwise the core applies
 * it and produces replies. answer sends those replies at once, or schedules them no earlier than
 * the previous scheduled reply. Every outgoing message passes through dispatch, which records it
 * and may start the pending script; the amp's own input goes through dispatchOwn, which updates
 * the core first. The recursive lock guards all state, because scheduled tasks, tuner reports and
 * public calls arrive on different threads and some nest.
 */
#include "SimulatedAmp.h"
#include "SimFraming.h"

#include <algorithm>

namespace dravon::sim
{
namespace
{
// Copies the message's raw bytes.
Bytes fromMidi (const juce::MidiMessage& m)
{
    const auto* data = m.getRawData();
    return Bytes (data, data + m.getRawDataSize());
}

juce::MidiMessage toMidi (const Bytes& bytes)
{
    return juce::MidiMessage (bytes.data(), static_cast<int> (bytes.size()));
}

// dispatch uses this to spot the reply that starts the script given in the options.
bool isCurrentPresetReply (const Bytes& m)
{
    return commandOf (m) == std::make_pair (std::uint8_t (0x0C), std::uint8_t (0x02));
}
} // namespace

// A negative reply delay from the options is clamped to 0; for example, -5 becomes 0.
SimulatedAmp::SimulatedAmp (dravon::VirtualCable& cable, ModelCode model, SimOptions options)
    : core (traitsOf (model), makeFactoryState (traitsOf (model), options.withUserIRs)),
      pendingScript (std::move (options.script)),
      replyDelayMs (std::max (0, options.replyDelayMs)),
      recording (options.recordTraffic),
      scheduler (std::make_unique<SimScheduler>())
{
    // A default juce::File means no log.
    if (options.logFile != juce::File())
        log = std::make_unique<TrafficLog> (options.logFile);
    // The player calls back on its own thread, so reportTuner takes the lock itself.
    if (options.playTuner)
        tunerPlayer = std::make_unique<SimTunerPlayer> ([this] (const TunerReading& r) { reportTuner (r); });

    const juce::String name (core.model().portName);
    plugged = cable.plug (name, name);
    // The receiver is installed last, so no editor message can arrive before the core, scheduler
    // and tuner player exist.
    plugged->setReceiver ([this] (const juce::MidiMessage& m) { receiveFromEditor (fromMidi (m)); });
}

SimulatedAmp::~SimulatedAmp()
{
    // No new input first (waits for a call in progress), then no more timed sends.
    plugged->setReceiver ({});
    // Stopped while the cable is still plugged: a report in progress still dispatches through
    // plugged.
    tunerPlayer.reset();
    scheduler->stop(); // a delayed reply under way may start the script through the pointer
    scheduler.reset();
    // Unplugging is last because the scheduler tasks stopped above send through plugged.
    plugged->unplug();
}

AmpState SimulatedAmp::stateSnapshot() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    return core.state();
}

void SimulatedAmp::receiveFromEditor (const Bytes& message)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    record (TrafficDirection::toAmp, message);

    // Hooks are tried in the order they were added, and only the first match acts; a hooked
    // request never reaches the core, so the state, tuner and looper do not change.
    for (auto it = hooks.begin(); it != hooks.end(); ++it)
    {
        if (! it->matches (message))
            continue;
        // The replies and the flag are copied before erasing, because erase invalidates it; the
        // return right after keeps the loop from touching the dead iterator. For example, with
        // ignoreNext(m, 2), the first match leaves remaining at 1 and the second reaches 0 and
        // removes the hook.
        auto replies = it->replies;
        const bool ignore = it->ignore;
        if (--it->remaining <= 0)
            hooks.erase (it);
        if (! ignore)
            answer (std::move (replies));
        return;
    }

    std::vector<Bytes> replies;
    core.receive (message, replies);
    // After every request the player follows the tuner switch in the state; follow ignores a value
    // it already has.
    if (tunerPlayer != nullptr)
        tunerPlayer->follow (core.state().tuner[0] != 0);
    startRecordingWhenArmed (replies);
    answer (std::move (replies));
}

// Checked again under the lock, because a tick already running can arrive after the editor has
// switched the tuner off.
void SimulatedAmp::reportTuner (const TunerReading& reading)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    if (core.state().tuner[0] == 0)
        return;
    // Readings are not settings: they go out without touching the amp's state.
    const int values[] = { reading.signal, reading.note, reading.string, reading.cents };
    // Each value is masked to 7 bits and sent on channel 1.
    for (std::size_t i = 0; i < 4; ++i)
        dispatch ({ 0xB0, static_cast<std::uint8_t> (model().tunerControllers[i] & 0x7F),
                    static_cast<std::uint8_t> (values[i] & 0x7F) });
}

void SimulatedAmp::answer (std::vector<Bytes> replies)
{
    // An empty reply list returns here, so it does not count down answersBeforeNextDelay.
    if (replies.empty())
        return;
    // The delay is read before the countdown, so the answer that brings the count to zero still
    // uses the old delay. For example, setReplyDelay(200, 2): the first two answers keep the old
    // delay and the third waits 200 ms.
    const int delayMs = replyDelayMs;
    if (answersBeforeNextDelay > 0 && --answersBeforeNextDelay == 0)
        replyDelayMs = nextReplyDelayMs;

    // Later replies never overtake earlier ones, even when the delay is shortened meanwhile.
    const auto now = SimScheduler::Clock::now();
    // Replies go out at once only when no earlier scheduled reply is still pending; otherwise they
    // would overtake it.
    if (delayMs <= 0 && lastReplyDue <= now)
    {
        for (const auto& r : replies)
            dispatch (r);
        return;
    }
    // All replies of one request share one due time. For example, if the previous reply is due at
    // now+300 and the delay is 0, these are also due at now+300.
    const auto due = std::max (now + std::chrono::milliseconds (delayMs), lastReplyDue);
    lastReplyDue = due;
    for (auto& r : replies)
        scheduler->runAt (due, [this, r] {
            const std::lock_guard<std::recursive_mutex> guard (lock);
            dispatch (r);
        });
}

// Every caller holds the lock. The script starts at most once: startScript sets scriptStarted, so
// after playScript the options' script no longer starts.
void SimulatedAmp::dispatch (const Bytes& message)
{
    record (TrafficDirection::toEditor, message);
    plugged->sendToEditor (toMidi (message));

    if (! scriptStarted && ! pendingScript.empty() && isCurrentPresetReply (message))
        startScript (pendingScript);
}

// The state is updated before the message goes out, so a snapshot taken after the editor sees the
// message already reflects it.
void SimulatedAmp::dispatchOwn (const Bytes& message)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    core.applyOwnMessage (message);
    dispatch (message);
}

// All step times count from one start time. A step with a reply delay changes the delay when due;
// any other step is sent as the amp's own message, copied into its task.
void SimulatedAmp::startScript (const std::vector<ScriptStep>& steps)
{
    scriptStarted = true;
    const auto start = SimScheduler::Clock::now();
    for (const auto& step : steps)
    {
        const auto due = start + std::chrono::milliseconds (step.atMilliseconds);
        if (step.replyDelayMs)
            scheduler->runAt (due, [this, delay = *step.replyDelayMs, after = step.answersFirst]
                              { setReplyDelay (delay, after); });
        else
            scheduler->runAt (due, [this, m = step.message] { dispatchOwn (m); });
    }
}

// The in-memory list and the file log are independent: with recording off, the log still gets
// every line.
void SimulatedAmp::record (TrafficDirection direction, const Bytes& message)
{
    if (recording)
        records.push_back ({ direction, message });
    if (log != nullptr)
        log->append (direction, message);
}

void SimulatedAmp::sendProgramChange (int program)
{
    // The program is masked to 7 bits; for example, 130 becomes 2.
    dispatchOwn ({ 0xC0, static_cast<std::uint8_t> (program & 0x7F) });
}

void SimulatedAmp::sendControlChange (int controller, int value, int channel)
{
    // The channel is clamped to 1..16 and made 0-based: 0 gives 0xB0, and 20 gives 0xBF.
    const auto status = static_cast<std::uint8_t> (0xB0 | ((std::clamp (channel, 1, 16) - 1) & 0x0F));
    dispatchOwn ({ status, static_cast<std::uint8_t> (controller & 0x7F), static_cast<std::uint8_t> (value & 0x7F) });
}

void SimulatedAmp::sendNotification (std::uint8_t command, std::uint8_t subCode, const Bytes& data)
{
    // The data is cut or zero-padded to exactly six 7-bit bytes, so the unframed message is always
    // 15 bytes; core.framed then puts it in the model's framing.
    Bytes m { 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, static_cast<std::uint8_t> (command & 0x7F),
              static_cast<std::uint8_t> (subCode & 0x7F) };
    for (std::size_t i = 0; i < 6; ++i)
        m.push_back (i < data.size() ? static_cast<std::uint8_t> (data[i] & 0x7F) : 0);
    m.push_back (0xF7);
    dispatchOwn (core.framed (m));
}

void SimulatedAmp::sendTunerReadings (int signal, int note, int string, int cents)
{
    const int values[] = { signal, note, string, cents };
    // The lock is held across all four sends, so no other message can come between the readings.
    // Unlike reportTuner, these go through dispatchOwn and update the state.
    const std::lock_guard<std::recursive_mutex> guard (lock);
    for (std::size_t i = 0; i < 4; ++i)
        sendControlChange (model().tunerControllers[i], values[i]);
}

void SimulatedAmp::sendFromAmp (const Bytes& message)
{
    if (! message.empty())
        dispatchOwn (message);
}

void SimulatedAmp::injectRaw (const Bytes& message)
{
    // Even raw bytes are recorded, and they can start the pending script if they look like a
    // current-preset reply.
    if (message.empty())
        return;
    const std::lock_guard<std::recursive_mutex> guard (lock);
    dispatch (message);
}

void SimulatedAmp::ignoreNext (Matcher matches, int times)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    // A count of zero or less adds no hook.
    if (times > 0)
        hooks.push_back ({ std::move (matches), times, {}, true });
}

void SimulatedAmp::answerNextWith (Matcher matches, std::vector<Bytes> replies)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    hooks.push_back ({ std::move (matches), 1, std::move (replies), false });
}

SimulatedAmp::Matcher SimulatedAmp::request (std::uint8_t command, std::uint8_t direction)
{
    return [command, direction] (const Bytes& m) { return commandOf (m) == std::make_pair (command, direction); };
}

SimulatedAmp::Matcher SimulatedAmp::versionInquiry()
{
    return [] (const Bytes& m) { return m == Bytes { 0xF0, 0x43, 0x58, 0x00, 0xF7 }; };
}

SimulatedAmp::Matcher SimulatedAmp::secondVersionInquiry()
{
    return [] (const Bytes& m) { return isSecondFramingInquiry (m); };
}

void SimulatedAmp::setReplyDelay (int milliseconds, int afterAnswers)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    // Negative values become 0; with no answers to wait for, the delay takes effect at once.
    answersBeforeNextDelay = std::max (0, afterAnswers);
    nextReplyDelayMs = std::max (0, milliseconds);
    if (answersBeforeNextDelay == 0)
        replyDelayMs = nextReplyDelayMs;
}

void SimulatedAmp::playScript (const std::vector<ScriptStep>& steps)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    startScript (steps);
}

bool SimulatedAmp::hasScriptStarted() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    return scriptStarted;
}

std::vector<TrafficRecord> SimulatedAmp::traffic() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    return records;
}

std::vector<Bytes> SimulatedAmp::received() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    std::vector<Bytes> out;
    // The output keeps the order of the recorded traffic.
    for (const auto& r : records)
        if (r.direction == TrafficDirection::toAmp)
            out.push_back (r.message);
    return out;
}

std::vector<Bytes> SimulatedAmp::sent() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    std::vector<Bytes> out;
    for (const auto& r : records)
        if (r.direction == TrafficDirection::toEditor)
            out.push_back (r.message);
    return out;
}

int SimulatedAmp::receivedCount() const
{
    return countReceived ([] (const Bytes&) { return true; });
}

int SimulatedAmp::countReceived (const Matcher& matches) const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    return static_cast<int> (std::count_if (records.begin(), records.end(), [&] (const TrafficRecord& r) {
        return r.direction == TrafficDirection::toAmp && matches (r.message);
    }));
}

void SimulatedAmp::clearTraffic()
{
    // Only the in-memory list is cleared; the log file keeps its lines.
    const std::lock_guard<std::recursive_mutex> guard (lock);
    records.clear();
}

bool SimulatedAmp::isIdle() const
{
    // This checks only the amp's scheduler; ticks pending on the tuner player's own scheduler do
    // not count.
    return scheduler->isIdle();
}
} // namespace dravon::sim
