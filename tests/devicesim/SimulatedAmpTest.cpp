/*
 * These tests drive a simulated amp over a virtual cable and check what the editor's end receives
 * and what the amp records. The fixture builds the amp, then opens one port that delivers the
 * amp's messages to an EditorEnd and one that toAmp writes to. Tests send raw bytes, pump the
 * message loop until enough messages arrive, and compare bytes, traffic, counters and state
 * snapshots. The environment tests go through runEnvironment instead and share one global amp, so
 * each run that starts one calls stopFromEnvironment before the next.
 */
#include "SimTestHelpers.h"
#include "support/MessagePump.h"
#include "tools/devicesim/SimEnvironment.h"
#include "tools/devicesim/SimulatedAmp.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace dravon::sim;
using namespace dravon::sim::test;

namespace simulated_amp_test
{
// The editor's end of the cable, reduced to what these tests need.
class EditorEnd : public juce::MidiInputCallback
{
public:
    // Delivery happens on the cable's thread while the test thread reads, so the raw bytes are
    // copied under the lock.
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
    {
        const std::lock_guard<std::mutex> guard (lock);
        messages.emplace_back (m.getRawData(), m.getRawData() + m.getRawDataSize());
    }

    // Returns a copy taken under the lock, so a caller can index it while further messages keep
    // arriving.
    std::vector<Bytes> received() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return messages;
    }

    // Counts by copying the whole list through received, so it takes the same lock.
    std::size_t count() const { return received().size(); }

private:
    // Mutable so the const readers can still lock it.
    mutable std::mutex lock;
    std::vector<Bytes> messages;
};

class SimulatedAmpTest : public ::testing::Test
{
protected:
    // The amp is built first, because connect opens both ports by the identifiers of the amp's
    // device.
    void start (ModelCode model, SimOptions options = {})
    {
        amp = std::make_unique<SimulatedAmp> (cable, model, std::move (options));
        connect();
    }

    // The input is started only after both opens, so delivery to editor begins once both ports
    // exist.
    void connect()
    {
        input = cable.openInput (amp->device()->getInputIdentifier(), &editor);
        output = cable.openOutput (amp->device()->getOutputIdentifier());
        ASSERT_NE (input, nullptr);
        ASSERT_NE (output, nullptr);
        input->start();
    }

    // Reverses connect: the input stops before any port is reset, and the amp goes last. The input
    // is null when a test never called start, as in the port-name test.
    void TearDown() override
    {
        if (input != nullptr)
            input->stop();
        input.reset();
        output.reset();
        amp.reset();
    }

    void toAmp (const Bytes& m) { output->sendMessageNow (juce::MidiMessage (m.data(), static_cast<int> (m.size()))); }

    // A lower bound (at least count), so extra messages do not fail it; pumpUntil returns false on
    // timeout, which some tests expect to show that an answer did not come.
    bool editorGets (std::size_t count, int timeoutMs = 3000)
    {
        return dravon::test::pumpUntil ([&] { return editor.count() >= count; }, timeoutMs);
    }

    dravon::VirtualCable cable;
    EditorEnd editor;
    std::unique_ptr<SimulatedAmp> amp;
    std::unique_ptr<dravon::MidiInputPort> input;
    std::unique_ptr<dravon::MidiOutputPort> output;
};

// Each model gets a short-lived amp on the shared cable; the output must be listed by both its
// name and the identifier its device reports.
TEST_F (SimulatedAmpTest, BothPortsCarryTheModelsPortName)
{
    const std::map<ModelCode, juce::String> names = { { ModelCode::R6, "ZAV QPX-R6" }, { ModelCode::R9, "ZAV QTA-R9" },
                                                      { ModelCode::J4, "ZAV QTA-J4" }, { ModelCode::J7, "ZAV QTA-J7" } };
    for (const auto& [code, name] : names)
    {
        SimulatedAmp one (cable, code);
        EXPECT_EQ (one.device()->getInputName(), name);
        EXPECT_EQ (one.device()->getOutputName(), name);
        bool listed = false;
        for (const auto& info : cable.getOutputs())
            listed = listed || (info.name == name && info.identifier == one.device()->getOutputIdentifier());
        EXPECT_TRUE (listed) << name;
    }
}

