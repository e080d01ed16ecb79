/*
 * A rotary control over one float value. setValue snaps and limits it, then updateDisplay either
 * repaints the filmstrip frame or turns the front image about its centre. Drags go to dragLinear
 * or dragRotary by dragMode, skipping the first drag event after each press. Value changes and
 * pointer entry reach listeners through callControlListeners, and lastAngle links rotary dragging
 * to resized().
 */
#include "controls/ZavKnob.h"

#include "controls/ZavListenerWalk.h"

namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;
constexpr int framesPerTurn = 120; // one filmstrip frame every 3 degrees

double smallestAngleBetween (double a, double b)
{
    return juce::jmin (std::abs (a - b), std::abs (a + twoPi - b), std::abs (b + twoPi - a));
}
} // namespace

ZavKnob::ZavKnob()
    : rotatingImage (std::make_unique<ZavImage> (juce::String())),
      backgroundImage (std::make_unique<ZavImage> (juce::String()))
{
    for (auto* image : { backgroundImage.get(), rotatingImage.get() }) // rotating image in front
    {
        image->setInterceptsMouseClicks (false, false);
        image->setVisible (true);
        addAndMakeVisible (image);
    }
}

ZavKnob::~ZavKnob() = default;

double ZavKnob::proportionOf (double v) const
{
    if (! (range.end > range.start)) // an empty range has no proportions: show its start
        return 0.0;
    return juce::jlimit (0.0, 1.0, (v - range.start) / (range.end - range.start));
}

double ZavKnob::snapped (double v) const
{
    // Rounds to the nearest step counted from start: interval 1 turns 4.5 into 5 and 4.49 into 4.
    if (range.interval > 0.0)
        v = range.start + range.interval * std::floor ((v - range.start) / range.interval + 0.5);

    // Values at or below start, and any empty range, give start; others are capped at end, so 120
    // becomes 99 on 0..99.
    if (range.start < v && range.start < range.end)
        return juce::jmin (v, range.end);
    return range.start;
}

void ZavKnob::setValue (float newValue, bool sendNotification, float)
{
    value = juce::jlimit ((float) range.start, (float) range.end, (float) snapped (newValue));
    updateDisplay (value);

    if (sendNotification)
        notifyValueChanged();
}

void ZavKnob::setRange (double start, double end, double interval)
{
    range.start = start;
    range.end = end;
    range.interval = interval;
}

void ZavKnob::setDisplayMode (int mode)
{
    displayMode = mode;
    rotatingImage->setVisible (mode == rotatedImage);
    backgroundImage->setVisible (mode == rotatedImage);
    repaint();
}

void ZavKnob::setRotaryParameters (float startDegrees, float endDegrees, float startRadians, float endRadians)
{
    rotaryStartDegrees = startDegrees;
    rotaryEndDegrees = endDegrees;
    rotaryStartRadians = startRadians;
    rotaryEndRadians = endRadians;
}

void ZavKnob::setDoubleClickValue (float v)
{
    doubleClickValue = juce::jlimit ((float) range.start, (float) range.end, v);
    setValue ((float) doubleClickValue, true);
}

void ZavKnob::setFilmstripImage (const juce::Image& image)
{
    filmstrip = image;
    repaint();
}

int ZavKnob::getFilmstripFrame() const
{
    // Example with arc 0..360 degrees, range 0..99 and value 49.5: first 0, span 120, second
    // ceil(60) = 60, so frame 60. Value 99 reaches 120, which wraps to 0.
    const auto first = (int) std::ceil (rotaryStartDegrees / 3.0f);
    const float span = (rotaryEndDegrees - rotaryStartDegrees) / 3.0f;
    const auto second = (int) std::ceil ((double) span * proportionOf (value));
    const int frame = first + second;
    return frame == framesPerTurn ? 0 : frame; // a full turn shows the first frame again
}

void ZavKnob::updateDisplay (double shownValue)
{
    // repaint is deferred, so paint reads value even when dragRotary stores it after this call.
    if (displayMode == filmstripFrames)
    {
        repaint();
        return;
    }

    if (displayMode == rotatedImage)
    {
        // Example: arc pi..3pi at proportion 0.25 turns the image to 1.5pi, about its centre in
        // the knob's coordinates.
        const auto angle = rotaryStartRadians + proportionOf (shownValue) * (rotaryEndRadians - rotaryStartRadians);
        const auto b = rotatingImage->getBounds();
        rotatingImage->setTransform (juce::AffineTransform::rotation ((float) angle,
                                                                      (float) (b.getX() + b.getWidth() / 2),
                                                                      (float) (b.getY() + b.getHeight() / 2)));
    }
}

void ZavKnob::notifyValueChanged()
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.zavKnobValueChanged (this); });
}

void ZavKnob::mouseEnter (const juce::MouseEvent&)
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.zavKnobMouseEnter (this); });
}

void ZavKnob::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled()) // false also when any parent is disabled
        return;

    mouseDownPosition = e.position;
    valueOnMouseDown = valueWhenLastDragged = value;
    firstDragPending = true;
}

void ZavKnob::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    if (firstDragPending) // the first drag event after a press never moves the value
    {
        firstDragPending = false;
        return;
    }

    if (dragMode == linearDrag)
        dragLinear (e);
    else if (dragMode == rotaryDrag)
        dragRotary (e);
}

