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

namespace
{
// Once a panel is deleted, the pictures only it showed leave the image cache (on the next turn
// of the message loop, when its owner has let go of it too) rather than seconds later, when the
// next panel's would already sit beside them.
struct PicturesGoWithPanel final : public juce::ComponentListener
{
    static void watch (juce::Component* panel)
    {
        if (panel != nullptr)
            panel->addComponentListener (new PicturesGoWithPanel());
    }

    void componentBeingDeleted (juce::Component& panel) override
    {
        panel.removeComponentListener (this);
        juce::MessageManager::callAsync ([] { juce::ImageCache::releaseUnusedImages(); });
        delete this;
    }
};

std::unique_ptr<juce::Component> makePanel (SidePanelKind kind, int deviceId, const juce::File& presetFile)
{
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
} // namespace

std::unique_ptr<juce::Component> make (SidePanelKind kind, int deviceId, const juce::File& presetFile)
{
    if (replacement())
        return replacement() (kind, deviceId, presetFile);

    auto panel = makePanel (kind, deviceId, presetFile);
    PicturesGoWithPanel::watch (panel.get());
    return panel;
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
