#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Bluetooth panel of model K1: the four-band Bluetooth equaliser.
class ZavBluetoothPanelK1 final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavBluetoothPanelK1() : BluetoothPanelBase (dravon::bluetooth::models::k1Bluetooth) {}
};
