/*
 * Checks the R9 editor's layout arithmetic: the r rounding helper, and the rectangles, chain
 * limits and font heights that R9EditorLayout::compute returns for an editor size. A table of
 * member pointers drives most checks at the default size 976 x 794 and at 1.5 times that, 1464 x
 * 1191. Separate assertions cover array members, the offset of one label from its knob, the
 * tuner's place when there is no speaker, and a zero size.
 */
#include "ui/ProportionalLayout.h"
#include "editors/signalchain/R9EditorLayout.h"

#include "model/catalogue/ModuleType.h"

#include <gtest/gtest.h>

namespace
{
using juce::Rectangle;
using dravon::layout::r;

TEST (LayoutRounding, SinglePrecisionProductRoundsHalvesToEven)
{
    // Each case pairs an integer and a float with their product rounded to the nearest integer,
    // ties to even: 5 x 0.5 = 2.5 gives 2, -5 x 0.5 = -2.5 gives -2, and 976 x 0.8197, about
    // 800.03, gives 800.
    struct Case { int a; float p; int expected; };
    const Case cases[] {
        { 976, 0.8197f, 800 },  // the main area of the default width
        { 5, 0.5f, 2 },         // 2.5 -> 2 (tie to even)
        { 7, 0.5f, 4 },         // 3.5 -> 4
        { 800, 0.0112f, 9 },    // 8.96
        { 794, 0.0214f, 17 },   // 16.9916
        { 0, 0.73f, 0 },
        { -5, 0.5f, -2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (r (c.a, c.p), c.expected) << c.a << " x " << c.p;
}

struct Expected
{
    const char* name;
    // A pointer to a Rectangle member, so one loop can read the same field out of both the small
    // and the large layout with .*.
    Rectangle<int> R9EditorLayout::* field;
    Rectangle<int> atDefault;   // 976 x 794
    // Fields that are checked only at the default size leave this empty, and the loop skips them
    // at the larger size.
    Rectangle<int> atLarger;    // 1464 x 1191; empty: not checked
};

const Expected placements[] {
    { "title", &R9EditorLayout::title, { 9, 21, 400, 17 }, { 13, 32, 600, 25 } },
    { "tuner", &R9EditorLayout::tuner, { 724, 14, 32, 33 }, { 1086, 21, 48, 50 } },
    { "settings", &R9EditorLayout::settings, { 916, 14, 32, 33 }, { 1374, 21, 48, 50 } },
    { "patch level", &R9EditorLayout::patchLevelFader, { 899, 111, 29, 258 }, { 1349, 167, 43, 387 } },
    { "chain strip", &R9EditorLayout::chainStrip, { 42, 111, 664, 91 }, { 63, 167, 996, 136 } },
    { "spectrum", &R9EditorLayout::spectrum, { 58, 434, 687, 294 }, { 87, 651, 1031, 441 } },
    { "IR high-cut label", &R9EditorLayout::irHighCutLabel, { 861, 694, 92, 28 }, { 1292, 1041, 138, 42 } },
    { "type name label", &R9EditorLayout::typeNameLabel, { 122, 218, 120, 30 }, {} },
    { "load IR", &R9EditorLayout::loadIR, { 414, 402, 32, 33 }, {} },
    { "IR level knob", &R9EditorLayout::irLevelKnob, { 766, 448, 65, 64 }, {} },
    { "IR low-cut shadow", &R9EditorLayout::irLowCutShadow, { 759, 549, 80, 78 }, {} },
    { "segment controls", &R9EditorLayout::segmentControl, { 533, 247, 96, 94 }, {} },
    { "web page", &R9EditorLayout::webPage, { 88, 389, 60, 60 }, {} },
};

TEST (LayoutR9, ChildrenAtTwoScales)
{
    const auto small = R9EditorLayout::compute (976, 794);
    const auto large = R9EditorLayout::compute (1464, 1191);

    for (const auto& p : placements)
    {
        EXPECT_EQ (small.*(p.field), p.atDefault) << p.name;
        if (! p.atLarger.isEmpty())
            EXPECT_EQ (large.*(p.field), p.atLarger) << p.name;
    }

    EXPECT_EQ (small.presets[6], Rectangle<int> (568, 69, 62, 24));
    EXPECT_EQ (large.presets[6], Rectangle<int> (852, 103, 93, 36));
    // Array members cannot be named by a plain pointer to a Rectangle member, so they are checked
    // one by one. knobShadows[5] equals the segment controls row of the table.
    EXPECT_EQ (small.icons[Mod], Rectangle<int> (591, 128, 52, 70));
    EXPECT_EQ (large.icons[Mod], Rectangle<int> (886, 192, 78, 105));
    EXPECT_EQ (small.icons[EFX], Rectangle<int> (68, 128, 52, 70));
    EXPECT_EQ (small.knobs[1], Rectangle<int> (128, 258, 72, 73));
    EXPECT_EQ (large.knobs[1], Rectangle<int> (192, 388, 108, 109));
    EXPECT_EQ (small.knobShadows[5], Rectangle<int> (533, 247, 96, 94));

    EXPECT_EQ (small.chainLeft, 98);
    EXPECT_EQ (small.chainRight, 625);
    EXPECT_EQ (large.chainLeft, 146);
    EXPECT_EQ (large.chainRight, 937);

    EXPECT_FLOAT_EQ (small.irLabelFontHeight, 22.0f);
    EXPECT_FLOAT_EQ (small.typeNameFontHeight, 15.0f);
    EXPECT_FLOAT_EQ (small.paramLabelFontHeight, 19.0f);
    EXPECT_FLOAT_EQ (large.irLabelFontHeight, 34.0f);
}

TEST (LayoutR9, ParameterLabelsSitUnderTheirKnobsTheSecondTwoPixelsLeft)
{
    const auto l = R9EditorLayout::compute (976, 794);
    const int lefts[] { 10, 112, 217, 322, 427, 530, 634 };
    for (size_t k = 0; k < 7; ++k)
    {
        EXPECT_EQ (l.paramLabels[k], Rectangle<int> (lefts[k], 352, 101, 28)) << k;
        // Label 1 starts at 112 and is 101 wide, so its centre is 162. Knob 1 starts at 128 and is
        // 72 wide, so its centre is 164, which gives -2. Every other label centres exactly on its
        // knob.
        const int offset = l.paramLabels[k].getCentreX() - l.knobs[k].getCentreX();
        EXPECT_EQ (offset, k == 1 ? -2 : 0) << k;
    }
    EXPECT_EQ (R9EditorLayout::compute (1464, 1191).paramLabels[1], Rectangle<int> (168, 528, 152, 42));
}

TEST (LayoutR9, TunerTakesTheSpeakerPlaceWhenThereIsNoSpeaker)
{
    const auto l = R9EditorLayout::compute (976, 794);
    // With no speaker, the tuner moves to the speaker's own rectangle, so both fields hold the
    // same bounds.
    EXPECT_EQ (l.tunerWithoutSpeaker, Rectangle<int> (772, 14, 32, 33));
    EXPECT_EQ (l.speaker, Rectangle<int> (772, 14, 32, 33));
}

TEST (LayoutR9, EmptySizeGivesEmptyBoundsAndTheSmallestFonts)
{
    // A zero size must still compute: every rectangle collapses to empty, and each font height
    // stops at 0.1 rather than reaching zero.
    const auto l = R9EditorLayout::compute (0, 0);
    EXPECT_TRUE (l.title.isEmpty());
    EXPECT_TRUE (l.icons[AMP].isEmpty());
    EXPECT_TRUE (l.paramLabels[3].isEmpty());
    EXPECT_FLOAT_EQ (l.irLabelFontHeight, 0.1f);
    EXPECT_FLOAT_EQ (l.typeNameFontHeight, 0.1f);
    EXPECT_FLOAT_EQ (l.paramLabelFontHeight, 0.1f);
}
} // namespace
