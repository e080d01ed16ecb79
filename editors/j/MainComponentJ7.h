#pragma once

#include "editors/j/JLineEditor.h"

// Main editor of model J7 (device id 4): the J-line editor with the J7 store, protocol object,
// title, ".dravonj7patch" preset files and the Bluetooth panel.
class MainComponentJ7 : public JLineEditor
{
public:
    MainComponentJ7();
    ~MainComponentJ7() override;

    static JEditorModel model();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentJ7)
};
