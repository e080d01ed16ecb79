#include "editors/signalchain/SignalChainEditor.h"

#include "ui/BrowserLauncher.h"
#include "ui/CommonCode.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/DeviceValueDisplay.h"
#include "model/catalogue/DeviceIds.h"
#include "ui/FileChooserSeam.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/PresetButtonBank.h"
#include "editors/r/R9EditorTraits.h"
#include "editors/TypeParameterMemory.h"
#include "model/store/LocalCacheStore.h"
#include "panels/eq/ZavEQParameterPanelBase.h"
#include "protocol/ZavProtocolEngine.h"
#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolSupport.h"

// Buttons, side panels, preset save and import, notifications and keys of the R6/R9 editor.

namespace traits = R9EditorTraits;

namespace
{
constexpr juce::int64 onePresetFileSize = 8404;
constexpr juce::int64 allPresetsFileSize = 1075712;
} // namespace

juce::URL SignalChainEditor::webPageAddress()
{
    return juce::URL ("https://www.dravon-audio.com");
}

//==============================================================================
void SignalChainEditor::buttonClicked (juce::Button* button)
{
    // Settings work without a device; every other button needs both ports open.
    if (button == settingsButton.get())
    {
        togglePanel (settingPanel);
        return;
    }

    if (! access.linkOpen())
        return;

    if (button == loadIRButton.get())            irArea->loadIRClicked();
    else if (button == deleteIRButton.get())     irArea->deleteIRClicked();
    else if (button == exportIRButton.get())     irArea->exportIRClicked();
    else if (button == saveButton.get())         savePreset();
    else if (button == presetExportButton.get())
    {
        // Export closes whatever is open; pressed again it only closes its own panel.
        const bool wasOpen = getPanel (presetExportPanel) != nullptr;
        closePanel();
        if (! wasOpen)
            openPanel (presetExportPanel);
    }
    else if (button == presetImportButton.get())
    {
        if (getPanel (presetImportPanel) != nullptr)
            closePanel();
        else
            importPresetFile();
    }
    else if (button == drumLoopButton.get())     togglePanel (drumLoopPanel);
    else if (button == bluetoothButton.get())    togglePanel (bluetoothPanel);
    else if (button == resetAllButton.get())     togglePanel (allPresetResetPanel);
    else if (button == speakerButton.get())
    {
        if (getPanel (speakerPanel) != nullptr)
            closePanel();
        else if (access.deviceId() == profile.speakerDeviceId)
            openPanel (speakerPanel);
    }
    else if (button == tunerButton.get())
    {
        if (getPanel (tunerPanel) != nullptr)
            closePanel();
        else if (openPanel (tunerPanel))
            access.protocol().getTuner();
    }
    else if (button == webPageButton.get())      dravon::BrowserLauncher::open (webPageAddress());
    else if (button == typeNameButton.get())
    {
        buildTypeMenu();
        if (popupMenu.getNumItems() > 0)
            popupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (typeNameButton.get()),
                                     juce::ModalCallbackFunction::forComponent (effectSelectCallback, this));
    }
    else if (button == irNameButton.get())       irArea->showCabParamMenu (irNameButton.get());
    else if (button == segmentToggleA.get() || button == segmentToggleB.get())
    {
        const auto id = button->getComponentID();
        if (id.isNotEmpty() && id.containsOnly ("0123456789"))
            storeAndSend (id.getIntValue(), button->getToggleState() ? 1 : 0);
    }
    else if (button == editBoxToggle.get())      updatePresetState();
    else if (const int k = presetButtons->indexOf (button); k >= 0)
        clickPresetButton (k);
}

//==============================================================================
// Side panels.

void SignalChainEditor::togglePanel (SidePanelKind kind)
{
    if (getPanel (kind) != nullptr)
        closePanel();
    else
        openPanel (kind);
}

bool SignalChainEditor::openPanel (SidePanelKind kind, const juce::File& file)
{
    // The settings panel opens without a device too, for the model this editor shows.
    const auto id = kind == settingPanel ? getModelDeviceId() : access.deviceId();
    auto panel = SidePanels::make (kind, id, file);
    if (panel == nullptr)
        return false;

    showSidePanel ((int) kind, std::move (panel));
    return true;
}

void SignalChainEditor::eqSelectCallback (int result, SignalChainEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    auto storeAndSendType = [result, &access = editor->access]
    {
        const int cc = access.controllerAt (traits::eqModule);
        const int v = ((access.currentPreset()[traits::eqModule] & 0x40) | result) & 0xFF;
        if (cc < 0)
            return;
        if (auto* store = access.store())
            store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
        access.sendController (cc, v);
    };

    // A second choice while the panel is open stores and sends the type, then closes the panel.
    if (editor->getPanel (eqParameterPanel) != nullptr)
    {
        storeAndSendType();
        editor->closePanel();
        return;
    }

    editor->openPanel (eqParameterPanel);
    auto* panel = dynamic_cast<ZavEQParameterPanelBase*> (editor->getPanel (eqParameterPanel));
    if (panel == nullptr)
    {
        storeAndSendType();
        return;
    }

    // The panel opens on the preset's own type (which sends nothing) and then takes the choice as
    // its own type menu would: the type is stored and sent, and only a real change of type
    // brings back that type's band values.
    panel->updateInfo ((unsigned char) (((editor->access.currentPreset()[traits::eqModule] & 0xBF) - 1) & 0xFF));
    ZavEQParameterPanelBase::eqSelectCallback (result, panel);
}

