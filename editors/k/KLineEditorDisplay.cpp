/*
 * Refreshes the K-line editor's view of the current preset and places its children. The refreshes
 * read the store and the base class's state and send nothing. updatePresetState lights the scene
 * button of the current preset and writes the three preset numbers of its channel into the scene
 * buttons' component IDs, which the scene-copy menu later reads back. layOutChildren takes every
 * rectangle and font height from KEditorLayout::compute for the present size and returns the chain
 * strip's two ends to the base class.
 */
#include "editors/k/KLineEditor.h"

#include "editors/ChainStrip.h"
#include "editors/CoverPicture.h"
#include "editors/EditorEntries.h"
#include "editors/PresetButtonBank.h"
#include "editors/k/KEditorLayout.h"
#include "editors/k/KEditorPictures.h"
#include "model/store/KLineStore.h"
#include "panels/eq/ZavEQParameterPanelBase.h"
#include "ui/EmbeddedImages.h"

// What the K-line editor shows of the current preset, and its layout.

using dravon::EmbeddedImages::findByNumber;

//==============================================================================
// Refreshes.

void KLineEditor::updateCurrentPreset (bool)
{
    // An open menu would act on a preset that is no longer shown.
    juce::PopupMenu::dismissAllActiveMenus();

    updateHeadLink();

    // The patch level and the shown module's type come from the same copy of the current preset.
    // The type is the module's byte with the bits outside EditorEntries::typeMask cleared.
    const auto preset = currentPreset();
    patchLevelFader->setValue ((float) preset[EditorEntries::patchLevelPresetByte]);
    currentType = (juce::uint8) (preset[currentModule] & EditorEntries::typeMask);

    refreshShownPreset();
}

void KLineEditor::updatePresetState()
{
    ZavMainEditorBase::updatePresetState();

    // While list editing is on, the scene buttons are not touched.
    if (listEditButton->getToggleState())
        return;

    // The scene buttons belong to the current channel; a number past the last preset lights none.
    auto* s = store();
    const int current = s != nullptr ? s->getBlockByte (DeviceStateStore::Block::deviceState, traits.channelButtons.currentPresetByte) : -1;
    if (! juce::isPositiveAndBelow (current, presetCount))
        return;

    // Example: current preset 13 lights scene button 1 (13 % 3). The channel's first preset is 12,
    // so the buttons get the IDs 12, 13 and 14.
    sceneButtons[(size_t) (current % sceneCount)]->setToggleState (true, juce::dontSendNotification);
    const int first = current - current % sceneCount;
    for (int k = 0; k < sceneCount; ++k)
        sceneButtons[(size_t) k]->setComponentID (juce::String (first + k));
}

void KLineEditor::updateKnobInfo()
{
    ZavMainEditorBase::updateKnobInfo();
    setChoicePictures();
}

void KLineEditor::setChoicePictures()
{
    if (! segmentButton->isVisible())
        return;

    // The amplifier's three-position switch reads Vintage / Off / Modern.
    const auto& set = currentModule == AMP ? KEditorPictures::ampSelector : EditorPictures::choiceButton;
    // The switch's position is read before the pictures are replaced and set again afterwards, so
    // a change of pictures does not move it.
    const int shown = segmentButton->getIndex();
    segmentButton->setPlistImage (findByNumber (set[0]), findByNumber (set[1]), findByNumber (set[2]));
    segmentButton->setIndex ((short) shown);
}

int KLineEditor::bannerOf (int module) const
{
    return KEditorPictures::banner (module);
}

//==============================================================================
// Layout: every child from the rule table at the present size (ZavMainEditorBase::resized goes
// on from there).

ZavMainEditorBase::ChainLimits KLineEditor::layOutChildren()
{
    const auto l = KEditorLayout::compute (getWidth(), getHeight(), traits);

    // Fonts are sized before any bounds are set; every label in knobLabelList gets the plain font.
    boldFont.setHeight (l.boldFontHeight);
    typeNameLabel->setFont (boldFont);
    plainFont.setHeight (l.plainFontHeight);
    for (auto* label : knobLabelList)
        label->setFont (plainFont);
    volumeLabel->setFont (plainFont);

    backgroundImage->setBounds (l.background);
    emptyLabel->setBounds (l.emptyLabel);
    volumeLabel->setBounds (l.volumeLabel);
    // Only the model's knobCount slots are placed (7 on the K1, 8 on the K3 and K5); slots past
    // that count are not positioned here.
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
    for (size_t k = 0; k < channelButtons.size(); ++k)
        channelButtons[k]->setBounds (l.channels[k]);
    listEditButton->setBounds (l.listEdit);
    bluetoothButton->setBounds (l.bluetooth);
    effectTypeButton->setBounds (l.effectType);
    placeRowSwitches (l.segmentControl);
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

    return { l.chainLeft, l.chainRight };
}

//==============================================================================
// The EQ panel.

ZavEQParameterPanelBase* KLineEditor::eqPanel() const
{
    // Returns null when no panel of that kind is open or when the open one is not an EQ panel.
    return dynamic_cast<ZavEQParameterPanelBase*> (getPanel (eqParameterPanel));
}

void KLineEditor::updateEQPanelInfo (int eqLayoutType)
{
    if (auto* eq = eqPanel())
        eq->updateInfo ((unsigned char) juce::jlimit (0, 255, eqLayoutType));
}
