#pragma once

#include "editors/ZavMainEditorBase.h"

// Main editor of model R6 and R9 (device ids 1 and 2). For now it holds only what every editor shares (side panel
// slots, version-error panel, registration as the editor on screen); the signal-chain screen
// is built on top of it.
class MainContentComponent : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 794;
    static constexpr int sidePanelKinds = 10; // the version-error panel among them

    MainContentComponent();
    ~MainContentComponent() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
