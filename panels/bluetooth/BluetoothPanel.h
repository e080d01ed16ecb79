#pragma once

#include "panels/bluetooth/BluetoothPanelModels.h"

// Bluetooth panel of model R6: the microphone (level fader, switch, noise gate, Sens, Decay)
// and the Bluetooth input's eleven-band equaliser with its four stored groups; its reset sends the
// bands as twelve control changes.
class ZavBluetoothPanel final : public dravon::bluetooth::BluetoothPanelBase
{
public:
    ZavBluetoothPanel() : BluetoothPanelBase (dravon::bluetooth::models::r6Bluetooth) {}
};
