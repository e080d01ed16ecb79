#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Bluetooth panel of model J7: microphone knobs (level, reverb send, Sens, Decay), switch and
// noise gate, and the four-band Bluetooth equaliser.
class ZavBluetoothPanelJ7 final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavBluetoothPanelJ7() : BluetoothPanelBase (dravon::bluetooth::models::j7Bluetooth) {}
};
