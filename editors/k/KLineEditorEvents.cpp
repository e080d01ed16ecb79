#include "editors/k/KLineEditor.h"

#include "ui/CommonCode.h"
#include "editors/ChainStrip.h"
#include "editors/DeviceValueDisplay.h"
#include "ui/FileChooserSeam.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "editors/k/KLineEntries.h"
#include "model/store/KLineStore.h"
#include "protocol/ZavProtocolSupport.h"

// The mouse, buttons, side panels, notifications and keys of the K-line editor.

namespace
{
constexpr int channelListByte = 0x13;
constexpr juce::int64 channelFileSize = 388;    // the three scenes of one channel
constexpr juce::int64 allPresetsFileSize = 2772;

bool linkOpen()
{
    auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    return link != nullptr && link->isConnected();
}

void sendProgramChange (int program)
{
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addProgramChange (program);
}

// The controller number a control carries in its component id; -1 when it carries none (a
// control not yet filled must never write preset byte 0 through controller 0).
int controllerOf (const juce::Component& control)
{
    const auto id = control.getComponentID();
    return id.containsOnly ("0123456789") && id.isNotEmpty() ? id.getIntValue() : -1;
}

juce::String valueText (float value)
{
    const auto whole = (int) value;
    return (float) whole == value ? juce::String (whole) : juce::String (value);
}
} // namespace

//==============================================================================
// Edits of the knob row.

void KLineEditor::storeAndSend (int controller, int value)
{
    // A control change carries 7 bits; anything above (0xFF is "nothing remembered") is not sent.
    if (! juce::isPositiveAndBelow (controller, 128) || ! juce::isPositiveAndBelow (value, 128))
        return;

    if (auto* s = store())
        s->setCurrentPresetMidiCCValue ((unsigned char) controller, (unsigned char) value);
    ParameterRowSource::sendToLink (controller, value);
}

void KLineEditor::zavKnobValueChanged (ZavKnob* knob)
{
    const int cc = controllerOf (*knob);
    if (cc < 0)
        return;

    storeAndSend (cc, (int) knob->getValue());
    if (! isAnyPanelOpen())
        zavKnobMouseEnter (knob);
}

void KLineEditor::zavKnobMouseEnter (ZavKnob* knob)
{
    // A choice knob names its choices: the tip shows the chosen word.
    juce::String text = valueText (knob->getValue());
    if (knob->getName().isNotEmpty())
    {
        const auto words = CommonCode::stringSplit (knob->getName(), " ");
        const int v = (int) knob->getValue();
        text = juce::isPositiveAndBelow (v, words.size()) ? words[v] : juce::String();
    }
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (knob, text, juce::BubbleComponent::above);
}

void KLineEditor::zavFaderValueChanged (ZavFaderComponent* fader)
{
    if (fader != patchLevelFader.get())
        return;

    const int v = juce::jlimit (0, 127, (int) fader->getValue());
    if (auto* s = store())
        s->setBlockByte (DeviceStateStore::Block::currentPreset, KLineEntries::patchLevelPresetByte, (juce::uint8) v);

    const int cc = controllerAt (KLineEntries::patchLevelEntry);
    if (juce::isPositiveAndBelow (cc, 128))
        ParameterRowSource::sendToLink (cc, v);
}

void KLineEditor::zavPlistButtonValueChanged (ZavPlistButton* button)
{
    if (button != segmentButton.get())
        return;
    if (const int cc = controllerOf (*button); cc >= 0)
        storeAndSend (cc, button->getIndex());
}

//==============================================================================
// The chain strip.

void KLineEditor::mouseDown (const juce::MouseEvent& e)
{
    auto* pressed = chainStrip->beginPress (e);
    if (pressed != nullptr)
        selectModule (chainStrip->getModule (pressed));
}

void KLineEditor::selectModule (int module)
{
    // Shows the module only: nothing is restored, stored or sent.
    const auto& ampOnes = traits.iconsSelectingAmp;
    currentModule = std::find (ampOnes.begin(), ampOnes.end(), module) != ampOnes.end() ? (int) AMP : module;
    currentType = (juce::uint8) (currentPreset()[currentModule] & KLineEntries::typeMask);

    updateCurrentEffectType (currentModule);
    updateKnobInfo();
    updateKnobPosition();
    updateEffectInfo();
}

void KLineEditor::mouseDrag (const juce::MouseEvent& e)
{
    chainStrip->drag (e);
}

void KLineEditor::mouseUp (const juce::MouseEvent& e)
{
    if (auto* icon = chainStrip->release (e))
        toggleModule (icon);
}

void KLineEditor::toggleModule (juce::Component* icon)
{
    const int module = chainStrip->getModule (icon);
    const int cc = controllerAt (module);
    if (module <= 0 || cc < 0)
        return;

    const int v = (currentPreset()[module] ^ KLineEntries::moduleOffBit) & 0xFF;
    if (auto* s = store())
        s->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
    updateEffectEnabled();
    ParameterRowSource::sendToLink (cc, v);
}