// Six requests go out under a 15 ms delay. The last goes out after the delay drops to 0, yet its
// reply must still come sixth. Reply i+1 carries request i's command at byte 4, after the
// inquiry's 45-byte reply.
TEST_F (SimulatedAmpTest, DelayedRepliesKeepTheRequestOrder)
{
    SimOptions options;
    options.replyDelayMs = 15;
    start (ModelCode::J7, options);
    const std::vector<Bytes> requests = { hex ("F0 43 58 00 F7"), request (0x14, 0), shortRequest (0x0B, 0, { 6 }),
                                          shortRequest (0x09, 0, { 41 }), request (0x0C, 0) };
    for (const auto& r : requests)
        toAmp (r);
    amp->setReplyDelay (0); // a shorter delay must not let later replies overtake
    toAmp (request (0x19, 0));

    ASSERT_TRUE (editorGets (6));
    const auto got = editor.received();
    EXPECT_EQ (got[0].size(), 45u);
    const std::uint8_t commands[] = { 0x14, 0x0B, 0x09, 0x0C, 0x19 };
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ (got[i + 1][4], commands[i]) << i;
    // Byte 6 of the replies to the two short requests repeats their argument, 6 and 41.
    EXPECT_EQ (got[2][6], 6);
    EXPECT_EQ (got[3][6], 41);

    // The record shows each request before its reply.
    const auto traffic = amp->traffic();
    // Twelve entries are the six requests and six replies; the first is a request because each one
    // is recorded before its answer.
    ASSERT_EQ (traffic.size(), 12u);
    EXPECT_EQ (traffic.front().direction, TrafficDirection::toAmp);
    EXPECT_EQ (amp->receivedCount(), 6);
    // sent() must match exactly what reached the editor, in order.
    EXPECT_EQ (amp->sent(), got);
}

// The hook built with request (0x0B, 0x00) also matches the short request with argument 1 and
// drops just one of them. The 0x14 reply arriving first shows the ignored request produced
// nothing. countReceived counts the dropped copy as well, giving 2.
TEST_F (SimulatedAmpTest, AnIgnoredRequestIsAnsweredWhenSentAgain)
{
    start (ModelCode::R9);
    amp->ignoreNext (SimulatedAmp::request (0x0B, 0x00));
    toAmp (shortRequest (0x0B, 0x00, { 1 }));
    toAmp (request (0x14, 0x00)); // not matched by the hook: answered
    ASSERT_TRUE (editorGets (1));
    EXPECT_EQ (editor.received()[0][4], 0x14);

    toAmp (shortRequest (0x0B, 0x00, { 1 })); // the resend
    ASSERT_TRUE (editorGets (2));
    EXPECT_EQ (editor.received()[1][4], 0x0B);
    EXPECT_EQ (amp->countReceived (SimulatedAmp::request (0x0B, 0x00)), 2);
}

// Both crafted messages replace one answer, in the listed order. The second identical request gets
// the amp's normal 136-byte reply. The crafted program change leaves deviceState[0] at 0.
TEST_F (SimulatedAmpTest, CraftedRepliesReplaceTheDevicesAnswerOnce)
{
    start (ModelCode::J4);
    const auto crafted = hex ("F0 43 58 70 0B 02 09 F7"); // slot 9, far too short
    amp->answerNextWith (SimulatedAmp::request (0x0B, 0x00), { crafted, hex ("C0 02") });
    toAmp (shortRequest (0x0B, 0x00, { 0 }));
    toAmp (shortRequest (0x0B, 0x00, { 0 }));
    ASSERT_TRUE (editorGets (3));
    const auto got = editor.received();
    EXPECT_EQ (got[0], crafted);
    EXPECT_EQ (got[1], hex ("C0 02"));
    EXPECT_EQ (got[2].size(), 136u);
    EXPECT_EQ (amp->stateSnapshot().deviceState[0], 0) << "a crafted program change is not the amp's own";

    // injectRaw sends the bytes as given, with no request needed.
    amp->injectRaw (hex ("F0 43 58 70 0C 02 F7"));
    ASSERT_TRUE (editorGets (4));
    EXPECT_EQ (editor.received()[3], hex ("F0 43 58 70 0C 02 F7"));
}

