// Turning a chosen sound file into an uploadable IR block: reading, order, normalisation, names,
// refusals, and the cache record kept for the name acknowledgement.
#include "tests/editors/IRImportTestSupport.h"
#include "tests/support/ProtocolHarness.h"
#include "tests/support/ScopedEnvironment.h"

#include "editors/IRImport.h"
#include "model/audio/AudioFormatHelper.h"
#include "model/store/UserData.h"

#include <gtest/gtest.h>

using namespace dravon::test;

namespace ir_import_test
{
// Band magnitudes of a block, as the import measures them.
std::pair<double, double> bandPowerRange (const IRBlock& block)
{
    // Transforms the block and returns the largest and smallest squared magnitude over bins
    // bandFirstBin to bandLastBin. Callers take the square root of each to get magnitudes.
    juce::ZavFFT transform;
    transform.fft_spectrum (block.data());
    // smallest starts far above any power, so the first band bin always replaces it.
    double largest = 0.0, smallest = 1.0e300;
    for (int bin = IRImport::bandFirstBin; bin <= IRImport::bandLastBin; ++bin)
    {
        largest = juce::jmax (largest, (double) transform.getMagnitudeSquared (bin));
        smallest = juce::jmin (smallest, (double) transform.getMagnitudeSquared (bin));
    }
    return { largest, smallest };
}

// Each test gets a fresh temporary folder, which is deleted with all its contents afterwards.
class IRImportFiles : public ::testing::Test
{
protected:
    void SetUp() override { folder = makeUniqueTempFolder ("dravon-irimport"); folder.createDirectory(); }
    void TearDown() override { folder.deleteRecursively(); }

