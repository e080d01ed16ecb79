/*
 * Checks ZavFFT against a direct double-precision DFT. ZavFFT reads a 2048-sample block back to
 * front, zero-pads it to 16384 points and returns the real and imaginary parts of each bin
 * interleaved. Impulse tests pin the exact flat spectrum and the phase ramp, and further tests pin
 * table entries and the result for null input. The last two tests check entries of the IR cut dB
 * tables and how their rows are limited.
 */
#include <gtest/gtest.h>

#include <complex>

#include "controls/IRCutTables.h"
#include "model/audio/ZavFFT.h"

namespace
{
// N is the transform size and L the input length; every bin from 0 to N - 1 is read from the
// spectrum.
constexpr int N = 16384, L = 2048;

// Direct DFT of the block read back to front and zero-padded, in double precision.
std::vector<std::complex<double>> directDft (const std::vector<float>& block, const std::vector<int>& bins)
{
    std::vector<std::complex<double>> out;
    for (int k : bins)
    {
        std::complex<double> sum;
        for (int t = 0; t < L; ++t)
        {
            // Reducing k * t modulo N before dividing keeps the phase within one turn, so double
            // precision holds for large bins; the product is taken in long long.
            const double phase = -2.0 * juce::MathConstants<double>::pi * (double) ((long long) k * t % N) / N;
            // Sample t of the transform is block[L - 1 - t]; samples L..N - 1 are zero and add
            // nothing.
            sum += (double) block[(size_t) (L - 1 - t)] * std::polar (1.0, phase);
        }
        out.push_back (sum);
    }
    return out;
}

std::vector<int> someBins()
{
    // Fixed edge bins around 0, N / 4, N / 2 and N - 1, plus 40 random ones from a seeded
    // generator, so every run checks the same bins.
    std::vector<int> bins { 0, 1, 2, 3, 7, 100, 1000, 4095, 4096, 8191, 8192, 8193, 12000, 16383 };
    juce::Random r (7);
    for (int i = 0; i < 40; ++i)
        bins.push_back (r.nextInt (N));
    return bins;
}

void expectMatchesDirectDft (const std::vector<float>& block, const char* name)
{
    juce::ZavFFT fft;
    const float* spectrum = fft.fft_spectrum (block.data());
    const auto bins = someBins();
    const auto expected = directDft (block, bins);

    double scale = 0.0; // tolerance relative to the spectrum's largest magnitude
    for (const auto& e : expected)
        scale = std::max (scale, std::abs (e));
    // Including the samples' peak keeps the scale above zero for blocks whose checked bins are all
    // small.
    for (int t = 0; t < L; ++t)
        scale = std::max (scale, (double) std::abs (block[(size_t) t])); // never zero for these blocks

    for (size_t i = 0; i < bins.size(); ++i)
    {
        const int k = bins[i];
        const std::complex<double> got (spectrum[2 * k], spectrum[2 * k + 1]);
        // The error must stay below 2e-5 of the scale.
        EXPECT_LT (std::abs (got - expected[i]), 2.0e-5 * scale) << name << " bin " << k;
        // getMagnitudeSquared is compared with the stored bin's re² + im², relatively, with a
        // floor of 1e-12 for bins near zero.
        EXPECT_NEAR (fft.getMagnitudeSquared (k), std::norm (got), 1e-6 * std::norm (got) + 1e-12);
    }
}
} // namespace

TEST (ZavFFT, MatchesADirectDftOnImpulseSineAndNoise)
{
    std::vector<float> impulse ((size_t) L, 0.0f);
    impulse[100] = 1.0f;
    expectMatchesDirectDft (impulse, "impulse");

    std::vector<float> sine ((size_t) L);
    for (int t = 0; t < L; ++t)
        sine[(size_t) t] = (float) std::sin (2.0 * juce::MathConstants<double>::pi * 1000.0 * t / 48000.0);
    expectMatchesDirectDft (sine, "sine");

    std::vector<float> noise ((size_t) L);
    juce::Random r (42);
    for (auto& s : noise)
        s = r.nextFloat() * 2.0f - 1.0f;
    expectMatchesDirectDft (noise, "noise");
}

