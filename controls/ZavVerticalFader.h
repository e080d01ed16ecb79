#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Shared body of the vertical faders (patch level, equaliser band): an image thumb dragged along
// a dark track, a light-green level bar below it, and a float value derived from the thumb's
// position (top = maxValue, bottom = minValue). The concrete faders add their listeners, their
// pictures and the few things they do differently. Message thread only.
class ZavVerticalFader : public juce::Component
{
public:
    ~ZavVerticalFader() override;

    float getValue() const noexcept { return value; }
    // Moves the thumb to where `value` belongs and repaints; nobody is told.
    void updateThumbPosition();

    // Thumb picture states.
    enum ThumbState { thumbNormal = 0, thumbOver = 1, thumbDown = 2 };

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // State that owners of several screens read or set directly.
    bool dragging = false;
    juce::Point<float> thumbPosition; // thumbPosition.y is the position values map to
    float minY = 0.0f, maxY = 188.0f;
    float value = 0.0f;
    float minValue = 0.0f, maxValue = 100.0f;
    std::unique_ptr<juce::ImageComponent> thumb;

protected:
    // thumbImageNames: normal, over and pressed picture (the same name may repeat).
    ZavVerticalFader (const std::array<const char*, 3>& thumbImageNames, float thumbHeightProportion);

    // value = v exactly, thumb moved to it, repaint.
    void showValue (float v);
    // Value of the current thumb position (whole numbers from maxValue at the top to minValue).
    float valueOfThumbPosition() const;
    bool hitsThumb (juce::Point<int> p) const;
    void showThumbImage (ThumbState state);

    // The thumb position was turned into the value (pointer move, press or drag).
    virtual void valueDerivedFromThumb() { value = valueOfThumbPosition(); }
    virtual void pointerLeft() {}
    virtual void notifyValueChanged() = 0;

private:
    std::array<juce::Image, 3> thumbImages;
    ThumbState shownState = thumbNormal;
    const float thumbHeightProportion;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavVerticalFader)
};
