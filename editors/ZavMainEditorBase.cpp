#include "editors/ZavMainEditorBase.h"

#include "ui/CommonCode.h"
#include "ui/ZavVersionErrorPanel.h"
#include "editors/SidePanels.h"
#include "model/catalogue/ModelerConfig.h"

ZavMainEditorBase::ZavMainEditorBase (int width, int height, int panelKinds)
    : sidePanels ((size_t) juce::jmax (1, panelKinds)),
      modelDeviceId (Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID())
{
    // Overlays (hints, progress) and closeSecondPanel reach the editor on screen through this.
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    previousEditor = common->parentComponent;
    common->parentComponent = this;

    juce::ZavMessageManager::getInstance()->addListener (this);
    setSize (width, height);
}

ZavMainEditorBase::~ZavMainEditorBase()
{
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);

    closePanel();
}

void ZavMainEditorBase::closePanel()
{
    for (auto& panel : sidePanels)
    {
        if (panel != nullptr)
            removeChildComponent (panel.get());
        panel.reset();
    }
}

juce::Component* ZavMainEditorBase::openSettingPanel()
{
    if (getSidePanel (settingPanel) == nullptr)
        showSidePanel (settingPanel, SidePanels::make (settingPanel, modelDeviceId, {}));
    return getSidePanel (settingPanel);
}

void ZavMainEditorBase::handleNotification (int id, void*, int)
{
    if (id == NotifyFirmwareTooOld && getSidePanel (getVersionErrorSlot()) == nullptr)
        showSidePanel (getVersionErrorSlot(), std::make_unique<ZavVersionErrorPanel>());
}

void ZavMainEditorBase::toggleVersionErrorPanel()
{
    if (getSidePanel (getVersionErrorSlot()) != nullptr)
        closePanel();
    else
        showSidePanel (getVersionErrorSlot(), SidePanels::make (versionErrorPanel, modelDeviceId, {}));
}

juce::Component* ZavMainEditorBase::getSidePanel (int kind) const noexcept
{
    return juce::isPositiveAndBelow (kind, getPanelKindCount()) ? sidePanels[(size_t) kind].get() : nullptr;
}

void ZavMainEditorBase::showSidePanel (int kind, std::unique_ptr<juce::Component> panel)
{
    if (! juce::isPositiveAndBelow (kind, getPanelKindCount()))
        return;

    if (sidePanels[(size_t) kind] != nullptr)
        removeChildComponent (sidePanels[(size_t) kind].get());

    sidePanels[(size_t) kind] = std::move (panel);

    if (auto* shown = sidePanels[(size_t) kind].get())
    {
        // On top of everything, at the editor's size, keeping the corner its constructor chose.
        addAndMakeVisible (shown);
        shown->setBounds (shown->getX(), shown->getY(), getWidth(), getHeight());
    }
}

void ZavMainEditorBase::fitSidePanelsToEditor()
{
    for (auto& panel : sidePanels)
        if (panel != nullptr)
            panel->setBounds (panel->getX(), panel->getY(), getWidth(), getHeight());

    if (auto* progress = Singleton<CommonCode>::GetInstancePtr()->getPresetProgressPanel())
        progress->setSize (getWidth(), getHeight());
}

void ZavMainEditorBase::restorePreviousEditor()
{
    Singleton<CommonCode>::GetInstancePtr()->parentComponent = previousEditor;
}
