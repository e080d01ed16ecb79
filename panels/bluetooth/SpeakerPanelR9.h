#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Loudspeaker equaliser panel of model R9: eleven values, four stored groups; a reset of group 0
// restores the cabinet's voiced curve.
class ZavSpeakerPanelR9 final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavSpeakerPanelR9() : BluetoothPanelBase (dravon::bluetooth::models::r9Speaker) {}
};
