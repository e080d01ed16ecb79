/*
 * Chooses the concrete export, import or reset-all panel class for a device id. One template,
 * makeFor, maps the ids to six class parameters and forwards any constructor arguments. Each of
 * the three factories then only lists its classes, in the order R9, J7, J4, K1, K3, K5.
 */
#include "panels/PanelFactories.h"

#include "model/catalogue/DeviceIds.h"
#include "panels/presets/PresetPanels.h"

// The preset export, import and reset-all panels of every model, by device id.
namespace panels
{
namespace
{
// The template arguments are matched by position, so swapping two names gives a model the wrong
// panel with no compile error.
template <typename R9, typename J7, typename J4, typename K1, typename K3, typename K5, typename... Args>
std::unique_ptr<juce::Component> makeFor (int deviceId, Args&&... args)
{
    switch (deviceId)
    {
        // R6 falls through to the R9 class.
        case DeviceIdR6:
        case DeviceIdR9: return std::make_unique<R9> (std::forward<Args> (args)...);
        case DeviceIdJ7: return std::make_unique<J7> (std::forward<Args> (args)...);
        case DeviceIdJ4: return std::make_unique<J4> (std::forward<Args> (args)...);
        case DeviceIdK1: return std::make_unique<K1> (std::forward<Args> (args)...);
        case DeviceIdK3: return std::make_unique<K3> (std::forward<Args> (args)...);
        case DeviceIdK5: return std::make_unique<K5> (std::forward<Args> (args)...);
        // An unknown id yields nullptr, which callers have to check before showing anything.
        default:         return nullptr;
    }
}
} // namespace

std::unique_ptr<juce::Component> makePresetExportPanel (int deviceId)
{
    return makeFor<ZavPresetExportPanel, ZavPresetExportPanelJ7, ZavPresetExportPanelJ4,
                   ZavPresetExportPanelK1, ZavPresetExportPanelK3, ZavPresetExportPanelK5> (deviceId);
}

std::unique_ptr<juce::Component> makePresetImportPanel (int deviceId, const juce::File& presetFile)
{
    // The file is forwarded to each import panel's constructor.
    return makeFor<ZavPresetImportPanel, ZavPresetImportPanelJ7, ZavPresetImportPanelJ4,
                   ZavPresetImportPanelK1, ZavPresetImportPanelK3, ZavPresetImportPanelK5> (deviceId, presetFile);
}

std::unique_ptr<juce::Component> makeAllPresetResetPanel (int deviceId)
{
    return makeFor<ZavAllPresetResetPanel, ZavAllPresetResetPanelJ7, ZavAllPresetResetPanelJ4,
                   ZavAllPresetResetPanelK1, ZavAllPresetResetPanelK3, ZavAllPresetResetPanelK5> (deviceId);
}
} // namespace panels
