#pragma once

#include "panels/bluetooth/BluetoothPanelBase.h"

// What each model's Bluetooth or speaker panel is made of (BluetoothPanelModels.cpp).
namespace dravon::bluetooth::models
{
extern const BluetoothPanelTraits r6Bluetooth;
extern const BluetoothPanelTraits r9Bluetooth;
extern const BluetoothPanelTraits r9Speaker;
extern const BluetoothPanelTraits j7Bluetooth;
extern const BluetoothPanelTraits k1Bluetooth;
extern const BluetoothPanelTraits k3Bluetooth;
extern const BluetoothPanelTraits k5Bluetooth;
} // namespace dravon::bluetooth::models
