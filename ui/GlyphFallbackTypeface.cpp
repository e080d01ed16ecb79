/*
 * Wraps a main face and a second face so that each character is drawn by the main face when its
 * character map covers it, and by the second face otherwise. The text is cut into runs of
 * consecutive characters that go to the same face, and each run is measured or laid out by that
 * face alone. Run results are joined with each run's x offsets shifted by the width of the runs
 * before it. The second face is either given at once or made by a callback on the first character
 * the main face lacks; until one exists, everything goes to the main face.
 */
#include "ui/GlyphFallbackTypeface.h"

namespace dravon
{
GlyphFallbackTypeface::GlyphFallbackTypeface (juce::Typeface::Ptr main, FontCharacterMap mainMap, juce::Typeface::Ptr fallback)
    : juce::Typeface (main->getName(), main->getStyle()),
      mainFace (std::move (main)),
      fallbackFace (std::move (fallback)),
      mainCharacters (std::move (mainMap))
{
}

GlyphFallbackTypeface::GlyphFallbackTypeface (juce::Typeface::Ptr main, FontCharacterMap mainMap,
                                              std::function<juce::Typeface::Ptr()> makeFallback)
    : juce::Typeface (main->getName(), main->getStyle()),
      mainFace (std::move (main)),
      makeFallbackFace (std::move (makeFallback)),
      mainCharacters (std::move (mainMap))
{
}

// Builds the second face at most once, even across threads; if the callback gives null it is not
// asked again, and the main face stands in from then on.
juce::Typeface& GlyphFallbackTypeface::fallback() const
{
    std::call_once (fallbackMade, [this]
    {
        if (fallbackFace == nullptr && makeFallbackFace != nullptr)
            fallbackFace = makeFallbackFace();
    });
    return fallbackFace != nullptr ? *fallbackFace : *mainFace;
}

juce::Typeface& GlyphFallbackTypeface::faceFor (juce::juce_wchar c) const
{
    // Control characters and anything the main face has stay with it.
    if (c < 0x20 || mainCharacters.covers (c))
        return *mainFace;
    return fallback();
}

template <typename RunFunction>
void GlyphFallbackTypeface::forEachRun (const juce::String& text, RunFunction&& run) const
{
    auto start = text.getCharPointer();
    // Each pass takes the longest piece starting at `start` that one face draws. Faces are
    // compared by address, so when no fallback exists both sides resolve to the main face and the
    // whole text becomes one run.
    while (! start.isEmpty())
    {
        auto& face = faceFor (*start);
        auto end = start;
        while (! end.isEmpty() && &faceFor (*end) == &face)
            ++end;
        run (face, juce::String (start, end));
        start = end;
    }
}

float GlyphFallbackTypeface::getStringWidth (const juce::String& text)
{
    float width = 0.0f;
    forEachRun (text, [&width] (juce::Typeface& face, const juce::String& piece) { width += face.getStringWidth (piece); });
    return width;
}

void GlyphFallbackTypeface::getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets)
{
    // The first offset is the 0 every glyph list starts with; each run's own leading 0 is skipped
    // below. Example: runs with offsets [0,5,10] and [0,7] give 0,5,10,17.
    xOffsets.add (0.0f);
    float x = 0.0f;
    forEachRun (text, [&] (juce::Typeface& face, const juce::String& piece)
    {
        juce::Array<int> pieceGlyphs;
        juce::Array<float> pieceOffsets;
        face.getGlyphPositions (piece, pieceGlyphs, pieceOffsets);
        glyphs.addArray (pieceGlyphs);
        for (int i = 1; i < pieceOffsets.size(); ++i)
            xOffsets.add (x + pieceOffsets[i]);
        // Advances to this run's right edge, its last offset; an empty result leaves x unchanged.
        x += pieceOffsets.isEmpty() ? 0.0f : pieceOffsets.getLast();
    });
}

bool GlyphFallbackTypeface::getOutlineForGlyph (int glyphNumber, juce::Path& path)
{
    // Glyph numbers are used as characters here, which holds because both faces number glyphs by
    // character.
    return faceFor ((juce::juce_wchar) glyphNumber).getOutlineForGlyph (glyphNumber, path);
}

juce::EdgeTable* GlyphFallbackTypeface::getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform,
                                                             float fontHeight)
{
    return faceFor ((juce::juce_wchar) glyphNumber).getEdgeTableForGlyph (glyphNumber, transform, fontHeight);
}
} // namespace dravon
