#pragma once

#include "editors/ChainStripTraits.h"
#include "editors/ParameterRowTraits.h"
#include "editors/PresetButtonBank.h"
#include "editors/k/KEditorPictures.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <vector>

class KLineStore;

// The requests a K editor sends through its model's protocol object. K1 and K3 reach their own
// object; the K5 editor goes through ZavK5Router, which picks the framing the K5 speaks.
struct KEditorProtocol
{
    std::function<void (unsigned char slot)> sendSavePreset;
    std::function<void (unsigned char slot)> setCurrentPreset;  // the scene copy
    std::function<void()> setSystemSet;
    std::function<void()> setModuleLink;
    std::function<void()> getTuner;
    std::function<juce::Result (juce::File&)> importAllPresetList;
    std::function<void (juce::Array<int>)> getCCValue;           // empty: the model has no read-back
};

/*  What the K1, K3 and K5 editors differ in. One record per model (KLineModels.cpp);
    KLineEditor and ZavMainEditorBase do the rest.

    Sizes and factors are those of the editor's layout at 976 x 440; the knob slots beyond seven
    (K3, K5) have their own centre and label offset.
*/
struct KEditorTraits
{
    int deviceId = 0;
    const char* modelName = "";          // "K1"
    int knobCount = 7;                    // knob-row slots

    // Store and protocol (the store only once it exists and is initialised).
    std::function<KLineStore*()> store;
    KEditorProtocol protocol;

    // Pieces' records.
    ChainStripTraits chainStrip;
    ParameterRowTraits parameterRow;
    PresetButtonBankTraits channelButtons;

    // Where each chain icon starts along the strip (share of its width), by module number; the
    // strip spacing moves them at once.
    std::array<float, 11> iconStartShares {};

    // Layout of the knob row.
    float labelWidthShare = 1.4028f;              // label width / knob width
    std::array<int, 8> labelNudges {};            // pixels added to each label's x
    float eighthKnobCentre = 0.99f;               // share of the main width (slots 8 only)
    int eighthLabelOffset = 108;                  // pixels right of the seventh label's centre

    // Modules whose icon selects the amplifier instead of itself.
    std::vector<int> iconsSelectingAmp { 4 };

    // The amplifier type menu lists a type when its first parameter name (or, with this set,
    // its second) is not empty.
    bool ampMenuAcceptsSecondName = false;

    // Pictures (embedded picture numbers).
    int titlePicture = 247;

    // Preset files offered by the import button.
    const char* importPattern = "";

    // The pictures the model shows in place of shared ones (by number and by the shared one's name).
    std::vector<KEditorPictures::OwnPicture> ownPictures;

    // The picture the model shows for the shared picture `number`.
    int picture (int number) const
    {
        for (const auto& p : ownPictures)
            if (p.shared == number)
                return p.own;
        return number;
    }
};

const KEditorTraits& k1EditorTraits();
const KEditorTraits& k3EditorTraits();
const KEditorTraits& k5EditorTraits();
