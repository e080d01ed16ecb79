/*
 * Fills the shared customMenu for the present state, shows it beside its button and answers it
 * through static callbacks that receive the editor. A choice of type or EQ type keeps the module's
 * on/off bit, stores and sends the new byte, then refreshes the view. A result from the scene menu
 * selects the preset number held in a scene button's component ID.
 */
#include "editors/k/KLineEditor.h"

#include "editors/EditorEntries.h"
#include "editors/EditorLink.h"
#include "editors/ParameterRowSource.h"
#include "model/store/KLineStore.h"
#include "panels/eq/ZavEQParameterPanelBase.h"

// The K-line editor's menus: what a choice of type, EQ type or scene to copy to does.

ZavMainEditorBase::TypeMenuRules KLineEditor::typeMenuRules() const
{
    TypeMenuRules rules;
    rules.ampAcceptsSecondName = traits.ampMenuAcceptsSecondName;
    rules.keepsItemsWithoutTypeNames = false;
    return rules;
}

void KLineEditor::buildCopySceneMenu()
{
    customMenu.clear();
    // Item 255 is a disabled heading. The scene items use the ids 1 to 3, so a callback result
    // maps to scene result - 1.
    customMenu.addItem (255, "Copy Scene's parameters to other Scene.", false, false);
    customMenu.addSeparator();

    // Only the first lit scene button counts, and the other two scenes are offered: with scene 2
    // lit, the menu holds Scene:1 and Scene:3.
    for (int on = 0; on < sceneCount; ++on)
    {
        if (! sceneButtons[(size_t) on]->getToggleState())
            continue;
        for (int k = 0; k < sceneCount; ++k)
            if (k != on)
                customMenu.addItem (k + 1, "Scene:" + juce::String (k + 1), true, false);
        break;
    }
}

void KLineEditor::showCopyAmpParaMenu()
{
    buildCopySceneMenu();
    customMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (copySceneButton.get()),
                              juce::ModalCallbackFunction::forComponent (copySceneParaCallback, this));
}

void KLineEditor::effectSelectCallback (int result, KLineEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    const int module = editor->currentModule;
    const int cc = editor->controllerAt (module);
    // Example: a byte with the on/off bit set and menu result 4 gives that bit plus 4. The old
    // type bits are dropped.
    const int v = ((editor->currentPreset()[module] & EditorEntries::onOffBit) | result) & 0xFF;
    if (cc < 0)
        return;

    if (auto* s = editor->store())
        s->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);

    // The editor is checked again after sending, since it may be gone before the knob row is
    // refreshed and the amp is asked for the new type's values.
    juce::Component::SafePointer<KLineEditor> self (editor);
    editor->sendControlChange (cc, v);
    if (self == nullptr)
        return;

    editor->currentType = (juce::uint8) result;
    editor->updateKnobInfo();
    editor->updateKnobPosition();
    editor->updateEffectInfo();
    editor->readBackModuleValues();
}

void KLineEditor::readBackModuleValues()
{
    if (! traits.protocol.getCCValue)
        return;

    // The amp reports the values the new type starts with: the controllers of the module's
    // parameter slots.
    const auto* module = traits.parameterRow.findModule (currentModule);
    if (module == nullptr)
        return;

    juce::Array<int> list { module->parameterCount };
    for (int o = 0; o < module->parameterCount; ++o)
        list.add (juce::jmax (0, controllerAt (module->controllerBase + o)));
    traits.protocol.getCCValue (list);
}

void KLineEditor::eqSelectCallback (int result, KLineEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    const int cc = editor->controllerAt (EQ);
    const int v = ((editor->currentPreset()[EQ] & EditorEntries::onOffBit) | result) & 0xFF;
    if (cc >= 0)
        editor->storeAndSend (cc, v);

    // Choosing an EQ type while the EQ panel is open closes the panel. Otherwise the panel opens
    // showing layout result - 1, so result 1 gives six bands and result 3 gives ten.
    if (editor->getPanel (eqParameterPanel) != nullptr)
    {
        editor->closePanel();
        return;
    }
    if (editor->openPanel (eqParameterPanel))
        editor->updateEQPanelInfo (result - 1);
}

void KLineEditor::copySceneParaCallback (int result, KLineEditor* editor)
{
    if (result <= 0 || editor == nullptr)
        return;

    // The target is the preset number that updatePresetState wrote into that scene button. It
    // becomes the stored current preset and is sent to the amp.
    const int target = juce::isPositiveAndBelow (result - 1, sceneCount)
                           ? editor->sceneButtons[(size_t) (result - 1)]->getComponentID().getIntValue()
                           : 0;
    if (! juce::isPositiveAndBelow (target, presetCount))
        return;

    if (auto* s = editor->store())
        s->setBlockByte (DeviceStateStore::Block::deviceState, editor->traits.channelButtons.currentPresetByte, (juce::uint8) target);
    if (editor->traits.protocol.setCurrentPreset)
        editor->traits.protocol.setCurrentPreset ((unsigned char) target);
}
