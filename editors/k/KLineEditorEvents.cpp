#include "editors/k/KLineEditor.h"

#include "editors/ChainStrip.h"
#include "editors/EditorEntries.h"
#include "editors/EditorLink.h"
#include "editors/ParameterRowSource.h"
#include "model/store/KLineStore.h"
#include "ui/CommonCode.h"

// The K-line editor's own edits, buttons and keys, and its side-panel and preset-file rules.

//==============================================================================
// Edits.

void KLineEditor::storeAndSend (int controller, int value)
{
    // A control change carries 7 bits; anything above (0xFF is "nothing remembered") is not sent.
    if (! juce::isPositiveAndBelow (controller, 128) || ! juce::isPositiveAndBelow (value, 128))
        return;

    if (auto* s = store())
        s->setCurrentPresetMidiCCValue ((unsigned char) controller, (unsigned char) value);
    sendControlChange (controller, value);
}

void KLineEditor::sendControlChange (int controller, int value)
{
    ParameterRowSource::sendToLink (controller, value);
}

void KLineEditor::zavFaderValueChanged (ZavFaderComponent* fader)
{
    if (fader != patchLevelFader.get())
        return;

    const int v = juce::jlimit (0, 127, (int) fader->getValue());
    if (auto* s = store())
        s->setBlockByte (DeviceStateStore::Block::currentPreset, EditorEntries::patchLevelPresetByte, (juce::uint8) v);

    const int cc = controllerAt (EditorEntries::patchLevelEntry);
    if (juce::isPositiveAndBelow (cc, 128))
        sendControlChange (cc, v);
}

//==============================================================================
// The chain strip.

int KLineEditor::moduleShownFor (int module) const
{
    // Shows the module only: nothing is restored, stored or sent.
    const auto& ampOnes = traits.iconsSelectingAmp;
    return std::find (ampOnes.begin(), ampOnes.end(), module) != ampOnes.end() ? (int) AMP : module;
}

void KLineEditor::iconDoubleClicked (juce::Component& icon, int module)
{
    if (module == EQ && buildEQTypeMenu())
        customMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&icon),
                                  juce::ModalCallbackFunction::forComponent (eqSelectCallback, this));
}

//==============================================================================
// Buttons.

void KLineEditor::typeBannerClicked()
{
    buildTypeMenu();
    if (currentModule == AMP || customMenu.getNumItems() > 0)
        customMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (effectTypeButton.get()),
                                  juce::ModalCallbackFunction::forComponent (effectSelectCallback, this));
}

void KLineEditor::lineButtonClicked (juce::Button* button)
{
    if (button == copySceneButton.get())
    {
        showCopyAmpParaMenu();
        return;
    }

    for (size_t s = 0; s < sceneButtons.size(); ++s)
        if (button == sceneButtons[s].get())
            clickSceneButton ((int) s);
}

void KLineEditor::requestTuner()
{
    if (traits.protocol.getTuner)
        traits.protocol.getTuner();
}

int KLineEditor::presetForButton (int k) const
{
    // Sticky mode recalls the scene last chosen in the channel. A remembered scene outside 0..2
    // would land in another channel: such a byte counts as scene 1.
    int scene = 0;
    if (auto* s = store())
    {
        const int sticky = s->getBlockByte (DeviceStateStore::Block::sticky, 0);
        const int remembered = s->getBlockByte (DeviceStateStore::Block::sticky, 1 + k);
        if (sticky > 0 && juce::isPositiveAndBelow (remembered, sceneCount))
            scene = remembered;
    }
    return sceneCount * k + scene;
}

void KLineEditor::clickSceneButton (int index)
{
    auto& button = *sceneButtons[(size_t) index];
    if (! button.getToggleState())
        return;

    const int n = controllerOf (button);
    if (n < 0)
        return;

    EditorLink::sendProgramChange (n);

    juce::Component::SafePointer<KLineEditor> self (this);
    recallPreset (n);
    if (self == nullptr)
        return;

    if (auto* s = store())
        if (juce::isPositiveAndBelow (n, presetCount) && s->getBlockByte (DeviceStateStore::Block::sticky, 0) > 0)
            s->setBlockByte (DeviceStateStore::Block::sticky, 1 + n / sceneCount, (juce::uint8) index);
}

void KLineEditor::sendSystemSettings()
{
    if (traits.protocol.setSystemSet)
        traits.protocol.setSystemSet();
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

//==============================================================================
// Side panels and preset files.

int KLineEditor::panelDeviceId (SidePanelKind) const
{
    return traits.deviceId;
}

ZavMainEditorBase::PresetFiles KLineEditor::presetFiles() const
{
    PresetFiles files;
    files.pattern = traits.importPattern;
    files.allPresetsSize = 2772;
    files.onePresetSize = 388; // the three scenes of one channel
    return files;
}

void KLineEditor::importAllPresets (juce::File& file)
{
    if (traits.protocol.importAllPresetList)
        traits.protocol.importAllPresetList (file);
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
