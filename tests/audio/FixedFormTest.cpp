/*
 * Checks the helper's conversion into the device form, 48 kHz mono 24-bit integer WAVE. Same-rate
 * sources must keep their first channel sample for sample, and a source already in that form must
 * be copied unchanged. Other formats, upper-case extensions, explicit target forms, stale targets
 * and missing folders are covered too. Sources come from real recordings through sox, and
 * WaveProbe reads back format facts, samples and bytes.
 */
#include "ConversionFixture.h"
#include "WaveProbe.h"

namespace dravon::audio::test
{
namespace
{
// Sources at 48 kHz need no resampling, so their samples must arrive exactly: 16-bit values
// are exact in 24 bits, and only the first channel may reach the target.
struct SameRateCase
{
    const char* name;
    juce::StringArray soxOptions;
    juce::StringArray effects;
};

class SameRateConversion : public ConversionFixture,
                           public ::testing::WithParamInterface<SameRateCase>
{
};

TEST_P (SameRateConversion, KeepsTheFirstChannelSampleForSample)
{
    const auto& c = GetParam();
    const auto source = makeSource (juce::String ("source-") + c.name + ".wav", c.soxOptions, c.effects,
                                    "audio-channel-front-left.oga");
    const auto target = file ("target");

    ASSERT_TRUE (convert (source, target));

    const auto facts = probeWave (target);
    ASSERT_TRUE (facts.has_value());
    EXPECT_EQ (facts->sampleRate, 48000.0);
    EXPECT_EQ (facts->numChannels, 1);
    EXPECT_EQ (facts->bitsPerSample, 24);
    EXPECT_FALSE (facts->floatingPoint);
    // The rate is unchanged, so the frame count must be too.
    EXPECT_EQ (facts->frames, probeWave (source)->frames);
    EXPECT_EQ (readWaveChannel (target, 0), readWaveChannel (source, 0));
    // Differing bytes show the file was rewritten in the device form, not copied.
    EXPECT_NE (fileBytes (target), fileBytes (source));
}

// The right channel is the inverted left one: a mix of the two would be silence. Same idea for
// four channels.
INSTANTIATE_TEST_SUITE_P (Cases, SameRateConversion,
    ::testing::Values (SameRateCase { "mono16", { "-c", "1", "-b", "16" }, {} },
                       SameRateCase { "mono8", { "-c", "1", "-b", "8" }, {} },
                       SameRateCase { "stereo16", { "-c", "2", "-b", "16" }, { "remix", "1", "1v-1" } },
                       SameRateCase { "stereo24", { "-c", "2", "-b", "24" }, { "remix", "1", "1v-1" } },
                       SameRateCase { "quad16", { "-c", "4", "-b", "16" }, { "remix", "1", "1v-1", "1v0.5", "1v-0.5" } },
                       SameRateCase { "float32", { "-c", "1", "-e", "floating-point", "-b", "32" }, {} }),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// A 48 kHz mono 24-bit source is already in the device form, so the target must equal it byte for
// byte.
TEST_F (ConversionFixture, CopiesASourceAlreadyInTheDeviceFormByteForByte)
{
    const auto source = makeSource ("ready.wav", { "-c", "1", "-b", "24", "-r", "48000" });
    const auto target = file ("ready");

    ASSERT_TRUE (convert (source, target));
    EXPECT_EQ (fileBytes (target), fileBytes (source));
}

TEST_F (ConversionFixture, ReadsAnUpperCaseExtensionAsWave)
{
    const auto source = makeSource ("SHOUT.WAV", { "-c", "2", "-b", "16", "-r", "44100" });
    const auto target = file ("shout");

    ASSERT_TRUE (convert (source, target));
    // The 44.1 kHz source's 48022 frames scale to 48 kHz with integer division: 48022 * 48000 /
    // 44100 = 52268.
    EXPECT_EQ (probeWave (target)->frames, (juce::int64) 48022 * 48000 / 44100);
}

// The other formats the editors register all convert when their extension names them.
struct FormatCase
{
    const char* fileName;
    juce::StringArray soxOptions;
};

class OtherFormats : public ConversionFixture, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P (OtherFormats, ConvertToTheDeviceForm)
{
    // Trimming to 44100 samples at 44.1 kHz gives one second, which becomes 48000 frames at 48
    // kHz.
    const auto source = makeSource (GetParam().fileName, GetParam().soxOptions,
                                    { "trim", "0", "44100s" });
    const auto target = file ("target");

    ASSERT_TRUE (convert (source, target));

    const auto facts = probeWave (target);
    ASSERT_TRUE (facts.has_value());
    EXPECT_EQ (facts->frames, 48000);
    EXPECT_EQ (facts->numChannels, 1);
    EXPECT_EQ (facts->bitsPerSample, 24);
}

// Case names are the file extensions without their dot, such as aiff or bwf; the bwf case has sox
// write WAVE content under that name through -t wav.
INSTANTIATE_TEST_SUITE_P (Basic, OtherFormats,
    ::testing::Values (FormatCase { "source.aiff", { "-b", "16", "-r", "44100" } },
                       FormatCase { "source.aif", { "-b", "24", "-r", "44100" } },
                       FormatCase { "source.flac", { "-b", "16", "-r", "44100" } },
                       FormatCase { "source.ogg", { "-r", "44100" } },
                       FormatCase { "source.bwf", { "-t", "wav", "-b", "16", "-r", "44100" } }),
    [] (const auto& testInfo) { return juce::File (testInfo.param.fileName).getFileExtension().substring (1).toStdString(); });

TEST_F (ConversionFixture, HonoursAnotherRequestedForm)
{
    const auto source = makeSource ("source.wav", { "-c", "2", "-b", "16" }, { "trim", "0", "48000s" },
                                    "alarm-clock-elapsed.oga");
    const auto target = file ("target.wav");

    // The explicit rate, channel count and bit depth replace the device form.
    ASSERT_TRUE (helper.convertAudioToWaveFormat (source.getFullPathName(), target.getFullPathName(), 24000.0f, 2, 16));

    const auto facts = probeWave (target);
    ASSERT_TRUE (facts.has_value());
    EXPECT_EQ (facts->sampleRate, 24000.0);
    EXPECT_EQ (facts->numChannels, 2);
    EXPECT_EQ (facts->bitsPerSample, 16);
    EXPECT_EQ (facts->frames, 24000);
}

TEST_F (ConversionFixture, ReplacesAnOldTargetWhole)
{
    const auto source = makeSource ("source.wav", { "-c", "1", "-b", "16" }, { "trim", "0", "1000s" },
                                    "audio-channel-front-left.oga");
    const auto target = file ("target");
    // 300000 bytes of old text, far larger than the new file.
    ASSERT_TRUE (target.replaceWithData (juce::String::repeatedString ("old", 100000).toRawUTF8(), 300000));

    ASSERT_TRUE (convert (source, target));
    EXPECT_EQ (probeWave (target)->frames, 1000);
    // 1000 frames of 24-bit mono take 3000 data bytes, so a size under 4000 shows the old bytes
    // were not left after the new ones.
    EXPECT_LT (target.getSize(), 4000);
}

TEST_F (ConversionFixture, CreatesMissingFoldersOfTheTarget)
{
    const auto source = makeSource ("source.wav", { "-c", "1", "-b", "16" }, { "trim", "0", "100s" },
                                    "audio-channel-front-left.oga");
    // Two folder levels that do not exist yet.
    const auto target = file ("new/sub/target");

    ASSERT_TRUE (convert (source, target));
    EXPECT_EQ (probeWave (target)->frames, 100);
}

TEST_F (ConversionFixture, LeavesNoTemporaryFilesBehind)
{
    const auto source = makeSource ("source.wav", { "-r", "44100" });
    ASSERT_TRUE (convert (source, file ("target")));

    // The folder must hold only the source and the target; any temporary file left by the
    // conversion would raise the count.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
}
} // namespace
} // namespace dravon::audio::test
