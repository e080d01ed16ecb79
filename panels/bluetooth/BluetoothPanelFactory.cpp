#include "panels/PanelFactories.h"

// Until this family's panels exist, no model has them.
namespace panels
{
std::unique_ptr<juce::Component> makeBluetoothPanel (int)
{
    return nullptr;
}

std::unique_ptr<juce::Component> makeSpeakerPanel (int)
{
    return nullptr;
}

} // namespace panels
