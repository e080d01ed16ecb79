#pragma once

#include "editors/k/KLineEditor.h"

// Main editor of model K3 (device id 6): the K-line editor with the K3 traits (its row in
// KLineModels.cpp).
class MainComponentK3 : public KLineEditor
{
public:
    MainComponentK3();
    ~MainComponentK3() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponentK3)
};
