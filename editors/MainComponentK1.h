#pragma once

#include "editors/ZavMainEditorBase.h"

// Main editor of model K1 (device id 5). For now it holds only what every editor shares (side panel
// slots, version-error panel, registration as the editor on screen); the signal-chain screen
// is built on top of it.
class MainComponentK1 : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 440;
    static constexpr int sidePanelKinds = 9; // the version-error panel among them

    MainComponentK1();
    ~MainComponentK1() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentK1)
};