void ZavKnob::dragLinear (const juce::MouseEvent& e)
{
    // Right or up increases; 200 pixels of movement cover the whole range.
    const float moved = (e.position.x - mouseDownPosition.x) + (mouseDownPosition.y - e.position.y);
    // Example on 0..99 with value 49.5 on press, moved 40 px right and 20 px up: 0.5 + 0.3 = 0.8,
    // so 79.2, which setValue snaps to 79.
    const double q = juce::jlimit (0.0, 1.0, proportionOf (valueOnMouseDown) + 0.005 * moved);
    valueWhenLastDragged = range.start + q * (range.end - range.start);
    setValue ((float) valueWhenLastDragged, true);
}

void ZavKnob::dragRotary (const juce::MouseEvent& e)
{
    const auto dx = e.position.x - (float) (getWidth() / 2);
    const auto dy = e.position.y - (float) (getHeight() / 2);
    if (dx * dx + dy * dy <= 25.0f) // too close to the centre to tell a direction
        return;

    // atan2(dx, -dy) measures clockwise from straight up: right of centre is pi/2, below is pi,
    // and left is -pi/2, wrapped to 3pi/2 next.
    double angle = std::atan2 ((double) dx, (double) -dy);
    while (angle < 0.0)
        angle += twoPi;

    const double startAngle = rotaryStartRadians, endAngle = rotaryEndRadians;

    if (stopAtEnd && e.mouseWasDraggedSinceMouseDown())
    {
        // Unwraps across the top so the angle cannot jump a whole turn: lastAngle 6.1 and a new
        // 0.2 differ by 5.9, so 0.2 becomes 6.48.
        if (std::abs (angle - lastAngle) > juce::MathConstants<double>::pi)
            angle += angle >= lastAngle ? -twoPi : twoPi;

        if (angle >= lastAngle)
            angle = juce::jmin (angle, juce::jmax (startAngle, endAngle));
        else
            angle = juce::jmax (angle, juce::jmin (startAngle, endAngle));
    }
    else
    {
        // Without stopAtEnd, or before the pointer has moved, the angle is lifted to at least
        // start; on the default arc pi..3pi the top (0) becomes 2pi.
        while (angle < startAngle)
            angle += twoPi;

        // Outside the arc the nearer end wins and a tie picks start. On 1.5pi..2.75pi, straight
        // down lifts to 3pi, which is 0.25pi past end but 0.5pi before start, so end wins.
        if (angle > endAngle)
            angle = smallestAngleBetween (angle, startAngle) <= smallestAngleBetween (angle, endAngle)
                        ? startAngle : endAngle;
    }

    double q = (angle - startAngle) / (endAngle - startAngle);
    // A zero-length arc gives 0/0 or an infinity; NaN becomes 0 and jlimit clamps the rest.
    q = std::isnan (q) ? 0.0 : juce::jlimit (0.0, 1.0, q);
    valueWhenLastDragged = snapped (range.start + q * (range.end - range.start));
    lastAngle = angle;

    // Every rotary drag event notifies, even when the snapped value did not change.
    updateDisplay (valueWhenLastDragged);
    value = (float) valueWhenLastDragged;
    notifyValueChanged();
}

void ZavKnob::mouseDoubleClick (const juce::MouseEvent&)
{
    setValue ((float) doubleClickValue, true);
}

void ZavKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Any notch moves at least one step; a bigger delta moves more.
    const float step = wheel.deltaY > 0.0f ? std::ceil (wheel.deltaY) : std::floor (wheel.deltaY);
    const float v = juce::jmax ((float) range.start, juce::jmin ((float) range.end, value + step));
    setValue (v, true);
}

void ZavKnob::paint (juce::Graphics& g)
{
    if (displayMode != filmstripFrames || ! filmstrip.isValid() || filmstripColumns <= 0)
        return;

    const int frame = getFilmstripFrame();
    // Cells are square, with a side of width over columns: a 1200 px strip with 12 columns gives
    // 100 px cells, and frame 60 sits at (0, 500).
    const int cell = filmstrip.getWidth() / filmstripColumns;
    const juce::Rectangle<int> source ((frame % filmstripColumns) * cell, (frame / filmstripColumns) * cell, cell, cell);
    if (cell <= 0 || ! filmstrip.getBounds().contains (source)) // arcs beyond one turn, or a short strip
        return;
    g.drawImage (filmstrip, 0, 0, getWidth(), getHeight(), source.getX(), source.getY(), cell, cell);
}

void ZavKnob::resized()
{
    if (displayMode != rotatedImage)
        return;

    auto centreChild = [this] (ZavImage& image)
    {
        const int w = image.getWidth(), h = image.getHeight();
        if (w <= 0 || h <= 0)
            return false;
        image.setTransform ({});
        image.setTopLeftPosition (getWidth() / 2 - w / 2, getHeight() / 2 - h / 2);
        return true;
    };

    if (centreChild (*rotatingImage))
    {
        const auto b = rotatingImage->getBounds();
        // Re-applies lastAngle, the last rotary drag angle, about the new centre.
        rotatingImage->setTransform (juce::AffineTransform::rotation ((float) lastAngle,
                                                                      (float) (b.getX() + b.getWidth() / 2),
                                                                      (float) (b.getY() + b.getHeight() / 2)));
    }
    centreChild (*backgroundImage);
}
