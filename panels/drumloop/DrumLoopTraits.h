#pragma once

#include "model/store/DeviceStateStore.h"
#include "panels/drumloop/DrumLoopLayout.h"
#include "panels/drumloop/LooperLooks.h"

#include <array>

// The differences between the models' drum and loop panels. The panel (ZavDrumLoopPanelBase)
// is the same for all seven; each named panel class hands it one of these records.
namespace dravon::drumloop
{
using DrumBytes = std::array<juce::uint8, DeviceStateStore::drumSize>;
using LoopBytes = std::array<juce::uint8, DeviceStateStore::loopSize>;

enum class AutoRecord
{
    none,    // R6, J4
    caption, // J7: the words "Auto Record" in the loop row, nothing to switch
    toggle   // K1, K3, K5, R9: the normal/automatic recording switch, written as the loop block
};

struct Traits
{
    DeviceStateStore* (*store)();          // the model's device-state store
    void (*writeDrum) (const DrumBytes&);  // sends the whole drum block (every tempo change)
    void (*writeLoop) (const LoopBytes&);  // sends the loop block (auto-record); null without a switch
    LayoutKind layout;
    int height;                            // as built; the width is always 980
    AutoRecord autoRecord;
    int autoRecordY;                       // top of the auto-record switch
    bool tapOnlyWhenIdle;                  // the tap button is locked while the looper is busy
    bool partlyTranslatedCaptions;         // J4: most looper captions stay in English
    LooperShape looperButtons;             // discs, or rounded squares (J7, K1)

    // R6 and J4 keep their looper beyond the right edge, captioned in dark grey, unregistered.
    bool looperHidden() const noexcept { return layout == LayoutKind::looperOffScreen; }
};

inline constexpr int panelWidth = 980;
} // namespace dravon::drumloop
