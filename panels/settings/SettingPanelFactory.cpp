/*
 * Picks the settings panel for a device id. R6 and R9 share one panel class, while J4, J7, K1, K3
 * and K5 each get their own. Any other id yields nullptr, which callers must check before showing
 * anything.
 */
#include "panels/PanelFactories.h"

#include "model/catalogue/DeviceIds.h"
#include "panels/settings/ZavSettingPanels.h"

namespace panels
{
std::unique_ptr<juce::Component> makeSettingPanel (int deviceId)
{
    switch (deviceId)
    {
        case DeviceIdR6:
        case DeviceIdR9: return std::make_unique<ZavSettingPanel>();
        case DeviceIdJ4: return std::make_unique<ZavSettingPanelJ4>();
        case DeviceIdJ7: return std::make_unique<ZavSettingPanelJ7>();
        case DeviceIdK1: return std::make_unique<ZavSettingPanelK1>();
        case DeviceIdK3: return std::make_unique<ZavSettingPanelK3>();
        case DeviceIdK5: return std::make_unique<ZavSettingPanelK5>();
        default:         return nullptr;
    }
}

} // namespace panels
