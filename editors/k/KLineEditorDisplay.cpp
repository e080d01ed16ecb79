#include "editors/k/KLineEditor.h"
#include "panels/eq/ZavEQParameterPanelBase.h"

#include "ui/CommonCode.h"
#include "ui/EmbeddedImages.h"
#include "editors/ChainStrip.h"
#include "editors/CoverPicture.h"
#include "editors/EditorChildren.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "editors/k/KEditorLayout.h"
#include "editors/k/KEditorPictures.h"
#include "editors/k/KLineEntries.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/KLineStore.h"

// What the K-line editor shows of the current preset, its layout, and its menus.

using dravon::EmbeddedImages::findByNumber;
namespace pictures = KEditorPictures;


//==============================================================================
// Refreshes.

void KLineEditor::updateCurrentPreset (bool)
{
    // An open menu would act on a preset that is no longer shown.
    juce::PopupMenu::dismissAllActiveMenus();

    updateHeadLink();

    const auto preset = currentPreset();
    patchLevelFader->setValue ((float) preset[KLineEntries::patchLevelPresetByte]);
    currentType = (juce::uint8) (preset[currentModule] & KLineEntries::typeMask);

    updatePresetState();
    updateKnobInfo();
    updateKnobPosition();
    updateEffectInfo();
    updateEffectEnabled();
    updateCurrentEffectType (currentModule);
}

void KLineEditor::updatePresetState()
{
    channelBank->updatePresetState();

    if (listEditButton->getToggleState())
        return;

    // The scene buttons belong to the current channel; a number past the last preset lights none.
    auto* s = store();
    const int current = s != nullptr ? s->getBlockByte (DeviceStateStore::Block::deviceState, traits.channelButtons.currentPresetByte) : -1;
    if (! juce::isPositiveAndBelow (current, presetCount))
        return;

    sceneButtons[(size_t) (current % sceneCount)]->setToggleState (true, juce::dontSendNotification);
    const int first = current - current % sceneCount;
    for (int k = 0; k < sceneCount; ++k)
        sceneButtons[(size_t) k]->setComponentID (juce::String (first + k));
}

void KLineEditor::updateHeadLink()
{
    chainStrip->updateHeadLink();
}

void KLineEditor::updateEffectEnabled()
{
    chainStrip->updateEffectEnabled();
}

void KLineEditor::updateCurrentEffectType (int module)
{
    const int banner = pictures::banner (module);
    if (banner == 0)
        return; // EQ and IR have no banner: the last one stays

    bannerPicture = banner;
    effectTypeButton->setImages (false, true, true,
                                 findByNumber (banner), 1.0f, juce::Colours::transparentBlack,
                                 {}, 1.0f, juce::Colours::transparentBlack,
                                 {}, 1.0f, juce::Colours::transparentBlack, 0.0f);
}

void KLineEditor::updateKnobInfo()
{
    parameterRow->updateKnobInfo (currentModule, currentType);
    setChoicePictures();
}

void KLineEditor::setChoicePictures()
{
    if (! segmentButton->isVisible())
        return;

    // The amplifier's three-position switch reads Vintage / Off / Modern.
    const auto& set = currentModule == AMP ? pictures::ampSelector : pictures::effectSelector;
    const int shown = segmentButton->getIndex();
    segmentButton->setPlistImage (findByNumber (set[0]), findByNumber (set[1]), findByNumber (set[2]));
    segmentButton->setIndex ((short) shown);
}

void KLineEditor::updateKnobPosition()
{
    parameterRow->updateKnobPosition (currentModule, currentType);
}

void KLineEditor::updateEffectInfo()
{
    EditorChildren::showTypeName (*typeNameLabel, currentModule, currentType);
}

//==============================================================================
// Layout.

