#include "ConversionFixture.h"
#include "WaveProbe.h"

#include <sys/resource.h>

#include <csignal>

namespace dravon::audio::test
{
namespace
{
const juce::String oldContent = "an earlier import";

class Refusal : public ConversionFixture
{
protected:
    juce::File targetWithOldContent()
    {
        const auto target = file ("target");
        EXPECT_TRUE (target.replaceWithText (oldContent));
        return target;
    }

    // A sox-made 48 kHz mono 16-bit WAV file of 1000 frames, to be damaged by the test.
    juce::File smallWave (const juce::String& name = "source.wav")
    {
        return makeSource (name, { "-c", "1", "-b", "16" }, { "trim", "0", "1000s" }, "audio-channel-front-left.oga");
    }

    // Overwrites a little-endian field of the "fmt " or "data" chunk header.
    static void patchChunkField (const juce::File& wave, const char* chunk, int offsetInChunk, juce::uint32 value, int size)
    {
        juce::MemoryBlock bytes = fileBytes (wave);
        const auto* data = static_cast<const char*> (bytes.getData());
        const auto at = juce::String (juce::CharPointer_ASCII (chunk)).isEmpty() ? -1
                        : (int) (std::search (data, data + bytes.getSize(), chunk, chunk + 4) - data);
        ASSERT_LT (at + offsetInChunk + size, (int) bytes.getSize());

        for (int i = 0; i < size; ++i)
            bytes[(size_t) (at + offsetInChunk + i)] = (char) ((value >> (8 * i)) & 0xff);

        ASSERT_TRUE (wave.replaceWithData (bytes.getData(), bytes.getSize()));
    }
};

TEST_F (Refusal, LeavesTheTargetAloneWhenTheSourceIsMissingOrAFolder)
{
    const auto target = targetWithOldContent();
    const auto subFolder = file ("folder.wav");
    ASSERT_TRUE (subFolder.createDirectory().wasOk());

    EXPECT_FALSE (convert (file ("missing.wav"), target));
    EXPECT_FALSE (convert (subFolder, target));
    EXPECT_EQ (target.loadFileAsString(), oldContent);
}

TEST_F (Refusal, NeverDestroysASourceThatIsAlsoTheTarget)
{
    const auto source = smallWave();
    const auto before = fileBytes (source);

    EXPECT_FALSE (convert (source, source));
    EXPECT_EQ (fileBytes (source), before);

    const auto link = file ("link");
    ASSERT_TRUE (source.createSymbolicLink (link, false));
    EXPECT_FALSE (convert (source, link));
    EXPECT_EQ (fileBytes (source), before);
}

TEST_F (Refusal, EmptiesTheTargetWhenTheFormatOfTheExtensionCannotReadTheFile)
{
    // Another registered format could decode these; only the extension's own format counts.
    const auto flacNamedWave = makeSource ("flac.wav", { "-t", "flac", "-r", "48000" });
    const auto oggNamedAiff = makeSource ("ogg.aiff", { "-t", "ogg" });
    const auto text = file ("notes.wav");
    ASSERT_TRUE (text.replaceWithText ("RIFF but not really a wave file"));
    const auto unknown = makeSource ("source.au", { "-r", "48000" });
    const auto noExtension = makeSource ("source", { "-t", "wav", "-r", "48000" });

    for (const auto& source : { flacNamedWave, oggNamedAiff, text, unknown, noExtension })
    {
        const auto target = targetWithOldContent();
        EXPECT_FALSE (convert (source, target)) << source.getFileName();
        EXPECT_TRUE (target.existsAsFile()) << source.getFileName();
        EXPECT_EQ (target.getSize(), 0) << source.getFileName();
    }
}

TEST_F (Refusal, EmptiesTheTargetForAFileWithoutSamples)
{
    // Even a silent file already in the device's form is refused: there is nothing to import.
    const auto noSamples = makeSource ("empty.wav", { "-r", "48000", "-c", "1", "-b", "24" }, { "trim", "0", "0s" });
    ASSERT_EQ (probeWave (noSamples)->frames, 0);
    const auto target = targetWithOldContent();

    EXPECT_FALSE (convert (noSamples, target));
    EXPECT_EQ (target.getSize(), 0);
}

struct DamageCase
{
    const char* name;
    const char* chunk;
    int offset;
    juce::uint32 value;
    int size;
};

class DamagedHeader : public Refusal, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P (DamagedHeader, IsRefusedCleanly)
{
    const auto source = smallWave();
    const auto& c = GetParam();
    patchChunkField (source, c.chunk, c.offset, c.value, c.size);
    const auto target = targetWithOldContent();

