/*
 * Routes the R6/R9 editor's button clicks, device notifications and key presses to panels, the
 * preset store and the link. buttonClicked lets the settings button through without a device and
 * needs the link for every other button. Side panels open through openPanel, which asks
 * SidePanels::make for the panel and shows it only when one is built. Device control changes come
 * in through handleNotification and update every control whose component ID is the controller
 * number. Preset import picks its path from the file's exact byte size.
 */
#include "editors/MainContentComponent.h"

#include "app/CommonCode.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "model/catalogue/DeviceIds.h"
#include "editors/FileChooserSeam.h"
#include "editors/MainContentComponentAccess.h"
#include "editors/PresetButtonBank.h"
#include "editors/R9EditorTraits.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolSupport.h"

// Buttons, side panels, preset save and import, notifications and keys of the R6/R9 editor.

namespace traits = R9EditorTraits;

namespace
{
// Shorthand for the ZavMidiTransmission singleton that every request to the device goes through.
ZavMidiTransmission& protocol()
{
    return *Singleton<ZavMidiTransmission>::GetInstancePtr();
}

// Exact byte sizes that openPresetFile uses to tell a one-preset file from an all-presets file;
// any other size is refused.
constexpr juce::int64 onePresetFileSize = 8404;
constexpr juce::int64 allPresetsFileSize = 1075712;
} // namespace

juce::URL MainContentComponent::webPageAddress()
{
    return juce::URL ("https://www.dravon-audio.com");
}

//==============================================================================
void MainContentComponent::buttonClicked (juce::Button* button)
{
    // Settings work without a device; every other button needs both ports open.
    if (button == settingsButton.get())
    {
        togglePanel (settingPanel);
        return;
    }

    // Nothing below this check runs while the link is closed, so a click without a device does
    // nothing.
    if (! r9editor::linkOpen())
        return;

    if (button == loadIRButton.get())            irArea->loadIRClicked();
    else if (button == deleteIRButton.get())     irArea->deleteIRClicked();
    else if (button == exportIRButton.get())     irArea->exportIRClicked();
    else if (button == saveButton.get())         savePreset();
    else if (button == presetExportButton.get())
    {
        // Export closes whatever is open; pressed again it only closes its own panel.
        const bool wasOpen = getPanel (presetExportPanel) != nullptr;
        // The panel state is read before closePanel, because after it getPanel would always report
        // nothing open.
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
        else if (r9editor::deviceId() == traits::speakerDeviceId)
            openPanel (speakerPanel);
    }
    else if (button == tunerButton.get())
    {
        if (getPanel (tunerPanel) != nullptr)
            closePanel();
        else if (openPanel (tunerPanel))
            protocol().getTuner();
    }
    else if (button == webPageButton.get())      webPageAddress().launchInDefaultBrowser();
    else if (button == typeNameButton.get())
    {
        // The menu is rebuilt on each click and shown only when it has items; the chosen item
        // comes back later through effectSelectCallback.
        buildTypeMenu();
        if (popupMenu.getNumItems() > 0)
            popupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (typeNameButton.get()),
                                     juce::ModalCallbackFunction::forComponent (effectSelectCallback, this));
    }
    else if (button == irNameButton.get())       irArea->showCabParamMenu (irNameButton.get());
    else if (button == segmentToggleA.get() || button == segmentToggleB.get())
    {
        const auto id = button->getComponentID();
        // The component ID must be a controller number; a non-numeric ID would give getIntValue 0
        // and write controller 0, so it is skipped. The toggle state is sent as 1 or 0.
        if (id.isNotEmpty() && id.containsOnly ("0123456789"))
            storeAndSend (id.getIntValue(), button->getToggleState() ? 1 : 0);
    }
    else if (button == editBoxToggle.get())      updatePresetState();
    else if (const int k = presetButtons->indexOf (button); k >= 0)
        clickPresetButton (k);
}

//==============================================================================
// Side panels.

