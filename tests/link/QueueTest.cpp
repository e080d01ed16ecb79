// The outgoing queue: framing, control changes, merging, resending and reply matching.

#include "LinkFixture.h"

using namespace linktest;

namespace
{
// One framing check: an action that queues a single message on a freshly connected link, and the
// exact bytes the device must receive first.
struct FramingCase
{
    const char* name;
    std::function<void (juce::ZAV_MIDI_IO&)> queue;
    Bytes expected;
};

// Queues the bytes with both callbacks left empty and a wait of 10, the form every sysex framing
// case shares.
void queueSysex (juce::ZAV_MIDI_IO& link, const Bytes& data)
{
    link.addOutputMessageFromData (data.data(), (int) data.size(), {}, {}, false, 10);
}

// Only data that both starts with 0xF0 and ends with 0xF7 goes out unchanged; anything else is
// wrapped whole, so a lone start or end byte ends up doubled. Controller, value and program are
// masked to seven bits and the status stays on channel 1 whatever the other arguments: controller
// 130 becomes 0x02 and value 200 becomes 0x48 after 0xB0, and program 130 becomes 0x02 after 0xC0.
const std::vector<FramingCase> framingCases {
    { "bare data is framed", [] (auto& l) { queueSysex (l, { 0x43, 0x58, 0x00 }); }, { 0xF0, 0x43, 0x58, 0x00, 0xF7 } },
    { "framed data is sent as given", [] (auto& l) { queueSysex (l, { 0xF0, 0x43, 0x58, 0x00, 0xF7 }); }, { 0xF0, 0x43, 0x58, 0x00, 0xF7 } },
    { "start byte without end byte", [] (auto& l) { queueSysex (l, { 0xF0, 0x43, 0x58, 0x00 }); }, { 0xF0, 0xF0, 0x43, 0x58, 0x00, 0xF7 } },
    { "end byte without start byte", [] (auto& l) { queueSysex (l, { 0x43, 0x58, 0x00, 0xF7 }); }, { 0xF0, 0x43, 0x58, 0x00, 0xF7, 0xF7 } },
    { "control change is masked to channel 1", [] (auto& l) { l.addControllerEvent (130, 200, 5, true, 9, true); }, { 0xB0, 0x02, 0x48 } },
    { "program change is masked to channel 1", [] (auto& l) { l.addProgramChange (130, 3, true, 7); }, { 0xC0, 0x02 } },
};
} // namespace

TEST_F (LinkTest, QueuedMessagesGoOutWithTheirFraming)
{
    // Each case gets its own device, link and connection, so nothing queued in one case can reach
    // the next.
    for (auto& c : framingCases)
    {
        SCOPED_TRACE (c.name);
        auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
        makeLink();
        connect (device);

        c.queue (*link);
        ASSERT_TRUE (device.waitForCount (1));
        EXPECT_EQ (device.receivedMessages().front(), c.expected);

        // The link goes before its devices, so it releases its ports while they are still plugged.
        link.reset();
        devices.clear();
    }
}

// A null pointer with a positive size and a real pointer with size zero must both be refused, so
// the count stays at zero.
TEST_F (LinkTest, EmptyOrNullDataQueuesNothing)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();
    connect (device);

    link->addOutputMessageFromData (nullptr, 3, {}, {}, false, 10);
    const juce::uint8 one = 0x43;
    link->addOutputMessageFromData (&one, 0, {}, {}, false, 10);
    EXPECT_EQ (link->getNumQueuedMessages(), 0);
}

namespace
{
// One merge check: controller and value pairs queued behind an unanswered request, and what the
// device must receive after that request once the reply arrives.
struct MergeCase
{
    const char* name;
    std::vector<std::pair<int, int>> controlChanges;
    std::vector<Bytes> expectedAfterRequest;
};

// The request and its reply differ only in the sixth byte, 0x00 against 0x02, so acceptReply tells
// them apart by full comparison.
const Bytes request { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x00, 0xF7 };
const Bytes reply   { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x02, 0xF7 };
// Program change 5 on channel 1, queued last; its arrival means everything queued before it has
// gone out.
const Bytes sentinel { 0xC0, 0x05 };

// Claims exactly the reply bytes with 0 and returns -1 for everything else, which
// MatcherResultDecidesWhatHappens shows leaves the message for listeners.
int acceptReply (const juce::MidiMessage& m, juce::ZAV_MIDI_IO::SendData*)
{
    return bytesOf (m) == reply ? 0 : -1;
}
} // namespace