    EXPECT_FALSE (convert (source, target));
    EXPECT_EQ (target.getSize(), 0);
}

// Offsets count from the chunk's four-letter name: the "fmt " body starts at 8 with the format
// tag, then channels (10), sample rate (12), byte rate (16), block align (20), bits (22).
INSTANTIATE_TEST_SUITE_P (Fields, DamagedHeader,
    ::testing::Values (DamageCase { "noChannels", "fmt ", 10, 0, 2 },
                       DamageCase { "thousandsOfChannels", "fmt ", 10, 4000, 2 },
                       DamageCase { "rateZero", "fmt ", 12, 0, 4 },
                       DamageCase { "rateOneHertz", "fmt ", 12, 1, 4 },
                       DamageCase { "rateFourGigahertz", "fmt ", 12, 0xffffffffu, 4 },
                       DamageCase { "unknownEncoding", "fmt ", 8, 0x55, 2 },
                       DamageCase { "noBits", "fmt ", 22, 0, 2 }),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// An AIFF file whose header claims samples of the given width, the sound data before the
// header (so the claimed frame count stands whatever the data chunk holds).
juce::File aiffWithSampleBits (const juce::File& folder, int bits)
{
    juce::MemoryOutputStream body;
    body.write ("AIFF", 4);
    body.write ("SSND", 4);
    body.writeIntBigEndian (8 + 200);
    body.writeIntBigEndian (0); // offset
    body.writeIntBigEndian (0); // block size
    for (int i = 0; i < 200; ++i)
        body.writeByte ((char) (i * 37));
    body.write ("COMM", 4);
    body.writeIntBigEndian (18);
    body.writeShortBigEndian (1);   // channels
    body.writeIntBigEndian (100);   // frames
    body.writeShortBigEndian ((short) bits);
    const juce::uint8 rate44100[10] = { 0x40, 0x0e, 0xac, 0x44, 0, 0, 0, 0, 0, 0 };
    body.write (rate44100, sizeof (rate44100));

    juce::MemoryOutputStream file;
    file.write ("FORM", 4);
    file.writeIntBigEndian ((int) body.getDataSize());
    file << body.getMemoryBlock();

    const auto source = folder.getChildFile ("bits" + juce::String (bits) + ".aiff");
    EXPECT_TRUE (source.replaceWithData (file.getData(), file.getDataSize()));
    return source;
}

TEST_F (Refusal, RefusesAnAiffFileWhoseSamplesHaveNoWidthTheReaderCanStepBy)
{
    // Fewer than 8 bits made the reader divide by zero; tens of thousands kept it from advancing.
    for (const int bits : { 0, 4, 7, 40000 })
    {
        SCOPED_TRACE (bits);
        const auto target = targetWithOldContent();
        EXPECT_FALSE (convert (aiffWithSampleBits (folder, bits), target));
        EXPECT_EQ (target.getSize(), 0);
    }

    // The same file with whole bytes per sample converts.
    EXPECT_TRUE (convert (aiffWithSampleBits (folder, 8), file ("eight.wav")));
}

TEST_F (Refusal, ConvertsOnlyWhatATruncatedFileHolds)
{
    // A header that claims two gigabytes of samples must not turn into gigabytes of silence.
    const auto source = smallWave();
    patchChunkField (source, "data", 4, 0x7ffffff0u, 4);
    const auto target = file ("target");

    ASSERT_TRUE (convert (source, target));
    // The header's own bytes may count as frames; nothing beyond the file's size does.
    const auto frames = probeWave (target)->frames;
    EXPECT_GE (frames, 1000);
    EXPECT_LE (frames, source.getSize() / 2);
}

// Appends a chunk of a few bytes whose header claims `claimed` bytes, and makes the file's own
// size field cover it.
void appendLyingChunk (const juce::File& file, const char* id, juce::uint32 claimed, bool bigEndian)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    auto put32 = [bigEndian] (juce::MemoryOutputStream& out, juce::uint32 v)
    {
        if (bigEndian)
            out.writeIntBigEndian ((int) v);
        else
            out.writeInt ((int) v);
    };
    juce::MemoryOutputStream out (bytes, true);
    out.write (id, 4);
    put32 (out, claimed);
    out.write ("\x01\x02\x03\x04", 4);
    out.flush();

    juce::MemoryOutputStream size;
    put32 (size, (juce::uint32) (bytes.getSize() - 8));
    bytes.copyFrom (size.getData(), 4, 4);
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
}

TEST_F (Refusal, RefusesAMetadataChunkThatClaimsMoreThanTheFileHolds)
{
    // A few bytes claiming four gigabytes of text or instrument data made the readers ask for
    // four gigabytes of memory.
    const auto wave = smallWave();
    appendLyingChunk (wave, "LIST", 0xfffffff0u, false);
    const auto aiff = aiffWithSampleBits (folder, 8);
    appendLyingChunk (aiff, "INST", 0xff2340b5u, true);

    for (const auto& source : { wave, aiff })
    {
        SCOPED_TRACE (source.getFileName());
        const auto target = targetWithOldContent();
        EXPECT_FALSE (convert (source, target));
        EXPECT_EQ (target.getSize(), 0);
    }

    // A chunk that keeps to the file is fine.
    const auto honest = smallWave ("honest.wav");
    appendLyingChunk (honest, "LIST", 4, false);
    EXPECT_TRUE (convert (honest, file ("honest-target.wav")));
}

// Both ways of writing the target: resampling (44.1 kHz) and copying (already 48 kHz mono 24-bit).
class FailedWrite : public Refusal, public ::testing::WithParamInterface<const char*>
{
};

TEST_P (FailedWrite, IsReportedAndLeavesNoHalfFile)
{
    const auto source = makeSource ("source.wav", { "-c", "1", "-b", "24" }, { "rate", GetParam() });
    const auto target = file ("target");

    // The target (over 140 kB) cannot fit under this file size limit.
    rlimit previous {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 64 * 1024;
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &limited), 0);

    const bool converted = convert (source, target);

    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (converted);
    EXPECT_EQ (target.getSize(), 0);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
}

INSTANTIATE_TEST_SUITE_P (Paths, FailedWrite, ::testing::Values ("44100", "48000"),
    [] (const auto& testInfo) { return std::string (testInfo.param) == "48000" ? "copy" : "resample"; });
} // namespace
} // namespace dravon::audio::test
