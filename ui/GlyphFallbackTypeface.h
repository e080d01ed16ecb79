#pragma once

#include <juce_graphics/juce_graphics.h>

#include "ui/FontCharacterMap.h"

#include <functional>
#include <mutex>

namespace dravon
{
// A face that draws each character in its main face when that has a glyph for it, and in a
// second face otherwise: a Latin face that shows Chinese characters (a translated text in a Latin
// font) with the CJK face's glyphs rather than empty boxes, as desktop font systems do. Text the
// main face covers is measured and drawn exactly as in the main face alone.
//
// Both faces must number their glyphs by character, as the framework's font-file faces do.
class GlyphFallbackTypeface : public juce::Typeface
{
public:
    GlyphFallbackTypeface (juce::Typeface::Ptr mainFace, FontCharacterMap mainCharacters, juce::Typeface::Ptr fallbackFace);

    // The same with a second face that is costly to make: it is made when the first character the
    // main face lacks is met, once. While it is null, the main face draws everything.
    GlyphFallbackTypeface (juce::Typeface::Ptr mainFace, FontCharacterMap mainCharacters,
                           std::function<juce::Typeface::Ptr()> makeFallbackFace);

    float getAscent() const override { return mainFace->getAscent(); }
    float getDescent() const override { return mainFace->getDescent(); }
    float getHeightToPointsFactor() const override { return mainFace->getHeightToPointsFactor(); }
    bool isHinted() const override { return mainFace->isHinted(); }

    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override;
    juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight) override;

private:
    juce::Typeface& faceFor (juce::juce_wchar c) const;

    // Calls `run` with each longest piece of `text` that one face draws, in order.
    template <typename RunFunction>
    void forEachRun (const juce::String& text, RunFunction&& run) const;

    juce::Typeface& fallback() const;

    juce::Typeface::Ptr mainFace;
    mutable juce::Typeface::Ptr fallbackFace;
    std::function<juce::Typeface::Ptr()> makeFallbackFace;
    mutable std::once_flag fallbackMade;
    FontCharacterMap mainCharacters;
};
} // namespace dravon
