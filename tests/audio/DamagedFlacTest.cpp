#include "ConversionFixture.h"

#include "model/audio/CheckedSeekInputStream.h"

namespace dravon::audio::test
{
namespace
{
// A stream that claims more bytes than it ever gives, like a file cut short after it was opened.
class ShortChangingStream final : public juce::InputStream
{
public:
    juce::int64 getTotalLength() override { return 100; }
    bool isExhausted() override { return false; }
    int read (void*, int) override { return 0; }
    juce::int64 getPosition() override { return at; }
    bool setPosition (juce::int64 p) override { at = p; return true; }

private:
    juce::int64 at = 0;
};

void putBigEndian (juce::MemoryOutputStream& out, juce::uint64 value, int bytes)
{
    for (int i = bytes; --i >= 0;)
        out.writeByte ((char) ((value >> (8 * i)) & 0xff));
}

// A FLAC file of metadata only: a stream of a million 44.1 kHz samples whose seek table puts the
// audio three gigabytes into a file of under a hundred bytes.
juce::MemoryBlock flacWithSeekTablePastTheEnd()
{
    juce::MemoryOutputStream out;
    out.write ("fLaC", 4);

    putBigEndian (out, 0x000022, 4); // stream info, 34 bytes
    putBigEndian (out, 4096, 2);     // smallest and largest block
    putBigEndian (out, 4096, 2);
    putBigEndian (out, 0, 3);        // frame sizes unknown
    putBigEndian (out, 0, 3);
    putBigEndian (out, ((juce::uint64) 44100 << 44) | ((juce::uint64) 15 << 36) | 1000000u, 8); // rate, mono, 16 bits, length
    putBigEndian (out, 0, 8);        // no MD5 signature
    putBigEndian (out, 0, 8);

    putBigEndian (out, 0x83000024, 4); // last block: seek table of two points
    for (const auto [sample, offset] : { std::pair<juce::uint64, juce::uint64> { 0, 0xc0000000u },
                                         std::pair<juce::uint64, juce::uint64> { 500000, 0xc0100000u } })
    {
        putBigEndian (out, sample, 8);
        putBigEndian (out, offset, 8);
        putBigEndian (out, 4096, 2);
    }

    return out.getMemoryBlock();
}
} // namespace

TEST (CheckedSeekInputStream, AReadThatBringsNothingAlwaysComesAtTheEnd)
{
    const char text[] = "0123456789";
    const juce::int64 length = sizeof (text) - 1;

    struct Case { juce::int64 seekTo; bool accepted; juce::int64 positionAfter; };
    for (const auto c : { Case { 4, true, 4 }, Case { length, true, length }, Case { -1207024188, false, length },
                          Case { length + 1, false, length }, Case { (juce::int64) 1 << 42, false, length } })
    {
        SCOPED_TRACE (c.seekTo);
        CheckedSeekInputStream stream (std::make_unique<juce::MemoryInputStream> (text, (size_t) length, false));
        EXPECT_EQ (stream.setPosition (c.seekTo), c.accepted);
        EXPECT_EQ (stream.getPosition(), c.positionAfter);

        char read[16] {};
        const auto got = stream.read (read, (int) sizeof (read));
        EXPECT_EQ (got, length - c.positionAfter);
        EXPECT_TRUE (stream.isExhausted());
        EXPECT_EQ (juce::String (read, (size_t) got), juce::String (text).substring ((int) c.positionAfter));
    }

    CheckedSeekInputStream cutShort (std::make_unique<ShortChangingStream>());
    char byte = 0;
    EXPECT_FALSE (cutShort.isExhausted());
    EXPECT_EQ (cutShort.read (&byte, 1), 0);
    EXPECT_TRUE (cutShort.isExhausted());
}

using DamagedFlac = ConversionFixture;

TEST_F (DamagedFlac, ASeekTablePointingPastTheFileEndsTheConversion)
{
    // The decoder seeks to where the table says; the conversion used to wait for those bytes for
    // ever. Now it ends with what the file holds: nothing to decode, so silence.
    const auto source = file ("seek-table.flac");
    const auto bytes = flacWithSeekTablePastTheEnd();
    ASSERT_TRUE (source.replaceWithData (bytes.getData(), bytes.getSize()));

    const auto target = file ("target.wav");
    EXPECT_TRUE (convert (source, target));

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (new juce::FileInputStream (target), true));
    ASSERT_NE (reader, nullptr);
    juce::AudioBuffer<float> samples (1, (int) reader->lengthInSamples);
    reader->read (&samples, 0, samples.getNumSamples(), 0, true, false);
    EXPECT_EQ (samples.getMagnitude (0, samples.getNumSamples()), 0.0f);
}
} // namespace dravon::audio::test
