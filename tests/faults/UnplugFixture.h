#pragma once

#include "ui/CommonCode.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "protocol/ZavProtocolSupport.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace dravon::test
{
// How the amplifier goes away: its ports just vanish (what a poll of the link finds), or the USB
// watcher also reports the removal, as it does for a real amplifier on a USB port.
enum class Unplugging
{
    portsVanish,
    withHotPlugEvent
};

// An R6/R9 editor connected to its simulated amp, with the cable pulled and plugged back in by
// the test. The amp answers as usual unless `holding` makes it keep its answers to requests the
// test chose, so that the cable can be pulled while a transfer waits for them.
class UnplugFixture : public ::testing::Test
{
protected:
    Unplugging how = Unplugging::portsVanish;

    void SetUp() override
    {
        notes = std::make_unique<NotificationRecorder>();
        protocol::setRefusalHandler ([this] (const juce::String&, const juce::String& message) { refusals.add (message); });
        folder = makeUniqueTempFolder ("dravon-faults");
    }

    void TearDown() override
    {
        Singleton<CommonCode>::GetInstancePtr()->closePresetProgressPanel();
        connection.reset();
        protocol::setRefusalHandler ({});
        notes.reset();
        folder.deleteRecursively();
    }

    // Plugs the amp in; the connection read is left to run unless `waitForRead`.
    void connect (sim::ModelCode model, bool waitForRead = true)
    {
        connection = std::make_unique<ConnectedEditor> (model);
        if (waitForRead)
            ASSERT_TRUE (connection->waitForConnection());
    }

    sim::SimulatedAmp& amp() { return connection->amp(); }
    juce::ZAV_MIDI_IO& link() { return connection->link(); }
    UserData& store() { return *Singleton<UserData>::GetInstancePtr(); }

    // The amp ignores every request `matches` holds for while `holding` is set.
    void holdAnswersTo (sim::SimulatedAmp::Matcher matches)
    {
        amp().ignoreNext ([this, matches] (const Bytes& m) { return holding.load() && matches (m); }, 1 << 30);
    }

    // Pulls the cable and waits until the editor has noticed: ports closed, the not-connected
    // overlay shown again (what the window shows follows the connection state posted), no model.
    void unplug()
    {
        amp().device()->unplug();
        if (how == Unplugging::withHotPlugEvent)
            link().getUSBManager()->injectHotPlugEvent (juce::ZavLibUSBManager::HotPlugLeft);

        ASSERT_TRUE (pumpUntil ([this]
        {
            return ! link().isInputOpen() && ! link().isOutputOpen()
                && Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID() == -1;
        }, 5000));
        EXPECT_EQ (notes->lastPayload (NotifyConnectionState), Bytes { 0 });
        pumpMessages (20); // what the old connection still had running gets its chance to go wrong
    }

    // Plugs the cable back in and waits until the editor has read the amp afresh: a new editor,
    // every request of the new connection answered and the link's queue empty again.
    void replug()
    {
        const int editorsBefore = notes->count (NotifyMainComponentCreated);
        amp().clearTraffic();
        amp().device()->replug();
        if (how == Unplugging::withHotPlugEvent)
            link().getUSBManager()->injectHotPlugEvent (juce::ZavLibUSBManager::HotPlugArrived);

        ASSERT_TRUE (pumpUntil ([&] { return notes->count (NotifyMainComponentCreated) > editorsBefore; }, 5000))
            << "the amp was not recognised again";
        ASSERT_TRUE (connection->settle (5000)) << "the new connection's reads did not get through: "
                                                << link().getNumQueuedMessages() << " requests still queued";
        EXPECT_GE (amp().countReceived (sim::SimulatedAmp::versionInquiry())
                       + amp().countReceived (sim::SimulatedAmp::secondVersionInquiry()), 1);
        EXPECT_EQ (link().getNumQueuedMessages(), 0);
        ASSERT_TRUE (pumpUntil ([this] { return notes->lastPayload (NotifyConnectionState) == Bytes { 1 }; }, 2000))
            << "the overlay stays";
    }

    // True when the editor's store holds what the amp holds now.
    ::testing::AssertionResult showsTheAmpsPresets()
    {
        const auto state = amp().stateSnapshot();
        for (int i = 0; i < (int) state.stored.size(); ++i)
        {
            PresetRecord shown;
            if (! store().copyPreset (i, shown))
                return ::testing::AssertionFailure() << "no preset " << i;
            if (std::memcmp (shown.bytes, state.stored[(size_t) i].data(), (size_t) PresetRecord::size) != 0)
                return ::testing::AssertionFailure() << "preset " << i << " differs from the amp's";
        }
        const auto current = store().copyCurrentPreset();
        if (std::memcmp (current.bytes, state.current.data(), (size_t) PresetRecord::size) != 0)
            return ::testing::AssertionFailure() << "the current preset differs from the amp's";
        return ::testing::AssertionSuccess();
    }

    // Changes the amp's first preset while it is unplugged, so that only a fresh read shows it.
    void changeTheAmpsFirstPreset()
    {
        amp().withState ([] (sim::AmpState& s)
        {
            s.stored[0][0] = (std::uint8_t) (s.stored[0][0] ^ 0x01);
            s.stored[0][100] = (std::uint8_t) (s.stored[0][100] ^ 0x01);
            return 0;
        });
    }

    ZavPresetProgressPanel* progressPanel() const
    {
        return Singleton<CommonCode>::GetInstancePtr()->getPresetProgressPanel();
    }

    // Every file in `dir`, hidden ones too (a temporary file left behind would show).
    static juce::Array<juce::File> filesIn (const juce::File& dir)
    {
        return dir.findChildFiles (juce::File::findFiles, false);
    }

    std::unique_ptr<NotificationRecorder> notes;
    std::unique_ptr<ConnectedEditor> connection;
    std::atomic<bool> holding { true };
    juce::StringArray refusals;
    juce::File folder;
};

// The same cases for either way of unplugging.
class Unplug : public UnplugFixture, public ::testing::WithParamInterface<Unplugging>
{
protected:
    void SetUp() override
    {
        how = GetParam();
        UnplugFixture::SetUp();
    }
};

inline std::string unpluggingName (const ::testing::TestParamInfo<Unplugging>& info)
{
    return info.param == Unplugging::portsVanish ? "PortsVanish" : "WithHotPlugEvent";
}
} // namespace dravon::test
