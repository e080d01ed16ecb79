#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Holds the main content; the window gives it a scale transform so that everything inside is
// drawn and hit-tested at the chosen window scale.
class MagnifierComponent : public juce::Component
{
public:
    double scaleFactor = 1.0;
};
