/*
 * Keeps one owned slot per panel kind in sidePanels; a slot's index is its kind and it must be
 * below getPanelKindCount. showSidePanel replaces the panel in a slot and adds the new one on top,
 * at the editor's size. Panels are built through SidePanels::make, while closePanel empties every
 * slot, so any toggle that closes closes all open panels. buttonClicked sends each button to a
 * panel toggle, an edit or a preset selection. The import path chooses a file and decides what to
 * do with it by its byte size.
 */
#include "editors/ZavMainEditorBase.h"

#include "controls/ZavToggle.h"
#include "editors/EditorLink.h"
#include "editors/PresetButtonBank.h"
#include "panels/eq/ZavEQParameterPanelBase.h"
#include "protocol/ZavProtocolSupport.h"
#include "ui/CommonCode.h"
#include "ui/FileChooserSeam.h"

// The side panels of every main editor: their slots, which button opens or closes which, and the
// preset files the import button opens.

void ZavMainEditorBase::closePanel()
{
    // Every slot is cleared, not only the one whose button was pressed.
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

juce::Component* ZavMainEditorBase::getSidePanel (int kind) const noexcept
{
    // A kind out of range yields null instead of indexing past the slots.
    return juce::isPositiveAndBelow (kind, getPanelKindCount()) ? sidePanels[(size_t) kind].get() : nullptr;
}

bool ZavMainEditorBase::isAnyPanelOpen() const noexcept
{
    for (int kind = 0; kind < getPanelKindCount(); ++kind)
        if (getSidePanel (kind) != nullptr)
            return true;
    return false;
}

void ZavMainEditorBase::showSidePanel (int kind, std::unique_ptr<juce::Component> panel)
{
    if (! juce::isPositiveAndBelow (kind, getPanelKindCount()))
        return;

    // The old panel is removed as a child before the assignment below destroys it, so the editor
    // never keeps a dangling child.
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

void ZavMainEditorBase::toggleVersionErrorPanel()
{
    // The version-error slot index comes from getVersionErrorSlot, while the panel itself is built
    // as versionErrorPanel.
    if (getSidePanel (getVersionErrorSlot()) != nullptr)
        closePanel();
    else
        showSidePanel (getVersionErrorSlot(), SidePanels::make (versionErrorPanel, modelDeviceId, {}));
}

void ZavMainEditorBase::togglePanel (SidePanelKind kind)
{
    // When the panel is already open, pressing its button closes every open panel.
    if (getPanel (kind) != nullptr)
        closePanel();
    else
        openPanel (kind);
}

bool ZavMainEditorBase::openPanel (SidePanelKind kind, const juce::File& file)
{
    // A panel that does not exist for this model opens nothing.
    auto panel = SidePanels::make (kind, panelDeviceId (kind), file);
    if (panel == nullptr)
        return false;

    showSidePanel ((int) kind, std::move (panel));
    return true;
}

void ZavMainEditorBase::layOutSidePanels()
{
    for (auto& panel : sidePanels)
        if (panel != nullptr)
            panel->setBounds (panel->getX(), panel->getY(), getWidth(), getHeight());

    // The shared preset progress panel, when present, is resized with the editor even though it is
    // not in a slot.
    if (auto* progress = Singleton<CommonCode>::GetInstancePtr()->getPresetProgressPanel())
        progress->setSize (getWidth(), getHeight());

    // The EQ panel is refreshed with its own current type after its bounds change.
    if (auto* eq = dynamic_cast<ZavEQParameterPanelBase*> (getPanel (eqParameterPanel)))
        eq->updateInfo (eq->getEQType());
}

//==============================================================================
void ZavMainEditorBase::buttonClicked (juce::Button* button)
{
    // Settings work without a device; every other button needs both ports open.
    if (button == controls.settings)
    {
        togglePanel (settingPanel);
        return;
    }

    // Any button other than settings does nothing while EditorLink reports it is not open.
    if (! EditorLink::isOpen())
        return;

    if (button == controls.save)                 savePreset();
    else if (button == controls.presetExport)
    {
        // Export closes whatever is open; pressed again it only closes its own panel.
        const bool wasOpen = getPanel (presetExportPanel) != nullptr;
        closePanel();
        if (! wasOpen)
            openPanel (presetExportPanel);
    }
    else if (button == controls.presetImport)
    {
        if (getPanel (presetImportPanel) != nullptr)
            closePanel();
        else
            importPresetFile();
    }
    else if (button == controls.drumLoop)        togglePanel (drumLoopPanel);
    else if (button == controls.bluetooth)       togglePanel (bluetoothPanel);
    else if (button == controls.resetAll)        togglePanel (allPresetResetPanel);
    else if (button == controls.tuner)
    {
        if (getPanel (tunerPanel) != nullptr)
            closePanel();
        else if (openPanel (tunerPanel))
            requestTuner();
    }
    else if (button == controls.typeBanner)      typeBannerClicked();
    else if (button == controls.switchToggle || button == controls.twoChoiceToggle)
    {
        // A toggle stores and sends 1 when it is on and 0 when it is off, and only when it has a
        // controller.
        if (const int cc = controllerOf (*button); cc >= 0)
            storeAndSend (cc, button->getToggleState() ? 1 : 0);
    }
    else if (button == controls.editBox)         updatePresetState();
    else if (const int k = presetBank->indexOf (button); k >= 0)
        clickPresetButton (*button, k);
    else
        lineButtonClicked (button);
}

//==============================================================================
void ZavMainEditorBase::importPresetFile()
{
    dravon::FileChooserSeam::choosePresetFileToImport (*this, presetFiles().pattern,
                                                       [this] (const juce::File& chosen) { openPresetFile (chosen); });
}

void ZavMainEditorBase::openPresetFile (const juce::File& file)
{
    // The directory is remembered even when the file turns out to be refused.
    Singleton<CommonCode>::GetInstancePtr()->setLastFileChooserDirectory (file.getParentDirectory().getFullPathName());

    const auto files = presetFiles();
    // A file that does not exist gets size -1, so it takes the refusal branch unless one of the
    // expected sizes is itself -1.
    const auto size = file.existsAsFile() ? file.getSize() : (juce::int64) -1;
    if (size == files.allPresetsSize)
    {
        juce::File chosen (file);
        importAllPresets (chosen);
    }
    else if (size == files.onePresetSize)
    {
        // A one-preset file opens the import panel with that file instead of being imported at
        // once.
        openPanel (presetImportPanel, file);
    }
    else
    {
        dravon::protocol::reportRefusal ("Import the Preset data.",
                                         TRANS ("The file is not a preset file of this device."));
    }
}