void KLineEditor::mouseDoubleClick (const juce::MouseEvent& e)
{
    auto* pressed = chainStrip->getPressedIcon();
    if (pressed == nullptr || chainStrip->findIconAt (e.getEventRelativeTo (this).getPosition()) == nullptr)
        return;

    if (chainStrip->getModule (pressed) == EQ && buildEQTypeMenu())
        customMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (pressed),
                                  juce::ModalCallbackFunction::forComponent (eqSelectCallback, this));
}

//==============================================================================
// Buttons.

void KLineEditor::buttonClicked (juce::Button* button)
{
    // Settings work without an amp; every other button needs both ports open.
    if (button == settingButton.get())
    {
        togglePanel (settingPanel);
        return;
    }

    if (! linkOpen())
        return;

    if (button == saveButton.get())               savePreset();
    else if (button == exportButton.get())
    {
        // Export closes whatever is open; pressed again it only closes its own panel.
        const bool wasOpen = getPanel (presetExportPanel) != nullptr;
        closePanel();
        if (! wasOpen)
            openPanel (presetExportPanel);
    }
    else if (button == importButton.get())
    {
        if (getPanel (presetImportPanel) != nullptr)
            closePanel();
        else
            importPresetFile();
    }
    else if (button == drumLoopButton.get())      togglePanel (drumLoopPanel);
    else if (button == bluetoothButton.get())     togglePanel (bluetoothPanel);
    else if (button == effectTypeButton.get())
    {
        buildTypeMenu();
        if (currentModule == AMP || customMenu.getNumItems() > 0)
            customMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (effectTypeButton.get()),
                                      juce::ModalCallbackFunction::forComponent (effectSelectCallback, this));
    }
    else if (button == resetAllButton.get())      togglePanel (allPresetResetPanel);
    else if (button == copySceneButton.get())
    {
        if (hasCommand (traits.protocol.hasSceneCopy))
            showCopyAmpParaMenu();
        else
            tellCommandMissing (*copySceneButton, sceneCopyMissingText);
    }
    else if (button == tunerButton.get())
    {
        // Without the amp's tuner the panel would stay empty: say why instead.
        if (getPanel (tunerPanel) != nullptr)
            closePanel();
        else if (! hasCommand (traits.protocol.hasTuner))
            tellCommandMissing (*tunerButton, tunerMissingText);
        else if (openPanel (tunerPanel) && traits.protocol.getTuner)
            traits.protocol.getTuner();
    }
    else if (button == ampSegmentToggle.get() || button == effectSegmentToggle.get())
    {
        if (const int cc = controllerOf (*button); cc >= 0)
            storeAndSend (cc, button->getToggleState() ? 1 : 0);
    }
    else if (button == listEditButton.get())      updatePresetState();
    else if (const int k = channelBank->indexOf (button); k >= 0)
        clickChannelButton (k);
    else
        for (size_t s = 0; s < sceneButtons.size(); ++s)
            if (button == sceneButtons[s].get())
                clickSceneButton ((int) s);
}

void KLineEditor::clickChannelButton (int k)
{
    auto* s = store();

    if (listEditButton->getToggleState())
    {
        // List edit: the click has flipped the button; the seven states are the channel list.
        if (s == nullptr)
            return;
        const int previous = juce::jmax (0, s->getBlockByte (DeviceStateStore::Block::system, channelListByte));
        s->setBlockByte (DeviceStateStore::Block::system, channelListByte, (juce::uint8) channelBank->enableBitsFromButtons (previous));
        if (traits.protocol.setSystemSet)
            traits.protocol.setSystemSet();
        return;
    }

    channelButtons[(size_t) k]->setToggleState (true, juce::dontSendNotification);

    // Sticky mode recalls the scene last chosen in the channel. A remembered scene outside 0..2
    // would land in another channel: such a byte counts as scene 1.
    int scene = 0;
    if (s != nullptr)
    {
        const int sticky = s->getBlockByte (DeviceStateStore::Block::sticky, 0);
        const int remembered = s->getBlockByte (DeviceStateStore::Block::sticky, 1 + k);
        if (sticky > 0 && juce::isPositiveAndBelow (remembered, sceneCount))
            scene = remembered;
    }

    const int n = sceneCount * k + scene;
    sendProgramChange (n);
    updatePresetState();
    recallPreset (n);
}

void KLineEditor::clickSceneButton (int index)
{
    auto& button = *sceneButtons[(size_t) index];
    if (! button.getToggleState())
        return;

    const int n = controllerOf (button);
    if (n < 0)
        return;

    sendProgramChange (n);

    juce::Component::SafePointer<KLineEditor> self (this);
    recallPreset (n);
    if (self == nullptr)
        return;

    if (auto* s = store())
        if (juce::isPositiveAndBelow (n, presetCount) && s->getBlockByte (DeviceStateStore::Block::sticky, 0) > 0)
            s->setBlockByte (DeviceStateStore::Block::sticky, 1 + n / sceneCount, (juce::uint8) index);
}

