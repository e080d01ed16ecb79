#include "editors/signalchain/SignalChainEditor.h"

#include "ui/CommonCode.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "editors/r/R9EditorTraits.h"
#include "editors/TypeParameterMemory.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolEngine.h"

// The edits of the R6/R9 editor: each goes into the current preset and out to the device at once.

namespace traits = R9EditorTraits;

namespace
{
// The controller number a control carries in its component id; -1 when it carries none (a
// control not yet filled must never write preset byte 0 through controller 0).
int controllerOf (const juce::Component& control)
{
    const auto id = control.getComponentID();
    return id.containsOnly ("0123456789") && id.isNotEmpty() ? id.getIntValue() : -1;
}

constexpr juce::uint8 onOffBit = 0x40; // a module byte's on/off bit, whichever way its line reads it
constexpr juce::uint8 typeMask = 0xBF;
} // namespace

void SignalChainEditor::storeAndSend (int controller, int value)
{
    if (auto* store = access.store())
        store->setCurrentPresetMidiCCValue ((unsigned char) (controller & 0xFF), (unsigned char) (value & 0xFF));
    access.sendController (controller, value);
}

void SignalChainEditor::showEditTip (ZavKnob& knob, int placement)
{
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (&knob, ParameterRow::tipText (knob), placement);
}

//==============================================================================
void SignalChainEditor::zavKnobValueChanged (ZavKnob* knob)
{
    const int cc = controllerOf (*knob);
    if (cc < 0)
        return;
    const int v = (int) knob->getValue();

    if (irArea->isIRKnob (knob))
    {
        // The label and the curve first, then the value.
        irArea->updateLabelFor (knob);
        irArea->updateDynamicCabinetSpectrum();
        storeAndSend (cc, v);
        return;
    }

    storeAndSend (cc, v);
    if (! isAnyPanelOpen())
        showEditTip (*knob, juce::BubbleComponent::above);
}

void SignalChainEditor::zavKnobMouseEnter (ZavKnob* knob)
{
    showEditTip (*knob, juce::BubbleComponent::above);
}

void SignalChainEditor::zavFaderValueChanged (ZavFaderComponent* fader)
{
    if (fader != patchLevelFader.get())
        return;

    const int v = (int) fader->getValue();
    if (auto* store = access.store())
        store->setBlockByte (DeviceStateStore::Block::currentPreset, traits::patchLevelPresetByte, (juce::uint8) (v & 0xFF));

    const int cc = access.controllerAt (traits::patchLevelEntry);
    if (cc >= 0)
        access.sendController (cc, v);
}

void SignalChainEditor::zavPlistButtonValueChanged (ZavPlistButton* button)
{
    if (button != segmentButton.get())
        return;
    if (const int cc = controllerOf (*button); cc >= 0)
        storeAndSend (cc, button->getIndex());
}

//==============================================================================
// Type menus.

void SignalChainEditor::buildTypeMenu()
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();

    if (currentModule == AMP)
    {
        popupMenu.clear();
        if (auto* config = catalogue->getPresetConfig())
            for (const auto& [number, amp] : config->ampConfigs)
                if (amp != nullptr && ! (amp->elementNames.isEmpty() || amp->elementNames[0].isEmpty()))
                    popupMenu.addItem (number, amp->name, true, number == (int) currentType);
        return;
    }

    const auto names = catalogue->getTypeName ((_imodule_t) currentModule);
    if (names.isEmpty())
        return;

    popupMenu.clear();
    // The catalogue numbers these modules' types 1..count in this order.
    for (int i = 1; i <= names.size(); ++i)
        popupMenu.addItem (i, names[i - 1], true, i == (int) currentType);
}

bool SignalChainEditor::buildEQTypeMenu()
{
    const auto names = Singleton<ModelerConfig>::GetInstancePtr()->getTypeName (EQ);
    if (names.isEmpty())
        return false;

    const int tick = access.currentPreset()[traits::eqModule] & typeMask;
    popupMenu.clear();
    for (int i = 0; i < names.size() && i < (int) traits::eqTypeNumbers.size(); ++i)
        popupMenu.addItem (traits::eqTypeNumbers[(size_t) i], names[i], true, tick == traits::eqTypeNumbers[(size_t) i]);
    return true;
}

