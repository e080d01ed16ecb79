#pragma once

#include "editors/CabinetIRAreaTraits.h"
#include "editors/EditorPictures.h"
#include "editors/ChainStripTraits.h"
#include "editors/ParameterRowTraits.h"
#include "editors/PresetButtonBank.h"
#include "editors/signalchain/R9EditorLayout.h"
#include "editors/signalchain/SignalChainEditorAccess.h"
#include "editors/TypeParameterMemoryTraits.h"

#include <functional>

/*  Everything one model line's signal-chain editor differs in: its store and protocol object,
    the records of the shared pieces, the few layout places that move, the title, the preset
    file pattern and which top-bar buttons it has. The R6/R9 editor and the J-line editors are
    one implementation (SignalChainEditor) built from one of these each.
*/
struct SignalChainEditorProfile
{
    SignalChainEditorAccess::StoreGetter store;       // the model's store (null when none)
    SignalChainEditorAccess::ProtocolGetter protocol; // the model's protocol object

    ChainStripTraits chainStrip;
    // Writes the chain order to the device; empty for a model whose chain order is fixed.
    std::function<void()> sendChainOrder;

    const ParameterRowTraits* parameterRow = nullptr;
    const TypeParameterMemoryTraits* typeMemory = nullptr;
    const PresetButtonBankTraits* presetButtons = nullptr;
    const CabinetIRTraits* irArea = nullptr;

    R9EditorLayout::Rules layout;

    // Title picture for a catalogue device id.
    std::function<int (int deviceId)> titlePicture;
    // Preset file pattern offered by the import button for a catalogue device id.
    std::function<juce::String (int deviceId)> presetFilePattern;

    int speakerDeviceId = -1;      // the device id that has the speaker panel; -1: none
    bool hasBluetooth = true;      // without it the tuner button takes the Bluetooth button's place
    bool hasEQTypeMenu = true;     // a double click on the EQ icon opens the EQ type menu
    bool irKnobScales = true;      // the IR knobs stand on the knob scale picture
    int rowKnobBackdrop = EditorPictures::knobShadow; // the picture behind each knob of the row
};