void MainContentComponent::togglePanel (SidePanelKind kind)
{
    if (getPanel (kind) != nullptr)
        closePanel();
    else
        openPanel (kind);
}

bool MainContentComponent::openPanel (SidePanelKind kind, const juce::File& file)
{
    // The settings panel opens without a device too, for the model this editor shows.
    const auto id = kind == settingPanel ? getModelDeviceId() : r9editor::deviceId();
    // SidePanels::make may return null, for example for a device that has no such panel; the
    // caller then gets false and can skip follow-up work.
    auto panel = SidePanels::make (kind, id, file);
    if (panel == nullptr)
        return false;

    showSidePanel ((int) kind, std::move (panel));
    return true;
}

void MainContentComponent::eqSelectCallback (int result, MainContentComponent* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    const int cc = r9editor::controllerAt (traits::eqModule);
    // Keeps only bit 0x40 of the stored EQ byte and ORs the menu result into it. Example: stored
    // 0x45 and result 3 give 0x43.
    const int v = ((r9editor::currentPreset()[traits::eqModule] & 0x40) | result) & 0xFF;
    // Without a controller number the value is neither stored nor sent, but the panel is still
    // toggled below.
    if (cc >= 0)
    {
        if (auto* store = r9editor::store())
            store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
        r9editor::sendController (cc, v);
    }

    // A second selection while the EQ parameter panel is open closes it instead of reopening it.
    if (editor->getPanel (eqParameterPanel) != nullptr)
    {
        editor->closePanel();
        return;
    }
    editor->openPanel (eqParameterPanel);
}

//==============================================================================
// Preset save and import.

void MainContentComponent::savePreset()
{
    if (auto* store = r9editor::store())
    {
        // The lock covers reading the slot number and copying the current preset, so both come
        // from the same store state.
        const DeviceStateStore::ScopedLockType sl (store->getLock());
        const int slot = store->getBlockByte (DeviceStateStore::Block::deviceState, traits::presetButtons().currentPresetByte);
        store->setPreset (slot, store->copyCurrentPreset()); // refused for a slot past the stored presets
    }

    // The screen follows when the device acknowledges.
    protocol().sendSavePreset();
}

void MainContentComponent::importPresetFile()
{
    dravon::FileChooserRequest request;
    request.title = TRANS ("Import the Preset data.");
    request.initialLocation = juce::File (Singleton<CommonCode>::GetInstancePtr()->getLastFileChooserDirectory());
    request.patterns = r9editor::deviceId() == DeviceIdR9 ? "*.r9patch" : "*.r6patch";
    request.flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;

    // The chooser returns asynchronously, so the editor may be gone by then; the SafePointer turns
    // that case into a no-op. An empty File means the dialog was cancelled.
    juce::Component::SafePointer<MainContentComponent> self (this);
    dravon::FileChooserSeam::launch (request, [self] (const juce::File& chosen)
    {
        if (self != nullptr && chosen != juce::File())
            self->openPresetFile (chosen);
    });
}

