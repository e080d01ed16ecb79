#include "editors/ZavMainEditorBase.h"

#include "editors/ChainStrip.h"
#include "editors/EditorEntries.h"
#include "editors/EditorLink.h"
#include "editors/PresetButtonBank.h"
#include "model/store/DeviceStateStore.h"

// The edits every main editor makes alike: the chain icons' gestures, the knob row, the preset
// buttons. Each edit goes into the current preset and out to the amp at once.

//==============================================================================
// Chain icons: select, drag, switch on or off.

void ZavMainEditorBase::mouseDown (const juce::MouseEvent& event)
{
    if (auto* icon = chainStrip->beginPress (event))
        selectModule (chainStrip->getModule (icon));
}

void ZavMainEditorBase::selectModule (int iconModule)
{
    const int module = moduleShownFor (iconModule);
    if (module <= 0)
        return;

    currentModule = module;
    currentType = (juce::uint8) (currentPreset()[module] & EditorEntries::typeMask);

    // Selecting only shows the module: restoring and sending the type's remembered values
    // belongs to a real type change (it would overwrite unsaved edits on the amp).
    updateCurrentEffectType (module);
    updateKnobInfo();
    updateKnobPosition();
    updateEffectInfo();
}

void ZavMainEditorBase::mouseDrag (const juce::MouseEvent& event)
{
    chainStrip->drag (event);
}

void ZavMainEditorBase::mouseUp (const juce::MouseEvent& event)
{
    if (auto* icon = chainStrip->release (event))
        toggleModule (icon);
}

void ZavMainEditorBase::toggleModule (juce::Component* icon)
{
    const int module = chainStrip->getModule (icon);
    const int cc = controllerAt (module);
    if (module <= 0 || cc < 0)
        return;

    const int v = (currentPreset()[module] ^ EditorEntries::onOffBit) & 0xFF;
    if (auto* store = presetStore())
        store->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
    updateEffectEnabled();
    sendControlChange (cc, v);
}

void ZavMainEditorBase::mouseDoubleClick (const juce::MouseEvent& event)
{
    auto* pressed = chainStrip->getPressedIcon();
    if (pressed == nullptr || chainStrip->findIconAt (event.getEventRelativeTo (this).getPosition()) == nullptr)
        return;

    iconDoubleClicked (*pressed, chainStrip->getModule (pressed));
}

//==============================================================================
// The knob row.

void ZavMainEditorBase::zavKnobValueChanged (ZavKnob* knob)
{
    const int cc = controllerOf (*knob);
    if (cc < 0)
        return;

    storeAndSend (cc, (int) knob->getValue());
    if (! isAnyPanelOpen())
        showEditTip (*knob);
}

void ZavMainEditorBase::zavKnobMouseEnter (ZavKnob* knob)
{
    showEditTip (*knob);
}

void ZavMainEditorBase::zavPlistButtonValueChanged (ZavPlistButton* button)
{
    if (button != controls.choiceButton)
        return;
    if (const int cc = controllerOf (*button); cc >= 0)
        storeAndSend (cc, button->getIndex());
}

//==============================================================================
// Preset buttons and their edit box.

void ZavMainEditorBase::clickPresetButton (juce::Button& button, int k)
{
    if (controls.editBox->getToggleState())
    {
        editEnableBits();
        return;
    }

    button.setToggleState (true, juce::dontSendNotification);
    selectPreset (presetForButton (k));
}

void ZavMainEditorBase::editEnableBits()
{
    // Edit mode: the click has flipped the button; the buttons' states are the enable bits.
    auto* store = presetStore();
    if (store == nullptr)
        return;

    const int byte = presetBank->getTraits().enableBitsByte;
    const int previous = juce::jmax (0, store->getBlockByte (DeviceStateStore::Block::system, byte));
    store->setBlockByte (DeviceStateStore::Block::system, byte, (juce::uint8) presetBank->enableBitsFromButtons (previous));
    sendSystemSettings();
}

void ZavMainEditorBase::selectPreset (int preset)
{
    EditorLink::sendProgramChange (preset);
    updatePresetState();
    recallPreset (preset);
}

void ZavMainEditorBase::recallPreset (int preset)
{
    // A number past the stored presets recalls nothing.
    if (auto* store = presetStore())
    {
        const DeviceStateStore::ScopedLockType sl (store->getLock());
        PresetRecord stored;
        if (store->copyPreset (preset, stored))
        {
            store->setBlockByte (DeviceStateStore::Block::deviceState, presetBank->getTraits().currentPresetByte,
                                 (juce::uint8) preset);
            store->setCurrentPreset (stored);
        }
    }

    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}