// sendControlChange (82, 2, 4) becomes B3 52 02: status 0xB0 plus channel 4 minus 1, controller 82
// = 0x52, value 2. Each send also updates state, so 0x2A (42) lands in current[27].
TEST_F (SimulatedAmpTest, InputFromTheAmpIsSentAndChangesItsState)
{
    start (ModelCode::J7);
    amp->sendProgramChange (3);
    amp->sendControlChange (82, 2, 4);
    amp->sendNotification (0x19, 0x03, { 1, 2, 3, 4, 5 });
    amp->sendFromAmp (hex ("B0 17 2A"));
    ASSERT_TRUE (editorGets (4));
    const auto got = editor.received();
    EXPECT_EQ (got[0], hex ("C0 03"));
    EXPECT_EQ (got[1], hex ("B3 52 02"));
    EXPECT_EQ (got[2], hex ("F0 43 58 70 7E 02 19 03 01 02 03 04 05 00 F7"));
    EXPECT_EQ (got[3], hex ("B0 17 2A"));

    const auto s = amp->stateSnapshot();
    EXPECT_EQ (s.deviceState[0], 3);
    EXPECT_EQ (s.deviceState[1], 2);
    EXPECT_EQ (s.drum[3], 1);
    EXPECT_EQ (s.current[27], 42);
    // withState runs the lambda on the amp's state and returns its result, which must agree with
    // the snapshot taken before.
    EXPECT_EQ (amp->withState ([] (AmpState& st) { return st.stored[3][1]; }), s.stored[3][1]);
}

// The amp answers the second control change at once with B0 51 09. A second B0 51 01 follows by
// itself roughly autoRecordStartMs later and sets loop[1] to 1.
TEST_F (SimulatedAmpTest, AnArmedLooperStartsRecordingByItself)
{
    start (ModelCode::R9);
    toAmp (hex ("B0 6B 01"));
    toAmp (hex ("B0 51 01"));
    ASSERT_TRUE (editorGets (1));
    EXPECT_EQ (editor.received()[0], hex ("B0 51 09"));
    EXPECT_FALSE (amp->isIdle()) << "the start is still to come";

    const auto armedAt = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (editorGets (2, 5000));
    // The 200 ms slack covers the time already spent before armedAt was read, after the first
    // reply had been pumped.
    EXPECT_GE (juce::Time::getMillisecondCounter() - armedAt, (juce::uint32) SimulatedAmp::autoRecordStartMs - 200);
    EXPECT_EQ (editor.received()[1], hex ("B0 51 01"));
    EXPECT_EQ (amp->stateSnapshot().loop[1], 1);
}

// A clear sent before the automatic start leaves only the two immediate replies; waiting for idle
// shows nothing else was pending.
TEST_F (SimulatedAmpTest, ADisarmedLooperDoesNotStartRecording)
{
    start (ModelCode::K1);
    toAmp (hex ("B0 6B 01"));
    toAmp (hex ("B0 51 01"));
    toAmp (hex ("B0 51 04")); // clear
    ASSERT_TRUE (editorGets (2));
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return amp->isIdle(); }, 5000));
    EXPECT_EQ (editor.count(), 2u);
    EXPECT_EQ (amp->stateSnapshot().loop[1], 0);
}

// The reading 50 goes out as 0x32. All four readings are control changes, and current still equals
// stored[0].
TEST_F (SimulatedAmpTest, TunerReadingsUseTheModelsControllers)
{
    start (ModelCode::R9);
    amp->sendTunerReadings (1, 7, 2, 50);
    ASSERT_TRUE (editorGets (4));
    EXPECT_EQ (editor.received(), (std::vector<Bytes> { hex ("B0 0B 01"), hex ("B0 0C 07"), hex ("B0 47 02"), hex ("B0 48 32") }));
    const auto s = amp->stateSnapshot();
    EXPECT_EQ (s.current, s.stored[0]) << "readings are not preset edits";
}

