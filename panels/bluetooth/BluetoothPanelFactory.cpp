/*
 * Picks the panel class for a device id: six ids get a Bluetooth panel, and only the R9 also gets
 * a speaker panel.
 */
#include "panels/PanelFactories.h"

#include "model/catalogue/DeviceIds.h"
#include "panels/bluetooth/BluetoothPanel.h"
#include "panels/bluetooth/BluetoothPanelJ7.h"
#include "panels/bluetooth/BluetoothPanelK1.h"
#include "panels/bluetooth/BluetoothPanelK3.h"
#include "panels/bluetooth/BluetoothPanelK5.h"
#include "panels/bluetooth/BluetoothPanelR9.h"
#include "panels/bluetooth/SpeakerPanelR9.h"

namespace panels
{
std::unique_ptr<juce::Component> makeBluetoothPanel (int deviceId)
{
    // Any id not listed yields nullptr, so a caller must check the result before adding it as a
    // panel.
    switch (deviceId)
    {
        case DeviceIdR6: return std::make_unique<ZavBluetoothPanel>();
        case DeviceIdR9: return std::make_unique<ZavBluetoothPanelR9>();
        case DeviceIdJ7: return std::make_unique<ZavBluetoothPanelJ7>();
        case DeviceIdK1: return std::make_unique<ZavBluetoothPanelK1>();
        case DeviceIdK3: return std::make_unique<ZavBluetoothPanelK3>();
        case DeviceIdK5: return std::make_unique<ZavBluetoothPanelK5>();
        default:         return nullptr; // the J4 has no Bluetooth input
    }
}

std::unique_ptr<juce::Component> makeSpeakerPanel (int deviceId)
{
    // Every other model, the R6 included, gets nullptr here.
    if (deviceId == DeviceIdR9)
        return std::make_unique<ZavSpeakerPanelR9>();
    return nullptr;
}
} // namespace panels
