#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Proportional placement of an editor's children: every position and size is a fraction of the
// editor's main area, each product formed in single precision and rounded to the nearest integer
// with ties to even, so that the screen looks the same (to the pixel) at every scale.
namespace dravon::layout
{
// a * p in single precision, rounded to the nearest integer, halves to even.
int r (int a, float p) noexcept;

// How a rule reads its x, y, w, h (all fractions of the main area's width and height).
enum class Anchor
{
    topLeft,      // x, y the top-left corner
    right,        // x the right edge, y the top
    centre,       // x, y the centre
    centreTop,    // x the centre, y the top
    centreBottom  // x the centre, y the bottom edge
};

struct Rule
{
    Anchor anchor = Anchor::topLeft;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

// The main area the fractions refer to: its width and height in pixels.
struct Area
{
    int width = 0, height = 0;

    // The main area of an editor of width W and height H whose main area is `widthShare` of W
    // and `heightShare` of H.
    static Area of (int editorWidth, int editorHeight, float widthShare, float heightShare = 1.0f) noexcept;
};

juce::Rectangle<int> place (const Rule& rule, Area area) noexcept;

// An icon along a strip: its left at a share of the strip's width (placeInStrip's `position`),
// its top and size shares of the strip's own height and width.
struct StripShape
{
    float top = 0.0f;    // share of the strip's height above the icon
    float width = 0.0f;  // icon width as a share of the strip's width
    float height = 0.0f; // icon height as a share of the strip's height
};

juce::Rectangle<int> placeInStrip (juce::Rectangle<int> strip, const StripShape& shape, float position) noexcept;

// A label under a knob: centred at `centreFraction` of the area's width (plus `nudge` pixels),
// its width and height shares of the knob's size, its bottom at `bottomShare` of the knob's
// height below the knob's top.
struct LabelUnderKnob
{
    float widthShare = 0.0f;
    float heightShare = 0.0f;
    float bottomShare = 0.0f;
};

juce::Rectangle<int> placeUnderKnob (juce::Rectangle<int> knob, float centreFraction, Area area,
                                     const LabelUnderKnob& shape, int nudge = 0) noexcept;
} // namespace dravon::layout
