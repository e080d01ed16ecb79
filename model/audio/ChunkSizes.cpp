/*
 * Walks the chunk list of a RIFF, RF64 or FORM file from offset 12. It reads each 8-byte header
 * (the id, then a size that is little-endian for WAV and big-endian for AIFF) and jumps past the
 * chunk's body.
 */
#include "model/audio/ChunkSizes.h"

#include <cstring>

namespace dravon::audio
{
namespace
{
juce::uint32 sizeField (const char* bytes, bool bigEndian) noexcept
{
    return bigEndian ? juce::ByteOrder::bigEndianInt (bytes) : juce::ByteOrder::littleEndianInt (bytes);
}
} // namespace

bool metadataChunksFitFile (juce::InputStream& in)
{
    char head[12] {};
    // A file too short or unreadable to carry a header is not judged.
    if (! in.setPosition (0) || in.read (head, 12) != 12)
        return true;

    const juce::String kind (head, 4), form (head + 8, 4);
    const bool wave = (kind == "RIFF" || kind == "RF64") && form == "WAVE";
    const bool aiff = kind == "FORM" && (form == "AIFF" || form == "AIFC");
    if (! wave && ! aiff)
        return true;

    const char* samplesChunk = wave ? "data" : "SSND";
    const auto fileSize = in.getTotalLength();
    juce::int64 at = 12;

    while (at + 8 <= fileSize)
    {
        char header[8] {};
        if (! in.setPosition (at) || in.read (header, 8) != 8)
            return true;

        const auto size = (juce::int64) sizeField (header + 4, aiff);
        const bool fits = at + 8 + size <= fileSize;

        if (std::memcmp (header, samplesChunk, 4) == 0)
        {
            if (! fits)
                return true; // samples to the end of the file: nothing after them is read
        }
        else if (! fits)
        {
            return false;
        }

        // Example: a LIST chunk at 12 with size 5 puts the next header at 12 + 8 + 5 + 1 = 26.
        at += 8 + size + (size & 1); // chunks start at even offsets
    }

    return true;
}
} // namespace dravon::audio