void KLineEditor::recallPreset (int n)
{
    if (auto* s = store(); s != nullptr && juce::isPositiveAndBelow (n, presetCount))
    {
        const DeviceStateStore::ScopedLockType sl (s->getLock());
        PresetRecord stored;
        if (s->copyPreset (n, stored))
        {
            s->setBlockByte (DeviceStateStore::Block::deviceState, traits.channelButtons.currentPresetByte, (juce::uint8) n);
            s->setCurrentPreset (stored);
        }
    }

    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}

void KLineEditor::savePreset()
{
    auto* s = store();
    if (s == nullptr)
        return;

    int slot = -1;
    {
        // A current number past the last preset names no slot: saving it would overwrite preset 0.
        const DeviceStateStore::ScopedLockType sl (s->getLock());
        slot = s->getBlockByte (DeviceStateStore::Block::deviceState, traits.channelButtons.currentPresetByte);
        if (! juce::isPositiveAndBelow (slot, presetCount))
            return;
        s->setPreset (slot, s->copyCurrentPreset());
    }

    // The request takes the link's and the store's locks in their own order: never under the
    // store's lock, or it could wait for a reply matcher that waits for this thread.
    if (traits.protocol.sendSavePreset)
        traits.protocol.sendSavePreset ((unsigned char) slot);
}

void KLineEditor::tellCommandMissing (juce::Component& button, const char* text)
{
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (&button, juce::translate (text), juce::BubbleComponent::below,
                                                             missingCommandTipMs);
}

void KLineEditor::importPresetFile()
{
    dravon::FileChooserSeam::choosePresetFileToImport (*this, traits.importPattern,
                                                       [this] (const juce::File& chosen) { openPresetFile (chosen); });
}

void KLineEditor::openPresetFile (const juce::File& file)
{
    Singleton<CommonCode>::GetInstancePtr()->setLastFileChooserDirectory (file.getParentDirectory().getFullPathName());

    const auto size = file.existsAsFile() ? file.getSize() : (juce::int64) -1;
    if (size == allPresetsFileSize)
    {
        juce::File chosen (file);
        if (traits.protocol.importAllPresetList)
            traits.protocol.importAllPresetList (chosen); // refuses a bad file with its own message
    }
    else if (size == channelFileSize)
    {
        openPanel (presetImportPanel, file);
    }
    // Any other size is not a preset file of this amp: nothing happens.
}

//==============================================================================
// Side panels.

void KLineEditor::togglePanel (SidePanelKind kind)
{
    if (getPanel (kind) != nullptr)
        closePanel();
    else
        openPanel (kind);
}

bool KLineEditor::openPanel (SidePanelKind kind, const juce::File& file)
{
    // A panel that does not exist yet for this model opens nothing.
    auto panel = SidePanels::make (kind, traits.deviceId, file);
    if (panel == nullptr)
        return false;

    showSidePanel ((int) kind, std::move (panel));
    return true;
}

//==============================================================================
// Notifications.

void KLineEditor::handleNotification (int id, void* data, int size)
{
    switch (id)
    {
        case NotifyPresetChanged:
            currentType = (juce::uint8) (currentPreset()[currentModule] & KLineEntries::typeMask);
            updateCurrentPreset (false);
            return;

        case NotifyModuleLinkChanged:
            updateHeadLink();
            return;

        case NotifyPresetStateChanged:
            updatePresetState();
            return;

        case NotifyDeviceCC:
            if (int cc = 0, v = 0; DeviceValueDisplay::decode (data, size, cc, v))
                handleDeviceControlChange (cc, v);
            return;

        case NotifyFirmwareTooOld:
            toggleVersionErrorPanel();
            return;

        default:
            return; // the open side panels handle their own
    }
}

void KLineEditor::handleDeviceControlChange (int cc, int v)
{
    DeviceValueDisplay::show (cc, v, knobList, { ampSegmentToggle.get(), effectSegmentToggle.get() },
                              *segmentButton, isAnyPanelOpen());

    const int firstModuleCC = controllerAt (KLineEntries::firstModuleEntry);
    const int lastModuleCC = controllerAt (KLineEntries::lastModuleEntry);
    if (firstModuleCC >= 0 && cc >= firstModuleCC && cc <= lastModuleCC)
    {
        // A module's type or on/off state changed.
        juce::Component::SafePointer<KLineEditor> self (this);
        updateCurrentPreset (false);
        if (self == nullptr)
            return;
    }

    if (cc == controllerAt (KLineEntries::patchLevelEntry))
        patchLevelFader->setValue ((float) v);
}

//==============================================================================
// Keys: a fixed sequence is recorded and matched; a match changes nothing. Every key goes on.

bool KLineEditor::keyPressed (const juce::KeyPress& key)
{
    static constexpr int sequence[12] { 'K', 'L', 'I', 'N', 'E', 'D', 'R', 'A', 'V', 'O', 'N', 'K' };
    static int recorded[16] {};
    static int writeIndex = 0;

    if (writeIndex > 15)
        return false;

    recorded[writeIndex++] = key.getKeyCode();
    if (std::memcmp (recorded, sequence, sizeof (int) * (size_t) writeIndex) != 0 || writeIndex == 12)
        writeIndex = 0;
    return false;
}