TEST_F (LinkTest, ControlChangesForOneControllerMergeAtTheHead)
{
    // With changes to 7, 7, 7 only the newest value 0x30 survives; with 7, 8, 7 all three go out
    // in order, so a change is not folded into an earlier one for the same controller across a
    // change to another.
    const std::vector<MergeCase> cases {
        { "same controller: only the newest", { { 7, 0x10 }, { 7, 0x20 }, { 7, 0x30 } }, { { 0xB0, 7, 0x30 }, sentinel } },
        { "different controllers: all, in order", { { 7, 0x10 }, { 8, 0x10 }, { 7, 0x20 } },
          { { 0xB0, 7, 0x10 }, { 0xB0, 8, 0x10 }, { 0xB0, 7, 0x20 }, sentinel } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
        makeLink();
        connect (device);

        // The wait of 10000 keeps the request at the head, unresent, while the changes pile up
        // behind it.
        link->addOutputMessageFromData (request.data(), (int) request.size(), acceptReply, {}, false, 10000);
        ASSERT_TRUE (device.waitForCount (1));

        for (auto [controller, value] : c.controlChanges)
            link->addControllerEvent (controller, value);
        link->addProgramChange (sentinel[1]);

        // Accepting the reply frees the head; only then may the merged changes and the sentinel
        // leave.
        device.send (reply);
        ASSERT_TRUE (device.waitForCount (1 + c.expectedAfterRequest.size()));

        auto expected = c.expectedAfterRequest;
        expected.insert (expected.begin(), request);
        EXPECT_EQ (device.receivedMessages(), expected);

        link.reset();
        devices.clear();
    }
}

TEST_F (LinkTest, UnansweredRequestIsResentAfterItsWaitAndHoldsTheQueue)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();
    connect (device);

    // The matcher claims nothing, so the request with its wait of 50 stays at the head and is sent
    // again once the wait runs out.
    link->addOutputMessageFromData (request.data(), (int) request.size(),
                                    [] (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*) { return -1; },
                                    {}, false, 50);
    link->addControllerEvent (7, 1);

    // A message the matcher does not claim goes on to the listeners.
    ASSERT_TRUE (device.waitForCount (1));
    // Sent while the request waits; the matcher returns -1 for it, so it reaches the fixture's
    // recorder.
    device.send ({ 0xB0, 0x10, 0x20 });
    ASSERT_TRUE (cable->waitUntilDelivered());
    EXPECT_EQ (recorder.received(), (std::vector<Bytes> { { 0xB0, 0x10, 0x20 } }));

    // Three copies are the first send plus two resends; the loop below checks that none of them is
    // the control change.
    ASSERT_TRUE (device.waitForCount (3));
    for (auto& m : device.receivedMessages())
        EXPECT_EQ (m, request);   // the control change still waits behind the request
    // Both entries remain: resending does not remove the head.
    EXPECT_EQ (link->getNumQueuedMessages(), 2);
}

