#include "editors/signalchain/SignalChainEditor.h"

#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "editors/EditorEntries.h"
#include "editors/EditorLink.h"
#include "editors/TypeParameterMemory.h"
#include "model/store/LocalCacheStore.h"

// What the signal-chain editor shows of the current preset. Reads the store; sends nothing.

void SignalChainEditor::updateCurrentPreset (bool)
{
    speakerButton->setVisible (EditorLink::deviceId() == profile.speakerDeviceId);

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
            const int cc = controllerAt (ir.knobEntries[i]);
            if (cc < 0)
                continue;
            irKnobs[i]->setValue ((float) store->getCurrentPresetMidiCCValue ((unsigned char) cc), false);
            irKnobs[i]->setComponentID (juce::String (cc));
        }
    }

    irArea->knobUpdateLabelIRLevel();
    irArea->knobUpdateLabelIRHighCut();
    irArea->knobUpdateLabelIRLowCut();

    const auto preset = currentPreset();
    patchLevelFader->setValue ((float) preset[EditorEntries::patchLevelPresetByte]);

    typeMemory->storeCurrentValues();

    currentType = (juce::uint8) (currentPreset()[currentModule] & EditorEntries::typeMask);
    for (int module = Comp; module <= IR; ++module)
        shownTypes[(size_t) module] = preset[module] & EditorEntries::typeMask;

    refreshShownPreset();

    irArea->updateCabinet();
    irArea->updateDynamicCabinetSpectrum();
}
