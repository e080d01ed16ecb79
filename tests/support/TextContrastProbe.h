#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace dravon::test
{
// WCAG 2 contrast ratio of two opaque colours: 1 (same) to 21 (black on white).
double contrastRatio (juce::Colour a, juce::Colour b);

// Paints a component into an image and notes, for every glyph drawn, the colour the text was
// given (its alpha and the context's opacity laid over what lies beneath) and the colour already
// on the image where the glyph goes. So the contrast of each text is that of the colours the
// drawing code actually used, not of a guess from the finished pixels. Text drawn wholly
// transparent is left out: nobody sees it.
class TextContrastProbe
{
public:
    struct Glyph
    {
        juce::Point<int> at;      // baseline start, in the component's pixels
        float height = 0;         // the font's height, in pixels
        juce::Colour text;        // as laid over the background
        juce::Colour background;
        bool plainColour = true;  // false: a gradient or image fill, whose colour is not known

        double contrast() const { return contrastRatio (text, background); }
    };

    // Paints `component` (and its children) at its current size on `ground`.
    explicit TextContrastProbe (juce::Component& component, juce::Colour ground = juce::Colours::black);

    const std::vector<Glyph>& glyphs() const noexcept { return drawn; }
    const juce::Image& image() const noexcept { return picture; }

    // The glyphs whose baseline start lies inside `area` (component pixels).
    std::vector<Glyph> glyphsIn (juce::Rectangle<int> area) const;

private:
    juce::Image picture;
    std::vector<Glyph> drawn;
};
} // namespace dravon::test
