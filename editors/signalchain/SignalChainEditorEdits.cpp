#include "editors/signalchain/SignalChainEditor.h"

#include "editors/CabinetIRArea.h"
#include "editors/EditorEntries.h"
#include "editors/EditorLink.h"
#include "editors/TypeParameterMemory.h"
#include "model/store/LocalCacheStore.h"

// The edits only the signal-chain editor makes: the IR knobs, the patch level, a type chosen
// with the parameters it remembers. Each goes into the current preset and out to the device at
// once.

void SignalChainEditor::zavKnobValueChanged (ZavKnob* knob)
{
    if (! irArea->isIRKnob (knob))
    {
        ZavMainEditorBase::zavKnobValueChanged (knob);
        return;
    }

    const int cc = controllerOf (*knob);
    if (cc < 0)
        return;

    // The label and the curve first, then the value; no tip (the label shows it).
    irArea->updateLabelFor (knob);
    irArea->updateDynamicCabinetSpectrum();
    storeAndSend (cc, (int) knob->getValue());
}

void SignalChainEditor::zavFaderValueChanged (ZavFaderComponent* fader)
{
    if (fader != patchLevelFader.get())
        return;

    const int v = (int) fader->getValue();
    if (auto* store = access.store())
        store->setBlockByte (DeviceStateStore::Block::currentPreset, EditorEntries::patchLevelPresetByte, (juce::uint8) (v & 0xFF));

    const int cc = controllerAt (EditorEntries::patchLevelEntry);
    if (cc >= 0)
        EditorLink::sendController (cc, v);
}

//==============================================================================
void SignalChainEditor::effectSelectCallback (int result, SignalChainEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    const int m = editor->currentModule;
    const int cc = editor->controllerAt (m);
    const int v = ((editor->currentPreset()[m] & EditorEntries::onOffBit) | result) & 0xFF; // the on/off bit stays

    if (cc >= 0)
        if (auto* store = editor->access.store())
            store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);

    // Delivered at once: the screen shows the new type before its control change is queued.
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    if (cc >= 0)
        EditorLink::sendController (cc, v);

    editor->currentType = (juce::uint8) result;
    editor->initEffectPara (true);
    editor->updateKnobInfo();
    editor->updateKnobPosition();
    editor->updateEffectInfo();

    if (m == AMP)
        editor->irArea->changeAmp ((juce::uint8) result, true);
}

void SignalChainEditor::initEffectPara (bool send)
{
    typeMemory->initEffectPara (currentModule, currentType, send);
}