// The script text lists "at 40" before "at 0", yet C0 02 comes first, so steps play by time. The
// 0x14 reply alone does not start it; pumping 60 ms, longer than the 40 ms step, proves nothing
// else came.
TEST_F (SimulatedAmpTest, TheScriptStartsAfterTheFirstCurrentPresetReply)
{
    SimOptions options;
    options.script = parseScript ("at 40 send B0 52 01\nat 0 send C0 02\n").steps;
    start (ModelCode::R6, options);

    toAmp (request (0x14, 0x00));
    ASSERT_TRUE (editorGets (1));
    dravon::test::pumpMessages (60);
    EXPECT_EQ (editor.count(), 1u) << "nothing before the current-preset read";
    EXPECT_FALSE (amp->hasScriptStarted());

    toAmp (request (0x0C, 0x00));
    ASSERT_TRUE (editorGets (4));
    const auto got = editor.received();
    EXPECT_EQ (got[1][4], 0x0C);
    EXPECT_EQ (got[2], hex ("C0 02"));
    EXPECT_EQ (got[3], hex ("B0 52 01"));
    EXPECT_TRUE (amp->hasScriptStarted());
    EXPECT_EQ (amp->stateSnapshot().deviceState[0], 2);

    // A second current-preset reply arrives, but the script does not play again: five messages in
    // all.
    toAmp (request (0x0C, 0x00));
    ASSERT_TRUE (editorGets (5));
    dravon::test::pumpMessages (60);
    EXPECT_EQ (editor.count(), 5u) << "the script plays once";
}

// Requests are logged with "-> " and replies with "<- ". B0 07 10 gets no answer but is still
// logged, so three requests and two replies make five lines.
TEST_F (SimulatedAmpTest, TheLogHasOneLinePerMessageInCableOrder)
{
    juce::TemporaryFile temp;
    SimOptions options;
    options.logFile = temp.getFile();
    start (ModelCode::R9, options);

    toAmp (hex ("F0 43 58 00 F7"));
    toAmp (hex ("B0 07 10")); // no answer
    toAmp (request (0x19, 0x00));
    ASSERT_TRUE (editorGets (2));

    juce::StringArray lines;
    // trimEnd drops the final newline so addLines does not add an empty sixth line.
    lines.addLines (temp.getFile().loadFileAsString().trimEnd());
    ASSERT_EQ (lines.size(), 5);
    EXPECT_EQ (lines[0], "-> F0 43 58 00 F7");
    EXPECT_TRUE (lines[1].startsWith ("<- F0 43 58 00 56 31 2E 32 2E 30")) << lines[1]; // "V1.2.0"
    EXPECT_EQ (lines[2], "-> B0 07 10");
    EXPECT_EQ (lines[3], "-> F0 43 58 70 19 00 F7");
    EXPECT_EQ (lines[4], "<- F0 43 58 70 19 02 00 00 32 32 32 32 00 78 F7");
}

