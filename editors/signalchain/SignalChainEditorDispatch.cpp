#include "editors/signalchain/SignalChainEditor.h"

#include "editors/CabinetIRArea.h"
#include "editors/EditorEntries.h"
#include "editors/EditorLink.h"
#include "editors/TypeParameterMemory.h"
#include "model/store/LocalCacheStore.h"
#include "panels/eq/ZavEQParameterPanelBase.h"
#include "protocol/ZavProtocolEngine.h"
#include "ui/BrowserLauncher.h"

// The signal-chain editor's own buttons, its side-panel and preset-file rules, the notifications
// only it handles, and its keys.

juce::URL SignalChainEditor::webPageAddress()
{
    return juce::URL ("https://www.dravon-audio.com");
}

//==============================================================================
void SignalChainEditor::lineButtonClicked (juce::Button* button)
{
    if (button == loadIRButton.get())            irArea->loadIRClicked();
    else if (button == deleteIRButton.get())     irArea->deleteIRClicked();
    else if (button == exportIRButton.get())     irArea->exportIRClicked();
    else if (button == speakerButton.get())
    {
        if (getPanel (speakerPanel) != nullptr)
            closePanel();
        else if (EditorLink::deviceId() == profile.speakerDeviceId)
            openPanel (speakerPanel);
    }
    else if (button == webPageButton.get())      dravon::BrowserLauncher::open (webPageAddress());
    else if (button == irNameButton.get())       irArea->showCabParamMenu (irNameButton.get());
}

void SignalChainEditor::typeBannerClicked()
{
    buildTypeMenu();
    if (popupMenu.getNumItems() > 0)
        popupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (typeNameButton.get()),
                                 juce::ModalCallbackFunction::forComponent (effectSelectCallback, this));
}

void SignalChainEditor::iconDoubleClicked (juce::Component& icon, int module)
{
    if (module == IR)
    {
        irArea->showCabParamMenu (&icon);
    }
    else if (module == EQ && profile.hasEQTypeMenu && buildEQTypeMenu())
    {
        popupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&icon),
                                 juce::ModalCallbackFunction::forComponent (eqSelectCallback, this));
    }
}

void SignalChainEditor::requestTuner()
{
    access.protocol().getTuner();
}

void SignalChainEditor::eqSelectCallback (int result, SignalChainEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    auto storeAndSendType = [result, editor]
    {
        const int cc = editor->controllerAt (EQ);
        const int v = ((editor->currentPreset()[EQ] & EditorEntries::onOffBit) | result) & 0xFF;
        if (cc < 0)
            return;
        if (auto* store = editor->access.store())
            store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
        EditorLink::sendController (cc, v);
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
    panel->updateInfo ((unsigned char) (((editor->currentPreset()[EQ] & EditorEntries::typeMask) - 1) & 0xFF));
    ZavEQParameterPanelBase::eqSelectCallback (result, panel);
}

//==============================================================================
// Presets.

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

void SignalChainEditor::sendSystemSettings()
{
    access.protocol().setSystemSet();
}

ZavMainEditorBase::PresetFiles SignalChainEditor::presetFiles() const
{
    PresetFiles files;
    files.pattern = profile.presetFilePattern (EditorLink::deviceId());
    files.allPresetsSize = 1075712;
    files.onePresetSize = 8404;
    return files;
}

void SignalChainEditor::importAllPresets (juce::File& file)
{
    access.protocol().importAllPresetList (file);
}

//==============================================================================
// Notifications.

void SignalChainEditor::handleLineNotification (int id, void* data, int size)
{
    switch (id)
    {
        case NotifyIRSpectrumData:
        case NotifyIRNameChanged:
        case NotifyLocalIRData:
        case NotifyIRDeleted:
        case NotifyDeviceCC: // the two-byte form: an IR slot was refreshed
            irArea->handleNotification (id, data, size);
            return;

        default:
            return;
    }
}

void SignalChainEditor::knobFollowedDevice (ZavKnob& knob)
{
    if (irArea->isIRKnob (&knob))
        irArea->updateLabelFor (&knob);
}

void SignalChainEditor::moduleByteChangedOnDevice (int cc)
{
    for (int module = Comp; module <= IR; ++module)
        if (controllerAt (module) == cc)
            moduleTypeChangedOnDevice (module);
}

void SignalChainEditor::moduleTypeChangedOnDevice (int module)
{
    // The device has already stored the module byte; an on/off switch leaves the type alone and
    // must not disturb the parameters (or, for the amplifier, the linked cabinet).
    const int type = currentPreset()[module] & EditorEntries::typeMask;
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
