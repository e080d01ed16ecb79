#pragma once

#include "editors/j/JLineEditor.h"

// Main editor of model J4 (device id 3): the J-line editor with the J4 store, protocol object,
// title and ".j4patch" preset files; it has no Bluetooth panel (the tuner button takes the
// Bluetooth button's place) and its IR knobs stand on plain ground.
class MainComponentJ4 : public JLineEditor
{
public:
    MainComponentJ4();
    ~MainComponentJ4() override;

    static JEditorModel model();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentJ4)
};
