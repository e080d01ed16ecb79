#include "editors/signalchain/SignalChainEditor.h"

#include "ui/EmbeddedImages.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "editors/r/R9EditorTraits.h"
#include "editors/TypeParameterMemory.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/LocalCacheStore.h"

// What the R6/R9 editor shows of the current preset. Reads the store; sends nothing.

namespace traits = R9EditorTraits;

void SignalChainEditor::updateCurrentPreset (bool)
{
    speakerButton->setVisible (access.deviceId() == profile.speakerDeviceId);

    // An open type, EQ or cabinet menu would act on a preset that is no longer shown.
    juce::PopupMenu::dismissAllActiveMenus();

    chainStrip->updateHeadLink();

    // The IR knobs follow their controller-table entries.
    if (auto* store = access.store())
    {
        const auto& ir = *profile.irArea;
        ZavKnob* irKnobs[] { irLevelKnob.get(), irLowCutKnob.get(), irHighCutKnob.get() };
        for (size_t i = 0; i < ir.knobEntries.size(); ++i)
        {
            const int cc = access.controllerAt (ir.knobEntries[i]);
            if (cc < 0)
                continue;
            irKnobs[i]->setValue ((float) store->getCurrentPresetMidiCCValue ((unsigned char) cc), false);
            irKnobs[i]->setComponentID (juce::String (cc));
        }
    }

    irArea->knobUpdateLabelIRLevel();
    irArea->knobUpdateLabelIRHighCut();
    irArea->knobUpdateLabelIRLowCut();

    const auto preset = access.currentPreset();
    patchLevelFader->setValue ((float) preset[traits::patchLevelPresetByte]);

    typeMemory->storeCurrentValues();

    currentType = (juce::uint8) (access.currentPreset()[currentModule] & 0xBF);
    for (int module = Comp; module <= IR; ++module)
        shownTypes[(size_t) module] = preset[module] & 0xBF;

    updatePresetState();
    updateKnobInfo();
    updateKnobPosition();
    updateEffectInfo();
    updateEffectEnabled();
    updateCurrentEffectType (currentModule);

    irArea->updateCabinet();
    irArea->updateDynamicCabinetSpectrum();
}

void SignalChainEditor::updateKnobInfo()
{
    parameterRow->updateKnobInfo (currentModule, currentType);
}

void SignalChainEditor::updateKnobPosition()
{
    parameterRow->updateKnobPosition (currentModule, currentType);
}

void SignalChainEditor::updateEffectInfo()
{
    EditorChildren::showTypeName (*typeNameLabel, currentModule, currentType);
}

void SignalChainEditor::updateCurrentEffectType (int module)
{
    const int banner = traits::bannerPicture (module);
    if (banner == 0)
        return; // EQ and IR have no banner: the last one stays

    bannerPicture = banner;
    // No over or pressed picture: the banner shows in every state.
    typeNameButton->setImages (false, true, true,
                               dravon::EmbeddedImages::findByNumber (banner), 1.0f, juce::Colours::transparentBlack,
                               {}, 1.0f, juce::Colours::transparentBlack,
                               {}, 1.0f, juce::Colours::transparentBlack, 0.0f);
}

void SignalChainEditor::updateEffectEnabled()
{
    chainStrip->updateEffectEnabled();
}

void SignalChainEditor::updatePresetState()
{
    presetButtons->updatePresetState();
}
