#pragma once

#include "editors/k/KLineEditor.h"

// Main editor of model K5 (device id 7): the K-line editor with the K5 traits (its row in
// KLineModels.cpp).
class MainComponentK5 : public KLineEditor
{
public:
    MainComponentK5();
    ~MainComponentK5() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentK5)
};
