// Ports: auto-connect polling, vanished devices and the reaction to USB hot-plug events.

#include "LinkFixture.h"

using namespace linktest;
using dravon::test::pumpUntil;
using Changes = std::vector<std::pair<int, int>>;

namespace
{
const juce::String j7 = "ZAV QTA-J7";
const juce::String r9 = "ZAV QTA-R9";
} // namespace

// The suffixed device is plugged first, so the input is matched by containment and the output by
// exact name.
TEST_F (LinkTest, PollOpensFirstContainingInputAndPrefersExactOutputThenAnnouncesOnce)
{
    auto& suffixed = plug (j7 + " MIDI 1", j7 + " MIDI 1");
    auto& exact = plug (j7, j7);
    makeLink();
    // The R9 name is registered with no R9 device plugged, yet it is still announced first.
    link->setAutoConnectMidiDevice (r9, &recorder);
    link->addAutoConnectMidiDevcie (j7, j7);
    link->startAutoConnect();

    ASSERT_TRUE (pumpUntil ([&] { return changes.count() >= 1; }));
    EXPECT_EQ (link->getInputInfo().identifier, suffixed.inputId());
    EXPECT_EQ (link->getOutputInfo().identifier, exact.outputId());

    // Later polls find both ports present and announce nothing more.
    dravon::test::pumpMessages (40);
    // {1,1} is the only change after a further 40 pumps.
    EXPECT_EQ (changes.get(), (Changes { { 1, 1 } }));

    // The listener hears the connection once per auto-connect name.
    const auto announced = recorder.announced();
    ASSERT_EQ (announced.size(), 2u);
    EXPECT_TRUE (announced[0].connected && announced[0].input);
    EXPECT_EQ (announced[0].name, r9);
    EXPECT_EQ (announced[1].name, j7);
}

TEST_F (LinkTest, PollIgnoresNamesThatDifferInCaseAndNeedsNamesAndListener)
{
    struct Case
    {
        const char* name;
        juce::String deviceName;
        bool names, listener;
    };

    // Each case must leave both ports closed: a name differing in case, no names, and names
    // without a listener.
    for (auto c : { Case { "letter case differs", "zav qta-j7", true, true },
                    Case { "no auto-connect names", j7, false, true },
                    Case { "no auto-connect listener", j7, true, false } })
    {
        SCOPED_TRACE (c.name);
        plug (c.deviceName, c.deviceName);
        makeLink();
        if (c.names)
            link->setAutoConnectMidiDevice (j7, c.listener ? &recorder : nullptr);

        // The polls are called directly, with no timers involved.
        for (int i = 0; i < 3; ++i)
            link->poll();

        EXPECT_FALSE (link->isInputOpen());
        EXPECT_FALSE (link->isOutputOpen());
        // Cleared per case so the next case starts with no link and no devices.
        link.reset();
        devices.clear();
    }
    // No case produced a device-change notification.
    EXPECT_EQ (changes.count(), 0u);
}

TEST_F (LinkTest, VanishedInputIsClosedByTheNextPollWithoutAnnouncement)
{
    // The input and output come from two different devices, so unplugging one leaves the other
    // port open.
    auto& inputSide = plug (j7, "elsewhere out");
    auto& outputSide = plug ("elsewhere in", j7);
    makeLink();
    link->setAutoConnectMidiDevice (j7, &recorder);
    link->poll();
    ASSERT_TRUE (link->isConnected());
    ASSERT_TRUE (pumpUntil ([&] { return changes.count() == 1; }));

    inputSide.device->unplug();
    link->poll();

    EXPECT_FALSE (link->isInputOpen());
    EXPECT_TRUE (link->isOutputOpen());
    EXPECT_EQ (link->getOutputInfo().identifier, outputSide.outputId());
    dravon::test::pumpMessages (10);
    // Closing the vanished input posts nothing, so the count stays at 1.
    EXPECT_EQ (changes.count(), 1u);
}

TEST_F (LinkTest, SettingPortsWithUnknownIdentifiersClosesThem)
{
    auto& device = plug (j7, j7);
    makeLink();
    connect (device);

    // An empty identifier and an unknown name both fail and close the port without any
    // notification.
    EXPECT_FALSE (link->setMidiInput ({}, &recorder));
    EXPECT_FALSE (link->isInputOpen());
    EXPECT_FALSE (link->setMidiOutput ("no such port"));
    EXPECT_FALSE (link->isOutputOpen());
    EXPECT_EQ (changes.count(), 0u);
}

