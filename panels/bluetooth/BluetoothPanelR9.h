#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Bluetooth panel of model R9: the R6 panel's equaliser without the microphone, higher on the
// panel; its reset writes the whole block once.
class ZavBluetoothPanelR9 final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavBluetoothPanelR9() : BluetoothPanelBase (dravon::bluetooth::models::r9Bluetooth) {}
};
