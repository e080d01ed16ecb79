/*
 * Shared horizontal fader. The constructor loads the Style's pictures. A drag turns the pointer x
 * into a proportion of the range, truncates it to a whole value, snaps the thumb to that value's
 * place and lets the subclass notify. paint draws the track picture or a rounded bar, then the
 * green level bar up to the thumb. style is kept as a reference, so each Style passed in must
 * outlive the fader.
 */
#include "controls/ZavHorizontalFader.h"

#include "controls/ControlImages.h"

namespace
{
constexpr float cornerSize = 4.5f;
const juce::Colour levelBarColour { 0xFFAAFFBC };

int nearest (float x) { return (int) std::nearbyint (x); } // halves to even
} // namespace

ZavHorizontalFader::ZavHorizontalFader (const Style& s)
    : thumb (std::make_unique<juce::ImageComponent> (juce::String())),
      range (0.0f, s.rangeEnd, 1.0f),
      style (s)
{
    addAndMakeVisible (*thumb);
    if (style.track == Style::Track::picture)
        trackImage = ControlImages::get (style.trackImageName);
    for (size_t i = 0; i < thumbImages.size(); ++i)
        thumbImages[i] = ControlImages::get (style.thumbImageNames[i]);
    thumb->setImage (thumbImages[thumbNormal]);
    thumb->setInterceptsMouseClicks (false, false);

    if (style.fixedThumb)
        thumb->setBounds (0, 0, 19, 18);
    // setSize runs resized() first. A free thumb is therefore already nearest(0.0714 * 280) = 20
    // wide when updateThumbLimits sets maxX to 280 - 20 = 260; a fixed 19-wide thumb gives 261.
    setSize (280, 18);
    updateThumbLimits();
}

ZavHorizontalFader::~ZavHorizontalFader() = default;

void ZavHorizontalFader::setRange (float start, float end, float interval)
{
    range.start = start;
    range.end = end;
    range.interval = interval;
}

void ZavHorizontalFader::updateThumbLimits()
{
    thumbPosition = thumb->getPosition().toFloat();
    minX = 0.0f;
    maxX = (float) (getWidth() - thumb->getWidth());
}

float ZavHorizontalFader::proportionOf (float v) const
{
    // An empty or inverted range would divide by zero or run backwards, so every value maps to 0.
    if (! (range.end > range.start))
        return 0.0f;
    return juce::jlimit (0.0f, 1.0f, (v - range.start) / (range.end - range.start));
}

int ZavHorizontalFader::thumbXOf (float v) const
{
    return (int) ((maxX - minX) * proportionOf (v));
}

void ZavHorizontalFader::moveThumbTo (int x)
{
    thumb->setTopLeftPosition (x, thumb->getY());
}

void ZavHorizontalFader::showValue (int v)
{
    value = v;
    moveThumbTo (thumbXOf ((float) v));
    repaint();
}

bool ZavHorizontalFader::hitsThumb (juce::Point<int> p) const
{
    return thumb->getBounds().contains (p);
}

void ZavHorizontalFader::showThumbImage (ThumbState state)
{
    if (state == shownState)
        return;
    shownState = state;
    thumb->setImage (thumbImages[(size_t) state]);
}

void ZavHorizontalFader::mouseMove (const juce::MouseEvent& e)
{
    showThumbImage (hitsThumb (e.getPosition()) ? thumbOver : thumbNormal);
}

void ZavHorizontalFader::mouseUp (const juce::MouseEvent& e)
{
    showThumbImage (hitsThumb (e.getPosition()) ? thumbOver : thumbNormal);
}

void ZavHorizontalFader::mouseExit (const juce::MouseEvent&)
{
    showThumbImage (thumbNormal);
}

void ZavHorizontalFader::mouseDown (const juce::MouseEvent& e)
{
    // A press off the thumb starts no drag, so clicking the track never moves the value.
    dragging = hitsThumb (e.getPosition());
    if (dragging)
        showThumbImage (thumbDown);
}

void ZavHorizontalFader::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    thumbPosition.x = juce::jlimit (minX, maxX, (float) (e.getPosition().x - thumb->getWidth() / 2));
    // Example with a thumb 20 wide, maxX 260 and the pointer at x 100: position 90, q = 0.346,
    // value (int) 13.8 = 13. The thumb then lands at 84, not 90.
    const float q = maxX > minX ? juce::jlimit (0.0f, 1.0f, thumbPosition.x / (maxX - minX)) : 0.0f;
    value = (int) (range.start + (range.end - range.start) * q); // toward zero, never to the nearest
    moveThumbTo (thumbXOf ((float) value));                     // snaps to the whole value's place

    juce::Component::SafePointer<juce::Component> self (this);
    notifyValueChanged();
    if (self != nullptr) // a listener may have deleted the fader
        repaint();
}

void ZavHorizontalFader::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto thumbX = (float) thumb->getX();

    if (style.track == Style::Track::picture)
    {
        if (trackImage.isValid())
            g.drawImage (trackImage, juce::Rectangle<float> (0.0f, 0.0f, w, h), juce::RectanglePlacement::stretchToFit);
        g.setColour (levelBarColour);
        // The picture track's bar starts 4.5 px in and is as wide as the thumb's x, so its end
        // sits 4.5 px right of the thumb's left edge.
        g.fillRoundedRectangle (4.5f, 4.0f, thumbX, 8.0f, cornerSize);
        return;
    }

    // For the microphone style at 280 x 18: x nearest(5.01) = 5, y nearest(7.56) = 8, width 270,
    // height nearest(3.27) = 3.
    const juce::Rectangle<float> track ((float) nearest (0.0179f * w), (float) nearest (style.trackY * h),
                                        (float) nearest (0.9643f * w), (float) nearest (style.trackHeight * h));
    g.setColour (style.trackColour);
    g.fillRoundedRectangle (track, cornerSize);

    const float barWidth = style.barReachesThumbCentre ? thumbX + (float) (thumb->getWidth() / 2) : thumbX;
    g.setColour (levelBarColour);
    g.fillRoundedRectangle (track.withWidth (barWidth), cornerSize);
}

void ZavHorizontalFader::resized()
{
    if (style.fixedThumb)
        return;
    const auto w = (float) getWidth(), h = (float) getHeight();
    // minX and maxX are not refreshed here; owners call updateThumbLimits after resizing.
    thumb->setBounds (0, 0, nearest (0.0714f * w), nearest (h));
}
