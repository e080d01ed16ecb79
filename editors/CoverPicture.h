#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A picture that covers the whole component (cropped to keep its proportions), kept scaled to
// the pixels it is drawn on: the window scales the editor with a transform, and redrawing a large
// picture through that transform costs more than the rest of the screen. It takes no clicks.
class CoverPicture : public juce::Component
{
public:
    explicit CoverPicture (juce::Image source);

    void paint (juce::Graphics&) override;

    // The copy last drawn (for tests): the size of the pixels it covered.
    const juce::Image& getScaledCopy() const noexcept { return scaled; }

private:
    juce::Image source, scaled;
};
