#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// Reading a picture as a user does: which colour it shows, where its light ink lies and which
// word that ink spells. For tests that hold a picture to what it must show.
namespace dravon::test
{
// A row of a table test: what a module's picture shows, in words and a colour word.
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
// "violet", "light pink" or "pink" (a strong pink, between violet and red). An unknown word
// names no colour.
bool colourIs (juce::Colour colour, const juce::String& word);

// Light ink: an opaque pixel (alpha 128 or more) at least `threshold` bright.
bool isLightInk (juce::Colour pixel, float threshold = 0.5f);

// Whether two colours' red, green and blue each differ by at most `tolerance` (alpha aside).
bool colourNear (juce::Colour a, juce::Colour b, int tolerance = 10);

// The pixels within `area` (the whole picture when empty) for which `counted` holds.
int countPixels (const juce::Image& picture, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& counted);

// The bounds of the opaque pixels (alpha 128 or more); empty when there is none.
juce::Rectangle<int> opaqueBounds (const juce::Image& picture);

// The bounds of the light ink within `area`; empty when there is none.
juce::Rectangle<int> inkBounds (const juce::Image& picture, juce::Rectangle<int> area, float threshold = 0.5f);

// How well the light ink within `area` spells `word` in the program's bold Latin face: the
// overlap (intersection over union, 0..1) of the ink and the word drawn into the ink's bounds.
// 0 when there is no ink or when the word's proportions and the ink's differ by more than a
// third.
double wordMatch (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word,
                  float threshold = 0.5f);

// Dark ink: an opaque pixel (alpha 128 or more) less than `threshold` bright.
bool isDarkInk (juce::Colour pixel, float threshold = 0.2f);

// The bounds of the dark ink within `area`; empty when there is none.
juce::Rectangle<int> darkInkBounds (const juce::Image& picture, juce::Rectangle<int> area, float threshold = 0.2f);

// How well the dark ink within `area` spells `word`, as wordMatch reads light ink: for words
// printed dark on a light ground.
double darkWordMatch (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word,
                      float threshold = 0.2f);

// The mean colour of the opaque pixels (alpha 128 or more) within `area` (the whole picture when
// empty) for which `counts` holds; transparent when there is none.
juce::Colour meanColour (const juce::Image& picture, juce::Rectangle<int> area,
                         const std::function<bool (juce::Colour)>& counts = [] (juce::Colour) { return true; });
// The colour most of the opaque pixels within `area` have (the whole picture when empty), dark
// ones included, to 1/16 of each channel: the ground the picture's ink stands on.
juce::Colour groundColour (const juce::Image& picture, juce::Rectangle<int> area = {});

// The colour most of the light ink within `area` has (pixels at least `threshold` bright), to
// 1/16 of each channel; transparent when there is none. With a threshold above a light ground's
// brightness, the colour of the lettering on it.
juce::Colour inkColour (const juce::Image& picture, juce::Rectangle<int> area, float threshold);

// Whether `colour` is the shade `word` names: "black", "dark grey", "light grey" (neutral, the
// channels within 20 of each other) or "pale" (nearly white: white, or a faint tint of a colour).
// An unknown word names no shade.
bool shadeIs (juce::Colour colour, const juce::String& word);
} // namespace dravon::test
