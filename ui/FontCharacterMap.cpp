/*
 * Builds a sorted list of inclusive code-point ranges from a font's cmap table, which covers()
 * then searches. The constructor walks the table directory to cmap and picks a Windows-platform
 * subtable, preferring format 12 over format 4. It gathers ranges through add(), then sorts and
 * merges them; valid is set only after one of those subtables was read. All reads go through
 * u16/u32, which give 0 outside the data, so a short or damaged file ends with no ranges.
 */
#include "ui/FontCharacterMap.h"

#include <algorithm>
#include <limits>

namespace dravon
{
FontCharacterMap::FontCharacterMap (const void* fontData, size_t size)
    : bytes (static_cast<const juce::uint8*> (fontData)),
      length (fontData != nullptr ? (int) juce::jmin (size, (size_t) std::numeric_limits<int>::max()) : 0)
{
    int cmap = -1;
    const auto tables = u16 (4);
    for (int i = 0; i < tables; ++i)
    {
        // Table records follow the 12-byte offset table, 16 bytes each, with the table's offset at
        // byte 8.
        const auto record = 12 + 16 * i;
        if (record + 16 <= length && juce::String (reinterpret_cast<const char*> (bytes + record), 4) == "cmap")
            cmap = (int) u32 (record + 8);
    }
    if (cmap < 0 || cmap >= length)
        return;

    int format12 = -1, format4 = -1;
    const auto subtables = u16 (cmap + 2);
    for (int i = 0; i < subtables; ++i)
    {
        const auto record = cmap + 4 + 8 * i;
        // Encoding records are 8 bytes each from cmap + 4. A later subtable of the same format
        // replaces an earlier one.
        const auto offset = cmap + (int) juce::jmin (u32 (record + 4), (juce::uint32) length);
        if (u16 (record) != 3) // Windows platform: the Unicode maps
            continue;
        if (u16 (offset) == 12)
            format12 = offset;
        else if (u16 (offset) == 4)
            format4 = offset;
    }

    if (format12 >= 0)
        readFormat12 (format12);
    else if (format4 >= 0)
        readFormat4 (format4);
    else
        return;

    std::sort (ranges.begin(), ranges.end());
    std::vector<std::pair<juce::juce_wchar, juce::juce_wchar>> merged;
    for (auto& r : ranges)
    {
        // Ranges that overlap or touch are joined: [0x41, 0x5A] and [0x5B, 0x60] become [0x41,
        // 0x60].
        if (! merged.empty() && (juce::uint32) r.first <= (juce::uint32) merged.back().second + 1)
            merged.back().second = juce::jmax (merged.back().second, r.second);
        else
            merged.push_back (r);
    }
    ranges = std::move (merged);
    valid = true;
}

bool FontCharacterMap::covers (juce::juce_wchar c) const noexcept
{
    auto after = std::upper_bound (ranges.begin(), ranges.end(), c,
                                   [] (juce::juce_wchar ch, const auto& r) { return ch < r.first; });
    // The only candidate is the last range starting at or before c. With no ranges, after is begin
    // and the answer is false.
    return after != ranges.begin() && c <= std::prev (after)->second;
}

void FontCharacterMap::readFormat12 (int at)
{
    const auto groups = u32 (at + 12);
    for (juce::uint32 g = 0; g < groups && at + 16 + 12 * (juce::int64) g + 12 <= length; ++g)
    {
        const auto group = at + 16 + 12 * (int) g;
        const auto first = u32 (group), last = u32 (group + 4), glyph = u32 (group + 8);
        // Glyph 0 is the box every face draws for a character it lacks.
        const auto from = glyph == 0 ? first + 1 : first;
        if (from <= last && last <= 0x10FFFF)
            add ((juce::juce_wchar) from, (juce::juce_wchar) last);
    }
}

void FontCharacterMap::readFormat4 (int at)
{
    const auto segments = u16 (at + 6) / 2;
    const auto ends = at + 14, starts = ends + 2 * segments + 2;
    const auto deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s)
    {
        const auto first = u16 (starts + 2 * s), last = u16 (ends + 2 * s);
        const auto delta = u16 (deltas + 2 * s), rangeOffset = u16 (offsets + 2 * s);
        // 0xFFFF ends the last segment and is never a character.
        for (int c = first; c <= last && c != 0xFFFF; ++c)
        {
            // A nonzero idRangeOffset counts bytes from this segment's own offset entry to its
            // glyph list. With offset 0, the glyph is c + delta mod 65536: 'A' (65) with delta
            // 0xFFE3 gives glyph 36.
            int glyph = rangeOffset == 0 ? c : u16 (offsets + 2 * s + rangeOffset + 2 * (c - first));
            if (rangeOffset == 0 || glyph != 0)
                glyph = (glyph + delta) & 0xFFFF;
            if (glyph != 0)
                add ((juce::juce_wchar) c, (juce::juce_wchar) c);
        }
    }
}

void FontCharacterMap::add (juce::juce_wchar first, juce::juce_wchar last)
{
    // Format 4 adds one character at a time, so consecutive characters grow a single range.
    if (! ranges.empty() && (juce::uint32) ranges.back().second + 1 == (juce::uint32) first)
        ranges.back().second = last;
    else
        ranges.emplace_back (first, last);
}

int FontCharacterMap::u16 (int at) const noexcept
{
    return at >= 0 && at + 2 <= length ? (bytes[at] << 8) | bytes[at + 1] : 0;
}

juce::uint32 FontCharacterMap::u32 (int at) const noexcept
{
    return ((juce::uint32) u16 (at) << 16) | (juce::uint32) u16 (at + 2);
}
} // namespace dravon