TEST (ZavFFT, ImpulseAtTheEndIsFlatAndAtTheStartIsAPhaseRamp)
{
    juce::ZavFFT fft;
    std::vector<float> block ((size_t) L, 0.0f);
    // Read back to front, the last sample is sample 0, so the spectrum is exactly 1 + 0i in every
    // bin.
    block[L - 1] = 1.0f;
    const float* spectrum = fft.fft_spectrum (block.data());
    for (int k = 0; k < N; ++k)
    {
        ASSERT_EQ (spectrum[2 * k], 1.0f) << k;
        ASSERT_EQ (spectrum[2 * k + 1], 0.0f) << k;
    }

    std::fill (block.begin(), block.end(), 0.0f);
    // The first sample becomes sample 2047, so bin k is e^(-2πi · 2047k / N), reduced modulo N as
    // in directDft.
    block[0] = 1.0f;
    spectrum = fft.fft_spectrum (block.data());
    for (int k : { 1, 5, 333, 8192, 16383 })
    {
        const auto expected = std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * (double) ((long long) k * 2047 % N) / N);
        EXPECT_NEAR (spectrum[2 * k], expected.real(), 1e-4) << k;
        EXPECT_NEAR (spectrum[2 * k + 1], expected.imag(), 1e-4) << k;
    }
}

TEST (ZavFFT, ConstantTablesFollowTheirRules)
{
    const auto* rev = juce::ZavFFT::bitReversalTable();
    // The first six entries and entry 127 are pinned; entry 127 maps to itself.
    const juce::uint16 firstEntries[] = { 0, 64, 32, 96, 16, 80 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (rev[i], firstEntries[i]);
    EXPECT_EQ (rev[127], 127);

    const auto* tw = juce::ZavFFT::twiddleTable();
    // Entries 0 to 3 are pinned as pairs; entry 1's first part is checked to within 1e-7 of zero.
    EXPECT_EQ (tw[0][0], 1.0f);
    EXPECT_EQ (tw[0][1], 0.0f);
    EXPECT_NEAR (tw[1][0], 0.0f, 1e-7);
    EXPECT_EQ (tw[1][1], 1.0f);
    EXPECT_FLOAT_EQ (tw[2][0], 0.70710677f);
    EXPECT_FLOAT_EQ (tw[2][1], 0.70710677f);
    EXPECT_FLOAT_EQ (tw[3][0], -0.70710677f);
    EXPECT_FLOAT_EQ (tw[3][1], 0.70710677f);
}

TEST (ZavFFT, NullInputGivesAZeroSpectrum)
{
    juce::ZavFFT fft;
    const float* spectrum = fft.fft_spectrum (nullptr);
    EXPECT_EQ (spectrum[0], 0.0f);
    // Bins -1 and N, outside 0..N - 1, both give 0.
    EXPECT_EQ (fft.getMagnitudeSquared (-1), 0.0f);
    EXPECT_EQ (fft.getMagnitudeSquared (N), 0.0f);
    EXPECT_EQ (fft.getTransformSize(), N);
    EXPECT_EQ (fft.getInputSize(), L);
}

TEST (IRCutTables, TellingEntries)
{
    // Case holds a reference to one of the two tables, indexed by row and then column.
    struct Case { const CutDBTable& table; int row, column; double dB; };
    const Case cases[] = {
        { lowCutDBTable, 0, 0, -3.0103 },    { lowCutDBTable, 50, 0, -17.076 },  { lowCutDBTable, 100, 0, -33.994 },
        { lowCutDBTable, 50, 162, -3.993 },  { lowCutDBTable, 100, 324, -5.154 }, { lowCutDBTable, 100, 648, -0.0000 },
        { highCutDBTable, 0, 486, -1.948 },  { highCutDBTable, 0, 648, -27.004 }, { highCutDBTable, 50, 648, -19.956 },
        { highCutDBTable, 100, 648, -7.1116 }, { highCutDBTable, 100, 0, -0.0000 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (c.table[c.row][c.column], c.dB, 0.0006) << c.row << "/" << c.column;
}

TEST (IRCutTables, RowsOutsideTheKnobRangeAreLimited)
{
    // Row indices below 0 give row 0, and those above 100 give row 100.
    EXPECT_EQ (lowCutDBTable[-4], lowCutDBTable[0]);
    EXPECT_EQ (highCutDBTable[250], highCutDBTable[100]);
    // Every column of a high-cut row inside the range is at most 0 dB.
    for (int c = 0; c < CutDBTable::columns; ++c)
        ASSERT_LE (highCutDBTable[37][c], 0.0f);
}
