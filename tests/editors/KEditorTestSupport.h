#pragma once

#include "editors/k/KLineEditor.h"
#include "model/store/KLineStore.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"
#include "tools/devicesim/AmpState.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravon::test
{
// A K editor as the main window built it, connected to a simulated K amp through the real link
// and protocol. The model comes from the test parameter or from model().
class KEditorFixture : public ::testing::Test
{
protected:
    virtual sim::ModelCode model() const { return sim::ModelCode::K1; }

    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (model());
        ASSERT_TRUE (connection->waitForConnection());
        editor = dynamic_cast<KLineEditor*> (connection->window().getMainComponent());
        ASSERT_NE (editor, nullptr);
        store = editor->getTraits().store();
        ASSERT_NE (store, nullptr);
    }

    void TearDown() override { connection.reset(); }

    std::vector<Bytes> sentSince (size_t from) const
    {
        const auto all = connection->sentByEditor();
        return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
    }

    size_t sentCount() const { return connection->sentByEditor().size(); }

    void showPreset (const PresetRecord& preset)
    {
        store->setCurrentPreset (preset);
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    }

    void setCurrentPresetNumber (int n)
    {
        store->setBlockByte (DeviceStateStore::Block::deviceState, 0, (juce::uint8) n);
        editor->updatePresetState();
    }

    juce::MouseEvent mouseAt (juce::Point<float> at, juce::Point<float> down, juce::ModifierKeys mods) const
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, editor, editor, now, down, now, 1, at != down);
    }

    static juce::ModifierKeys left() { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); }

    // Clicks a button as the user does: a toggle flips (a radio toggle turns the others of its
    // group off), then the editor hears of it.
    void click (juce::Button& b, KLineEditor* target = nullptr)
    {
        if (b.getClickingTogglesState())
            b.setToggleState (! b.getToggleState(), juce::dontSendNotification);
        (target != nullptr ? target : editor)->buttonClicked (&b);
    }

    std::unique_ptr<ConnectedEditor> connection;
    KLineEditor* editor = nullptr;
    KLineStore* store = nullptr;
};

inline bool samePreset (const PresetRecord& a, const PresetRecord& b)
{
    return std::equal (std::begin (a.bytes), std::end (a.bytes), std::begin (b.bytes));
}

inline std::vector<Bytes> programChanges (const std::vector<Bytes>& all)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (m.size() == 2 && m[0] == 0xC0)
            out.push_back (m);
    return out;
}

inline std::vector<Bytes> controlChanges (const std::vector<Bytes>& all)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (m.size() == 3 && m[0] == 0xB0)
            out.push_back (m);
    return out;
}

// Frames F0 43 58 70 <command> <direction> (first framing) or F0 00 21 7A 70 <command>
// <direction> (second framing).
inline bool isSecondFramingFrame (const Bytes& m, juce::uint8 command, juce::uint8 direction)
{
    return m.size() >= 8 && m[0] == 0xF0 && m[1] == 0x00 && m[2] == 0x21 && m[3] == 0x7A && m[4] == 0x70
           && m[5] == command && m[6] == direction;
}

inline std::vector<Bytes> framesOf (const std::vector<Bytes>& all, juce::uint8 command, juce::uint8 direction)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (isFrame (m, command, direction) || isSecondFramingFrame (m, command, direction))
            out.push_back (m);
    return out;
}
} // namespace dravon::test