TEST_F (LinkTest, MatcherResultDecidesWhatHappens)
{
    struct Case
    {
        int result;
        const char* name;
    };

    // Results 0, 1 and 2 each have their own effect, 7 stands for the other values, which consume
    // the message without changing the queue, and -1 leaves it for listeners.
    for (auto c : { Case { 0, "accepted: next entry goes out" }, Case { 1, "send the head again now" },
                    Case { 2, "abandon the queue" }, Case { 7, "other values are swallowed" },
                    Case { -1, "not mine: listeners get it" } })
    {
        SCOPED_TRACE (c.name);
        auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
        makeLink();
        RecordingLinkListener listener;
        // Opening the ports directly instead of through connect makes this case's own listener the
        // one that hears unclaimed messages.
        ASSERT_TRUE (link->setMidiInput (device.inputId(), &listener));
        ASSERT_TRUE (link->setMidiOutput (device.outputId()));

        std::atomic<int> calls { 0 };
        const int result = c.result;
        // Only the first call returns the case's result and later ones -1, so later traffic cannot
        // trigger it again; both entries share this matcher and its count.
        auto matcher = [&calls, result] (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*)
        {
            return calls++ == 0 ? result : -1;
        };

        const Bytes second { 0xF0, 0x43, 0x58, 0x70, 0x15, 0x00, 0xF7 };
        link->addOutputMessageFromData (request.data(), (int) request.size(), matcher, {}, false, 10000);
        link->addOutputMessageFromData (second.data(), (int) second.size(), matcher, {}, false, 10000);
        ASSERT_TRUE (device.waitForCount (1));

        device.send (reply);
        ASSERT_TRUE (cable->waitUntilDelivered());
        // One call overall shows the reply went only to the head's matcher, not also to the second
        // entry's.
        EXPECT_EQ (calls.load(), 1);

        switch (c.result)
        {
            case 0:
                ASSERT_TRUE (device.waitForCount (2));
                EXPECT_EQ (device.receivedMessages()[1], second);
                break;
            // 1 sends the same head again at once without removing it, so both entries remain.
            case 1:
                ASSERT_TRUE (device.waitForCount (2));
                EXPECT_EQ (device.receivedMessages()[1], request);
                EXPECT_EQ (link->getNumQueuedMessages(), 2);
                break;
            case 2:
                EXPECT_EQ (link->getNumQueuedMessages(), 0);
                break;
            default:
                EXPECT_EQ (link->getNumQueuedMessages(), 2);
                break;
        }

        const auto told = listener.received();
        // Only -1 hands the reply to listeners; every other result keeps it from them.
        if (c.result == -1)
            EXPECT_EQ (told, (std::vector<Bytes> { reply }));
        else
            EXPECT_TRUE (told.empty());

        link.reset();
        devices.clear();
    }
}

namespace
{
// What another thread does between the send thread's choice of its head and the send.
struct InterleavingCase
{
    const char* name;
    std::function<void (juce::ZAV_MIDI_IO&)> queue;
    Bytes chosenHead;   // the head whose choice is interrupted ...
    int choice;         // ... the how-manieth time it is chosen
    // Called from the onHeadChosen hook, after the head is chosen and before it is sent.
    std::function<void (juce::ZAV_MIDI_IO&, FakeDevice&, dravon::VirtualCable&)> meanwhile;
    std::vector<Bytes> expected;   // what the device receives first
};

// Claims nothing, so a request queued with it holds the head until its wait runs out.
int neverAccept (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*) { return -1; }
} // namespace

TEST_F (LinkTest, TheSendThreadSendsAndWaitsForTheHeadItChose)
{
    const Bytes change { 0xB0, 7, 0x10 };
    // First case: the hook fires on the request's second choice, its resend after the wait of 20,
    // and the reply lands first, so the request goes out once and the change once. Second case:
    // while the change is chosen the queue is cleared and refilled, so the change must not go out
    // and the new request must be resent before the sentinel.
    const std::vector<InterleavingCase> cases {
        { "a late reply takes the request about to be resent: the change behind it goes out once",
          [&] (auto& l)
          {
              l.addOutputMessageFromData (request.data(), (int) request.size(), acceptReply, {}, false, 20);
              l.addControllerEvent (7, 0x10);
              l.addProgramChange (sentinel[1]);
          },
          request, 2,
          [] (auto&, FakeDevice& device, dravon::VirtualCable& cable)
          {
              device.send (reply);
              ASSERT_TRUE (cable.waitUntilDelivered());
          },
          { request, change, sentinel } },
        { "the queue is replaced before a change goes out: the request in its place waits for its reply",
          [] (auto& l) { l.addControllerEvent (7, 0x10); },
          change, 1,
          [] (juce::ZAV_MIDI_IO& l, FakeDevice&, dravon::VirtualCable&)
          {
              l.removeAllMsgInList();
              l.addOutputMessageFromData (request.data(), (int) request.size(), neverAccept, {}, false, 20);
              l.addProgramChange (sentinel[1]);
          },
          { request, request } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
        makeLink();
        connect (device);

        int timesChosen = 0;
        // Counts choices of the case's head only, so meanwhile runs once, on the chosen count.
        link->onHeadChosen = [&] (const juce::MidiMessage& head)
        {
            if (bytesOf (head) == c.chosenHead && ++timesChosen == c.choice)
                c.meanwhile (*link, device, *cable);
        };
        c.queue (*link);

        ASSERT_TRUE (device.waitForCount (c.expected.size()));
        const auto received = device.receivedMessages();
        // Only the first messages are compared; resends may follow them.
        EXPECT_EQ (std::vector<Bytes> (received.begin(), received.begin() + (long) c.expected.size()), c.expected);

        link.reset();
        devices.clear();
    }
}

TEST_F (LinkTest, IncomingMessageWithEmptyQueueGoesToListenersWithNullSource)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();
    connect (device);

    // With nothing queued no matcher is offered these, so both reach the recorder in order.
    device.send ({ 0xC0, 0x03 });
    device.send ({ 0xB0, 0x07, 0x40 });
    ASSERT_TRUE (cable->waitUntilDelivered());

    EXPECT_EQ (recorder.received(), (std::vector<Bytes> { { 0xC0, 0x03 }, { 0xB0, 0x07, 0x40 } }));
    EXPECT_TRUE (recorder.sourceWasNull);
}

