#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace dravon
{
// The characters an OpenType or TrueType font file has glyphs for, read from its character map
// (the Windows Unicode subtables, formats 12 and 4). Reads only inside the given bytes.
class FontCharacterMap
{
public:
    FontCharacterMap (const void* fontData, size_t size);

    // False when the data holds no character map that can be read.
    bool isValid() const noexcept { return valid; }
    bool covers (juce::juce_wchar c) const noexcept;

private:
    void readFormat12 (int at);
    void readFormat4 (int at);
    void add (juce::juce_wchar first, juce::juce_wchar last);
    int u16 (int at) const noexcept;
    juce::uint32 u32 (int at) const noexcept;

    const juce::uint8* bytes;
    int length;
    bool valid = false;
    std::vector<std::pair<juce::juce_wchar, juce::juce_wchar>> ranges; // sorted, inclusive
};
} // namespace dravon
