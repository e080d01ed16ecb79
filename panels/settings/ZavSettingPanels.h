#pragma once

#include "panels/settings/ZavSystemSettingPanel.h"

// The system settings panel of each model: the shared panel with the model's configuration and
// backend. Each model's editor opens its own through SidePanels::make.

// R6 and R9: the whole block per edit, a List button for the MIDI controller list.
class ZavSettingPanel : public ZavSystemSettingPanel
{
public:
    ZavSettingPanel();
};

// J7: the whole block per edit.
class ZavSettingPanelJ7 : public ZavSystemSettingPanel
{
public:
    ZavSettingPanelJ7();
};

// J4: the whole block per edit.
class ZavSettingPanelJ4 : public ZavSystemSettingPanel
{
public:
    ZavSettingPanelJ4();
};

// K1: Cab Sim and Sticky Mode; dragged controls as control changes.
class ZavSettingPanelK1 : public ZavSystemSettingPanel
{
public:
    ZavSettingPanelK1();
};

// K3: as K1, with the invisible resend button.
class ZavSettingPanelK3 : public ZavSystemSettingPanel
{
public:
    ZavSettingPanelK3();
};

// K5: the K3 panel on the K5 store, each block in the framing of the connected K5.
class ZavSettingPanelK5 : public ZavSystemSettingPanel
{
public:
    ZavSettingPanelK5();
};
