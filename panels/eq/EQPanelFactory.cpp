#include "panels/PanelFactories.h"

#include "model/catalogue/DeviceIds.h"
#include "panels/eq/ZavEQParameterPanel.h"
#include "panels/eq/ZavEQParameterPanelK.h"

// The EQ panel of each model; the J line has none.
namespace panels
{
std::unique_ptr<juce::Component> makeEQParameterPanel (int deviceId)
{
    switch (deviceId)
    {
        case DeviceIdR6:
        case DeviceIdR9: return std::make_unique<ZavEQParameterPanel>();
        case DeviceIdK1: return std::make_unique<ZavEQParameterPanelK1>();
        case DeviceIdK3: return std::make_unique<ZavEQParameterPanelK3>();
        case DeviceIdK5: return std::make_unique<ZavEQParameterPanelK5>();
        default:         return nullptr;
    }
}
} // namespace panels
