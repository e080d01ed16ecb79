#pragma once

#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace dravon::test
{
// A main editor as the main window built it, connected to a simulated amp of `model()` through
// the real link and protocol: the steps every editor family's fixture shares. The family's
// fixture says how its editor reaches its store (storeOf).
template <typename Editor, typename Store, typename Base = ::testing::Test>
class ConnectedEditorFixture : public Base
{
protected:
    virtual sim::ModelCode model() const = 0;
    virtual Store* storeOf (Editor& shown) const = 0;

    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (model());
        ASSERT_TRUE (connection->waitForConnection());
        editor = dynamic_cast<Editor*> (connection->window().getMainComponent());
        ASSERT_NE (editor, nullptr);
        store = storeOf (*editor);
        ASSERT_NE (store, nullptr);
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

    // A mouse event on the editor (or `target`) at `at`, pressed at `down`.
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
    Editor* editor = nullptr;
    Store* store = nullptr;
};
} // namespace dravon::test
