/*
 * Computes pixel rectangles from fractions. Each value is a single-precision product rounded with
 * `r`. `place` reads a rule's fractions against the main area and positions by anchor. The two
 * other helpers place relative to a strip or a knob.
 */
#include "ui/ProportionalLayout.h"

#include <cmath>

namespace dravon::layout
{
// Example: r(5, 0.5f) is 2.5, which rounds to 2; r(7, 0.5f) is 3.5, which rounds to 4.
int r (int a, float p) noexcept
{
    // volatile keeps the product in single precision whatever the compiler's evaluation method.
    volatile float product = (float) a * p;
    const float rounded = std::nearbyint ((float) product); // the default rounding mode: ties to even
    // Non-finite results (infinity or NaN) give 0.
    if (! std::isfinite (rounded))
        return 0;
    // The clamp keeps the cast to int within range.
    return (int) juce::jlimit (-1.0e9f, 1.0e9f, rounded);
}

Area Area::of (int editorWidth, int editorHeight, float widthShare, float heightShare) noexcept
{
    return { r (editorWidth, widthShare), r (editorHeight, heightShare) };
}

juce::Rectangle<int> place (const Rule& rule, Area area) noexcept
{
    const int w = r (area.width, rule.w);
    const int h = r (area.height, rule.h);
    // x and w come from the area's width, y and h from its height.
    const int x = r (area.width, rule.x);
    const int y = r (area.height, rule.y);

    switch (rule.anchor)
    {
        case Anchor::topLeft:      return { x, y, w, h };
        case Anchor::right:        return { x - w, y, w, h };
        // w / 2 truncates, so with w = 7 the box spans x-3 to x+4.
        case Anchor::centre:       return { x - w / 2, y - h / 2, w, h };
        case Anchor::centreTop:    return { x - w / 2, y, w, h };
        case Anchor::centreBottom: return { x - w / 2, y - h, w, h };
    }
    // Reached only for a value outside the listed anchors.
    return { x, y, w, h };
}

juce::Rectangle<int> placeInStrip (juce::Rectangle<int> strip, const StripShape& shape, float position) noexcept
{
    return { strip.getX() + r (strip.getWidth(), position),
             strip.getY() + r (strip.getHeight(), shape.top),
             r (strip.getWidth(), shape.width),
             r (strip.getHeight(), shape.height) };
}

juce::Rectangle<int> placeUnderKnob (juce::Rectangle<int> knob, float centreFraction, Area area,
                                     const LabelUnderKnob& shape, int nudge) noexcept
{
    // Width and height are shares of the knob, but the centre is a share of the whole area's
    // width.
    const int w = r (knob.getWidth(), shape.widthShare);
    const int h = r (knob.getHeight(), shape.heightShare);
    // Example: knob y 100, height 80, bottomShare 1.25, h 20 gives a bottom at 200 and a top at
    // 180.
    return { r (area.width, centreFraction) - w / 2 + nudge,
             knob.getY() + r (knob.getHeight(), shape.bottomShare) - h,
             w, h };
}
} // namespace dravon::layout
