#include "panels/PanelFactories.h"

// Until this family's panels exist, no model has them.
namespace panels
{
std::unique_ptr<juce::Component> makePresetExportPanel (int)
{
    return nullptr;
}

std::unique_ptr<juce::Component> makePresetImportPanel (int, const juce::File&)
{
    return nullptr;
}

std::unique_ptr<juce::Component> makeAllPresetResetPanel (int)
{
    return nullptr;
}

} // namespace panels
