/*
 * Turns one J-line model record into the profile SignalChainEditor runs on. The shared J records
 * and the R6/R9 preset buttons fill the pieces. The model supplies the store, protocol, title,
 * preset files and the few switches it differs in.
 */
#include "editors/j/JLineEditor.h"

#include "editors/PresetButtonBank.h"
#include "editors/j/JEditorTraits.h"

JLineEditor::JLineEditor (const JEditorModel& model)
    : SignalChainEditor (makeProfile (model))
{
}

SignalChainEditorProfile JLineEditor::makeProfile (const JEditorModel& model)
{
    SignalChainEditorProfile p;
    p.store = model.store;
    p.protocol = model.protocol;

    p.chainStrip = JEditorTraits::chainStrip();
    p.sendChainOrder = nullptr; // the order is fixed

    // Parameter blocks, controller entries and preset buttons are laid out as on R6/R9; the row
    // has rules of its own.
    p.parameterRow = &JEditorTraits::parameterRow();
    p.typeMemory = &JEditorTraits::typeMemory();
    p.presetButtons = &r6r9PresetButtonBankTraits();
    p.irArea = &JEditorTraits::irArea();

    p.layout.presetsTop = 0.0882f;
    p.layout.editBoxTop = 0.0831f;
    p.layout.saveTop = 0.131f;
    p.layout.iconTopInStrip = 0.1978f;
    p.layout.irLowCutLabelBottom = 0.7657f;
    p.layout.irHighCutLabelBottom = 0.9106f;

    // The title is chosen per connected device. With the J4 record, a device reporting DeviceIdJ4
    // gets picture 248, and any other id gets the generic 247.
    p.titlePicture = [id = model.deviceId, picture = model.titlePicture] (int deviceId)
    {
        return deviceId == id ? picture : JEditorTraits::genericTitlePicture;
    };
    // The pattern is the same whatever device id is passed in.
    p.presetFilePattern = [pattern = model.presetFilePattern] (int) { return pattern; };

    p.speakerDeviceId = -1;
    p.hasBluetooth = model.hasBluetooth;
    p.hasEQTypeMenu = false;
    p.irKnobScales = model.irKnobScales;
    p.rowKnobBackdrop = model.rowKnobBackdrop;
    return p;
}
