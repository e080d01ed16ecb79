#include "ui/EmbeddedFonts.h"

#include <DravonBinaryData.h>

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

    bool isBold (const juce::Font& font)
    {
        return font.isBold() || font.getTypefaceStyle().containsIgnoreCase ("Bold");
    }
} // namespace

// Function statics: created on first use, thread-safe, released at exit.
juce::Typeface::Ptr latinPlain() { static auto face = load ("Regular_ttf"); return face; }
juce::Typeface::Ptr latinBold()  { static auto face = load ("Bold_ttf"); return face; }
juce::Typeface::Ptr cjkPlain()   { static auto face = load ("CJK_Regular_otf"); return face; }
juce::Typeface::Ptr cjkBold()    { static auto face = load ("CJK_Bold_otf"); return face; }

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
