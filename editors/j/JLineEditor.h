#pragma once

#include "editors/signalchain/SignalChainEditor.h"

// What one J-line model differs in, besides the J line's shared records (JEditorTraits).
struct JEditorModel
{
    int deviceId = -1;                                // title only: the catalogue's id of this model
    int titlePicture = 0;
    juce::String presetFilePattern;
    bool hasBluetooth = true;                         // Bluetooth panel and button
    bool irKnobScales = true;                         // the IR knobs stand on the knob scale picture
    int rowKnobBackdrop = 0;                          // the picture behind each knob of the row
    SignalChainEditorAccess::StoreGetter store;
    SignalChainEditorAccess::ProtocolGetter protocol;
};

// The signal-chain editor of the J line (models J7 and J4): seven modules in a fixed chain order,
// 54 IR slots of which 36 are factory ones, no speaker panel and no EQ. MainComponentJ7 and
// MainComponentJ4 are this editor with their model's record (one row each in JLineModels.cpp).
class JLineEditor : public SignalChainEditor
{
public:
    static SignalChainEditorProfile makeProfile (const JEditorModel& model);

protected:
    explicit JLineEditor (const JEditorModel& model);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JLineEditor)
};
