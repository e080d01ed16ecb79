#include "ui/EmbeddedFonts.h"

#include <DravonBinaryData.h>

#include "ui/GlyphFallbackTypeface.h"
#include "ui/InstalledCjkFace.h"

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

    // An embedded face that draws the characters it lacks with `fallback`, when there is one.
    juce::Typeface::Ptr loadWithFallback (const char* resourceName, juce::Typeface::Ptr fallback)
    {
        int size = 0;
        auto* data = BinaryData::getNamedResource (resourceName, size);
        auto face = load (resourceName);
        if (face == nullptr || data == nullptr || fallback == nullptr)
            return face;
        return new GlyphFallbackTypeface (face, FontCharacterMap (data, (size_t) size), fallback);
    }

    // Our cut-down CJK face; the Chinese characters it leaves out (in names the user gave) come
    // from a Chinese face installed on the system, found when the first of them is drawn.
    juce::Typeface::Ptr loadCjk (const char* resourceName, bool bold)
    {
        int size = 0;
        auto* data = BinaryData::getNamedResource (resourceName, size);
        auto face = load (resourceName);
        if (face == nullptr || data == nullptr)
            return face;
        return new GlyphFallbackTypeface (face, FontCharacterMap (data, (size_t) size),
                                          [bold] { return loadInstalledCjkFace (bold); });
    }

    bool isBold (const juce::Font& font)
    {
        return font.isBold() || font.getTypefaceStyle().containsIgnoreCase ("Bold");
    }
} // namespace

// Function statics: created on first use, thread-safe, released at exit.
juce::Typeface::Ptr cjkPlain()   { static auto face = loadCjk ("CJK_Regular_otf", false); return face; }
juce::Typeface::Ptr cjkBold()    { static auto face = loadCjk ("CJK_Medium_otf", true); return face; }
juce::Typeface::Ptr latinPlain() { static auto face = loadWithFallback ("Regular_ttf", cjkPlain()); return face; }
juce::Typeface::Ptr latinBold()  { static auto face = loadWithFallback ("Bold_ttf", cjkBold()); return face; }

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
