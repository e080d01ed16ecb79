#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Placement rules of the Bluetooth and speaker panels. A size or position is either a fraction
// of the panel's width (x, w) or height (y, h), the product taken in single precision and
// rounded to the nearest integer with ties to even, or a fixed number of pixels.
namespace dravon::bluetooth
{
struct Dim
{
    float value = 0.0f;
    bool pixels = false;
};

constexpr Dim fr (float fraction) noexcept { return { fraction, false }; }
constexpr Dim px (int pixels) noexcept { return { (float) pixels, true }; }

enum class Anchor
{
    topLeft,  // x, y the top-left corner
    centreX,  // x the centre (the integer half of the width to its left), y the top
    centre    // x, y the centre (integer halves)
};

struct Rule
{
    Anchor anchor = Anchor::topLeft;
    Dim x, y, w, h;
};

constexpr Rule at (Dim x, Dim y, Dim w, Dim h) noexcept { return { Anchor::topLeft, x, y, w, h }; }
constexpr Rule centredX (Dim x, Dim y, Dim w, Dim h) noexcept { return { Anchor::centreX, x, y, w, h }; }
constexpr Rule centred (Dim x, Dim y, Dim w, Dim h) noexcept { return { Anchor::centre, x, y, w, h }; }

// The whole panel.
constexpr Rule wholePanel = at (fr (0.0f), fr (0.0f), fr (1.0f), fr (1.0f));

juce::Rectangle<int> place (const Rule& rule, int width, int height) noexcept;

// Gives `component` (when there is one) its place on a panel of the given size.
void placeOn (juce::Component* component, const Rule& rule, int width, int height);
} // namespace dravon::bluetooth
