/*
 * Gives each model's drum and loop panel its Traits row and a constructor that hands that row to
 * the shared base panel, which reads everything model-specific from it. A row picks the state
 * store singleton, the drum and loop writers, the layout kind and panel height, how auto-record
 * appears and its y, whether the tap locks outside idle, partly translated captions and the looper
 * button shape.
 */
#include "panels/drumloop/ZavDrumLoopPanels.h"

#include "model/store/DeviceStateStores.h"
#include "panels/drumloop/DrumLoopWriters.h"

using namespace dravon::drumloop;

namespace
{
// Adapts each model's store singleton to the store accessor a Traits row takes, returning it as
// the common DeviceStateStore type.
template <typename Store>
DeviceStateStore* storeOf()
{
    return Singleton<Store>::GetInstancePtr();
}

constexpr int tallPanel = 768, lowPanel = 440;
} // namespace

//                                          store                 drum writer        loop writer        layout                       height     auto-record           its y  tap locked  J4 captions  looper buttons
const Traits ZavDrumLoopPanel::traits   { storeOf<UserData>,   writers::drumR,    nullptr,           LayoutKind::looperOffScreen, tallPanel, AutoRecord::none,     0,     false,      false,       LooperShape::discs };
const Traits ZavDrumLoopPanelR9::traits { storeOf<UserData>,   writers::drumR,    writers::loopR9,   LayoutKind::looperInBox,     tallPanel, AutoRecord::toggle,   175,   true,       false,       LooperShape::discs };
// A null loop writer here and on the R6 and J4 rows makes the panel ignore any auto-record click.
const Traits ZavDrumLoopPanelJ7::traits { storeOf<UserDataJ7>, writers::drumJ7,   nullptr,           LayoutKind::looperInBox,     tallPanel, AutoRecord::caption,  0,     true,       false,       LooperShape::squares };
const Traits ZavDrumLoopPanelJ4::traits { storeOf<UserDataJ4>, writers::drumJ4,   nullptr,           LayoutKind::looperOffScreen, tallPanel, AutoRecord::none,     0,     false,      true,        LooperShape::discs };
// The K rows share the 440-high fixed-rows layout and put the auto-record toggle at y 173, two
// above the R9's 175.
const Traits ZavDrumLoopPanelK1::traits { storeOf<UserDataK1>, writers::drumK1,   writers::loopK1,   LayoutKind::fixedRows,       lowPanel,  AutoRecord::toggle,   173,   true,       false,       LooperShape::squares };
const Traits ZavDrumLoopPanelK3::traits { storeOf<UserDataK3>, writers::drumK3,   writers::loopK3,   LayoutKind::fixedRows,       lowPanel,  AutoRecord::toggle,   173,   true,       false,       LooperShape::discs };
const Traits ZavDrumLoopPanelK5::traits { storeOf<UserDataK5>, writers::drumK5,   writers::loopK5,   LayoutKind::fixedRows,       lowPanel,  AutoRecord::toggle,   173,   true,       false,       LooperShape::discs };

ZavDrumLoopPanel::ZavDrumLoopPanel()     : ZavDrumLoopPanelBase (traits) {}
ZavDrumLoopPanelR9::ZavDrumLoopPanelR9() : ZavDrumLoopPanelBase (traits) {}
ZavDrumLoopPanelJ7::ZavDrumLoopPanelJ7() : ZavDrumLoopPanelBase (traits) {}
ZavDrumLoopPanelJ4::ZavDrumLoopPanelJ4() : ZavDrumLoopPanelBase (traits) {}
ZavDrumLoopPanelK1::ZavDrumLoopPanelK1() : ZavDrumLoopPanelBase (traits) {}
ZavDrumLoopPanelK3::ZavDrumLoopPanelK3() : ZavDrumLoopPanelBase (traits) {}
ZavDrumLoopPanelK5::ZavDrumLoopPanelK5() : ZavDrumLoopPanelBase (traits) {}
