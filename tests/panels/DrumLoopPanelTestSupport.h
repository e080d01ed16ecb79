/*
 * Shared fixture for the drum and loop panel tests. Each test connects an editor to a simulated
 * amp of one model, builds that model's panel through the factory, and drives it by writing device
 * blocks to the store and posting notifications. The editor's outgoing messages are read back as a
 * log: mark records its length, sentSince settles the link and returns what came after, and the
 * filters pick out drum writes and control changes. open must run before store, mark or any helper
 * that touches panel or connection.
 */
#pragma once

#include "model/catalogue/DeviceIds.h"
#include "panels/PanelFactories.h"
#include "panels/drumloop/ZavDrumLoopPanelBase.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravon::test
{
inline int deviceIdOf (sim::ModelCode model)
{
    switch (model)
    {
        case sim::ModelCode::R6: return DeviceIdR6;
        case sim::ModelCode::R9: return DeviceIdR9;
        case sim::ModelCode::J4: return DeviceIdJ4;
        case sim::ModelCode::J7: return DeviceIdJ7;
        case sim::ModelCode::K1: return DeviceIdK1;
        case sim::ModelCode::K3: return DeviceIdK3;
        // The factory sees both K5 framings as the same device.
        case sim::ModelCode::K5:
        case sim::ModelCode::K5_V1: return DeviceIdK5;
    }
    return DeviceIdNone;
}

inline juce::String nameOf (sim::ModelCode model)
{
    // The array is indexed by the enum's numeric value, so its order must match sim::ModelCode's.
    const char* names[] { "R6", "R9", "J4", "J7", "K1", "K3", "K5", "K5_V1" };
    return names[(int) model];
}

// A model's drum and loop panel, built by the factory while the editor is connected to a
// simulated amp of that model, at the size its editor shows it.
class DrumLoopPanelFixture : public ::testing::Test
{
protected:
    void open (sim::ModelCode model)
    {
        code = model;
        connection = std::make_unique<ConnectedEditor> (model);
        // A failing ASSERT returns only from open. The panel is then never built, and the caller's
        // own null checks stop the test.
        ASSERT_TRUE (connection->waitForConnection());

        auto made = panels::makeDrumLoopPanel (deviceIdOf (model));
        panel.reset (dynamic_cast<ZavDrumLoopPanelBase*> (made.release()));
        ASSERT_NE (panel, nullptr);
        // Panels made 440 high stay 440; every other panel gets 976 by 794, the size its editor
        // shows it at.
        panel->setBounds (0, 0, 976, panel->getHeight() == 440 ? 440 : 794);
    }

    void TearDown() override
    {
        panel.reset();
        connection.reset();
    }

    DeviceStateStore& store() { return *panel->getTraits().store(); }

    // Puts blocks in the store as the device's report would, and lets the panel show them.
    void setDrum (const std::vector<juce::uint8>& drum)
    {
        store().setBlock (DeviceStateStore::Block::drum, drum.data(), (int) drum.size());
        juce::ZavMessageManager::postNotification (NotifyDrumLoopChanged, nullptr, 0);
    }

    void setLoop (const std::vector<juce::uint8>& loop)
    {
        store().setBlock (DeviceStateStore::Block::loop, loop.data(), (int) loop.size());
        juce::ZavMessageManager::postNotification (NotifyDrumLoopChanged, nullptr, 0);
    }

    size_t mark() const { return connection->sentByEditor().size(); }

    std::vector<Bytes> sentSince (size_t from)
    {
        // It settles first so that replies and resends caused by the action are in the log. from
        // is clamped, so a mark past the end gives an empty list.
        EXPECT_TRUE (connection->settle());
        const auto all = connection->sentByEditor();
        return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
    }

    static bool isDrumWrite (const Bytes& m)
    {
        // A drum write is either the 15-byte frame for 0x19 0x01 or the 16-byte second framing
        // with its own header.
        return (m.size() == 15 && isFrame (m, 0x19, 0x01))
            || (m.size() == 16 && m[1] == 0x00 && m[2] == 0x21 && m[3] == 0x7A && m[5] == 0x19 && m[6] == 0x01);
    }

    static std::vector<Bytes> drumWrites (const std::vector<Bytes>& sent)
    {
        std::vector<Bytes> result;
        for (const auto& m : sent)
            if (isDrumWrite (m))
                result.push_back (m);
        return result;
    }

    static bool isControlChange (const Bytes& m, int controller, int value)
    {
        return m.size() == 3 && m[0] == 0xB0 && m[1] == controller && m[2] == value;
    }

    void pressKey (int keyCode)
    {
        const auto looperCommand = [] (const Bytes& m) { return m.size() == 3 && m[0] == 0xB0 && m[1] == 0x51; };
        // Looper commands already received are counted first, so the space-key wait ends only on a
        // new one.
        const int commandsBefore = connection->amp().countReceived (looperCommand);
        juce::ZavMessageManager::postNotification (NotifyKeyPressed, &keyCode, (int) sizeof (keyCode));

        // The space key's click of the main looper button arrives through the message loop.
        if (keyCode == juce::KeyPress::spaceKey)
            EXPECT_TRUE (pumpUntil ([&] { return connection->amp().countReceived (looperCommand) > commandsBefore; }));
    }

    // A click that arrives through the message loop, as a mouse click would.
    static void clickToggle (juce::Button& toggle)
    {
        const bool before = toggle.getToggleState();
        toggle.triggerClick();
        EXPECT_TRUE (pumpUntil ([&] { return toggle.getToggleState() != before; }));
    }

    sim::ModelCode code = sim::ModelCode::R9;
    std::unique_ptr<ConnectedEditor> connection;
    std::unique_ptr<ZavDrumLoopPanelBase> panel;
};
} // namespace dravon::test
