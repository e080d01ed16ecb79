// ZavMidi: fan-out to the protocol objects, listener changes during deliveries, and teardown.

#include "LinkFixture.h"

#include <thread>

using namespace linktest;

namespace zav_midi_test
{
// Appends its name to a shared log on each call, then runs onCall, so a test can change the
// listener list in the middle of a delivery.
class Named : public ZavMidi::Listener
{
public:
    Named (std::string n, std::vector<std::string>& l) : name (std::move (n)), log (l) {}

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override
    {
        log.push_back (name);   // only the delivery thread writes; read after waitUntilDelivered
        if (onCall)
            onCall();
    }

    std::string name;
    // Owned by the test; a Named must not outlive it.
    std::vector<std::string>& log;
    std::function<void()> onCall;
};

/** ZavMidi over a fast link on a fresh cable, with one connected device. */
class ZavMidiTest : public LinkTest
{
protected:
    // The shared link is installed before ZavMidi is first created, so ZavMidi adopts this link
    // with its fast delays; the input opens with no listener of its own.
    void SetUp() override
    {
        LinkTest::SetUp();
        device = &plug ("ZAV QTA-J7", "ZAV QTA-J7");
        ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (fastDelays());
        zavMidi = ZavMidi::GetInstancePtr();
        auto* io = zavMidi->getMidiIO();
        ASSERT_TRUE (io->setMidiInput (device->inputId(), nullptr));
        ASSERT_TRUE (io->setMidiOutput (device->outputId()));
    }

    // shutDownZavLink runs before the fixture's teardown, while the cable and device still exist.
    void TearDown() override
    {
        shutDownZavLink();
        LinkTest::TearDown();
    }

    // Waits until the cable has delivered, so the log is complete when read.
    void deliverOne()
    {
        device->send ({ 0xC0, 0x01 });
        ASSERT_TRUE (cable->waitUntilDelivered());
    }

