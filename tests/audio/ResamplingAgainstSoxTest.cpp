#include "ConversionFixture.h"
#include "SoxTool.h"
#include "WaveProbe.h"

namespace dravon::audio::test
{
namespace
{
// Both resamplers are linear-phase band-limited filters with the same band edges (pass band to
// 91.4 % of the lower Nyquist frequency, stop band from it), so they differ only by rounding to
// 24 bits (about 1e-6 of the signal) and in the narrow transition band, where recordings carry
// little energy: we measure below 5e-4 on these recordings. 2e-3 (-54 dB) leaves room for that
// and still catches any real fault: a one-sample time shift, aliasing, a gain error of 0.2 %, the
// wrong channel or the framework's linear interpolator (which differs from sox by 2 to 47 %).
constexpr double tolerance = 2.0e-3;
// sox and we both treat the signal outside the file as silence; a few samples at each end are
// left out anyway in case the filters' ends are shaped differently.
constexpr size_t edgeSamples = 16;

struct ResampleCase
{
    const char* name;
    const char* recording;
    const char* fileName;
    const char* rate;     // the source's rate, made by sox
    const char* channels;
    const char* frames;   // source length, chosen so that the 48 kHz length is a whole number
    juce::int64 expectedFrames;
};

class ResamplingAgainstSox : public ConversionFixture,
                             public ::testing::WithParamInterface<ResampleCase>
{
};

TEST_P (ResamplingAgainstSox, MatchesSoxOnTheFirstChannel)
{
    const auto& c = GetParam();
    const auto source = makeSource (c.fileName, { "-b", "16" },
                                    { "rate", c.rate, "channels", c.channels, "trim", "0", juce::String (c.frames) + "s" },
                                    c.recording);
    const auto ours = file ("ours");
    const auto theirs = file ("theirs.wav");

    ASSERT_TRUE (convert (source, ours));
    ASSERT_TRUE (runSox ({ source.getFullPathName(), "-b", "24", theirs.getFullPathName(), "remix", "1", "rate", "48000" }));

    const auto facts = probeWave (ours);
    ASSERT_TRUE (facts.has_value());
    EXPECT_EQ (facts->sampleRate, 48000.0);
    EXPECT_EQ (facts->numChannels, 1);
    EXPECT_EQ (facts->bitsPerSample, 24);
    EXPECT_EQ (facts->frames, c.expectedFrames);
    EXPECT_EQ (facts->frames, probeWave (theirs)->frames);

    EXPECT_LT (relativeRmsDifference (readWaveChannel (ours, 0), readWaveChannel (theirs, 0), edgeSamples), tolerance);
}

INSTANTIATE_TEST_SUITE_P (RealRecordings, ResamplingAgainstSox,
    ::testing::Values (ResampleCase { "up44k1Stereo", "complete.oga", "s.wav", "44100", "2", "44100", 48000 },
                       ResampleCase { "down96kStereo", "camera-shutter.oga", "s.wav", "96000", "2", "83734", 41867 },
                       ResampleCase { "up22k05Mono", "audio-channel-front-left.oga", "s.wav", "22050", "1", "22050", 48000 },
                       ResampleCase { "up32kMono", "message.oga", "s.wav", "32000", "1", "9000", 13500 },
                       ResampleCase { "down88k2Flac", "bell.oga", "s.flac", "88200", "2", "11025", 6000 },
                       // A rate that is no simple fraction of 48 kHz takes the interpolated path.
                       ResampleCase { "oddRateAiff", "alarm-clock-elapsed.oga", "s.aiff", "44101", "2", "88202", 96000 }),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST_F (ConversionFixture, TruncatesTheResampledLength)
{
    // 6151 frames at 44.1 kHz are 6694.97 frames at 48 kHz: the partial frame is not written.
    const auto source = makeSource ("source.wav", { "-b", "16" }, { "rate", "44100", "trim", "0", "6151s" }, "bell.oga");
    const auto target = file ("target");

    ASSERT_TRUE (convert (source, target));
    EXPECT_EQ (probeWave (target)->frames, 6694);
}
} // namespace
} // namespace dravon::audio::test
