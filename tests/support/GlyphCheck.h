#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Finds texts that would show as empty boxes: characters drawn in a face that has no glyph of its
// own for them. A face draws the same box (its glyph 0) for every character it lacks, so a
// character lacks a glyph exactly when its outline is the outline of a character no face maps.
namespace dravon::test
{
struct MissingGlyph
{
    juce::String where; // the component, or "painted" for a glyph met while drawing
    juce::String text;
    juce::String face;
    juce::juce_wchar character = 0;
};

// Whether `face` draws `c` with a glyph of its own rather than its box.
bool drawsGlyph (juce::Typeface& face, juce::juce_wchar c);

// Every character of `text` that `font` would draw as a box (white space is not drawn).
std::vector<juce::juce_wchar> boxedCharacters (const juce::Font& font, const juce::String& text);

// Everything `root` can show: the texts of its labels, text buttons and combo-box items, shown or
// hidden, each in the font its look draws it with; then every glyph that painting `root` whole
// draws (with the kept drawings of its children switched off, so that all of it is drawn afresh).
std::vector<MissingGlyph> findMissingGlyphs (juce::Component& root);

// One line per missing glyph, for a test's failure message.
juce::String describe (const std::vector<MissingGlyph>& missing);
} // namespace dravon::test
