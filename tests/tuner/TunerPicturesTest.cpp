// The tuner panel's icon beside its title, read as the panel looks it up: a clip-on tuner (a
// display on a clip) in white line art on a transparent background.
#include "support/PictureReading.h"

#include "tuner/TunerPicture.h"

#include <gtest/gtest.h>

namespace dravon::test
{
namespace
{
// The runs of inked pixels down column x of `area`.
int inkRunsDown (const juce::Image& picture, int x, juce::Range<int> rows)
{
    int runs = 0;
    bool before = false;
    for (int y = rows.getStart(); y < rows.getEnd(); ++y)
    {
        const bool ink = picture.getPixelAt (x, y).getAlpha() >= 128;
        runs += ink && ! before ? 1 : 0;
        before = ink;
    }
    return runs;
}
} // namespace

TEST (TunerPictures, IconIsAClipOnTunerInWhiteLineArt)
{
    const auto icon = TunerPicture::named ("Tuner_Icon");
    ASSERT_EQ (icon.getBounds(), juce::Rectangle<int> (54, 58));
    const int w = icon.getWidth(), h = icon.getHeight();

    EXPECT_EQ (countPixels (icon, {}, [] (juce::Colour c) { return c.getAlpha() >= 64 && ! colourNear (c, juce::Colours::white, 16); }), 0)
        << "not white";
    EXPECT_GT (countPixels (icon, {}, [] (juce::Colour c) { return c.getAlpha() < 16; }), w * h / 2) << "not line art on transparent";

    const juce::Range<int> lower (h / 2, h);

    // The clip below it: an upper and a lower jaw, one above the other, over a good part of the width.
    int twoJaws = 0;
    for (int x = 0; x < w; ++x)
        twoJaws += inkRunsDown (icon, x, lower) >= 2 ? 1 : 0;
    EXPECT_GE (twoJaws, w / 3) << "no clip under the display";
}
} // namespace dravon::test
