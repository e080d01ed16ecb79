#pragma once

#include "support/PictureReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The backdrop the J4 and the K editors show behind a knob: two dots at the rim, at the ends of
// the knob's travel, 30 and 330 degrees clockwise from straight down.
inline void expectDotsAtTheEndsOfTheTravel (const juce::Image& picture)
{
    ASSERT_TRUE (picture.isValid());
    const auto marks = dravon::test::inkMarks (picture, {}, 0.7f);
    ASSERT_EQ (marks.size(), 2u) << "not two dots";

    std::vector<double> angles;
    for (const auto& mark : marks)
    {
        const auto c = mark.toFloat().getCentre() - picture.getBounds().toFloat().getCentre();
        EXPECT_LT (mark.getWidth(), picture.getWidth() / 10) << "a dot, not a line";
        EXPECT_GT (std::hypot (c.x, c.y), picture.getWidth() * 0.35f) << "at the rim";
        angles.push_back (std::fmod (std::atan2 (-c.x, c.y) * 180.0 / juce::MathConstants<double>::pi + 360.0, 360.0));
    }
    std::sort (angles.begin(), angles.end());
    EXPECT_NEAR (angles[0], 30.0, 4.0);
    EXPECT_NEAR (angles[1], 330.0, 4.0);
}
