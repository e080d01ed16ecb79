/*
 * Copies one face out of a font collection (a "ttcf" file) into a standalone font file in memory.
 * fontFromCollection walks the collection's face offsets and reads each face's table records with
 * tablesOf. It keeps the first face whose naming table matches the family through isNamed, then
 * writes a new offset table followed by the same tables. Every read goes through FontBytes, so a
 * bad offset fails a bounds test.
 */
#include "ui/FontCollection.h"

#include <limits>
#include <vector>

namespace dravon
{
namespace
{
// Big-endian reads that answer 0 outside the data, so a damaged file can only fail a test below.
class FontBytes
{
public:
    FontBytes (const void* data, size_t size)
        : bytes (static_cast<const juce::uint8*> (data)),
          length (data != nullptr ? juce::jmin (size, (size_t) std::numeric_limits<juce::int64>::max()) : 0) {}

    bool has (juce::int64 at, juce::int64 count) const noexcept
    {
        // Written as count <= length - at once at <= length holds, so no sum of the two can
        // overflow.
        return at >= 0 && count >= 0 && (juce::uint64) at <= length && (juce::uint64) count <= length - (juce::uint64) at;
    }

    juce::uint32 u16 (juce::int64 at) const noexcept { return has (at, 2) ? (juce::uint32) (bytes[at] << 8 | bytes[at + 1]) : 0u; }
    juce::uint32 u32 (juce::int64 at) const noexcept { return has (at, 4) ? u16 (at) << 16 | u16 (at + 2) : 0u; }
    const juce::uint8* at (juce::int64 offset) const noexcept { return bytes + offset; }

private:
    const juce::uint8* bytes;
    size_t length;
};

constexpr juce::uint32 tag (const char (&name)[5])
{
    return (juce::uint32) name[0] << 24 | (juce::uint32) name[1] << 16 | (juce::uint32) name[2] << 8 | (juce::uint32) name[3];
}

struct TableRecord
{
    juce::uint32 tag, checksum, offset, length;
};

// The table records of the face whose offset table stands at `face`; empty when any of them
// points outside the data.
std::vector<TableRecord> tablesOf (const FontBytes& font, juce::int64 face)
{
    const auto count = (juce::int64) font.u16 (face + 4);
    // The 12-byte offset table plus 16 bytes per record must lie inside the data; count is
    // numTables, read at face + 4.
    if (! font.has (face, 12 + 16 * count))
        return {};

    std::vector<TableRecord> tables;
    for (juce::int64 i = 0; i < count; ++i)
    {
        const auto r = face + 12 + 16 * i;
        const TableRecord t { font.u32 (r), font.u32 (r + 4), font.u32 (r + 8), font.u32 (r + 12) };
        // A face with any table outside the data yields nothing, and the caller skips it.
        if (! font.has (t.offset, t.length))
            return {};
        tables.push_back (t);
    }
    return tables;
}

// Whether the face's naming table gives `family` as its family or typographic family name, in one
// of the Windows Unicode records (UTF-16, big-endian).
bool isNamed (const FontBytes& font, const std::vector<TableRecord>& tables, const juce::String& family)
{
    for (const auto& t : tables)
    {
        if (t.tag != tag ("name"))
            continue;

        const auto count = (juce::int64) font.u16 (t.offset + 2);
        const auto strings = (juce::int64) t.offset + font.u16 (t.offset + 4);
        for (juce::int64 i = 0; i < count; ++i)
        {
            const auto r = (juce::int64) t.offset + 6 + 12 * i;
            const auto nameId = font.u16 (r + 6);
            const auto bytes = (juce::int64) font.u16 (r + 8);
            const auto start = strings + font.u16 (r + 10);
            // Records are 12 bytes each from t.offset + 6. Only platform 3 and name IDs 1 and 16
            // are compared, in any language, and only when the string lies inside both the data
            // and the name table.
            if (font.u16 (r) != 3 || (nameId != 1 && nameId != 16) || ! font.has (start, bytes)
                || start + bytes > (juce::int64) t.offset + t.length)
                continue;

            juce::String name;
            // Each 16-bit unit becomes one character; an odd trailing byte is ignored.
            for (juce::int64 c = 0; c + 1 < bytes; c += 2)
                name += (juce::juce_wchar) font.u16 (start + c);
            if (name == family)
                return true;
        }
    }
    return false;
}

void putU16 (juce::MemoryOutputStream& out, juce::uint32 v) { out.writeShortBigEndian ((short) v); }
// The casts keep the low 16 or 32 bits, so values above 0x7FFF or 0x7FFFFFFF are written
// unchanged.
void putU32 (juce::MemoryOutputStream& out, juce::uint32 v) { out.writeIntBigEndian ((int) v); }
} // namespace

juce::MemoryBlock fontFromCollection (const void* collection, size_t size, const juce::String& family)
{
    const FontBytes font (collection, size);
    if (font.u32 (0) != tag ("ttcf"))
        return {};

    const auto faces = (juce::int64) font.u32 (8);
    for (juce::int64 f = 0; f < faces && font.has (12 + 4 * f, 4); ++f)
    {
        const auto face = (juce::int64) font.u32 (12 + 4 * f);
        const auto tables = tablesOf (font, face);
        if (tables.empty() || ! isNamed (font, tables, family))
            continue;

        // The face's own offset table, then its tables one after the other, each on four bytes.
        const auto count = (juce::uint32) tables.size();
        std::vector<juce::uint32> offsets;
        auto next = (juce::uint64) (12 + 16 * count);
        for (const auto& t : tables)
        {
            offsets.push_back ((juce::uint32) next);
            // Each table is rounded up to four bytes. Two tables of 10 and 8 bytes: header 12 + 32
            // = 44, offsets 44 and 56, file size 64.
            next += ((juce::uint64) t.length + 3) & ~(juce::uint64) 3;
            if (next > std::numeric_limits<juce::uint32>::max())
                return {};
        }

        juce::MemoryBlock file ((size_t) next);
        {
            juce::MemoryOutputStream out (file, false);
            putU32 (out, font.u32 (face));
            putU16 (out, count);
            // searchRange, entrySelector and rangeShift depend only on the table count, which is
            // unchanged, so they are copied.
            putU16 (out, font.u16 (face + 6));
            putU16 (out, font.u16 (face + 8));
            putU16 (out, font.u16 (face + 10));
            for (size_t i = 0; i < tables.size(); ++i)
            {
                putU32 (out, tables[i].tag);
                putU32 (out, tables[i].checksum);
                putU32 (out, offsets[i]);
                putU32 (out, tables[i].length);
            }
            for (const auto& t : tables)
            {
                // tablesOf has checked every offset and length, so this read stays inside the
                // data; the zeros pad each table to the next four-byte boundary.
                out.write (font.at (t.offset), t.length);
                for (auto pad = t.length; pad % 4 != 0; ++pad)
                    out.writeByte (0);
            }
        }
        return file;
    }
    // Empty when the data is not a collection, when no face carries the family, or when the new
    // file would exceed the 32-bit size limit.
    return {};
}
} // namespace dravon
