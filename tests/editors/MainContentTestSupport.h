#pragma once

#include "editors/MainContentComponent.h"
#include "model/store/UserData.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravon::test
{
// The R6/R9 editor as the main window built it, connected to a simulated amp through the real
// link and protocol.
class MainContentFixture : public ::testing::Test
{
protected:
    virtual sim::ModelCode model() const { return sim::ModelCode::R9; }

    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (model());
        ASSERT_TRUE (connection->waitForConnection());
        editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
        ASSERT_NE (editor, nullptr);
        store = Singleton<UserData>::GetInstancePtr();
    }

    void TearDown() override { connection.reset(); }

    // Messages the editor sent after `from` messages (see sentByEditor).
    std::vector<Bytes> sentSince (size_t from) const
    {
        const auto all = connection->sentByEditor();
        return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
    }

    size_t sentCount() const { return connection->sentByEditor().size(); }

    // Puts `preset` in the store as the current preset and refreshes the screen.
    void showPreset (const PresetRecord& preset)
    {
        store->setCurrentPreset (preset);
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    }

    // A mouse event on the editor at `at`, pressed at `down`.
    juce::MouseEvent mouseAt (juce::Point<float> at, juce::Point<float> down, juce::ModifierKeys mods,
                              juce::Component* target = nullptr, int clicks = 1) const
    {
        auto* c = target != nullptr ? target : (juce::Component*) editor;
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, c, c, now, down, now, clicks, at != down);
    }

    static juce::ModifierKeys left() { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); }
    static juce::ModifierKeys right() { return juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier); }

    std::unique_ptr<ConnectedEditor> connection;
    MainContentComponent* editor = nullptr;
    UserData* store = nullptr;
};

inline bool isControlChange (const Bytes& m, int controller, int value)
{
    return m.size() == 3 && m[0] == 0xB0 && m[1] == controller && m[2] == value;
}

inline bool isChannelMessage (const Bytes& m)
{
    return ! m.empty() && (m[0] & 0xF0) >= 0x80 && (m[0] & 0xF0) <= 0xE0;
}
} // namespace dravon::test
