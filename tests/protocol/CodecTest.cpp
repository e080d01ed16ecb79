/*
 * Tests the SysEx byte codec (seven-bit folding, packing of byte pairs into triples, reply
 * framing, text fields), the conversion of impulse-response samples into a 32-bit WAV image and
 * its file name, and the spectrum FFT. Each test feeds fixed bytes or samples through one helper
 * and checks exact results, mostly round trips or worked values. Device order runs backwards in
 * time, so both the WAV image and the FFT are checked against a block whose last sample is the
 * first in time.
 */
#include "protocol/ZavIRWavFile.h"
#include "protocol/ZavSysExCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravon::protocol;

TEST (SysExCodec, SevenBitRuleKeepsLowNibbleOfHighBytes)
{
    // Bytes with the top bit set keep only their low four bits; 0x7F and below pass through
    // unchanged.
    EXPECT_EQ (sevenBit (0x9A), 0x0A);
    EXPECT_EQ (sevenBit (0xC3), 0x03);
    EXPECT_EQ (sevenBit (0x7F), 0x7F);
    EXPECT_EQ (sevenBit (0x00), 0x00);
}

TEST (SysExCodec, PairPackingRoundTrips)
{
    struct Case { uint8_t b0, b1; uint8_t p0, p1, p2; };
    // The pair is read as a 16-bit value with b0 high and b1 low, split into its top 2 bits and
    // two 7-bit groups: 0xE007 gives 0xE007 >> 14 = 3, (0xE007 >> 7) & 0x7F = 0x40 and 0x07.
    const Case cases[] = {
        { 0xFF, 0xFF, 0x03, 0x7F, 0x7F },
        { 0x12, 0x34, 0x00, 0x24, 0x34 },
        { 0x0C, 0x00, 0x00, 0x18, 0x00 }, // slot 12 as u16
        { 0xE0, 0x07, 0x03, 0x40, 0x07 }, // offset 2016 as u16
        { 0x01, 0x00, 0x00, 0x02, 0x00 },
        { 0x43, 0x61, 0x01, 0x06, 0x61 },
    };

    for (auto& c : cases)
    {
        const uint8_t pair[2] = { c.b0, c.b1 };
        uint8_t packed[3] = {};
        packPairs (pair, 2, packed);
        EXPECT_EQ (packed[0], c.p0);
        EXPECT_EQ (packed[1], c.p1);
        EXPECT_EQ (packed[2], c.p2);

        uint8_t back[2] = {};
        unpackTriples (packed, 1, back);
        EXPECT_EQ (back[0], c.b0);
        EXPECT_EQ (back[1], c.b1);
    }

    // Block 63 of an impulse-response download starts at offset 63 * 32 = 2016.
    EXPECT_EQ (unpackU16 (packU16 (2016).data()), 2016);
}

TEST (SysExCodec, RepliesNeedWholeFrameCommandDirectionAndLength)
{
    const std::vector<uint8_t> good { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x02, 0x01, 0xF7 };
    // The last argument is the least length the frame needs; command sits at index 4, direction at
    // index 5, and the frame must end in 0xF7.
    EXPECT_TRUE (isReply (good.data(), (int) good.size(), 0x14, 0x02, 8));
    EXPECT_FALSE (isReply (good.data(), (int) good.size(), 0x14, 0x02, 9));  // too short
    EXPECT_FALSE (isReply (good.data(), (int) good.size(), 0x14, 0x03, 8));  // direction
    // A three-byte message is refused even when no length is required.
    EXPECT_FALSE (isReply (good.data(), 3, 0x14, 0x02, 0));                  // control change size

    // Bytes 1 to 3 are not tested; the other framing's frame has its command elsewhere.
    auto otherHeader = good;
    otherHeader[2] = 0x59;
    EXPECT_TRUE (isReply (otherHeader.data(), (int) otherHeader.size(), 0x14, 0x02, 8));
    const std::vector<uint8_t> secondFraming { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x14, 0x02, 0x01, 0xF7 };
    // Here the command falls at index 5, so index 4 holds 0x70 and the match fails.
    EXPECT_FALSE (isReply (secondFraming.data(), (int) secondFraming.size(), 0x14, 0x02, 8));

    auto noEnd = good;
    noEnd.back() = 0x00;
    EXPECT_FALSE (isReply (noEnd.data(), (int) noEnd.size(), 0x14, 0x02, 8));
}

TEST (SysExCodec, TextFieldsSkipZerosOrStopAtThem)
{
    const uint8_t name[8] = { 0x41, 0x42, 0x00, 0x43, 0x00, 0x00, 0x00, 0x00 };
    // One buffer read both ways: zeros inside the field are dropped, or the first zero ends it.
    EXPECT_EQ (textSkippingZeros (name, 8), "ABC");
    EXPECT_EQ (utf8UpToZero (name, 8), "AB");
}

