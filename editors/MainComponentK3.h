#pragma once

#include "editors/ZavMainEditorBase.h"

// Main editor of model K3 (device id 6). For now it holds only what every editor shares (side panel
// slots, version-error panel, registration as the editor on screen); the signal-chain screen
// is built on top of it.
class MainComponentK3 : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 440;
    static constexpr int sidePanelKinds = 9; // the version-error panel among them

    MainComponentK3();
    ~MainComponentK3() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentK3)
};
