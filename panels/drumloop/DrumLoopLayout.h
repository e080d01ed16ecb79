#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where the drum and loop panel puts its children and its painted boxes, for the panel's width
// and height. Positions are fractions of the panel (980 x 768 or 980 x 440 as built, the editor's
// size once shown), each product rounded to the nearest pixel with halves to even.
namespace dravon::drumloop
{
enum class LayoutKind
{
    looperInBox,     // J7, R9: drum section, then the looper below it, every row a share of the height
    looperOffScreen, // R6, J4: as looperInBox, the looper controls beyond the right edge
    fixedRows        // K1, K3, K5: the same picture for a 440-pixel-high panel, most rows fixed
};

struct Layout
{
    juce::Rectangle<int> contentArea, drumTitle, tempoTitle, loopTitle, loopLevelTitle;
    juce::Rectangle<int> style, tempo, drumOn, volCaption, loopLevelFader, autoRecordCaption;
    std::array<juce::Rectangle<int>, 4> knobs, knobCaptions;         // level, bass, middle, treble
    std::array<juce::Rectangle<int>, 4> loopButtons, loopCaptions;   // main, stop, clear, undo

    // Painted beneath the children: the grey box and the black pills behind style and tempo.
    juce::Rectangle<int> greyBox, stylePill, tempoPill;
};

Layout layoutFor (LayoutKind kind, int width, int height);

// Children that keep the place their constructor gives them at every size.
inline const juce::Rectangle<int> tapButtonBounds { 754, 40, 50, 20 };
} // namespace dravon::drumloop