TEST_F (LinkTest, RequestWithoutMatcherHoldsTheQueueForItsWaitAndTheAnswerGoesToListeners)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    // Runs for each message the device receives and answers any sysex with the reply.
    device.setScript ([] (const Bytes& b, FakeDevice& self)
    {
        if (b.front() == 0xF0)
            self.send (reply);
    });
    makeLink();
    connect (device);

    // Without a matcher the reply cannot be claimed, and the program change must still go out
    // second.
    link->addOutputMessageFromData (request.data(), (int) request.size(), {}, {}, false, 60);
    link->addProgramChange (5);

    ASSERT_TRUE (device.waitForCount (2));
    EXPECT_EQ (device.receivedMessages()[1], sentinel);
    ASSERT_TRUE (cable->waitUntilDelivered());
    EXPECT_EQ (recorder.received(), (std::vector<Bytes> { reply }));
}

TEST_F (LinkTest, MessagesAreDroppedUnlessBothPortsAreOpen)
{
    struct Case
    {
        const char* name;
        bool input, output;
    };

    for (auto c : { Case { "only output open", false, true }, Case { "only input open", true, false },
                    Case { "nothing open", false, false } })
    {
        SCOPED_TRACE (c.name);
        auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
        makeLink();
        if (c.input)
            ASSERT_TRUE (link->setMidiInput (device.inputId(), &recorder));
        if (c.output)
            ASSERT_TRUE (link->setMidiOutput (device.outputId()));

        link->addControllerEvent (7, 1);
        link->addProgramChange (1);
        link->addOutputMessageFromData (request.data(), (int) request.size(), acceptReply, {}, false, 10);
        // All three kinds of queueing are refused rather than held.
        EXPECT_EQ (link->getNumQueuedMessages(), 0);

        // Destroying the link before counting shows nothing went out even during teardown.
        link.reset();
        EXPECT_EQ (device.count(), 0u);
        devices.clear();
    }
}

TEST_F (LinkTest, DisconnectingTheOutputEmptiesTheQueueAndAnnounces)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();
    connect (device);

    link->addOutputMessageFromData (request.data(), (int) request.size(), acceptReply, {}, false, 10000);
    link->addControllerEvent (7, 1);
    ASSERT_TRUE (device.waitForCount (1));

    // Closing without announcing still empties the queue, although the request awaits its reply.
    link->disConnectDevice (false);
    EXPECT_EQ (link->getNumQueuedMessages(), 0);
    EXPECT_FALSE (link->isOutputOpen());
    link->disConnectDevice (true);
    link->disConnectDevice (true);   // announced even when already closed
    // Three entries; the last two are alike although the output was already closed before the
    // second.
    EXPECT_EQ (changes.get(), (std::vector<std::pair<int, int>> { { 0, 0 }, { 0, 1 }, { 0, 1 } }));
}

