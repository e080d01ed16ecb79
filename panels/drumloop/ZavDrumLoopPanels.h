#pragma once

#include "panels/drumloop/ZavDrumLoopPanelBase.h"

// The drum and loop panel of each model: the shared panel with the model's differences
// (ZavDrumLoopPanels.cpp holds them side by side).

// R6: drum section only; the looper works from the space key.
class ZavDrumLoopPanel : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanel();
    static const dravon::drumloop::Traits traits;
};

// R9: drum section, looper and the auto-record switch.
class ZavDrumLoopPanelR9 : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanelR9();
    static const dravon::drumloop::Traits traits;
};

// J7: drum section and looper; "Auto Record" is only a caption.
class ZavDrumLoopPanelJ7 : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanelJ7();
    static const dravon::drumloop::Traits traits;
};

// J4: drum section only, the tap working in every looper state.
class ZavDrumLoopPanelJ4 : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanelJ4();
    static const dravon::drumloop::Traits traits;
};

// K1, K3, K5: the lower K-line panel with the auto-record switch.
class ZavDrumLoopPanelK1 : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanelK1();
    static const dravon::drumloop::Traits traits;
};

class ZavDrumLoopPanelK3 : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanelK3();
    static const dravon::drumloop::Traits traits;
};

// K5: writes the drum and loop blocks in the framing the connected K5 speaks.
class ZavDrumLoopPanelK5 : public ZavDrumLoopPanelBase
{
public:
    ZavDrumLoopPanelK5();
    static const dravon::drumloop::Traits traits;
};