// Six fixed reads, 21 preset reads and one current read make 28 requests. The script's program
// change makes 29 messages received. Version reply is 46 bytes, each preset reply 137 with its
// slot at byte 7, and bytes 5 and 6 hold the command then 0x02.
TEST_F (SimulatedAmpTest, TheSecondFramingK5AnswersTheStartUpReadsInOrder)
{
    SimOptions options;
    options.script = parseScript ("at 0 send C0 05").steps;
    start (ModelCode::K5, options);
    EXPECT_EQ (amp->device()->getInputName(), "ZAV QTA-K5");

    // The editor's start-up: version, then system, state, loop, drum, sticky, presets, current.
    std::vector<Bytes> requests = { hex ("F0 00 21 7A 00 F7"), hex ("F0 00 21 7A 70 14 00 F7"),
                                    hex ("F0 00 21 7A 70 15 00 F7"), hex ("F0 00 21 7A 70 18 00 F7"),
                                    hex ("F0 00 21 7A 70 19 00 F7"), hex ("F0 00 21 7A 70 5F 00 00 00 00 00 00 00 00 00 F7") };
    // Twenty-one copies of the same preset read are added first, then byte 7 of each, at request
    // index 6 + i, is set to its slot.
    for (std::uint8_t i = 0; i < 21; ++i)
        requests.push_back (hex ("F0 00 21 7A 70 0B 00 00 00 00 00 00 00 00 00 F7"));
    for (std::uint8_t i = 0; i < 21; ++i)
        requests[6 + i][7] = i;
    requests.push_back (hex ("F0 00 21 7A 70 0C 00 F7"));
    for (const auto& r : requests)
        toAmp (r);

    ASSERT_TRUE (editorGets (requests.size() + 1)); // and the script's program change
    const auto got = editor.received();
    EXPECT_EQ (got[0].size(), 46u);
    const std::uint8_t commands[] = { 0x14, 0x15, 0x18, 0x19, 0x5F };
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ (slice (got[i + 1], 5, 2), (Bytes { commands[i], 0x02 })) << i;
    for (std::uint8_t i = 0; i < 21; ++i)
    {
        EXPECT_EQ (got[6u + i].size(), 137u);
        EXPECT_EQ (got[6u + i][7], i);
    }
    EXPECT_EQ (slice (got[27], 5, 2), (Bytes { 0x0C, 0x02 }));
    EXPECT_EQ (got[28], hex ("C0 05"));
}

// Only three replies come for four requests: the second-framing 0x14 read goes unanswered. The
// six-byte answer is followed by 45- and 29-byte replies in the first framing. Both 0x14 reads
// count as received, since the matcher accepts either framing.
TEST_F (SimulatedAmpTest, TheFirstFramingK5SwitchesAfterItsSixByteAnswer)
{
    start (ModelCode::K5_V1);
    toAmp (hex ("F0 00 21 7A 00 F7"));
    toAmp (hex ("F0 00 21 7A 70 14 00 F7")); // not understood in this framing
    toAmp (hex ("F0 43 58 00 F7"));
    toAmp (request (0x14, 0x00));
    ASSERT_TRUE (editorGets (3));
    const auto got = editor.received();
    EXPECT_EQ (got[0].size(), 6u);
    EXPECT_EQ (got[1].size(), 45u);
    EXPECT_EQ (got[2].size(), 29u);
    EXPECT_EQ (amp->countReceived (SimulatedAmp::secondVersionInquiry()), 1);
    EXPECT_EQ (amp->countReceived (SimulatedAmp::request (0x14, 0x00)), 2) << "the matcher knows both framings";
}

// Each model frames the same notices its own way; the slot 20 appears as 0x14. Only K5's second
// notice is checked byte by byte, while both models must store 9, 3, 1, 0 in loop.
TEST_F (SimulatedAmpTest, KNoticesComeInTheAmpsFraming)
{
    for (const auto code : { ModelCode::K5, ModelCode::K1 })
    {
        SimulatedAmp one (cable, code);
        one.sendNotification (0x18, 0x03, { 9, 3, 1, 0 });
        one.sendNotification (0x0B, 0x00, { 20 });
        const auto sent = one.sent();
        ASSERT_EQ (sent.size(), 2u);
        if (code == ModelCode::K5)
        {
            EXPECT_EQ (sent[0], hex ("F0 00 21 7A 70 7E 02 18 03 09 03 01 00 00 00 F7"));
            EXPECT_EQ (sent[1], hex ("F0 00 21 7A 70 7E 02 0B 00 14 00 00 00 00 00 F7"));
        }
        else
        {
            EXPECT_EQ (sent[0], hex ("F0 43 58 70 7E 02 18 03 09 03 01 00 00 00 F7"));
        }
        EXPECT_EQ (one.stateSnapshot().loop, (std::array<std::uint8_t, 4> { 9, 3, 1, 0 }));
    }
}

// The outcome of one startFromEnvironment call: whether an amp started, and the text written to
// its error stream.
struct EnvironmentRun
{
    bool started = false;
    std::string errors;
};