TEST_F (LinkTest, ShutDownSendsOnlyWhatWasQueuedAfterItBeganOnceWithoutWaitingForReplies)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();
    connect (device);

    // A request that is never answered holds the head; behind it wait a change and a write.
    const Bytes write { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x01, 0x00, 0x02, 0x0C, 0x01, 0x00, 0x00, 0x00, 0x00, 0xF7 };
    // A wait of 60000 keeps this request unanswered at the head for the whole test.
    link->addOutputMessageFromData (request.data(), (int) request.size(), acceptReply, {}, false, 60000);
    ASSERT_TRUE (device.waitForCount (1));
    link->addControllerEvent (7, 0x10);
    link->addOutputMessageFromData (write.data(), (int) write.size(), acceptReply, {}, false, 60000);

    // The quit begins: what waits is dropped.
    link->beginShutDown();
    // Everything queued before the shutdown began, including the waiting request, is dropped.
    EXPECT_EQ (link->getNumQueuedMessages(), 0);

    // What the closing screens queue now waits for the end; a message from the amp meanwhile is
    // neither taken for a reply nor handed on.
    link->addControllerEvent (8, 0x10);
    link->addControllerEvent (8, 0x20);
    link->addOutputMessageFromData (write.data(), (int) write.size(), acceptReply, {}, false, 10);
    link->addProgramChange (sentinel[1]);
    // The reply matches acceptReply, yet it neither frees anything nor reaches the recorder.
    device.send (reply);
    ASSERT_TRUE (cable->waitUntilDelivered());
    EXPECT_TRUE (recorder.received().empty());
    EXPECT_EQ (link->getNumQueuedMessages(), 4);

    // Then it goes out once each, merged as usual, the write without waiting for its reply.
    link->stopInput();
    link->sendUnsentMessagesAndClear();
    EXPECT_EQ (link->getNumQueuedMessages(), 0);
    ASSERT_TRUE (device.waitForCount (4));
    // The leading request is the copy sent before the shutdown; the changes to 8 merged into 0x20,
    // and the write with wait 10 followed without its reply.
    EXPECT_EQ (device.receivedMessages(), (std::vector<Bytes> { request, { 0xB0, 8, 0x20 }, write, sentinel }));
}

TEST_F (LinkTest, ShutDownWithoutABeginningSendsNothing)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();
    connect (device);

    link->addOutputMessageFromData (request.data(), (int) request.size(), acceptReply, {}, false, 60000);
    ASSERT_TRUE (device.waitForCount (1));
    link->addControllerEvent (7, 0x10);
    link->addProgramChange (sentinel[1]);

    link->stopInput();
    link->sendUnsentMessagesAndClear();
    EXPECT_EQ (link->getNumQueuedMessages(), 0);
    // Without beginShutDown the final send drops the queue: only the request sent earlier reached
    // the device.
    EXPECT_EQ (device.receivedMessages(), (std::vector<Bytes> { request }));
}

TEST_F (LinkTest, LinkListenerRemovingItselfDuringDeliverySkipsNoOther)
{
    auto& device = plug ("ZAV QTA-J7", "ZAV QTA-J7");
    makeLink();

    // Removes itself on its first call; the recorder added after it must still hear both messages.
    struct Leaver : juce::ZAV_MIDI_IO::Listener
    {
        juce::ZAV_MIDI_IO* link = nullptr;
        int calls = 0;
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override
        {
            ++calls;
            link->listeners.remove (this);
        }
    } leaver;
    // Set before the input opens, because the first delivery already uses it.
    leaver.link = link.get();

    ASSERT_TRUE (link->setMidiInput (device.inputId(), &leaver));
    ASSERT_TRUE (link->setMidiOutput (device.outputId()));
    link->listeners.add (&recorder);

    device.send ({ 0xC0, 0x01 });
    device.send ({ 0xC0, 0x02 });
    ASSERT_TRUE (cable->waitUntilDelivered());

    EXPECT_EQ (leaver.calls, 1);
    EXPECT_EQ (recorder.received(), (std::vector<Bytes> { { 0xC0, 0x01 }, { 0xC0, 0x02 } }));
}
