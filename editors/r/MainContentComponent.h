#pragma once

#include "editors/signalchain/SignalChainEditor.h"

// The main editor of models R6 and R9 (device ids 1 and 2): the signal-chain editor with the
// R6/R9 store, protocol object, chain-order block, speaker panel (R9) and titles
// (R9EditorTraits).
class MainContentComponent : public SignalChainEditor
{
public:
    MainContentComponent();
    ~MainContentComponent() override;

    // What the R6/R9 editor is built from.
    static SignalChainEditorProfile makeProfile();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
