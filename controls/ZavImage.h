#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Shows one picture, with a tooltip; drawn at half opacity while it or a parent is disabled.
class ZavImage : public juce::Component,
                 public juce::SettableTooltipClient
{
public:
    explicit ZavImage (const juce::String& componentName = {});
    ~ZavImage() override = default;

    // Stores the picture and its placement; repaints when either changed.
    void setImage (const juce::Image& newImage,
                   juce::RectanglePlacement newPlacement = juce::RectanglePlacement::centred);
    const juce::Image& getImage() const noexcept { return image; }
    juce::RectanglePlacement getPlacement() const noexcept { return placement; }

    void paint (juce::Graphics&) override;

protected:
    float opacity = 1.0f;
    juce::Colour backgroundColour { juce::Colours::transparentBlack };
    juce::Image image;
    juce::RectanglePlacement placement { juce::RectanglePlacement::centred };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavImage)
};
