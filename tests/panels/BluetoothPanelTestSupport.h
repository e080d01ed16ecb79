#pragma once

#include "editors/SidePanels.h"
#include "model/catalogue/DeviceIds.h"
#include "panels/bluetooth/BluetoothPanelBase.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravon::test
{
// A Bluetooth or speaker panel of one model, opened against the simulated amp of that model
// through the real link and protocol (with the model's editor on screen behind it).
class BluetoothPanelFixture : public ::testing::Test
{
protected:
    using Block = DeviceStateStore::Block;

    void connect (sim::ModelCode model)
    {
        connection = std::make_unique<ConnectedEditor> (model);
        ASSERT_TRUE (connection->waitForConnection());
        ASSERT_TRUE (connection->settle());
    }

    // Builds the panel of `kind` for `deviceId` through the panel builders and lets the device answer.
    bluetooth::BluetoothPanelBase& open (SidePanelKind kind, int deviceId, bool settle = true)
    {
        before = connection->sentByEditor().size();
        made = SidePanels::make (kind, deviceId, {});
        panel = dynamic_cast<bluetooth::BluetoothPanelBase*> (made.get());
        EXPECT_NE (panel, nullptr);
        if (settle)
            EXPECT_TRUE (connection->settle());
        return *panel;
    }

    void TearDown() override
    {
        made.reset();
        connection.reset();
    }

    std::vector<Bytes> sentSinceOpening() const { return sentSince (before); }
    std::vector<Bytes> sentSince (size_t from) const
    {
        const auto all = connection->sentByEditor();
        return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
    }
    size_t sentCount() const { return connection->sentByEditor().size(); }

    // A click as the mouse makes it (delivered through the message loop), waited for: the panel
    // has handled it on return. The button may be gone afterwards (the close button).
    static void click (juce::Button& button)
    {
        struct Seen : juce::Button::Listener
        {
            void buttonClicked (juce::Button*) override { clicked = true; }
            bool clicked = false;
        } seen;

        juce::Component::SafePointer<juce::Button> target (&button);
        button.addListener (&seen); // after the panel, so it hears the click last
        button.triggerClick();
        EXPECT_TRUE (pumpUntil ([&] { return seen.clicked; }, 10000));
        if (target != nullptr)
            target->removeListener (&seen);
    }

    // What was sent since `from`, once the link and the amp are quiet.
    std::vector<Bytes> settledSince (size_t from)
    {
        EXPECT_TRUE (connection->settle());
        return sentSince (from);
    }

    bool isControlChangeOfEntry (const Bytes& m, int entry, int value) const
    {
        return m.size() == 3 && (m[0] & 0xF0) == 0xB0 && m[1] == device().controllerAt (entry) && m[2] == value;
    }

    const bluetooth::BluetoothDevice& device() const { return *bluetooth::deviceFor (panel->getTraits().deviceId); }
    int byte (Block block, int index) const { return device().byte (block, index); }

    std::vector<ZavEQFaderComponent*> faders() const
    {
        if (panel->groupEQ != nullptr)
            return panel->groupEQ->eqFaders;
        return panel->fourBandEQ->eqFaders;
    }

    std::unique_ptr<ConnectedEditor> connection;
    std::unique_ptr<juce::Component> made;
    bluetooth::BluetoothPanelBase* panel = nullptr;
    size_t before = 0;
};

// Command and direction of a system-exclusive frame in either framing, {-1, -1} for anything else.
inline std::pair<int, int> commandOf (const Bytes& m)
{
    if (m.size() >= 7 && m[0] == 0xF0 && m[1] == 0x43 && m[2] == 0x58 && m[3] == 0x70)
        return { m[4], m[5] };
    if (m.size() >= 8 && m[0] == 0xF0 && m[1] == 0x00 && m[2] == 0x21 && m[3] == 0x7A && m[4] == 0x70)
        return { m[5], m[6] };
    return { -1, -1 };
}

inline bool isSecondFraming (const Bytes& m) { return m.size() > 1 && m[0] == 0xF0 && m[1] == 0x00; }

// Data byte i of a frame (after command and direction).
inline int dataByte (const Bytes& m, int i)
{
    const size_t offset = (isSecondFraming (m) ? 7u : 6u) + (size_t) i;
    return offset < m.size() ? m[offset] : -1;
}

inline bool isControlChange (const Bytes& m) { return m.size() == 3 && (m[0] & 0xF0) == 0xB0; }

inline int countControlChanges (const std::vector<Bytes>& sent)
{
    int n = 0;
    for (auto& m : sent)
        n += isControlChange (m) ? 1 : 0;
    return n;
}

inline int countFrames (const std::vector<Bytes>& sent, int command, int direction)
{
    int n = 0;
    for (auto& m : sent)
        n += commandOf (m) == std::make_pair (command, direction) ? 1 : 0;
    return n;
}

constexpr int cmdDeviceState = 0x15, cmdAuxEQ = 0x1B, cmdSpeakerEQ = 0x1C, cmdSystem = 0x14, cmdAction = 0x75;
constexpr int dirRead = 0x00, dirWrite = 0x01;
} // namespace dravon::test