void KLineEditor::resized()
{
    const auto l = KEditorLayout::compute (getWidth(), getHeight(), traits);

    boldFont.setHeight (l.boldFontHeight);
    typeNameLabel->setFont (boldFont);
    plainFont.setHeight (l.plainFontHeight);
    for (auto* label : knobLabelList)
        label->setFont (plainFont);
    volumeLabel->setFont (plainFont);

    backgroundImage->setBounds (l.background);
    emptyLabel->setBounds (l.emptyLabel);
    volumeLabel->setBounds (l.volumeLabel);
    for (int i = 0; i < traits.knobCount; ++i)
    {
        knobBacks[(size_t) i]->setBounds (l.knobBacks[(size_t) i]);
        knobs[(size_t) i]->setBounds (l.knobs[(size_t) i]);
        knobLabels[(size_t) i]->setBounds (l.knobLabels[(size_t) i]);
    }
    settingButton->setBounds (l.setting);
    saveButton->setBounds (l.save);
    chainBackImage->setBounds (l.chainBack);
    for (int module = firstModule; module <= lastModule; ++module)
        if (auto& icon = moduleIcons[(size_t) module])
            icon->setBounds (l.icons[(size_t) module]);
    exportButton->setBounds (l.exportButton);
    importButton->setBounds (l.importButton);
    drumLoopButton->setBounds (l.drumLoop);
    ampSegmentToggle->setBounds (l.segmentControl);
    for (size_t k = 0; k < channelButtons.size(); ++k)
        channelButtons[k]->setBounds (l.channels[k]);
    listEditButton->setBounds (l.listEdit);
    bluetoothButton->setBounds (l.bluetooth);
    effectTypeButton->setBounds (l.effectType);
    effectSegmentToggle->setBounds (l.segmentControl);
    segmentButton->setBounds (l.segmentControl);
    if (segmentButton->imageComponent != nullptr)
        segmentButton->imageComponent->setBounds (l.segmentControl.withZeroOrigin());
    typeNameLabel->setBounds (l.typeNameLabel);
    resetAllButton->setBounds (l.resetAll);
    titleImage->setBounds (l.title);
    patchLevelFader->setBounds (l.patchLevelFader);
    presetLabel->setBounds (l.presetLabel);
    patchLevelLabel->setBounds (l.patchLevelLabel);
    proSceneLabel->setBounds (l.proSceneLabel);
    for (size_t k = 0; k < sceneButtons.size(); ++k)
        sceneButtons[k]->setBounds (l.scenes[k]);
    copySceneButton->setBounds (l.copyScene);
    tunerButton->setBounds (l.tuner);

    chainStrip->setLimits (l.chainLeft, l.chainRight);
    parameterRow->updateRowLimits();
    chainStrip->updateElementIconLayout (nullptr);
    updateKnobPosition();

    layOutSidePanels();

    // The thumb goes back to the place of its value at the new size.
    patchLevelFader->setValue (patchLevelFader->getValue());
}

void KLineEditor::layOutSidePanels()
{
    fitSidePanelsToEditor();

    // The EQ panel spreads its bands out for the new width (this sends nothing).
    if (auto* eq = eqPanel())
        eq->updateInfo (eq->getEQType());
}

ZavEQParameterPanelBase* KLineEditor::eqPanel() const
{
    return dynamic_cast<ZavEQParameterPanelBase*> (getPanel (eqParameterPanel));
}

void KLineEditor::updateEQPanelInfo (int eqLayoutType)
{
    if (auto* eq = eqPanel())
        eq->updateInfo ((unsigned char) juce::jlimit (0, 255, eqLayoutType));
}

//==============================================================================
// Menus.

void KLineEditor::buildTypeMenu()
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    customMenu.clear();

    if (currentModule == AMP)
    {
        if (auto* config = catalogue->getPresetConfig())
            for (const auto& [number, amp] : config->ampConfigs)
            {
                if (amp == nullptr)
                    continue;
                const auto& names = amp->elementNames;
                const bool listed = names[0].isNotEmpty() || (traits.ampMenuAcceptsSecondName && names[1].isNotEmpty());
                if (listed)
                    customMenu.addItem (number, amp->name, true, number == (int) currentType);
            }
        return;
    }

    const auto names = catalogue->getTypeName ((_imodule_t) currentModule);
    for (int i = 1; i <= names.size(); ++i)
        customMenu.addItem (i, names[i - 1], true, i == (int) currentType);
}

bool KLineEditor::buildEQTypeMenu()
{
    const auto names = Singleton<ModelerConfig>::GetInstancePtr()->getTypeName (EQ);
    if (names.isEmpty())
        return false;

    // The items carry the amp's EQ type numbers: 1 six bands, 3 ten bands.
    const int current = currentPreset()[EQ] & KLineEntries::typeMask;
    customMenu.clear();
    customMenu.addItem (1, names[0], true, current == 1);
    if (names.size() > 1)
        customMenu.addItem (3, names[1], true, current == 3);
    return true;
}

void KLineEditor::buildCopySceneMenu()
{
    customMenu.clear();
    customMenu.addItem (255, "Copy Scene's parameters to other Scene.", false, false);
    customMenu.addSeparator();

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
    const int v = ((editor->currentPreset()[module] & 0x40) | result) & 0xFF;
    if (cc < 0)
        return;

    if (auto* s = editor->store())
        s->setCurrentPresetMidiCCValue ((unsigned char) cc, (unsigned char) v);
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);

    juce::Component::SafePointer<KLineEditor> self (editor);
    ParameterRowSource::sendToLink (cc, v);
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
    const int v = ((editor->currentPreset()[EQ] & 0x40) | result) & 0xFF;
    if (cc >= 0)
        editor->storeAndSend (cc, v);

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

    // Without a scene write nothing is copied, so the shown scene stays the current preset: a
    // later save must not write it over the scene it was meant to be copied to.
    if (! hasCommand (editor->traits.protocol.hasSceneCopy))
    {
        editor->tellCommandMissing (*editor->copySceneButton, sceneCopyMissingText);
        return;
    }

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
