#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Bluetooth panel of model K5: the four-band Bluetooth equaliser, each request in the framing
// the connected K5 is served in at that moment.
class ZavBluetoothPanelK5 final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavBluetoothPanelK5() : BluetoothPanelBase (dravon::bluetooth::models::k5Bluetooth) {}
};