TEST_F (LinkTest, HotPlugWithBothPortsOpenClosesOutputThenInputAndPollsAgain)
{
    auto& device = plug (j7, j7);
    makeLink();
    link->setAutoConnectMidiDevice (j7, &recorder);
    link->poll();
    ASSERT_TRUE (pumpUntil ([&] { return changes.count() == 1; }));

    const Bytes request { 0xF0, 0x43, 0x58, 0x00, 0xF7 };
    link->addOutputMessageFromData (request.data(), (int) request.size(),
                                    [] (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*) { return -1; },
                                    {}, false, 10000);
    // A message has reached the device before the hot-plug event arrives.
    ASSERT_TRUE (device.waitForCount (1));

    // As the USB thread would: from another thread, through the watcher.
    std::thread usb ([this] { link->getUSBManager()->injectHotPlugEvent (juce::ZavLibUSBManager::HotPlugLeft); });
    // Joined before pumping, so the event has reached the watcher before the message loop runs.
    usb.join();

    ASSERT_TRUE (pumpUntil ([&] { return changes.count() >= 3; }));
    const auto seen = changes.get();
    // The connection comes first, then {0,0} and {0,1} for the two closures, before any
    // reconnection.
    EXPECT_EQ (seen[0], (std::pair<int, int> { 1, 1 }));
    EXPECT_EQ (seen[1], (std::pair<int, int> { 0, 0 }));
    EXPECT_EQ (seen[2], (std::pair<int, int> { 0, 1 }));

    // The polling window after the event finds the device again and announces it.
    ASSERT_TRUE (pumpUntil ([&] { return changes.count() >= 4; }));
    EXPECT_EQ (changes.get()[3], (std::pair<int, int> { 1, 1 }));
    EXPECT_TRUE (link->isConnected());
    EXPECT_EQ (link->getNumQueuedMessages(), 0);   // emptied by the output's closure
}

TEST_F (LinkTest, HotPlugWithPortsClosedRestartsThePollingWindow)
{
    auto delays = fastDelays();
    // A 20 ms start delay and a 40 ms window, so the first window ends within the test.
    delays.pollStartDelay = 20;
    delays.pollWindow = 40;
    makeLink (delays);
    link->setAutoConnectMidiDevice (j7, &recorder);
    link->startAutoConnect();

    // The first window passes with no device.
    ASSERT_TRUE (pumpUntil ([&] { return ! link->isTimerRunning (juce::ZAV_MIDI_IO::TimerEndPolling); }));
    EXPECT_FALSE (link->isTimerRunning (juce::ZAV_MIDI_IO::TimerPoll));

    plug (j7, j7);
    dravon::test::pumpMessages (30);
    EXPECT_FALSE (link->isInputOpen());   // nobody polls outside a window

    link->getUSBManager()->injectHotPlugEvent (juce::ZavLibUSBManager::HotPlugArrived);
    ASSERT_TRUE (pumpUntil ([&] { return link->isConnected() && changes.count() == 1; }));
    EXPECT_EQ (changes.get(), (Changes { { 1, 1 } }));
}

TEST_F (LinkTest, HotPlugEventsOtherThanArrivalAndDepartureAreIgnored)
{
    makeLink();
    // 5 is neither arrival nor departure, so no poll timer starts.
    link->hotPlugEvent ((juce::ZavLibUSBManager::HotPlugEvent) 5);
    EXPECT_FALSE (link->isTimerRunning (juce::ZAV_MIDI_IO::TimerPoll));
    link->hotPlugEvent (juce::ZavLibUSBManager::HotPlugArrived);
    EXPECT_TRUE (link->isTimerRunning (juce::ZAV_MIDI_IO::TimerPoll));
}

TEST_F (LinkTest, WatcherKeepsOneRecordPerVendorProductPair)
{
    makeLink();
    // The same pair added twice counts once and the other pair adds one, giving 2.
    link->addUSBListener (0x1FC9, 0x8260);
    link->addUSBListener (0x1FC9, 0x8260);
    link->addUSBListener (0x9527, 0xC177);
    EXPECT_EQ (link->getUSBManager()->getNumDevices(), 2);
}

TEST_F (LinkTest, LinksCanBeCreatedOneAfterTheOther)
{
    for (int i = 0; i < 3; ++i)
    {
        auto& device = plug (j7, j7);
        makeLink();
        // The shared USB manager exists while a link lives and is null again after the reset;
        // three rounds show a new link works after each teardown.
        ASSERT_NE (juce::ZavLibUSBManager::shardManager, nullptr);
        connect (device);
        link->addProgramChange (i);
        ASSERT_TRUE (device.waitForCount (1));
        link.reset();
        EXPECT_EQ (juce::ZavLibUSBManager::shardManager, nullptr);
        devices.clear();
    }
}