TEST (IRWavFile, SamplesAreScaledClampedAndReversed)
{
    // Samples are scaled by 2^23: 0.5 gives 4194304, and -1.0 gives -8388608.
    EXPECT_EQ (irSampleToInt32 (0.5f), 4194304);
    EXPECT_EQ (irSampleToInt32 (-1.0f), -8388608);
    EXPECT_EQ (irSampleToInt32 (std::numeric_limits<float>::quiet_NaN()), 0);
    // Out-of-range values clamp to the full int32 limits rather than to the 24-bit range; NaN
    // gives 0.
    EXPECT_EQ (irSampleToInt32 (1.0e30f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ (irSampleToInt32 (-1.0e30f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ (irSampleToInt32 (std::numeric_limits<float>::infinity()), std::numeric_limits<int32_t>::max());

    std::vector<float> samples (irSamplesPerSlot, 0.0f);
    samples[irSamplesPerSlot - 1] = 0.5f; // last in device order = first in time
    samples[0] = -1.0f;
    const auto image = makeIRWavImage (samples.data());
    ASSERT_EQ ((int) image.getSize(), irWavFileBytes);

    const auto* p = static_cast<const uint8_t*> (image.getData());
    EXPECT_EQ (std::string ((const char*) p, 4), "RIFF");
    // 8228 is the file size less 8, that is the 44-byte header plus 8192 data bytes; the fields
    // then checked are format tag 1, 48000 Hz and 32 bits per sample.
    EXPECT_EQ (readU32 (p + 4), 8228u);
    EXPECT_EQ (readU16 (p + 20), 1);
    EXPECT_EQ (readU32 (p + 24), 48000u);
    EXPECT_EQ (readU16 (p + 34), 32);
    EXPECT_EQ (readU32 (p + 40), 8192u);
    EXPECT_EQ ((int32_t) readU32 (p + irWavHeaderBytes), 4194304);
    EXPECT_EQ ((int32_t) readU32 (p + irWavFileBytes - 4), -8388608);
}

TEST (IRWavFile, ProposedNameNeverLeavesTheFolder)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("wav-folder");
    const char* names[] = { "13.Cab", "13.../../../etc/passwd", "..", "/", "a/b\\c", "", "...", "13.\nx" };

    for (auto* name : names)
    {
        const auto fileName = makeIRWavFileName (name);
        const auto file = folder.getChildFile (fileName);
        // Each hostile name, whether it holds dots, slashes, backslashes or a newline, or is
        // empty, must resolve to a direct child of the folder.
        EXPECT_EQ (file.getParentDirectory(), folder) << name;
        EXPECT_TRUE (fileName.endsWith (".wav")) << name;
        EXPECT_FALSE (fileName.containsChar ('/')) << name;
    }

    EXPECT_EQ (makeIRWavFileName ("13.Cab"), "13.Cab.wav");
}

#include "model/audio/ZavFFT.h"

TEST (SpectrumFFT, MatchesTheDiscreteFourierTransformOfTheBlockInTimeOrder)
{
    juce::ZavFFT fft;
    std::vector<float> block (2048, 0.0f);
    block[2047] = 1.0f; // device order: the first sample in time is the last one
    const float* spectrum = fft.fft_spectrum (block.data());
    for (int k : { 0, 1, 136, 1023, 8192, 16383 })
    {
        // An impulse at time zero has a flat transform, so every bin, up to 16383, reads 1 + 0i;
        // the spectrum is interleaved real and imaginary parts.
        EXPECT_NEAR (spectrum[k * 2], 1.0f, 1e-5f) << k;
        EXPECT_NEAR (spectrum[k * 2 + 1], 0.0f, 1e-5f) << k;
    }

    // A cosine of bin 512 in time order concentrates its energy there.
    for (int t = 0; t < 2048; ++t)
        block[(size_t) (2047 - t)] = std::cos (2.0f * juce::MathConstants<float>::pi * 512.0f * (float) t / 16384.0f);
    fft.fft_spectrum (block.data());
    // 2048 samples of a unit cosine put half their sum, 1024, into bin 512, so the squared
    // magnitude is 1024 * 1024.
    EXPECT_NEAR (fft.getMagnitudeSquared (512), 1024.0f * 1024.0f, 1.0f);
    // The 2048-sample block in a 16384-point transform acts as a rectangular window whose response
    // is zero every 8 bins; 904 lies 392 = 49 * 8 bins from 512 and 1416 = 177 * 8 bins from the
    // mirror at -512.
    EXPECT_LT (fft.getMagnitudeSquared (904), 1.0f); // a zero of the window's response
}
