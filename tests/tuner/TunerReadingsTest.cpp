/*
 * Checks four reading conversions by tables of input and expected output: controller values to
 * cents, cents to standard bar indices, cents to flowing step lengths, and the flowing clock's
 * frame timing.
 */
#include "tuner/TunerReadings.h"

#include <gtest/gtest.h>

using namespace dravon::tuner;

// How readings become cents, bars and animation steps.
TEST (TunerReadings, CentsControllerValuesBecomeDeviations)
{
    // Value 50 is the centre (0 cents); everything from 100 up reads as +50, so 101 and 255 clamp
    // to the top.
    const struct { int value, cents; } cases[] {
        { 0, -50 }, { 28, -21 }, { 46, -4 }, { 47, -3 }, { 50, 0 }, { 53, 3 }, { 54, 4 },
        { 57, 6 }, { 58, 7 }, { 100, 50 }, { 101, 50 }, { 255, 50 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (centsFromControllerValue (c.value), c.cents) << "value " << c.value;
}

TEST (TunerReadings, StandardBarsChangeAtTheirBandEdges)
{
    const struct { int cents, bar; } cases[] {
        { -50, -4 }, { -39, -4 }, { -38, -3 }, { -27, -3 }, { -26, -2 }, { -15, -2 }, { -14, -1 }, { -4, -1 },
        { -3, 0 }, { 0, 0 }, { 3, 0 },
        { 4, 1 }, { 14, 1 }, { 15, 2 }, { 26, 2 }, { 27, 3 }, { 38, 3 }, { 39, 4 }, { 50, 4 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (standardBarFor (c.cents), c.bar) << c.cents << " cents";
}

// The sign does not matter (4 and -4 both give 510 ms), and the step bottoms out at 40 ms, reached
// at 49 cents and held at -50.
TEST (TunerReadings, FlowingStepsShortenWithTheDeviation)
{
    const struct { int cents, ms; } cases[] {
        { 4, 510 }, { -4, 510 }, { 5, 460 }, { 6, 460 }, { 10, 366 }, { 20, 206 }, { 30, 118 },
        { 48, 44 }, { 49, 40 }, { -50, 40 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (flowingStepMs (c.cents), c.ms) << c.cents << " cents";
}

// A frame is due only once a tick is strictly past the last frame time plus the step, so 1040 does
// not draw but 1041 does.
TEST (TunerReadings, FlowingClockDrawsOneFramePerDueStepAndNeverABurst)
{
    FlowingClock clock;
    EXPECT_FALSE (clock.frameDue (1000, 40)); // starts the clock
    EXPECT_FALSE (clock.frameDue (1040, 40)); // the boundary itself is not yet past
    EXPECT_TRUE (clock.frameDue (1041, 40));
    EXPECT_EQ (clock.getLastFrameTime(), 1040);
    EXPECT_FALSE (clock.frameDue (1080, 40));

    // Minutes later: one frame, and the clock moves to the last boundary before the tick.
    EXPECT_TRUE (clock.frameDue (1040 + 180000 + 7, 40));
    EXPECT_EQ (clock.getLastFrameTime(), 1040 + 180000);
    EXPECT_FALSE (clock.frameDue (1040 + 180000 + 39, 40));
}