    juce::File folder;
    juce::ZavFFT transform;
};

// The name is the part before the last dot, cut to whole characters within 32 UTF-8 bytes.
// Seventeen 2-byte characters (34 bytes) keep 16. Eleven 3-byte characters keep 10 (30 bytes),
// because an eleventh would make 33.
TEST (IRImportName, FollowsTheFileNameWithinTheByteLimit)
{
    const juce::String forty = juce::String::repeatedString ("abcdefghij", 4);
    const juce::String umlauts = juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa4"), 17);   // 34 bytes
    const juce::String kanji = juce::String::repeatedString (juce::CharPointer_UTF8 ("\xe6\x97\xa5"), 11); // 33 bytes

    const struct { juce::String fileName, expected; } cases[] = {
        { "Cab.A.wav", "Cab.A" },                 // the name ends before the last dot
        { "4x12 Greenback.wav", "4x12 Greenback" },
        { forty, "" },                            // no dot: no name part
        { forty + ".wav", forty.substring (0, 32) },
        { umlauts + ".wav", umlauts.substring (0, 16) },   // 32 bytes, no split character
        { kanji + ".wav", kanji.substring (0, 10) },       // 30 bytes; the 11th would need 33
        { ".wav", "" },
    };

    for (const auto& c : cases)
    {
        const auto name = IRImport::nameFromFile (juce::File ("/tmp").getChildFile (c.fileName));
        EXPECT_EQ (name, c.expected) << c.fileName;
        EXPECT_LE ((int) name.getNumBytesAsUTF8(), 32) << c.fileName;
    }
}

// The block holds 2048 samples with the file's first sample last. File sample i lands at index
// 2047 - i, so a 1000-sample file leaves indices 0 to 1047 zero.
TEST (IRImportData, ShortFileIsZeroPaddedAndStoredLastSampleFirst)
{
    const auto source = ir::decayingClick (1000);
    // The FFT object is a temporary that lives until the end of this statement, long enough for
    // the call.
    const auto result = IRImport::importConvertedData (ir::wavBytes (source, 48000.0, 32), *std::make_unique<juce::ZavFFT>());
    ASSERT_TRUE (result.ok()) << result.error;

    // Samples 1000..2047 of the file do not exist: they are the block's first 1048 values.
    for (int i = 0; i < 2048 - 1000; ++i)
        ASSERT_EQ (result.samples[(size_t) i], 0.0f) << i;

    // File sample i sits at index 2047 - i, scaled by the gain.
    for (int i : { 0, 1, 17, 999 })
        EXPECT_NEAR (result.samples[(size_t) (2047 - i)], source[(size_t) i] * result.gain, 1.0e-5) << i;
}

TEST (IRImportData, TheBandsGeometricMeanBecomesOne)
{
    auto transform = std::make_unique<juce::ZavFFT>();
    const auto result = IRImport::importConvertedData (ir::wavBytes (ir::decayingClick (3000), 48000.0), *transform);
    ASSERT_TRUE (result.ok()) << result.error;

    const auto [largest, smallest] = bandPowerRange (result.samples);
    // The square roots turn powers into magnitudes. The geometric mean of the largest and smallest
    // band magnitude must come out as 1 within 0.001.
    EXPECT_NEAR (std::sqrt (std::sqrt (largest) * std::sqrt (smallest)), 1.0, 1.0e-3);
}

// The two clicks differ only in their scale argument, 0.01 and 0.8. Normalisation removes that
// level, so the blocks match within a relative 1e-4.
TEST (IRImportData, ScalingTheSourceLeavesTheBlockUnchanged)
{
    auto transform = std::make_unique<juce::ZavFFT>();
    const auto quiet = IRImport::importConvertedData (ir::wavBytes (ir::decayingClick (2048, 0.01f), 48000.0, 32), *transform);
    const auto loud = IRImport::importConvertedData (ir::wavBytes (ir::decayingClick (2048, 0.8f), 48000.0, 32), *transform);
    ASSERT_TRUE (quiet.ok() && loud.ok());

    for (size_t i = 0; i < quiet.samples.size(); ++i)
        ASSERT_NEAR (quiet.samples[i], loud.samples[i], 1.0e-4 * (1.0 + std::abs (loud.samples[i]))) << i;
}

// Silence, even just four samples, fails in the level band. A 44.1 kHz block is refused here,
// although importFile converts that rate. Bytes that are not audio, or no bytes at all, give "file
// format error".
TEST (IRImportData, RefusalsCarryTheirText)
{
    auto transform = std::make_unique<juce::ZavFFT>();
    // 27 is the exact length of the text, so no terminating null is included.
    const juce::MemoryBlock garbage ("not audio at all, just text", 27);

    const struct { const char* what; juce::MemoryBlock data; juce::String error; } cases[] = {
        { "silent", ir::wavBytes (std::vector<float> (2048, 0.0f), 48000.0), "The IR file holds no sound in its level band." },
        { "four silent samples", ir::wavBytes (std::vector<float> (4, 0.0f), 48000.0), "The IR file holds no sound in its level band." },
        { "44.1 kHz", ir::wavBytes (ir::decayingClick (2048), 44100.0), "sample rate error" },
        { "not audio", garbage, "file format error" },
        { "empty", juce::MemoryBlock(), "file format error" },
    };

    for (const auto& c : cases)
    {
        const auto result = IRImport::importConvertedData (c.data, *transform);
        EXPECT_EQ (result.error, c.error) << c.what;
    }
}

TEST (IRImportData, NormaliseRefusesABlockWithASilentBandAndLeavesItAlone)
{
    juce::ZavFFT transform;
    IRBlock block {};
    // An all-zero block is refused and left as it was.
    EXPECT_FALSE (IRImport::normalise (block, transform));
    for (float v : block)
        ASSERT_EQ (v, 0.0f);

    // A pure tone far below the band leaves band bins near zero but not all exactly zero; any
    // gain it gets must be finite.
    IRBlock tone {};
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = (float) std::sin ((double) i * 0.001);
    double gain = 0.0;
    // normalise may refuse the tone. The finiteness checks apply only when it accepts it.
    if (IRImport::normalise (tone, transform, &gain))
    {
        EXPECT_TRUE (std::isfinite (gain));
        for (float v : tone)
            ASSERT_TRUE (std::isfinite (v));
    }
}

// importFile converts 44.1 and 48 kHz files alike and takes the name from the file stem. TMPDIR
// points at a private folder so that any leftover files can be counted.
TEST_F (IRImportFiles, ConvertsFilesOfEitherRateAndKeepsNoTemporaryFile)
{
    const auto temporary = folder.getChildFile ("temporary");
    ASSERT_TRUE (temporary.createDirectory());
    // Only this process's temporary files land in a temporary folder of its own; the shared one
    // also holds those of the tests running beside it.
    const ScopedEnvironmentVariable privateTemporaryFolder ("TMPDIR", temporary.getFullPathName());
    // Confirms that JUCE's temporary directory follows TMPDIR. Otherwise the leftover check below
    // would look in the wrong folder.
    ASSERT_EQ (juce::File::getSpecialLocation (juce::File::tempDirectory), temporary);

    for (double rate : { 44100.0, 48000.0 })
    {
        const auto file = folder.getChildFile ("Room " + juce::String ((int) rate) + ".wav");
        ASSERT_TRUE (ir::writeWav (file, ir::decayingClick (4000), rate));

        const auto result = IRImport::importFile (file, transform);
        ASSERT_TRUE (result.ok()) << rate << ": " << result.error;
        EXPECT_EQ (result.name, "Room " + juce::String ((int) rate));

        const auto [largest, smallest] = bandPowerRange (result.samples);
        EXPECT_NEAR (std::sqrt (std::sqrt (largest) * std::sqrt (smallest)), 1.0, 1.0e-2) << rate;
    }

    juce::StringArray leftBehind;
    for (const auto& f : temporary.findChildFiles (juce::File::findFilesAndDirectories, false))
        leftBehind.add (f.getFileName());
    EXPECT_TRUE (leftBehind.isEmpty()) << leftBehind.joinIntoString (", ").toStdString();
}

// Imports a real compressed recording and checks its name and band normalisation. The test is
// skipped when the file is absent.
TEST_F (IRImportFiles, ReadsARealRecordedSound)
{
    // The sound theme names its Ogg Vorbis files ".oga"; the converter goes by extension.
    const juce::File sound ("/usr/share/sounds/freedesktop/stereo/bell.oga");
    if (! sound.existsAsFile())
        GTEST_SKIP() << "no freedesktop sound theme installed";

    const auto copy = folder.getChildFile ("bell.ogg");
    ASSERT_TRUE (sound.copyFileTo (copy));

    const auto result = IRImport::importFile (copy, transform);
    ASSERT_TRUE (result.ok()) << result.error;
    EXPECT_EQ (result.name, "bell");

    const auto [largest, smallest] = bandPowerRange (result.samples);
    EXPECT_NEAR (std::sqrt (std::sqrt (largest) * std::sqrt (smallest)), 1.0, 1.0e-2);
}

TEST_F (IRImportFiles, RefusesWhatCannotBeImported)
{
    const auto text = folder.getChildFile ("notes.wav");
    ASSERT_TRUE (text.replaceWithText ("this is not a sound"));
    const auto silent = folder.getChildFile ("silence.wav");
    ASSERT_TRUE (ir::writeWav (silent, std::vector<float> (3000, 0.0f), 48000.0));

    const struct { juce::File file; juce::String error; } cases[] = {
        { text, "file format error" },
        { folder.getChildFile ("missing.wav"), "file format error" },
        { silent, "The IR file holds no sound in its level band." },
    };

    for (const auto& c : cases)
    {
        const auto result = IRImport::importFile (c.file, transform);
        EXPECT_EQ (result.error, c.error) << c.file.getFileName();
    }
}

TEST_F (IRImportFiles, CompressedFilesClaimingHoursConvertOnlyTheBlock)
{
    // Headers that claim three hours of audio for a few hundred bytes of it: the import must
    // decode only what the block needs and give what the honest file gives.
    // The Ogg sound is long enough to fill more than one page of audio: the stream's start
    // position is worked out from its first audio page, its length from the last.
    const auto click = ir::decayingClick (1500);
    auto clickThenNoise = click;
    juce::Random noise (7);
    for (int i = 0; i < 40000; ++i)
        clickThenNoise.push_back (0.05f * (noise.nextFloat() - 0.5f));

    // Three hours at 48 kHz is 518,400,000 frames, claimed by a file of under 16384 bytes.
    constexpr juce::uint64 threeHours = 3ull * 3600ull * 48000ull;

    const struct
    {
        const char* extension;
        // Writes the sound with a header claiming the given length in frames.
        juce::MemoryBlock (*craft) (const std::vector<float>&, double, juce::uint64);
        const std::vector<float>& sound;
    } kinds[] = {
        { ".flac", ir::flacClaiming, click },
        { ".ogg", ir::oggClaiming, clickThenNoise },
    };

    for (const auto& kind : kinds)
    {
        for (double rate : { 44100.0, 48000.0 })
        {
            const auto label = juce::String (kind.extension) + " at " + juce::String ((int) rate);
            const auto honest = folder.getChildFile ("honest" + juce::String (kind.extension));
            const auto crafted = folder.getChildFile ("crafted" + juce::String (kind.extension));

            const auto craftedBytes = kind.craft (kind.sound, rate, threeHours);
            ASSERT_GT (craftedBytes.getSize(), 0u) << label;
            ASSERT_LT (craftedBytes.getSize(), 16384u) << label;
            ASSERT_TRUE (crafted.replaceWithData (craftedBytes.getData(), craftedBytes.getSize())) << label;

            // The honest twin: the same file with its true length in the header.
            const auto honestBytes = kind.craft (kind.sound, rate, (juce::uint64) kind.sound.size());
            ASSERT_TRUE (honest.replaceWithData (honestBytes.getData(), honestBytes.getSize())) << label;

            juce::AudioFormatManager formats;
            formats.registerBasicFormats();
            std::unique_ptr<juce::AudioFormatReader> claim (formats.createReaderFor (crafted));
            ASSERT_NE (claim, nullptr) << label;
            // Checks that the false length really reaches the JUCE reader. Otherwise the crafted
            // file would not test anything.
            ASSERT_GE (claim->lengthInSamples, (juce::int64) 1000000) << label << ": the header claims too little";
            claim.reset();

            // The converter stops after the frames asked for.
            const auto converted = folder.getChildFile ("converted.wav");
            juce::AudioFormatHelper helper;
            helper.registerBasicFormats();
            // The last argument caps the conversion at LocalIRData::sampleCount frames, and the
            // output must hold exactly that many.
            ASSERT_TRUE (helper.convertAudioToWaveFormat (crafted.getFullPathName(), converted.getFullPathName(),
                                                          48000.0f, 1, 24, LocalIRData::sampleCount)) << label;
            std::unique_ptr<juce::AudioFormatReader> out (formats.createReaderFor (converted));
            ASSERT_NE (out, nullptr) << label;
            EXPECT_EQ (out->lengthInSamples, (juce::int64) LocalIRData::sampleCount) << label;
            out.reset();

            const auto fromCrafted = IRImport::importFile (crafted, transform);
            const auto fromHonest = IRImport::importFile (honest, transform);
            ASSERT_TRUE (fromCrafted.ok()) << label << ": " << fromCrafted.error;
            ASSERT_TRUE (fromHonest.ok()) << label << ": " << fromHonest.error;
            EXPECT_EQ (fromCrafted.name, "crafted");
            // The crafted import must match its honest twin sample by sample within 1e-6.
            for (size_t i = 0; i < fromCrafted.samples.size(); ++i)
                ASSERT_NEAR (fromCrafted.samples[i], fromHonest.samples[i], 1.0e-6f) << label << " sample " << i;
        }
    }
}

//==============================================================================
TEST (IRPendingImport, CacheRecordHoldsNameHeaderAndSamples)
{
    IRPendingImport pending;
    pending.slot = 40;
    pending.name = "Cab.A";
    for (size_t i = 0; i < pending.samples.size(); ++i)
        pending.samples[i] = (float) i * 0.001f;

    // The header fields sit at the usual WAV offsets: 1 channel, 48000 Hz and 32 bits, so 4 bytes
    // per frame and 192000 bytes a second. The data is 8192 bytes for 2048 samples, and the RIFF
    // size at offset 4 is 8192 + 36 = 8228.
    const auto record = pending.makeCacheRecord();
    EXPECT_EQ (record.slot, 40u);
    EXPECT_EQ (record.used, 1u);
    EXPECT_STREQ (juce::String (juce::CharPointer_UTF8 (record.name), 32).toRawUTF8(), "Cab.A");

    // Reads `size` bytes from offset `at` as a little-endian number, shifting in from the highest
    // byte down.
    auto le = [&record] (int at, int size)
    {
        juce::uint32 v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | record.header[at + i];
        return v;
    };
    const struct { int offset, size; juce::uint32 value; } header[] = {
        { 4, 4, 8228 }, { 22, 2, 1 }, { 24, 4, 48000 }, { 28, 4, 192000 }, { 32, 2, 4 }, { 34, 2, 32 }, { 40, 4, 8192 },
    };
    for (const auto& h : header)
        EXPECT_EQ (le (h.offset, h.size), h.value) << h.offset;

    EXPECT_EQ (record.samples[0], pending.samples[0]);
    EXPECT_EQ (record.samples[2047], pending.samples[2047]);
}

// completeOldest writes the oldest pending import into the store's cache, removes it, and returns
// its slot, or -1 when nothing waits. Imports complete first in, first out.
TEST (IRPendingImport, AcknowledgementsWriteTheCacheOldestFirst)
{
    TemporaryConfigHome home;
    UserData store;
    store.init();

    IRPendingImports pending;
    EXPECT_EQ (pending.completeOldest (store), -1); // an acknowledgement nobody waits for writes nothing

    IRPendingImport first, second;
    first.slot = 37; first.name = "First"; first.samples.fill (0.25f);
    second.slot = 50; second.name = "Second"; second.samples.fill (-0.5f);
    pending.add (first);
    pending.add (second);

    EXPECT_EQ (pending.completeOldest (store), 37);
    EXPECT_EQ (pending.size(), 1);
    auto cached = store.loadLocalIRData (37);
    EXPECT_EQ (cached.used, 1u);
    EXPECT_STREQ (cached.name, "First");
    EXPECT_EQ (cached.samples[100], 0.25f);
    // Only the first acknowledgement has arrived, so slot 50 is still unused.
    EXPECT_EQ (store.loadLocalIRData (50).used, 0u);

    EXPECT_EQ (pending.completeOldest (store), 50);
    EXPECT_EQ (store.loadLocalIRData (50).samples[0], -0.5f);
    EXPECT_EQ (pending.size(), 0);

    // Slot 54 is past the highest 0-based slot, 53. completeOldest writes nothing and returns -1,
    // but still removes the import from the queue.
    IRPendingImport outOfRange;
    outOfRange.slot = 54;
    pending.add (outOfRange);
    EXPECT_EQ (pending.completeOldest (store), -1);
    EXPECT_EQ (pending.size(), 0);
}
} // namespace ir_import_test