    FakeDevice* device = nullptr;
    ZavMidi* zavMidi = nullptr;
    std::vector<std::string> log;
};

TEST_F (ZavMidiTest, UsesTheExistingLinkAndRegistersWithIt)
{
    EXPECT_EQ (zavMidi->getMidiIO(), ZAV_MIDI_IO_Manager::sharedMidiIO.get());
    EXPECT_TRUE (zavMidi->getMidiIO()->listeners.contains (zavMidi));
}

TEST_F (ZavMidiTest, MostRecentlyRegisteredListenerHearsFirst)
{
    Named a ("a", log), b ("b", log), c ("c", log);
    zavMidi->addListener (&a);
    zavMidi->addListener (&b);
    zavMidi->addListener (&c);
    deliverOne();
    EXPECT_EQ (log, (std::vector<std::string> { "c", "b", "a" }));
}

// A second add of the same listener and an add of null change nothing, so a is called once.
TEST_F (ZavMidiTest, AddListenerIgnoresDuplicatesAndNull)
{
    Named a ("a", log);
    zavMidi->addListener (&a);
    zavMidi->addListener (&a);
    zavMidi->addListener (nullptr);
    EXPECT_EQ (zavMidi->getNumListeners(), 1);
    deliverOne();
    EXPECT_EQ (log, (std::vector<std::string> { "a" }));
}

// Listeners are called newest first, and b acts during its own call, after c: removing b itself or
// c leaves a to run, removing a or emptying the list stops a, and an added listener waits for the
// next delivery.
TEST_F (ZavMidiTest, ListenerChangesDuringDeliveryNeitherSkipNorRepeat)
{
    struct Case
    {
        const char* name;
        std::function<void (ZavMidi&, Named& a, Named& b, Named& c)> actionOfB;
        std::vector<std::string> expected;
    };

    const std::vector<Case> cases {
        { "removes itself", [] (ZavMidi& z, Named&, Named& b, Named&) { z.removeListener (&b); }, { "c", "b", "a" } },
        { "removes the next one", [] (ZavMidi& z, Named& a, Named&, Named&) { z.removeListener (&a); }, { "c", "b" } },
        { "removes the one already called", [] (ZavMidi& z, Named&, Named&, Named& c) { z.removeListener (&c); }, { "c", "b", "a" } },
        { "empties the list", [] (ZavMidi& z, Named&, Named&, Named&) { z.removeAllListeners(); }, { "c", "b" } },
        { "adds one: not called now", [] (ZavMidi& z, Named&, Named&, Named&)
          {
              // Static, so late outlives the case while the list may still point at it;
              // removeAllListeners at the end of each case drops it.
              static std::vector<std::string> unused;
              static Named late ("late", unused);
              z.addListener (&late);
          }, { "c", "b", "a" } },
    };

    for (auto& cs : cases)
    {
        SCOPED_TRACE (cs.name);
        log.clear();
        zavMidi->removeAllListeners();
        Named a ("a", log), b ("b", log), c ("c", log);
        zavMidi->addListener (&a);
        zavMidi->addListener (&b);
        zavMidi->addListener (&c);
        b.onCall = [&] { cs.actionOfB (*zavMidi, a, b, c); };

        deliverOne();
        EXPECT_EQ (log, cs.expected);
        zavMidi->removeAllListeners();
    }
}

// removeListener, called from another thread while the listener is inside its call, must return
// only after that call has finished, and no call may begin afterwards.
TEST_F (ZavMidiTest, RemovedListenerIsNotCalledAfterRemoveListenerReturns)
{
    std::atomic<bool> entered { false }, release { false }, finished { false };
    std::atomic<int> callsAfterRemoval { 0 };
    std::atomic<bool> removed { false };

    struct Blocking : ZavMidi::Listener
    {
        std::function<void()> body;
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override { body(); }
    } blocking;

    blocking.body = [&]
    {
        if (removed)
            ++callsAfterRemoval;
        entered = true;
        while (! release)
            std::this_thread::yield();
        finished = true;
    };

    zavMidi->addListener (&blocking);
    device->send ({ 0xC0, 0x01 });
    while (! entered)
        std::this_thread::yield();

    bool finishedWhenRemoveReturned = false;
    std::thread remover ([&]
    {
        zavMidi->removeListener (&blocking);
        finishedWhenRemoveReturned = finished.load();
        removed = true;
    });

    // The pause lets the remover start waiting before the listener is released; without it the
    // check could pass without any wait.
    std::this_thread::sleep_for (std::chrono::milliseconds (5));   // let the remover reach the wait
    release = true;
    remover.join();

    // finished was already true when removeListener returned, so it waited for the running call.
    EXPECT_TRUE (finishedWhenRemoveReturned);
    deliverOne();
    // removed is set only after removeListener returns, so any later call would be counted.
    EXPECT_EQ (callsAfterRemoval.load(), 0);
}

TEST_F (ZavMidiTest, TeardownWithTrafficInFlightIsClean)
{
    // The device answers every request at once and keeps sending control changes by itself.
    device->setScript ([] (const Bytes& b, FakeDevice& self)
    {
        if (b.front() == 0xF0)
            self.send ({ 0xF0, 0x43, 0x58, 0x70, b.size() > 4 ? b[4] : (juce::uint8) 0, 0x02, 0xF7 });
    });

    std::atomic<int> heard { 0 };
    struct Counter : ZavMidi::Listener
    {
        std::atomic<int>& n;
        explicit Counter (std::atomic<int>& c) : n (c) {}
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override { ++n; }
    } counter (heard);
    zavMidi->addListener (&counter);

    std::atomic<bool> stop { false };
    std::thread chatter ([&]
    {
        while (! stop)
        {
            device->send ({ 0xB0, 0x07, 0x01 });
            std::this_thread::yield();
        }
    });

    auto* io = zavMidi->getMidiIO();
    auto accept = [] (const juce::MidiMessage& m, juce::ZAV_MIDI_IO::SendData*)
    {
        // Any seven-byte message counts as the reply, matching the shape the script sends.
        return m.getRawDataSize() == 7 ? 0 : -1;
    };
    for (int i = 0; i < 50; ++i)
    {
        const Bytes request { 0xF0, 0x43, 0x58, 0x70, (juce::uint8) (i & 0x7F), 0x00, 0xF7 };
        io->addOutputMessageFromData (request.data(), (int) request.size(), accept, {}, false, 1000);
        io->addControllerEvent (i, i);
    }

    ASSERT_TRUE (device->waitForCount (5));
    // More than ten deliveries to the listener means traffic is flowing when shutdown starts.
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return heard.load() > 10; }));

    shutDownZavLink();   // input stops first, then ZavMidi and the link go
    EXPECT_FALSE (ZavMidi::HasInstance());
    EXPECT_EQ (ZAV_MIDI_IO_Manager::sharedMidiIO, nullptr);

    // The chatter thread stops only after the link is gone, so it keeps sending into the device
    // throughout teardown.
    stop = true;
    chatter.join();
}

// ZavMidi is deleted while the device keeps sending; it must leave the link's listener list, and
// the link must go on delivering.
TEST_F (ZavMidiTest, DeletingZavMidiBeforeTheLinkLeavesTheLinkSafe)
{
    std::atomic<bool> stop { false };
    std::thread chatter ([&]
    {
        while (! stop)
        {
            device->send ({ 0xB0, 0x07, 0x01 });
            std::this_thread::yield();
        }
    });

    auto* io = zavMidi->getMidiIO();
    ZavMidi::DeleteInstance();
    EXPECT_FALSE (io->listeners.contains (zavMidi));

    ASSERT_TRUE (cable->waitUntilDelivered());
    stop = true;
    chatter.join();
}

// Twenty rounds each queue twenty control changes and swap the output between the two devices;
// every fifth round also closes the output and reopens the first device's.
TEST_F (ZavMidiTest, OutputReplacedWhileSendingNeverUsesAClosedPort)
{
    auto& other = plug ("ZAV QTA-J7 B", "ZAV QTA-J7 B");
    auto* io = zavMidi->getMidiIO();

    for (int round = 0; round < 20; ++round)
    {
        for (int i = 0; i < 20; ++i)
            io->addControllerEvent (i, round);

        ASSERT_TRUE (io->setMidiOutput ((round % 2 == 0 ? other : *device).outputId()));
        if (round % 5 == 4)
        {
            io->disConnectDevice (false);
            ASSERT_TRUE (io->setMidiOutput (device->outputId()));
        }
    }
    EXPECT_TRUE (io->isOutputOpen());
}
} // namespace zav_midi_test
