/*
 * This file checks where EQPanelBounds::compute places each EQ panel child for the K-line and
 * R6/R9 presets, at their built size, the editor's size and doubled. It also checks how
 * eqBandCentres spreads band centres between fixed ends. Expected values are exact pixels, so
 * rounding changes in the layout show up here first.
 */
#include "panels/eq/EQPanelLayout.h"

#include <gtest/gtest.h>

// Where the EQ panel puts its children, at the sizes the panels are built and shown at.
namespace
{
using R = juce::Rectangle<int>;

// Entries before from are skipped. Scales pass 1 because scale 0 is the wider Vol scale with its
// own position.
std::vector<int> xsOf (const std::array<R, EQPanelLayout::bandCount>& rects, int from = 0)
{
    std::vector<int> xs;
    for (size_t i = (size_t) from; i < rects.size(); ++i)
        xs.push_back (rects[i].getX());
    return xs;
}

TEST (EQPanelLayout, KLineAtItsBuiltAndShownSizes)
{
    const struct
    {
        int width;
        R frame, typeButton, typeName, reset, highPass;
        std::vector<int> faders, scales, labels;
    } cases[] {
        { 980, { 74, 25, 833, 346 }, { 109, 49, 207, 32 }, { 175, 49, 140, 32 }, { 336, 46, 36, 36 }, { 140, 144, 68, 146 },
          { 140, 209, 278, 347, 416, 485, 555, 624, 693, 762, 831 },
          { 194, 264, 332, 401, 470, 540, 609, 678, 747, 816 },
          { 125, 194, 264, 333, 402, 471, 541, 610, 680, 749, 818 } },
        { 976, { 73, 25, 830, 346 }, { 109, 49, 206, 32 }, { 175, 49, 139, 32 }, { 335, 46, 36, 36 }, { 139, 144, 68, 146 },
          { 139, 208, 277, 346, 414, 483, 553, 621, 690, 759, 828 },
          { 193, 263, 331, 399, 468, 538, 606, 675, 744, 813 },
          { 124, 193, 263, 332, 400, 469, 539, 607, 677, 746, 815 } },
    };

    for (const auto& c : cases)
    {
        const auto b = EQPanelBounds::compute (EQPanelLayout::kLine(), c.width, 440);
        // The close button covers the whole panel.
        EXPECT_EQ (b.closeButton, R (0, 0, c.width, 440)) << c.width;
        EXPECT_EQ (b.paintedFrame, c.frame) << c.width;
        // At these widths the shield matches the painted frame exactly.
        EXPECT_EQ (b.frameShield, c.frame) << c.width;
        EXPECT_EQ (b.typeButton, c.typeButton) << c.width;
        EXPECT_EQ (b.typeNameLabel, c.typeName) << c.width;
        EXPECT_EQ (b.reset, c.reset) << c.width;
        EXPECT_EQ (b.highPass, c.highPass) << c.width;
        EXPECT_EQ (xsOf (b.faders), c.faders) << c.width;
        EXPECT_EQ (xsOf (b.scales, 1), c.scales) << c.width;
        EXPECT_EQ (xsOf (b.labels), c.labels) << c.width;
        // Fixed-size checks take x away so that they test size and y alone.
        EXPECT_EQ (b.scales[0], R (107, 120, 30, 194)) << c.width;
        EXPECT_EQ (b.faders[3].withX (0), R (0, 116, 30, 200)) << c.width;
        EXPECT_EQ (b.scales[4].withX (0), R (0, 123, 10, 183)) << c.width;
        EXPECT_EQ (b.labels[5].withX (0), R (0, 320, 59, 23)) << c.width;
    }
}

TEST (EQPanelLayout, ShieldCanStandOnePixelRightOfThePaintedFrame)
{
    // At these sizes the shield rounds one pixel further right than the painted frame.
    const struct { int w, h, frameX, shieldX; } cases[] { { 977, 440, 73, 74 }, { 1960, 880, 147, 148 } };
    for (const auto& c : cases)
    {
        const auto b = EQPanelBounds::compute (EQPanelLayout::kLine(), c.w, c.h);
        EXPECT_EQ (b.paintedFrame.getX(), c.frameX) << c.w;
        EXPECT_EQ (b.frameShield.getX(), c.shieldX) << c.w;
    }
}

TEST (EQPanelLayout, R6R9AtItsBuiltSizeAndDoubled)
{
    // R6/R9 uses the K-line's x positions, lowered on the taller panel, for example the frame y
    // moves from 25 to 211.
    auto b = EQPanelBounds::compute (EQPanelLayout::r6r9(), 980, 768);
    EXPECT_EQ (b.paintedFrame, R (74, 211, 833, 346));
    EXPECT_EQ (b.frameShield, R (74, 211, 833, 346));
    EXPECT_EQ (b.typeButton, R (109, 234, 207, 32));
    EXPECT_EQ (b.typeNameLabel, R (175, 234, 140, 32));
    EXPECT_EQ (b.faders[0], R (140, 305, 30, 200));
    EXPECT_EQ (b.scales[0], R (107, 312, 30, 194));
    EXPECT_EQ (b.scales[1], R (194, 318, 10, 183));
    EXPECT_EQ (b.labels[10], R (818, 505, 59, 23));
    EXPECT_EQ (b.highPass, R (140, 338, 68, 146));
    EXPECT_EQ (b.reset, R (336, 232, 36, 36));

    b = EQPanelBounds::compute (EQPanelLayout::r6r9(), 1960, 1536);
    // Doubled, the shield and frame differ by a pixel in x, y and height (148/422/692 against
    // 147/423/691). Control sizes double, for example faders become 60 x 400.
    EXPECT_EQ (b.frameShield, R (148, 422, 1666, 692));
    EXPECT_EQ (b.paintedFrame, R (147, 423, 1666, 691));
    EXPECT_EQ (b.faders[0].withX (0), R (0, 610, 60, 400));
    EXPECT_EQ (b.highPass, R (280, 676, 136, 292));
}

TEST (EQPanelLayout, BandCentresSpreadFromFirstToLast)
{
    // At one width the ends stay put whatever the count, for example 160 and 851 at 980. At 980
    // the six-band centres equal every other eleven-band centre, but at 976 they do not (296
    // against 295). One control stands at (160 + 851) / 2 = 505.5, giving 505.
    const struct { int width, count; std::vector<int> centres; } cases[] {
        { 980, 11, { 160, 229, 298, 367, 436, 505, 574, 643, 712, 781, 851 } },
        { 980, 6, { 160, 298, 436, 574, 712, 851 } },
        { 976, 11, { 159, 227, 295, 363, 431, 499, 567, 635, 703, 771, 847 } },
        { 976, 6, { 159, 296, 433, 570, 707, 847 } },
        { 980, 1, { 505 } }, // one control stands in the middle
    };
    for (const auto& c : cases)
    {
        const auto centres = eqBandCentres (c.width, c.count);
        // Only the first count entries of the result are compared.
        EXPECT_EQ (std::vector<int> (centres.begin(), centres.begin() + c.count), c.centres) << c.width << " " << c.count;
    }
}
} // namespace