void SignalChainEditor::effectSelectCallback (int result, SignalChainEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    const int m = editor->currentModule;
    const int cc = editor->access.controllerAt (m);
    const int v = ((editor->access.currentPreset()[m] & onOffBit) | result) & 0xFF; // the on/off bit stays

    if (cc >= 0)
        if (auto* store = editor->access.store())
            store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);

    // Delivered at once: the screen shows the new type before its control change is queued.
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    if (cc >= 0)
        editor->access.sendController (cc, v);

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

//==============================================================================
// Chain icons: select, drag, switch on or off, menus.

void SignalChainEditor::mouseDown (const juce::MouseEvent& event)
{
    if (auto* icon = chainStrip->beginPress (event))
        selectModule (chainStrip->getModule (icon));
}

void SignalChainEditor::selectModule (int module)
{
    // The EQ and IR icons show the amplifier's parameters.
    if (module == EQ || module == IR)
        module = AMP;
    if (module < Comp || module > IR)
        return;

    currentModule = module;
    currentType = (juce::uint8) (access.currentPreset()[module] & typeMask);

    // Selecting only shows the module: restoring and sending the type's remembered values
    // belongs to a real type change (it would overwrite unsaved edits on the device).
    updateCurrentEffectType (module);
    updateKnobInfo();
    updateKnobPosition();
    updateEffectInfo();
}

void SignalChainEditor::mouseDrag (const juce::MouseEvent& event)
{
    chainStrip->drag (event);
}

void SignalChainEditor::mouseUp (const juce::MouseEvent& event)
{
    if (auto* icon = chainStrip->release (event))
        toggleModule (icon);
}

void SignalChainEditor::toggleModule (juce::Component* icon)
{
    const int m = chainStrip->getModule (icon);
    if (m <= 0)
        return;

    const int cc = access.controllerAt (m);
    const int v = access.currentPreset()[m] ^ onOffBit;
    if (cc < 0)
        return;

    if (auto* store = access.store())
        store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
    updateEffectEnabled();
    access.sendController (cc, v);
}

void SignalChainEditor::mouseDoubleClick (const juce::MouseEvent& event)
{
    auto* pressed = chainStrip->getPressedIcon();
    if (pressed == nullptr || chainStrip->getChainIcons().isEmpty()
        || chainStrip->findIconAt (event.getEventRelativeTo (this).getPosition()) == nullptr)
        return;

    const int m = chainStrip->getModule (pressed);
    if (m == IR)
    {
        irArea->showCabParamMenu (pressed);
    }
    else if (m == EQ && profile.hasEQTypeMenu && buildEQTypeMenu())
    {
        popupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (pressed),
                                 juce::ModalCallbackFunction::forComponent (eqSelectCallback, this));
    }
}

//==============================================================================
// Preset buttons and the edit box.

void SignalChainEditor::clickPresetButton (int k)
{
    auto* store = access.store();

    if (editBoxToggle->getToggleState())
    {
        // Edit mode: the click has flipped the button; its state is preset k's enable bit.
        if (store == nullptr)
            return;
        const int byte = (*profile.presetButtons).enableBitsByte;
        const int previous = juce::jmax (0, store->getBlockByte (DeviceStateStore::Block::system, byte));
        store->setBlockByte (DeviceStateStore::Block::system, byte, (juce::uint8) presetButtons->enableBitsFromButtons (previous));
        access.protocol().setSystemSet();
        return;
    }

    presetButtonToggles[(size_t) k]->setToggleState (true, juce::dontSendNotification);
    access.sendProgramChange (k);
    updatePresetState();

    if (store != nullptr)
    {
        const DeviceStateStore::ScopedLockType sl (store->getLock());
        PresetRecord stored;
        if (store->copyPreset (k, stored))
        {
            store->setBlockByte (DeviceStateStore::Block::deviceState, (*profile.presetButtons).currentPresetByte, (juce::uint8) k);
            store->setCurrentPreset (stored);
        }
    }

    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}