void MainContentComponent::openPresetFile (const juce::File& file)
{
    Singleton<CommonCode>::GetInstancePtr()->setLastFileChooserDirectory (file.getParentDirectory().getFullPathName());

    // A missing file gets size -1, which matches neither size and falls through to the refusal
    // message.
    const auto size = file.existsAsFile() ? file.getSize() : (juce::int64) -1;
    if (size == allPresetsFileSize)
    {
        juce::File chosen (file);
        protocol().importAllPresetList (chosen); // refuses a bad file with its own message
    }
    else if (size == onePresetFileSize)
    {
        // A single preset goes to the import panel, which receives the file, so the user can pick
        // its target there.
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

void MainContentComponent::handleNotification (int id, void* data, int size)
{
    switch (id)
    {
        case NotifyPresetChanged:
            // Masking with 0xBF clears bit 0x40 and leaves the type number. Example: 0x45 gives
            // 0x05.
            currentType = (juce::uint8) (r9editor::currentPreset()[currentModule] & 0xBF);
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
            // Only the 4-byte form is a control change; the 2-byte form names a refreshed IR slot.
            if (size == (int) sizeof (juce::uint32) && data != nullptr)
            {
                juce::uint32 payload = 0;
                std::memcpy (&payload, data, sizeof (payload));
                // Bits 8 to 15 hold the controller number and bits 0 to 7 the value. Example:
                // payload 0x1E40 gives controller 30 and value 64.
                handleDeviceControlChange ((int) ((payload >> 8) & 0xFF), (int) (payload & 0xFF));
            }
            else
            {
                irArea->handleNotification (id, data, size);
            }
            return;

        case NotifyFirmwareTooOld:
            // Each notification toggles the version-error panel, so a second one closes it again.
            if (getPanel (versionErrorPanel) != nullptr)
                closePanel();
            else
                openPanel (versionErrorPanel);
            return;

        default:
            return; // the open side panels handle their own
    }
}

void MainContentComponent::handleDeviceControlChange (int cc, int v)
{
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    const auto id = juce::String (cc);

    // Every knob with that ID is updated, not only the first. The value tip shows only when no
    // panel covers the knob and the knob is visible; otherwise any tip is hidden.
    for (auto* knob : knobList)
    {
        if (knob->getComponentID() != id)
            continue;

        knob->setValue ((float) v, false);
        if (! isAnyPanelOpen() && knob->isVisible())
            common->showGlobalTips (knob, juce::String (v), juce::BubbleComponent::below);
        else
            common->hideGlobalTips();

        // IR knobs also need their text label redrawn from the new value.
        if (irArea->isIRKnob (knob))
            irArea->updateLabelFor (knob);
    }

    for (auto* toggle : { segmentToggleA.get(), segmentToggleB.get() })
    {
        if (toggle->isVisible() && toggle->getComponentID() == id)
        {
            toggle->setToggleState (v != 0, juce::dontSendNotification);
            common->hideGlobalTips();
        }
    }

    if (segmentButton->isVisible() && segmentButton->getComponentID() == id)
    {
        segmentButton->setIndex ((short) v);
        common->hideGlobalTips();
    }

    const int firstModuleCC = r9editor::controllerAt (traits::firstModuleEntry);
    const int lastModuleCC = r9editor::controllerAt (traits::lastModuleEntry);
    // Only controllers inside the module entries of the controller table trigger a full refresh,
    // and none does while the first entry is unset (-1).
    if (firstModuleCC >= 0 && cc >= firstModuleCC && cc <= lastModuleCC)
    {
        if (cc == r9editor::controllerAt (AMP))
            irArea->changeAmp ((juce::uint8) (r9editor::currentPreset()[AMP] & 0xBF), false);

        // The device may have changed the shown module's type: restore the memory of the new type.
        currentType = (juce::uint8) (r9editor::currentPreset()[currentModule] & 0xBF);
        // initEffectPara runs before updateCurrentPreset, so the refresh shows the stored
        // parameters of the new type.
        initEffectPara (false);
        updateCurrentPreset (false);
    }

    // The patch level fader is updated separately because it is not in knobList.
    if (cc == r9editor::controllerAt (traits::patchLevelEntry))
        patchLevelFader->setValue ((float) v);
}

//==============================================================================
// Keys: a fixed sequence is recorded and matched; a match changes nothing. Every key goes on to
// the other handlers.

bool MainContentComponent::keyPressed (const juce::KeyPress& key)
{
    static constexpr int sequence[12] { 'D', 'R', 'A', 'V', 'O', 'N', 'E', 'D', 'I', 'T', 'O', 'R' };
    static int recorded[16] {};
    // This state is static, so it is shared by every editor instance and survives between key
    // presses. A key that does not continue the sequence sets the position back to the start.
    static int fill = 0;

    recorded[fill] = key.getKeyCode();
    if (recorded[fill] == sequence[fill] && fill + 1 < 12)
        ++fill;
    else
        fill = 0;
    // Returning false lets every key go on to the other key handlers.
    return false;
}
