/*
 * Fixture pieces for the link tests. LinkTest installs a fresh virtual cable as the port back-end
 * in SetUp and restores the system ports in TearDown. Tests plug FakeDevices, build a ZAV_MIDI_IO
 * with makeLink and open ports with connect. recorder collects the link listener's callbacks, and
 * changes collects device-change notifications from the bus.
 */
#pragma once

#include "FakeDevice.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace linktest
{
/** Records "MIDI Device Change" payloads posted on the bus (message thread). */
class DeviceChangeRecorder : public juce::ZavMessageManagerListener
{
public:
    DeviceChangeRecorder()  { juce::ZavMessageManager::getInstance()->addListener (this); }
    ~DeviceChangeRecorder() override { juce::ZavMessageManager::getInstance()->remove (this); }

    void handleNotification (juce::String name, void* data, int size) override
    {
        // Only two-byte payloads are kept, as the pair (b[0], b[1]); other sizes are ignored.
        if (name == ZavNotificationName::midiDeviceChange && size == 2)
        {
            auto* b = static_cast<const juce::uint8*> (data);
            const std::lock_guard<std::mutex> sl (lock);
            changes.push_back ({ b[0], b[1] });
        }
    }

    void handleNotification (int, void*, int) override {}

    std::vector<std::pair<int, int>> get()
    {
        const std::lock_guard<std::mutex> sl (lock);
        return changes;
    }

    size_t count() { return get().size(); }

private:
    std::mutex lock;
    std::vector<std::pair<int, int>> changes;
};

/** A link listener that records unclaimed incoming messages and announcements. */
class RecordingLinkListener : public juce::ZAV_MIDI_IO::Listener
{
public:
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& m) override
    {
        const std::lock_guard<std::mutex> sl (lock);
        messages.push_back (bytesOf (m));
        // Stays true only while every message has come with a null source; one non-null source
        // clears it for good.
        sourceWasNull = sourceWasNull && source == nullptr;
    }

    void deviceConnectChange (bool connected, bool input, juce::String name) override
    {
        const std::lock_guard<std::mutex> sl (lock);
        announcements.push_back ({ connected, input, name });
    }

    struct Announcement
    {
        bool connected, input;
        juce::String name;
    };

    std::vector<Bytes> received()
    {
        const std::lock_guard<std::mutex> sl (lock);
        return messages;
    }

    std::vector<Announcement> announced()
    {
        const std::lock_guard<std::mutex> sl (lock);
        return announcements;
    }

    bool sourceWasNull = true;

private:
    std::mutex lock;
    std::vector<Bytes> messages;
    std::vector<Announcement> announcements;
};

/** Delays that keep tests fast: polls every 5 ms, no start delay, short hot-plug delay. */
inline juce::ZAV_MIDI_IO::_TimerDelayParams fastDelays()
{
    juce::ZAV_MIDI_IO::_TimerDelayParams d;
    d.pollInterval = 5;
    d.pollStartDelay = 0;
    d.pollWindow = 0;
    d.hotPlugDelay = 20;
    d.hotPlugPollWindow = 500;
    d.reservedDelay = 0;
    d.deviceChangeDelay = 0;
    return d;
}

/** A fresh virtual cable as the process's port back-end for each test. */
class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override { dravon::MidiPorts::setBackend (cable); }

    void TearDown() override
    {
        // The link goes before the devices whose ports it may hold open, and the cable stays the
        // back-end until both are gone.
        link.reset();
        devices.clear();
        dravon::MidiPorts::useSystemPorts();
    }

    FakeDevice& plug (const juce::String& in, const juce::String& out)
    {
        devices.push_back (std::make_unique<FakeDevice> (*cable, in, out));
        return *devices.back();
    }

    juce::ZAV_MIDI_IO& makeLink (juce::ZAV_MIDI_IO::_TimerDelayParams d = fastDelays())
    {
        link = std::make_unique<juce::ZAV_MIDI_IO> (d);
        return *link;
    }

    /** Opens both ports of the device by hand and registers the recorder. */
    void connect (FakeDevice& d)
    {
        // ASSERT_TRUE in a helper returns only from connect; the calling test carries on.
        ASSERT_TRUE (link->setMidiInput (d.inputId(), &recorder));
        ASSERT_TRUE (link->setMidiOutput (d.outputId()));
    }

    // Declared first, so the cable is constructed before the devices and destroyed after them.
    std::shared_ptr<dravon::VirtualCable> cable = std::make_shared<dravon::VirtualCable>();
    std::vector<std::unique_ptr<FakeDevice>> devices;
    RecordingLinkListener recorder;
    // Registers on the bus when constructed, so every notification of the test is recorded.
    DeviceChangeRecorder changes;
    std::unique_ptr<juce::ZAV_MIDI_IO> link;
};
} // namespace linktest
