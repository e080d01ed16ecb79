#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Bluetooth panel of model K3: the four-band Bluetooth equaliser.
class ZavBluetoothPanelK3 final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavBluetoothPanelK3() : BluetoothPanelBase (dravon::bluetooth::models::k3Bluetooth) {}
};
