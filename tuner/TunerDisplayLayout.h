#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where a tuner display puts its children, and what it draws itself: the one table in which the
// two lines' displays differ in looks (J7, J4, R6, R9 tall; K1, K3, K5 wide).
struct TunerDisplayLayout
{
    using Rect = juce::Rectangle<int>;

    int width = 0, height = 0;

    // Image places, set on every resize (fixed, whatever the display's size).
    Rect background, meter, note, string;

    Rect mute;
    Rect centLabel, centInput; // never shown

    // The three setting rows: title, the image button catching the row's clicks, and its value.
    Rect modeTitle, displayTitle, pitchTitle;
    Rect modeButton, displayButton, pitchButton;
    Rect modeValue, displayValue, pitchValue;

    std::array<Rect, 3> rowFills; // dark boxes painted under the rows

    // The tall display of models J7, J4, R6 and R9 (500 x 500).
    static const TunerDisplayLayout& tall();
    // The wide display of models K1, K3 and K5 (840 x 325), its rows right of the meter.
    static const TunerDisplayLayout& wide();
};
