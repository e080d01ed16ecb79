#pragma once

#include "editors/k/KLineEditor.h"

// Main editor of model K1 (device id 5): the K-line editor with the K1 traits (its row in
// KLineModels.cpp).
class MainComponentK1 : public KLineEditor
{
public:
    MainComponentK1();
    ~MainComponentK1() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentK1)
};
