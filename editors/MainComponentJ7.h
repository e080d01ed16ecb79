#pragma once

#include "editors/ZavMainEditorBase.h"

// Main editor of model J7 (device id 4). For now it holds only what every editor shares (side panel
// slots, version-error panel, registration as the editor on screen); the signal-chain screen
// is built on top of it.
class MainComponentJ7 : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 794;
    static constexpr int sidePanelKinds = 8; // the version-error panel among them

    MainComponentJ7();
    ~MainComponentJ7() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentJ7)
};