// The variables are copied into the lookup lambda, so the map outlives this call's arguments; a
// name not in the map reads as an empty juce::String.
EnvironmentRun runEnvironment (dravon::VirtualCable& cable, std::map<std::string, juce::String> variables)
{
    std::ostringstream errors;
    EnvironmentSource source;
    source.variable = [variables] (const char* name) {
        const auto it = variables.find (name);
        return it == variables.end() ? juce::String() : it->second;
    };
    source.cable = [&cable] () -> dravon::VirtualCable& { return cable; };
    source.errors = &errors;
    EnvironmentRun run;
    run.started = startFromEnvironment (source);
    run.errors = errors.str();
    return run;
}

// A refused code leaves no global amp and no input on the cable. "K5_V2" is refused even though
// the next test accepts "k5_v1". A log variable alone starts nothing and reports nothing.
TEST (SimEnvironment, UnknownCodesAreRefusedWithAMessage)
{
    dravon::VirtualCable cable;
    const struct
    {
        const char* code;
        const char* message;
    } cases[] = { { "X9", "\"X9\" is not a model code" }, { "K5_V2", "\"K5_V2\" is not a model code" } };
    for (const auto& c : cases)
    {
        const auto run = runEnvironment (cable, { { "DRAVON_SIMULATE", c.code } });
        EXPECT_FALSE (run.started) << c.code;
        EXPECT_NE (run.errors.find (c.message), std::string::npos) << run.errors;
        EXPECT_EQ (environmentAmp(), nullptr);
    }
    EXPECT_TRUE (cable.getInputs().isEmpty());

    const auto nothing = runEnvironment (cable, { { "DRAVON_SIMULATE_LOG", "/tmp/x.log" } });
    EXPECT_FALSE (nothing.started);
    EXPECT_TRUE (nothing.errors.empty());
}

// Each started amp must be stopped before the next run, or the cable would list more than one
// input. K5 and K5_V1 share a port name but differ in framing.
TEST (SimEnvironment, KCodesChooseTheModelAndTheK5Framing)
{
    dravon::VirtualCable cable;
    const struct
    {
        const char* code;
        ModelCode model;
        const char* port;
    } cases[] = { { "K1", ModelCode::K1, "ZAV QTA-K1" }, { "K3", ModelCode::K3, "ZAV QTA-K3" },
                  { "K5", ModelCode::K5, "ZAV QTA-K5" }, { "k5_v1", ModelCode::K5_V1, "ZAV QTA-K5" } };
    for (const auto& c : cases)
    {
        const auto run = runEnvironment (cable, { { "DRAVON_SIMULATE", c.code } });
        ASSERT_TRUE (run.started) << c.code << run.errors;
        ASSERT_NE (environmentAmp(), nullptr);
        EXPECT_EQ (environmentAmp()->model().code, c.model) << c.code;
        EXPECT_EQ (environmentAmp()->device()->getInputName(), c.port);
        EXPECT_EQ (cable.getInputs().size(), 1);
        stopFromEnvironment();
    }
    EXPECT_EQ (traitsOf (ModelCode::K5).framing, Framing::second);
    EXPECT_EQ (traitsOf (ModelCode::K5_V1).framing, Framing::first);
}

// The bad third script line is reported by line number but does not stop the start. The log holds
// only the played C0 01, since no current-preset read was answered to start the file's script.
TEST (SimEnvironment, AModelCodeStartsTheAmpWithItsLogAndScript)
{
    dravon::VirtualCable cable;
    juce::TemporaryFile log, script;
    ASSERT_TRUE (script.getFile().replaceWithText ("# preset 4\nat 10 send C0 04\nat ten send C0 05\n"));

    const auto run = runEnvironment (cable, { { "DRAVON_SIMULATE", "J7" },
                                              { "DRAVON_SIMULATE_LOG", log.getFile().getFullPathName() },
                                              { "DRAVON_SIMULATE_SCRIPT", script.getFile().getFullPathName() } });
    ASSERT_TRUE (run.started);
    EXPECT_NE (run.errors.find ("line 3"), std::string::npos) << run.errors;
    ASSERT_NE (environmentAmp(), nullptr);
    EXPECT_EQ (environmentAmp()->device()->getInputName(), "ZAV QTA-J7");
    ASSERT_EQ (cable.getInputs().size(), 1);

    environmentAmp()->playScript (parseScript ("at 0 send C0 01").steps);
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return log.getFile().loadFileAsString().isNotEmpty(); }));
    EXPECT_EQ (log.getFile().loadFileAsString(), "<- C0 01\n");

    stopFromEnvironment();
    EXPECT_EQ (environmentAmp(), nullptr);
    EXPECT_TRUE (cable.getInputs().isEmpty());
}

