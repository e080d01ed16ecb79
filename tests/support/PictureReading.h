#pragma once

#include <juce_graphics/juce_graphics.h>

// Reading a picture as a user does: which colour it shows, where its light ink lies and which
// word that ink spells. For tests that hold a picture to the words that describe it.
namespace dravon::test
{
// A row of a table test: what a module's picture shows, as its description words it.
struct ModuleLook
{
    int module;
    const char* word;
    const char* colour; // a colour word of colourIs
};

// Of `words`, the one the light ink within `area` spells best (wordMatch), and how well; an empty
// word and 0 when none matches at all.
std::pair<juce::String, double> bestWord (const juce::Image& picture, juce::Rectangle<int> area,
                                          const juce::StringArray& words, float threshold = 0.5f);

// Where row `row` of a picture lands on a component that shows it centred (fitted) in `bounds`.
float rowShownAt (const juce::Image& picture, juce::Rectangle<int> bounds, float row);

// The rows that a straight line of the colour `word` names crosses from edge to edge: at least
// `percent` of the row's pixels are of that colour.
std::vector<int> rowsCrossedBy (const juce::Image& picture, const juce::String& word, int percent = 98);

// The light ink within `area` as separate marks: the bounds of each group of touching ink pixels
// (eight neighbours), at most `limit` of them, in the order they are met row by row.
std::vector<juce::Rectangle<int>> inkMarks (const juce::Image& picture, juce::Rectangle<int> area,
                                            float threshold = 0.5f, size_t limit = 64);

// The colour most of the picture's visible ink has, within `area` (the whole picture when
// empty): among the opaque pixels (alpha 128 or more) that are not dark (brightness 0.35 or more),
// the most frequent colour, to 1/16 of each channel; transparent when there is no such pixel.
juce::Colour dominantColour (const juce::Image& picture, juce::Rectangle<int> area = {});

// Whether `colour` is what `word` names: "white", "grey", "red", "orange", "yellow",
// "yellow-green", "green", "teal", "cyan", "light cyan", "blue", "light blue", "purple",
// "violet" or "light pink". An unknown word names no colour.
bool colourIs (juce::Colour colour, const juce::String& word);

// Light ink: an opaque pixel (alpha 128 or more) at least `threshold` bright.
bool isLightInk (juce::Colour pixel, float threshold = 0.5f);

// The bounds of the light ink within `area`; empty when there is none.
juce::Rectangle<int> inkBounds (const juce::Image& picture, juce::Rectangle<int> area, float threshold = 0.5f);

// How well the light ink within `area` spells `word` in the program's bold Latin face: the
// overlap (intersection over union, 0..1) of the ink and the word drawn into the ink's bounds.
// 0 when there is no ink or when the word's proportions and the ink's differ by more than a
// third.
double wordMatch (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word,
                  float threshold = 0.5f);
} // namespace dravon::test
