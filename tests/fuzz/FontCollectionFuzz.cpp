// Feeds arbitrary font collections to the reader that takes one face out of a collection by its
// family (the Chinese face installed on the system comes from such a file). The face it gives back
// must be a font file of its own whose every table lies inside it, and its character map must be
// readable without reading outside it.
//
// Input: the collection file. The family asked for is the one the program asks for.

#include "support/FileFuzzSupport.h"

#include "ui/FontCharacterMap.h"
#include "ui/FontCollection.h"

namespace
{
using dravon::fuzz::require;

juce::uint32 u32 (const juce::MemoryBlock& b, size_t at)
{
    const auto* p = static_cast<const juce::uint8*> (b.getData()) + at;
    return (juce::uint32) p[0] << 24 | (juce::uint32) p[1] << 16 | (juce::uint32) p[2] << 8 | p[3];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto face = dravon::fontFromCollection (data, size, "Noto Sans CJK SC");
    if (face.isEmpty())
        return 0;

    require (face.getSize() >= 12, "a face shorter than its offset table");
    const auto tables = (size_t) (static_cast<const juce::uint8*> (face.getData())[4] << 8
                                  | static_cast<const juce::uint8*> (face.getData())[5]);
    require (face.getSize() >= 12 + 16 * tables, "a face shorter than its table records");
    for (size_t i = 0; i < tables; ++i)
    {
        const auto offset = u32 (face, 12 + 16 * i + 8), length = u32 (face, 12 + 16 * i + 12);
        require (offset % 4 == 0 && (juce::uint64) offset + length <= face.getSize(), "a table outside the face");
    }

    dravon::FontCharacterMap map (face.getData(), face.getSize());
    (void) map.covers (0x9A6C);
    return 0;
}
