#include <gtest/gtest.h>

#include <DravonBinaryData.h>

#include "ui/EmbeddedFonts.h"
#include "ui/LanguageManager.h"

namespace
{
// Minimal reader of an OpenType font's character map (formats 4 and 12), to check coverage
// without a font engine's fallbacks hiding missing glyphs.
class CharacterMap
{
public:
    CharacterMap (const char* data, int size) : bytes (reinterpret_cast<const juce::uint8*> (data)), length (size)
    {
        const auto tables = u16 (4);
        for (int i = 0; i < tables; ++i)
        {
            const auto record = 12 + 16 * i;
            if (juce::String (reinterpret_cast<const char*> (bytes + record), 4) == "cmap")
                cmap = (int) u32 (record + 8);
        }
        if (cmap < 0)
            return;
        const auto subtables = u16 (cmap + 2);
        for (int i = 0; i < subtables; ++i)
        {
            const auto record = cmap + 4 + 8 * i;
            const auto offset = cmap + (int) u32 (record + 4);
            const auto format = u16 (offset);
            if (u16 (record) == 3 && format == 12)
                format12 = offset;
            if (u16 (record) == 3 && format == 4)
                format4 = offset;
        }
    }

    bool covers (juce::juce_wchar c) const
    {
        if (format12 >= 0)
        {
            const auto groups = u32 (format12 + 12);
            for (juce::uint32 g = 0; g < groups; ++g)
            {
                const auto at = format12 + 16 + 12 * (int) g;
                if ((juce::uint32) c >= u32 (at) && (juce::uint32) c <= u32 (at + 4))
                    return u32 (at + 8) + ((juce::uint32) c - u32 (at)) != 0;
            }
            return false;
        }
        if (format4 < 0 || c > 0xFFFF)
            return false;
        const auto segments = u16 (format4 + 6) / 2;
        const auto ends = format4 + 14, starts = ends + 2 * segments + 2;
        const auto deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s)
        {
            if ((int) c > u16 (ends + 2 * s) || (int) c < u16 (starts + 2 * s))
                continue;
            const auto rangeOffset = u16 (offsets + 2 * s);
            if (rangeOffset == 0)
                return ((c + u16 (deltas + 2 * s)) & 0xFFFF) != 0;
            const auto glyphAt = offsets + 2 * s + rangeOffset + 2 * ((int) c - u16 (starts + 2 * s));
            return u16 (glyphAt) != 0;
        }
        return false;
    }

    bool valid() const { return format12 >= 0 || format4 >= 0; }

private:
    int u16 (int at) const { return at + 2 <= length ? (bytes[at] << 8) | bytes[at + 1] : 0; }
    juce::uint32 u32 (int at) const { return ((juce::uint32) u16 (at) << 16) | (juce::uint32) u16 (at + 2); }

    const juce::uint8* bytes;
    int length;
    int cmap = -1, format4 = -1, format12 = -1;
};

TEST (FontCoverage, EveryCharacterOfTheChineseTablesHasAGlyphInBothCjkFaces)
{
    for (auto* fontName : { "CJK_Regular_otf", "CJK_Bold_otf" })
    {
        int fontSize = 0;
        const auto* fontData = BinaryData::getNamedResource (fontName, fontSize);
        ASSERT_NE (fontData, nullptr) << fontName;
        CharacterMap map (fontData, fontSize);
        ASSERT_TRUE (map.valid()) << fontName;

        for (auto language : { LanguageSimplifiedChinese, LanguageTraditionalChinese })
        {
            int size = 0;
            const auto* table = BinaryData::getNamedResource (LanguageManager::tableResourceName (language), size);
            ASSERT_NE (table, nullptr);
            const auto text = juce::String::fromUTF8 (table, size);
            for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
                if (*p >= 0x20)
                    EXPECT_TRUE (map.covers (*p)) << fontName << " lacks U+" << juce::String::toHexString ((int) *p);
        }
        for (juce::juce_wchar c = 0x20; c < 0x7F; ++c)
            EXPECT_TRUE (map.covers (c)) << fontName << " lacks ASCII " << (int) c;
        EXPECT_FALSE (map.covers (0x9F98)) << "a rare ideograph should not be in the subset";
    }
}

TEST (FontCoverage, EmbeddedFacesLoadAndCarryTheirFamilyNames)
{
    ASSERT_NE (dravon::EmbeddedFonts::latinPlain(), nullptr);
    ASSERT_NE (dravon::EmbeddedFonts::latinBold(), nullptr);
    ASSERT_NE (dravon::EmbeddedFonts::cjkPlain(), nullptr);
    ASSERT_NE (dravon::EmbeddedFonts::cjkBold(), nullptr);
    EXPECT_EQ (dravon::EmbeddedFonts::latinBold()->getName(), dravon::EmbeddedFonts::latinFamily);
    EXPECT_EQ (dravon::EmbeddedFonts::cjkPlain()->getName(), dravon::EmbeddedFonts::cjkFamily);

    const auto bold = dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::cjkFamily, true);
    EXPECT_EQ (dravon::EmbeddedFonts::typefaceFor (bold), dravon::EmbeddedFonts::cjkBold());
    EXPECT_EQ (dravon::EmbeddedFonts::typefaceFor (juce::Font (12.0f)), dravon::EmbeddedFonts::cjkPlain());
    EXPECT_EQ (dravon::EmbeddedFonts::typefaceFor (juce::Font ("Some Other Family", 12.0f, 0)), nullptr);
}
} // namespace
