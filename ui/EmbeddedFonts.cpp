#include "ui/EmbeddedFonts.h"

#include <DravonBinaryData.h>

#include "ui/GlyphFallbackTypeface.h"

namespace dravon::EmbeddedFonts
{
namespace
{
    juce::Typeface::Ptr load (const char* resourceName)
    {
        int size = 0;
        if (auto* data = BinaryData::getNamedResource (resourceName, size); data != nullptr && size > 0)
            return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
        return {};
    }

    // A Latin face that draws the characters it lacks (a Chinese translation shown in a Latin
    // font) with the CJK face of the same weight.
    juce::Typeface::Ptr loadLatin (const char* resourceName, juce::Typeface::Ptr cjk)
    {
        int size = 0;
        auto* data = BinaryData::getNamedResource (resourceName, size);
        auto face = load (resourceName);
        if (face == nullptr || data == nullptr)
            return face;
        return new GlyphFallbackTypeface (face, FontCharacterMap (data, (size_t) size), cjk);
    }

    bool isBold (const juce::Font& font)
    {
        return font.isBold() || font.getTypefaceStyle().containsIgnoreCase ("Bold");
    }
} // namespace

// Function statics: created on first use, thread-safe, released at exit.
juce::Typeface::Ptr cjkPlain()   { static auto face = load ("CJK_Regular_otf"); return face; }
juce::Typeface::Ptr cjkBold()    { static auto face = load ("CJK_Bold_otf"); return face; }
juce::Typeface::Ptr latinPlain() { static auto face = loadLatin ("Regular_ttf", cjkPlain()); return face; }
juce::Typeface::Ptr latinBold()  { static auto face = loadLatin ("Bold_ttf", cjkBold()); return face; }

juce::Typeface::Ptr typefaceFor (const juce::Font& font)
{
    const auto name = font.getTypefaceName();
    if (name == latinFamily)
        return isBold (font) ? latinBold() : latinPlain();
    if (name == cjkFamily || name == juce::Font::getDefaultSansSerifFontName())
        return isBold (font) ? cjkBold() : cjkPlain();
    return {};
}

juce::Font makeFont (const char* family, bool bold, float height)
{
    return juce::Font (family, bold ? "Bold" : "Regular", height);
}
} // namespace dravon::EmbeddedFonts
