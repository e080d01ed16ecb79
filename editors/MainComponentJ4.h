#pragma once

#include "editors/ZavMainEditorBase.h"

// Main editor of model J4 (device id 3). For now it holds only what every editor shares (side panel
// slots, version-error panel, registration as the editor on screen); the signal-chain screen
// is built on top of it.
class MainComponentJ4 : public ZavMainEditorBase
{
public:
    static constexpr int editorWidth = 976;
    static constexpr int editorHeight = 794;
    static constexpr int sidePanelKinds = 7; // the version-error panel among them

    MainComponentJ4();
    ~MainComponentJ4() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentJ4)
};
