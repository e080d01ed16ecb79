/*
 * Checks KEditorLayout::compute in two ways: against fixed rectangles at 976 x 440 (K1 and K3)
 * with a few K5 values at 1952 x 880, and against its proportional rules recomputed here at four
 * sizes. Most rules take a main width of 0.8197 of the editor's width and scale fractions of it or
 * of the height, rounding each product with R. A few sizes stay fixed whatever the scale.
 */
#include "editors/k/KEditorLayout.h"
#include "editors/k/KEditorTraits.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

// The K editors' layout against numbers worked out apart: the table at 976 x 440, and the rules
// recomputed here in single precision at twice the size.
namespace
{
// For example, R (976, 0.8197f) is 800.0272 rounded to 800, and R (5, 0.5f) is 2.5 rounded to 2.
int R (int a, float p)
{
    // Nearest integer to the single-precision product, halves to even (the default rounding mode).
    return (int) std::nearbyint ((float) a * p);
}

using Rect = juce::Rectangle<int>;

TEST (KEditorLayout, K1AtItsNaturalSizeMatchesTheTable)
{
    const auto l = KEditorLayout::compute (976, 440, k1EditorTraits());

    EXPECT_EQ (l.knobBacks[0], Rect (12, 279, 96, 94));
    EXPECT_EQ (l.knobBacks[5], Rect (533, 279, 96, 94));
    EXPECT_EQ (l.knobs[2], Rect (231, 290, 72, 73));
    EXPECT_EQ (l.knobs[6], Rect (648, 290, 72, 73));
    EXPECT_EQ (l.knobLabels[0], Rect (10, 372, 101, 27));
    EXPECT_EQ (l.knobLabels[1], Rect (112, 372, 101, 27));
    EXPECT_EQ (l.knobLabels[6], Rect (634, 372, 101, 27));
    EXPECT_EQ (l.setting, Rect (916, 14, 32, 33));
    EXPECT_EQ (l.save, Rect (739, 104, 32, 33));
    EXPECT_EQ (l.chainBack, Rect (42, 147, 664, 91));
    EXPECT_EQ (l.icons[5], Rect (316, 165, 52, 69));   // Noise Gate
    EXPECT_EQ (l.icons[1], Rect (400, 165, 52, 70));   // Comp
    EXPECT_EQ (l.channels[6], Rect (568, 70, 62, 24));
    EXPECT_EQ (l.bluetooth, Rect (820, 14, 32, 33));
    EXPECT_EQ (l.effectType, Rect (32, 250, 207, 30));
    EXPECT_EQ (l.typeNameLabel, Rect (122, 250, 120, 30));
    EXPECT_EQ (l.title, Rect (9, 21, 400, 17));
    EXPECT_EQ (l.patchLevelFader, Rect (896, 86, 29, 321));
    EXPECT_EQ (l.patchLevelLabel, Rect (812, 64, 150, 30));
    EXPECT_EQ (l.scenes[2], Rect (198, 110, 30, 27));
    EXPECT_EQ (l.copyScene, Rect (248, 106, 32, 33));
    EXPECT_EQ (l.tuner, Rect (772, 14, 32, 33));
    EXPECT_EQ (l.chainLeft, 98);
    EXPECT_EQ (l.chainRight, 625);
    EXPECT_EQ (l.boldFontHeight, 16.0f);
    EXPECT_EQ (l.plainFontHeight, 22.0f);
    EXPECT_GT (l.volumeLabel.getY(), 440); // never seen
}

TEST (KEditorLayout, EighthKnobOfK3AndK5)
{
    const auto k3 = KEditorLayout::compute (976, 440, k3EditorTraits());
    EXPECT_EQ (k3.knobBacks[7], Rect (744, 279, 96, 94));
    EXPECT_EQ (k3.knobs[7], Rect (756, 290, 72, 73));
    EXPECT_EQ (k3.knobLabels[7], Rect (738, 372, 108, 27));
    EXPECT_EQ (k3.knobLabels[2], Rect (212, 372, 108, 27));
    EXPECT_EQ (k3.knobLabels[4], Rect (424, 372, 108, 27));

    const auto k5 = KEditorLayout::compute (1952, 880, k5EditorTraits());
    EXPECT_EQ (k5.knobLabels[7], Rect (1373, 744, 202, 54));
    // The setting button keeps a height of 33 at double size as at 976 x 440.
    EXPECT_EQ (k5.setting.withHeight (33), k5.setting);
    // Icon 10 starts 0.8268 of the strip's width from the strip's left edge.
    EXPECT_EQ (k5.icons[10].getX(), k5.chainBack.getX() + R (k5.chainBack.getWidth(), 0.8268f));
}

struct Scale { int w, h; };
class KEditorLayoutScales : public ::testing::TestWithParam<Scale> {};

TEST_P (KEditorLayoutScales, RulesHoldAtEverySize)
{
    const auto [W, H] = GetParam();
    const auto l = KEditorLayout::compute (W, H, k1EditorTraits());
    // At 976 x 440: mw is 800, kw R (800, 0.09) is 72, kh R (440, 0.1659) is 73, and ky is R (440,
    // 0.742) = 326 less 36, giving 290, as in the table.
    const int mw = R (W, 0.8197f);
    const int kw = R (mw, 0.09f), kh = R (H, 0.1659f), ky = R (H, 0.742f) - kh / 2;
    // At 976 x 440 the label is R (72, 1.4028) = 101 by R (73, 0.3699) = 27. Label 1 then sits at
    // x 164 - 50 - 2 = 112 and y 290 + 109 - 27 = 372, matching the table.
    const int lw = R (kw, 1.4028f), lh = R (kh, 0.3699f);

    EXPECT_EQ (l.knobs[1], Rect (R (mw, 0.205f) - kw / 2, ky, kw, kh));
    EXPECT_EQ (l.knobLabels[1], Rect (R (mw, 0.205f) - lw / 2 - 2, ky + R (kh, 1.4931f) - lh, lw, lh));
    EXPECT_EQ (l.knobBacks[3], Rect (R (mw, 0.465f) - R (mw, 0.12f) / 2, R (H, 0.7409f) - R (H, 0.2136f) / 2,
                                     R (mw, 0.12f), R (H, 0.2136f)));
    // The drum-loop button keeps a height of 33 and ends at 1.125 of the main width.
    EXPECT_EQ (l.drumLoop, Rect (R (mw, 1.125f) - R (mw, 0.04f), R (H, 0.0318f), R (mw, 0.04f), 33));
    EXPECT_EQ (l.presetLabel, Rect (R (W, 0.0041f), R (H, 0.15f), R (W, 0.1127f), R (H, 0.0682f)));
    const Rect strip (R (mw, 0.0525f), R (H, 0.3341f), R (mw, 0.83f), R (H, 0.2068f));
    EXPECT_EQ (l.icons[7], Rect (strip.getX() + R (strip.getWidth(), 0.7304f), strip.getY() + R (strip.getHeight(), 0.1978f),
                                 R (strip.getWidth(), 0.0783f), R (strip.getHeight(), 0.7582f)));
    EXPECT_EQ (l.scenes[0], Rect (R (mw, 0.1475f), R (H, 0.25f), 30, 27));
    // At 976 this is R (976, 0.64f), 624.64 rounded to 625, the table's chainRight.
    EXPECT_EQ (l.chainRight, R (W, 0.64f));

    // No control reaches into the bottom 33 rows, which the window's title row pushes off screen
    // at 100 %: the editor keeps its size.
    const int hidden = H - R (H, 33.0f / 440.0f);
    for (const auto& r : { l.patchLevelFader, l.knobLabels[0], l.knobLabels[6], l.knobs[0], l.segmentControl })
        EXPECT_LE (r.getBottom(), hidden + 1) << r.toString();
}

// The natural size, twice it, one and a half times it, and 977 x 441, one pixel past the natural
// size each way.
INSTANTIATE_TEST_SUITE_P (Sizes, KEditorLayoutScales, ::testing::Values (Scale { 976, 440 }, Scale { 1952, 880 },
                                                                        Scale { 1464, 660 }, Scale { 977, 441 }));
} // namespace
