#include "panels/PanelFactories.h"

// Until this family's panels exist, no model has them.
namespace panels
{
std::unique_ptr<juce::Component> makeDrumLoopPanel (int)
{
    return nullptr;
}

} // namespace panels
