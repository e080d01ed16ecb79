/*
 * Shared helpers for the EQ panel tests. They build and recognise channel-1 MIDI control changes,
 * read which band faders are visible and where, read the current tip, drive a fader thumb drag by
 * hand, and slice the editor's sent messages from a recorded count on.
 */
#pragma once

#include "ui/CommonCode.h"
#include "ui/ZavTipsComponent.h"
#include "model/store/DeviceStateStore.h"
#include "panels/eq/ZavEQParameterPanelBase.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace dravon::test
{
using Block = DeviceStateStore::Block;

inline bool isControlChange (const Bytes& m)
{
    // Exactly three bytes with status 0xB0, a control change on MIDI channel 1. Any other length
    // or channel is rejected.
    return m.size() == 3 && m[0] == 0xB0;
}

inline Bytes cc (int controller, int value)
{
    // Values are cast to one byte each, so numbers above 255 wrap.
    return { 0xB0, (juce::uint8) controller, (juce::uint8) value };
}

// The x of every visible band fader, left to right.
inline std::vector<int> visibleFaderXs (const ZavEQParameterPanelBase& panel)
{
    // Hidden faders are skipped, so the size is the number of bands the shown type has.
    std::vector<int> xs;
    for (auto* f : panel.faderArray)
        if (f->isVisible())
            xs.push_back (f->getX());
    return xs;
}

inline juce::String tipText()
{
    // Returns an empty string when no tip is showing.
    auto* tip = Singleton<CommonCode>::GetInstancePtr()->getCurrentTip();
    return tip != nullptr ? tip->getTipText() : juce::String();
}

inline juce::Component* tipTarget()
{
    auto* tip = Singleton<CommonCode>::GetInstancePtr()->getCurrentTip();
    return tip != nullptr ? tip->getTargetComponent() : nullptr;
}

// A drag of `fader`'s thumb from its present place to fader-relative y `toY`.
inline void dragThumb (ZavEQFaderComponent& fader, int toY)
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    // The press starts at the centre of the thumb, in fader coordinates, so the drag grabs the
    // thumb itself.
    const juce::Point<float> down ((float) fader.getWidth() / 2.0f, (float) fader.thumb->getBounds().getCentreY());
    const juce::Point<float> to (down.x, (float) toY);
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    auto event = [&] (juce::Point<float> at) {
        // All three events share one timestamp and a click count of 1. The event counts as dragged
        // only when its point differs from the press point.
        return juce::MouseEvent (source, at, left, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &fader, &fader, now, down, now, 1, at != down);
    };
    fader.mouseDown (event (down));
    fader.mouseDrag (event (to));
    fader.mouseUp (event (to));
}

// Editor -> amp messages of a connection from message number `from` on.
inline std::vector<Bytes> sentSince (ConnectedEditor& connection, size_t from)
{
    const auto all = connection.sentByEditor();
    // from is clamped to the message count, so a mark beyond the end gives an empty list instead
    // of an out-of-range iterator.
    return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
}
} // namespace dravon::test
