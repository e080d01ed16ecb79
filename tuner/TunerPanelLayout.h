#pragma once

#include <juce_graphics/juce_graphics.h>

// Where a tuner panel puts its box and children: the one table in which the two lines' panels
// differ in looks. Places given as functions follow the panel's size; the others stay where the
// constructor puts them. Fractions are taken as the panels do everywhere (single-precision
// product, rounded half to even; halves by integer division).
struct TunerPanelLayout
{
    using Rect = juce::Rectangle<int>;

    int width = 0, height = 0;            // own size before the editor places the panel
    int boxWidth = 0, boxHeight = 0;
    bool boxCentredVertically = true;     // else the box sits at the top edge
    juce::Colour boxColour;
    bool boxShowsImage = true;

    Rect (*display) (int width, int height) = nullptr;
    Rect (*exit) (int width, int height) = nullptr;
    Rect icon, toggle, help, title;

    Rect box (int w, int h) const;

    // J7, J4, R6, R9: a 500 x 620 box in the middle of a 976 x 794 editor.
    static const TunerPanelLayout& centredBox();
    // K1, K3, K5: an 866 x 405 box across the top of a 976 x 440 editor.
    static const TunerPanelLayout& topBox();
};