//==============================================================================
// Preset save and import.

void SignalChainEditor::savePreset()
{
    auto* store = access.store();
    if (store == nullptr)
        return;

    {
        const DeviceStateStore::ScopedLockType sl (store->getLock());
        const int slot = store->getBlockByte (DeviceStateStore::Block::deviceState, profile.presetButtons->currentPresetByte);
        // A slot number past the stored presets (a damaged device state) names nothing to save to.
        if (! store->setPreset (slot, store->copyCurrentPreset()))
            return;
    }

    // The screen follows when the device acknowledges.
    access.protocol().sendSavePreset();
}

void SignalChainEditor::importPresetFile()
{
    dravon::FileChooserSeam::choosePresetFileToImport (*this, profile.presetFilePattern (access.deviceId()),
                                                       [this] (const juce::File& chosen) { openPresetFile (chosen); });
}

void SignalChainEditor::openPresetFile (const juce::File& file)
{
    Singleton<CommonCode>::GetInstancePtr()->setLastFileChooserDirectory (file.getParentDirectory().getFullPathName());

    const auto size = file.existsAsFile() ? file.getSize() : (juce::int64) -1;
    if (size == allPresetsFileSize)
    {
        juce::File chosen (file);
        access.protocol().importAllPresetList (chosen); // refuses a bad file with its own message
    }
    else if (size == onePresetFileSize)
    {
        openPanel (presetImportPanel, file);
    }
    else
    {
        dravon::protocol::reportRefusal (TRANS ("Import the Preset data."),
                                         TRANS ("The file is not a preset file of this device."));
    }
}

//==============================================================================
// Notifications.

void SignalChainEditor::handleNotification (int id, void* data, int size)
{
    switch (id)
    {
        case NotifyPresetChanged:
            currentType = (juce::uint8) (access.currentPreset()[currentModule] & 0xBF);
            updateCurrentPreset (false);
            return;

        case NotifyModuleLinkChanged:
            getChainStrip().updateHeadLink();
            return;

        case NotifyPresetStateChanged:
            updatePresetState();
            return;

        case NotifyIRSpectrumData:
        case NotifyIRNameChanged:
        case NotifyLocalIRData:
        case NotifyIRDeleted:
            irArea->handleNotification (id, data, size);
            return;

        case NotifyDeviceCC:
            if (int cc = 0, v = 0; DeviceValueDisplay::decode (data, size, cc, v))
                handleDeviceControlChange (cc, v);
            else
                irArea->handleNotification (id, data, size);
            return;

        case NotifyFirmwareTooOld:
            toggleVersionErrorPanel();
            return;

        default:
            return; // the open side panels handle their own
    }
}

void SignalChainEditor::handleDeviceControlChange (int cc, int v)
{
    for (auto* knob : DeviceValueDisplay::show (cc, v, knobList, { segmentToggleA.get(), segmentToggleB.get() },
                                                *segmentButton, isAnyPanelOpen()))
        if (irArea->isIRKnob (knob))
            irArea->updateLabelFor (knob);

    const int firstModuleCC = access.controllerAt (traits::firstModuleEntry);
    const int lastModuleCC = access.controllerAt (traits::lastModuleEntry);
    if (firstModuleCC >= 0 && cc >= firstModuleCC && cc <= lastModuleCC)
    {
        for (int module = Comp; module <= IR; ++module)
            if (access.controllerAt (module) == cc)
                moduleTypeChangedOnDevice (module);

        updateCurrentPreset (false);
    }

    if (cc == access.controllerAt (traits::patchLevelEntry))
        patchLevelFader->setValue ((float) v);
}

void SignalChainEditor::moduleTypeChangedOnDevice (int module)
{
    // The device has already stored the module byte; an on/off switch leaves the type alone and
    // must not disturb the parameters (or, for the amplifier, the linked cabinet).
    const int type = access.currentPreset()[module] & 0xBF;
    if (type == shownTypes[(size_t) module])
        return;

    if (module == AMP)
        irArea->changeAmp ((juce::uint8) type, false);

    // The parameters follow the new type: its remembered values, else the catalogue defaults.
    typeMemory->initEffectPara (module, type, false);
    if (module == currentModule)
        currentType = (juce::uint8) type;
}

//==============================================================================
// Keys: a fixed sequence is recorded and matched; a match changes nothing. Every key goes on to
// the other handlers.

bool SignalChainEditor::keyPressed (const juce::KeyPress& key)
{
    static constexpr int sequence[12] { 'D', 'R', 'A', 'V', 'O', 'N', 'E', 'D', 'I', 'T', 'O', 'R' };
    static int recorded[16] {};
    static int fill = 0;

    recorded[fill] = key.getKeyCode();
    if (recorded[fill] == sequence[fill] && fill + 1 < 12)
        ++fill;
    else
        fill = 0;
    return false;
}
