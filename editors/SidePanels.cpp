#include "editors/SidePanels.h"

#include "ui/ZavVersionErrorPanel.h"
#include "panels/PanelFactories.h"

namespace SidePanels
{
namespace
{
Factory& replacement()
{
    static Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<juce::Component> make (SidePanelKind kind, int deviceId, const juce::File& presetFile)
{
    if (replacement())
        return replacement() (kind, deviceId, presetFile);

    switch (kind)
    {
        case tunerPanel:          return panels::makeTunerPanel (deviceId);
        case drumLoopPanel:       return panels::makeDrumLoopPanel (deviceId);
        case bluetoothPanel:      return panels::makeBluetoothPanel (deviceId);
        case speakerPanel:        return panels::makeSpeakerPanel (deviceId);
        case settingPanel:        return panels::makeSettingPanel (deviceId);
        case presetExportPanel:   return panels::makePresetExportPanel (deviceId);
        case presetImportPanel:   return panels::makePresetImportPanel (deviceId, presetFile);
        case allPresetResetPanel: return panels::makeAllPresetResetPanel (deviceId);
        case eqParameterPanel:    return panels::makeEQParameterPanel (deviceId);
        case versionErrorPanel:   return std::make_unique<ZavVersionErrorPanel>();
        case SidePanelKindCount:  break;
    }
    return nullptr;
}

ScopedFactory::ScopedFactory (Factory factory) : previous (std::move (replacement()))
{
    replacement() = std::move (factory);
}

ScopedFactory::~ScopedFactory()
{
    replacement() = std::move (previous);
}
} // namespace SidePanels
