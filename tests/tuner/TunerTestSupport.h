#pragma once

#include "tuner/TunerDisplay.h"
#include "support/MessagePump.h"

#include <zav_link/zav_link.h>

namespace dravon::test
{
// Posts a tuner notification the way the protocol does: a pointer to the bytes, on the message thread.
inline void postTuner (int id, std::initializer_list<juce::uint8> bytes)
{
    std::vector<juce::uint8> data (bytes);
    juce::ZavMessageManager::postNotification (id, data.data(), (int) data.size());
}

inline void postReading (int id, juce::uint8 value) { postTuner (id, { value }); }

// Lets the display's first 50 ms pass, so that live readings are taken.
inline void openReadingGate (const TunerDisplay& display)
{
    pumpUntil ([&] { return ! display.isIgnoringLiveValues(); }, 2000);
}

// Labels of the menu the display would show, with their ids and ticks.
struct MenuEntry
{
    int id;
    juce::String text;
    bool ticked;
    bool operator== (const MenuEntry& o) const { return id == o.id && text == o.text && ticked == o.ticked; }
};

inline std::vector<MenuEntry> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> out;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        out.push_back ({ it.getItem().itemID, it.getItem().text, it.getItem().isTicked });
    return out;
}

inline std::ostream& operator<< (std::ostream& os, const MenuEntry& e)
{
    return os << e.id << " " << e.text << (e.ticked ? " (ticked)" : "");
}
} // namespace dravon::test