// Empty, 0, 2000 and 10000 are accepted; 10001, -5, 1.5 and "soon" are reported and replies go at
// once. Each case uses a fresh cable, and the amp starts in every case.
TEST (SimEnvironment, TheReplyDelayVariableMakesEveryAnswerWait)
{
    const struct
    {
        const char* value;
        bool answersLater;
        bool reported;
    } cases[] = { { "", false, false },   { "0", false, false },     { "2000", true, false },
                  { "10000", true, false }, { "10001", false, true }, { "-5", false, true },
                  { "1.5", false, true },  { "soon", false, true } };
    for (const auto& c : cases)
    {
        dravon::VirtualCable cable;
        const auto run = runEnvironment (cable, { { "DRAVON_SIMULATE", "R9" }, { "DRAVON_SIMULATE_REPLY_DELAY", c.value } });
        ASSERT_TRUE (run.started) << c.value;
        EXPECT_EQ (run.errors.find ("DRAVON_SIMULATE_REPLY_DELAY") != std::string::npos, c.reported)
            << c.value << ": " << run.errors;

        auto output = cable.openOutput (environmentAmp()->device()->getOutputIdentifier());
        ASSERT_NE (output, nullptr);
        const auto inquiry = hex ("F0 43 58 00 F7");
        output->sendMessageNow (juce::MidiMessage (inquiry.data(), static_cast<int> (inquiry.size())));
        // Handling happens inside sendMessageNow, so isIdle right after it shows whether the
        // answer was held back.
        EXPECT_EQ (environmentAmp()->isIdle(), ! c.answersLater) << c.value << ": the answer waits";

        output.reset();
        stopFromEnvironment();
    }
}

// Playing "delay 5000" changes nothing by itself; it makes the next answer wait 5000 ms, far past
// the 300 ms check.
TEST_F (SimulatedAmpTest, AScriptsDelayLineMakesTheLaterAnswersWait)
{
    start (ModelCode::R9);
    toAmp (hex ("F0 43 58 00 F7"));
    EXPECT_TRUE (amp->isIdle()) << "answered at once";
    // The answer reaches the editor on the cable's own thread.
    ASSERT_TRUE (editorGets (1));

    amp->playScript (parseScript ("at 0 delay 5000").steps);
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return amp->isIdle(); })) << "the delay line was played";
    toAmp (hex ("F0 43 58 00 F7"));
    EXPECT_FALSE (amp->isIdle()) << "the answer waits";
    EXPECT_FALSE (editorGets (2, 300));
}

// With "after 3 answers" the first three inquiries are answered at once and only the fourth waits.
TEST_F (SimulatedAmpTest, ADelayAfterSomeAnswersLetsThoseGoAtOnce)
{
    start (ModelCode::R9);
    amp->playScript (parseScript ("at 0 delay 5000 after 3 answers").steps);
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return amp->isIdle(); })) << "the delay line was played";

    for (int i = 0; i < 3; ++i)
    {
        toAmp (hex ("F0 43 58 00 F7"));
        EXPECT_TRUE (amp->isIdle()) << "answer " << i + 1 << " goes at once";
    }
    ASSERT_TRUE (editorGets (3));
    toAmp (hex ("F0 43 58 00 F7"));
    EXPECT_FALSE (amp->isIdle()) << "the fourth answer waits";
    EXPECT_FALSE (editorGets (4, 300));
}
} // namespace simulated_amp_test
