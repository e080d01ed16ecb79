/*
 * Creates the drum and loop panel class that matches a device id. Ids without a panel return
 * nullptr, so callers must check the result before using it.
 */
#include "panels/PanelFactories.h"

#include "model/catalogue/DeviceIds.h"
#include "panels/drumloop/ZavDrumLoopPanels.h"

namespace panels
{
std::unique_ptr<juce::Component> makeDrumLoopPanel (int deviceId)
{
    switch (deviceId)
    {
        case DeviceIdR6: return std::make_unique<ZavDrumLoopPanel>();
        case DeviceIdR9: return std::make_unique<ZavDrumLoopPanelR9>();
        case DeviceIdJ4: return std::make_unique<ZavDrumLoopPanelJ4>();
        case DeviceIdJ7: return std::make_unique<ZavDrumLoopPanelJ7>();
        case DeviceIdK1: return std::make_unique<ZavDrumLoopPanelK1>();
        case DeviceIdK3: return std::make_unique<ZavDrumLoopPanelK3>();
        case DeviceIdK5: return std::make_unique<ZavDrumLoopPanelK5>();
        default:         return nullptr;
    }
}
} // namespace panels
