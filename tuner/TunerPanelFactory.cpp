#include "panels/PanelFactories.h"

#include "model/catalogue/DeviceIds.h"
#include "tuner/TunerDravonPanel.h"
#include "tuner/TunerPanel.h"

// The K line has a tuner panel of its own; J7, J4, R6 and R9 share the other.
namespace panels
{
std::unique_ptr<juce::Component> makeTunerPanel (int deviceId)
{
    switch (deviceId)
    {
        case DeviceIdK1:
        case DeviceIdK3:
        case DeviceIdK5: return std::make_unique<ZavTunerDravonPanel>();
        case DeviceIdR6:
        case DeviceIdR9:
        case DeviceIdJ4:
        case DeviceIdJ7: return std::make_unique<ZavTunerPanel>();
        default:         return nullptr;
    }
}
} // namespace panels
