#pragma once

#include <juce_graphics/juce_graphics.h>

namespace dravon
{
// The four typefaces compiled into the program: a Latin family (regular and bold) for English and
// a CJK family (regular, and medium where the screens ask for bold, both cut down to the
// characters the interface uses) for Chinese.
// Each is made from its embedded font file once, on first use, and shared after that. The Latin
// faces draw the characters they lack in the CJK face of the same weight, so that a translated
// text shown in a Latin font never turns into boxes; the CJK faces draw the Chinese characters
// they lack (in names the user gave) with a Chinese face installed on the system, if there is one.
namespace EmbeddedFonts
{
    // Family and style names as written inside the embedded files; fonts created by these names
    // resolve to the embedded faces through typefaceFor().
    inline const char* const latinFamily = "Carlito";
    inline const char* const cjkFamily = "Dravon CJK Sans";

    juce::Typeface::Ptr latinPlain();
    juce::Typeface::Ptr latinBold();
    juce::Typeface::Ptr cjkPlain();
    juce::Typeface::Ptr cjkBold(); // the medium weight: the bold role of the Chinese texts

    // The embedded face for a font naming one of the families above, or the CJK face for the
    // default sans-serif name (so that Chinese text anywhere gets glyphs); null for other fonts.
    juce::Typeface::Ptr typefaceFor (const juce::Font& font);

    // A font on one of the embedded families, by name, so that building it needs no typeface yet.
    // `bold` asks for the bold role, which the CJK family draws in its medium face.
    juce::Font makeFont (const char* family, bool bold, float height = 14.0f);
} // namespace EmbeddedFonts
} // namespace dravon
