#include "controls/ZavVerticalFader.h"

#include "controls/ControlImages.h"

namespace
{
constexpr float cornerSize = 4.5f;
const juce::Colour trackColour { 0xFF333333 };
const juce::Colour levelBarColour { 0xFFAAFFBC };

// Nearest integer, halves to even (the default floating-point rounding mode).
int nearest (float x) { return (int) std::nearbyint (x); }
} // namespace

ZavVerticalFader::ZavVerticalFader (const std::array<const char*, 3>& thumbImageNames, float thumbHeight)
    : thumb (std::make_unique<juce::ImageComponent> (juce::String())),
      thumbHeightProportion (thumbHeight)
{
    addAndMakeVisible (*thumb);
    for (size_t i = 0; i < thumbImages.size(); ++i)
        thumbImages[i] = ControlImages::get (thumbImageNames[i]);
    thumb->setImage (thumbImages[thumbNormal]); // fitted and centred: the component's default placement
    thumb->setInterceptsMouseClicks (false, false);

    setSize (30, 235); // runs resized(), which sizes the thumb
    thumbPosition = thumb->getPosition().toFloat();
    minY = 0.0f;
    maxY = (float) (getHeight() - thumb->getHeight());
}

ZavVerticalFader::~ZavVerticalFader() = default;

void ZavVerticalFader::showValue (float v)
{
    value = v;
    updateThumbPosition();
}

void ZavVerticalFader::updateThumbPosition()
{
    const float share = maxValue != minValue ? (maxValue - value) / (maxValue - minValue) : 0.0f;
    thumbPosition.y = share * (maxY - minY);
    // Values are not limited, but NaN, infinities and absurd sizes must not reach integer maths.
    thumbPosition.y = std::isfinite (thumbPosition.y) ? juce::jlimit (-1.0e6f, 1.0e6f, thumbPosition.y) : minY;
    thumb->setTopLeftPosition (thumb->getX(), (int) thumbPosition.y);
    repaint();
}

float ZavVerticalFader::valueOfThumbPosition() const
{
    // Truncations and byte wrap-around as the value has always been derived; the drag keeps
    // thumbPosition.y inside [minY, maxY], so the results stay within 0..255.
    if (! (maxY > minY)) // a fader no taller than its thumb has one position: the top
        return maxValue;
    const auto a = (juce::uint8) (int) ((maxValue - minValue) * (thumbPosition.y / (maxY - minY)));
    return (float) (juce::uint8) (int) (maxValue - (float) a);
}

bool ZavVerticalFader::hitsThumb (juce::Point<int> p) const
{
    return thumb->getBounds().contains (p);
}

void ZavVerticalFader::showThumbImage (ThumbState state)
{
    if (state == shownState)
        return;
    shownState = state;
    thumb->setImage (thumbImages[(size_t) state]);
}

void ZavVerticalFader::mouseMove (const juce::MouseEvent& e)
{
    showThumbImage (hitsThumb (e.getPosition()) ? thumbOver : thumbNormal);
    valueDerivedFromThumb();
}

void ZavVerticalFader::mouseExit (const juce::MouseEvent&)
{
    showThumbImage (thumbNormal);
    pointerLeft();
}

void ZavVerticalFader::mouseDown (const juce::MouseEvent& e)
{
    dragging = hitsThumb (e.getPosition());
    if (dragging)
        showThumbImage (thumbDown);
    valueDerivedFromThumb();
}

void ZavVerticalFader::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    thumbPosition.y = juce::jlimit (minY, maxY, (float) (e.getPosition().y - thumb->getHeight() / 2));
    thumb->setTopLeftPosition (thumb->getX(), (int) thumbPosition.y);
    valueDerivedFromThumb();
    repaint();
    notifyValueChanged();
}

void ZavVerticalFader::mouseUp (const juce::MouseEvent& e)
{
    showThumbImage (hitsThumb (e.getPosition()) ? thumbOver : thumbNormal);
}

void ZavVerticalFader::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const int x = nearest (0.4f * w), top = nearest (0.1f * h), width = nearest (0.2f * w);

    g.setColour (trackColour);
    g.fillRoundedRectangle ((float) x, (float) top, (float) width, (float) nearest (0.8f * h), cornerSize);

    const int thumbY = thumb->getY();
    g.setColour (levelBarColour);
    g.fillRoundedRectangle ((float) x, (float) (top + thumbY), (float) width,
                            h - (float) nearest (0.2f * h) - (float) thumbY, cornerSize);
}

void ZavVerticalFader::resized()
{
    // The thumb goes back to the top; owners apply their value again after a size change.
    const auto w = (float) getWidth(), h = (float) getHeight();
    thumb->setBounds (nearest (0.0f * w), nearest (0.0f * h), getWidth(), nearest (thumbHeightProportion * h));
    maxY = h - (float) thumb->getHeight();
}
