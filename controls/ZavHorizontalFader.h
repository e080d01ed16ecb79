#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Shared body of the horizontal faders (drum/loop level, microphone level, settings volume):
// 280 x 18, an image thumb that snaps to the place of each whole value while dragged, and a
// light-green bar from the left end to the thumb. A Style record holds what the faders do
// differently. Message thread only.
class ZavHorizontalFader : public juce::Component
{
public:
    struct Style
    {
        enum class Track { picture, bar };

        std::array<const char*, 3> thumbImageNames; // normal, over, pressed
        const char* trackImageName;                 // for Track::picture
        Track track;
        juce::Colour trackColour;                   // for Track::bar
        float trackY, trackHeight;                  // proportions of the fader height (Track::bar)
        bool barReachesThumbCentre;                 // else the bar ends at the thumb's left edge
        bool fixedThumb;                            // a 19 x 18 thumb that resized() leaves alone
        float rangeEnd;                             // range start 0, interval 1
    };

    ~ZavHorizontalFader() override;

    int getValue() const noexcept { return value; }
    void setRange (float start, float end, float interval);
    // Thumb travel from the thumb's current place: run after changing the fader's size, then
    // apply the value again.
    void updateThumbLimits();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // Thumb x of a value: truncate((maxX - minX) * p(v)).
    int thumbXOf (float v) const;

    // State that owners of several screens read or set directly.
    bool dragging = false;
    juce::Point<float> thumbPosition; // x: unsnapped position of the last drag event
    float minX = 0.0f, maxX = 0.0f;
    int value = 0;
    juce::NormalisableRange<float> range;
    std::unique_ptr<juce::ImageComponent> thumb;

protected:
    explicit ZavHorizontalFader (const Style&);

    // value = v (not limited), thumb moved to it, repaint.
    void showValue (int v);
    virtual void notifyValueChanged() = 0;

private:
    enum ThumbState { thumbNormal = 0, thumbOver = 1, thumbDown = 2 };
    void showThumbImage (ThumbState);
    bool hitsThumb (juce::Point<int>) const;
    float proportionOf (float v) const;
    void moveThumbTo (int x);

    const Style& style;
    juce::Image trackImage;
    std::array<juce::Image, 3> thumbImages;
    ThumbState shownState = thumbNormal;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZavHorizontalFader)
};
