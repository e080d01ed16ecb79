/*
 * Drives ZavSpectrumComponent through its data path and checks what comes out. Blocks of 2048
 * samples go in through setNewDataRaw, laid out last-first so that index 2047 is the first sample
 * of the response. The tests read back the level scale (valueRange, getLevelSpan, getLevel), the
 * plot area and cut lists that setSize lays out, and rendered snapshots.
 * controls_test::saveOnPanel returns snapshots at twice the component's size, and the tests count
 * curve-coloured pixels inside plotArea in them. get1000String's K/M/G texts are checked on their
 * own.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/IRCutTables.h"
#include "controls/ZavSpectrumComponent.h"

namespace
{
// A single nonzero sample of the given amplitude, whose level is 20·log10(amplitude) dB. The tests
// pass 10^(dB/20) to get a chosen peak back, e.g. amplitude 10 for 20 dB.
std::vector<float> impulseScaledTo (float amplitude)
{
    std::vector<float> block (2048, 0.0f);
    block[2047] = amplitude; // the start of the response: a flat spectrum at that level
    return block;
}
} // namespace

TEST (ZavSpectrumComponent, StartsWithAnAllZeroBlock)
{
    ZavSpectrumComponent view;
    // Default scale: x runs from 20 over a width of 21980 to 22000, and levels run from -60 over a
    // span of 80 to +20.
    EXPECT_EQ (view.valueRange, juce::Rectangle<float> (20.0f, -60.0f, 21980.0f, 80.0f));
    // Before any data arrives, the levels at index 0 and index 8191 are minus infinity, the dB
    // value of zero.
    EXPECT_TRUE (std::isinf (view.getLevel (0)) && view.getLevel (0) < 0.0f);
    EXPECT_TRUE (std::isinf (view.getLevel (8191)));
}

TEST (ZavSpectrumComponent, ScaleTopFollowsThePeak)
{
    struct Case { float peakDB; float span; };
    // The bottom stays at -60 and the top steps in units of 10 to cover the peak, never below +20.
    // A 20 dB peak keeps span 80, 20.01 dB lifts the top to 30 (span 90), -3 dB gives span 80, and
    // both 35 and 40 dB give a top of 40 (span 100).
    const Case cases[] = { { 20.0f, 80.0f }, { 20.01f, 90.0f }, { -3.0f, 80.0f }, { 35.0f, 100.0f }, { 40.0f, 100.0f } };
    ZavSpectrumComponent view;
    // One view is reused for every case, so the -3 dB case also checks that the scale comes back
    // down after a louder block.
    for (const auto& c : cases)
    {
        const auto block = impulseScaledTo (std::pow (10.0f, c.peakDB / 20.0f));
        view.setNewDataRaw (block.data());
        EXPECT_EQ (view.getLevelSpan(), c.span) << c.peakDB;
        EXPECT_EQ (view.valueRange.getY(), -60.0f);
    }
}

TEST (ZavSpectrumComponent, BrokenBlocksNeitherHangNorCrash)
{
    ZavSpectrumComponent view;
    view.setSize (600, 294);
    // Infinity, NaN and 1.0e30 (about 600 dB) each push the level out of any normal range; the
    // span must stay finite and painting must still yield a valid image.
    for (float bad : { std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1.0e30f })
    {
        auto block = impulseScaledTo (bad);
        view.setNewDataRaw (block.data());
        EXPECT_TRUE (std::isfinite (view.getLevelSpan()));
        auto image = view.createComponentSnapshot (view.getLocalBounds());
        EXPECT_TRUE (image.isValid());
    }
    view.setNewDataRaw (nullptr); // ignored
}

TEST (ZavSpectrumComponent, LayoutSizesThePlotAndClearsTheCutLists)
{
    ZavSpectrumComponent view;
    view.setSize (700, 294);
    // The plot is inset from the 700 x 294 bounds by margins taken from the font height.
    const auto plot = view.plotArea;
    EXPECT_GT (plot.getWidth(), 649);
    EXPECT_EQ (view.lowCutDB.size(), 649u);
    EXPECT_EQ (view.highCutDB.size(), 649u);
    // Height 294 - 10 - 1.5 × 18 = 257 and top 0.5 × 18 + 5 = 14, each cast to int.
    EXPECT_EQ (plot.getHeight(), (int) (-1.5 * 18 + 294 - 10)); // font height 294 / 16 = 18
    EXPECT_EQ (plot.getY(), (int) (0.5f * 18 + 5));

    // Fill the low-cut list from row 50 of the table, then resize: the lists must be resized to
    // the new plot width and hold only zeros, so no earlier cut values survive the new layout.
    std::copy (lowCutDBTable[50], lowCutDBTable[50] + 649, view.lowCutDB.begin());
    view.setSize (300, 200);
    EXPECT_EQ (view.lowCutDB.size(), (size_t) view.plotArea.getWidth());
    for (float v : view.lowCutDB)
        ASSERT_EQ (v, 0.0f);
}

TEST (Get1000String, Texts)
{
    struct Case { int value; const char* text; };
    // Values are cut down, not rounded: 1500 gives "1 K" and the largest int, 2147483647, gives "2
    // G". Values under 1000, such as 999 and -5, print as plain numbers.
    for (const auto& c : { Case { 999, "999" }, Case { 1000, "1 K" }, Case { -5, "-5" }, Case { 1500, "1 K" },
                           Case { 20000, "20 K" }, Case { 2000000, "2 M" }, Case { 2147483647, "2 G" } })
        EXPECT_EQ (get1000String (c.value), juce::String (c.text));
}

// A small decaying "cabinet" in device order: a few echoes of an impulse.
static std::vector<float> decayingCabinet (float scale)
{
    std::vector<float> block (2048, 0.0f);
    // The fixed seed 3 makes the noise, and so every snapshot, the same on each run.
    juce::Random r (3);
    // 400 noise samples under an exp(-t/40) envelope are written from index 2047 downward; at t =
    // 40 the envelope is e^-1, about 0.37.
    for (int t = 0; t < 400; ++t)
        block[(size_t) (2047 - t)] = scale * (r.nextFloat() * 2.0f - 1.0f) * std::exp (-t / 40.0f);
    return block;
}

TEST (ZavSpectrumComponent, SnapshotsWithAndWithoutCuts)
{
    ZavSpectrumComponent view;
    view.setTypeFace (nullptr, 0);
    view.setSize (600, 294);

    const auto block = decayingCabinet (1.0f);
    view.setNewDataRaw (block.data());
    const auto plain = controls_test::saveOnPanel (view, "spectrum_plain");

    // The cut lists are filled by hand from rows 60 and 20 of the tables to match irLowCut and
    // irHighCut, and a repaint is asked for before the next snapshot.
    view.irLevel = 80;
    view.irLowCut = 60;
    view.irHighCut = 20;
    std::copy (lowCutDBTable[60], lowCutDBTable[60] + view.lowCutDB.size(), view.lowCutDB.begin());
    std::copy (highCutDBTable[20], highCutDBTable[20] + view.highCutDB.size(), view.highCutDB.begin());
    view.repaint();
    const auto cuts = controls_test::saveOnPanel (view, "spectrum_cuts");

    ZavSpectrumComponent empty;
    empty.setSize (600, 294);
    const auto nothing = controls_test::saveOnPanel (empty, "spectrum_empty");

    // The curve shows in the plot (twice the size in the pictures) and moves with the cuts.
    const auto plot = view.plotArea * 2;
    EXPECT_EQ (plain.getBounds(), juce::Rectangle<int> (1200, 588));
    // The plain snapshot must show more than 500 curve pixels in the plot, and the cuts must
    // change more than 500 pixels. A view that never got data must show no curve pixels at all.
    EXPECT_GT (controls_test::pixelsNear (plain, view.curveColour, plot), 500);
    EXPECT_GT (controls_test::differingPixels (plain, cuts), 500);
    EXPECT_EQ (controls_test::pixelsNear (nothing, view.curveColour, plot), 0);
}

TEST (ZavSpectrumComponent, CurveStaysInsideThePlotAtTheHighestLevel)
{
    // A loud cabinet at +12 dB: its peaks lie above the plot's top and are cut off there.
    ZavSpectrumComponent view;
    view.setTypeFace (nullptr, 0);
    view.setSize (600, 294);
    // Scale 3 lifts every sample of the cabinet threefold; with irLevel at 100, its peaks would
    // land above the plot's top.
    const auto block = decayingCabinet (3.0f);
    view.setNewDataRaw (block.data());
    view.irLevel = 100;
    view.repaint();
    const auto loud = controls_test::saveOnPanel (view, "spectrum_loud");

    const auto plot = view.plotArea * 2;
    ASSERT_FALSE (plot.isEmpty());
    // Counts pixels near the curve colour inside a region, with 40 passed as the nearness limit.
    const auto curveIn = [&] (juce::Rectangle<int> r) { return controls_test::pixelsNear (loud, view.curveColour, r, 40); };
    // The four strips around the doubled plot must hold no curve pixels, so the curve is clipped
    // on every side.
    EXPECT_EQ (curveIn (loud.getBounds().withBottom (plot.getY())), 0) << "curve above the plot";
    EXPECT_EQ (curveIn (loud.getBounds().withTop (plot.getBottom())), 0) << "curve below the plot";
    EXPECT_EQ (curveIn (loud.getBounds().withRight (plot.getX())), 0) << "curve left of the plot";
    EXPECT_EQ (curveIn (loud.getBounds().withLeft (plot.getRight())), 0) << "curve right of the plot";
    // It reaches the top edge and runs inside the plot below it.
    EXPECT_GT (curveIn (plot.withHeight (6)), 0);
    EXPECT_GT (curveIn (plot), 500);
}
