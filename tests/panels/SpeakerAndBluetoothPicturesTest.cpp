// The pictures of the Bluetooth and speaker panels, read as the panels look them up: the reset and
// save buttons in their three mouse states (grey box and white word, darker grey under the mouse,
// dark box and pale beige word pressed), the microphone fader's upright pill thumb (white, pale
// yellow, beige), the white Bluetooth disc with its rune cut out, the black EQ box with EQ at its
// left, the gain scale's right-aligned numbers and the speaker and wave toggles' plates.
#include "support/PictureReading.h"

#include "panels/bluetooth/BluetoothPanelPieces.h"
#include "ui/CommonCode.h"

#include <gtest/gtest.h>

namespace dravon::test
{
namespace pictures = bluetooth::pictures;

namespace
{
const juce::Colour darkPlate { 36, 36, 36 };
const juce::Colour greyPlate { 117, 117, 117 };
const juce::Colour paleBeige { 231, 229, 204 };
constexpr int eightyPercent = 204;  // 80 % of 255

bool isDark (juce::Colour c) { return c.getAlpha() >= 128 && c.getBrightness() < 0.35f; }
bool isWhite (juce::Colour c) { return c.getAlpha() >= 128 && colourNear (c, juce::Colours::white, 12); }

// The reset and save buttons: plate colour and opacity, whether a dark outline runs round it,
// and the word's colour.
struct ButtonLook
{
    const char* state;
    juce::Colour plate;
    int plateAlpha;
    bool outlined;
    juce::Colour word;
};

const ButtonLook buttonLooks[] {
    { "n", greyPlate, eightyPercent, true, juce::Colours::white },
    { "o", { 88, 88, 88 }, eightyPercent, true, juce::Colours::white },
    { "d", darkPlate, 255, false, paleBeige },
};

struct ButtonWord
{
    const char* base;
    const char* english;
};

constexpr ButtonWord buttonWords[] { { "bluetooth_reset", "Reset" }, { "bluetooth_save", "Save" } };
} // namespace

TEST (BluetoothPictures, ResetAndSaveButtonsInTheirThreeStates)
{
    for (const auto& button : buttonWords)
        for (const auto& look : buttonLooks)
            for (const auto* suffix : { "", "_CN", "_FT" })
            {
                const auto name = juce::String (button.base) + "_" + look.state + suffix;
                const auto picture = CommonCode::getImageFromMemory (name + "_png");
                ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (170, 80)) << name;

                // Beside the word, halfway down: the plate; at the very edge, its outline.
                const auto plate = picture.getPixelAt (14, 40);
                EXPECT_TRUE (colourNear (plate, look.plate, 4)) << name << ": plate " << plate.toDisplayString (true);
                EXPECT_NEAR (plate.getAlpha(), look.plateAlpha, 4) << name;
                const auto edge = picture.getPixelAt (3, 40);
                if (look.outlined)
                    EXPECT_LT (edge.getBrightness() + 0.08f, plate.getBrightness()) << name << ": no dark outline";
                else
                    EXPECT_TRUE (colourNear (edge, look.plate, 4)) << name << ": an outline " << edge.toDisplayString (true);

                const juce::Rectangle<int> wordArea (20, 16, 130, 48);
                const auto wordInk = [&] (juce::Colour c) { return c.getAlpha() >= 128 && colourNear (c, look.word, 12); };
                EXPECT_GT (countPixels (picture, wordArea, wordInk), 80) << name << ": no word in its colour";
                if (look.word != juce::Colours::white)
                    EXPECT_EQ (countPixels (picture, wordArea, isWhite), 0) << name << ": a white word";
                if (*suffix == 0)
                    EXPECT_GT (wordMatch (picture, wordArea, button.english, 0.7f), 0.55) << name;
            }
}

TEST (BluetoothPictures, MicrophoneThumbIsAVerticalPillWhitePaleYellowBeige)
{
    const std::pair<const char*, juce::Colour> thumbs[] {
        { "UI_Fader_Mic_Thumb_N_png", juce::Colours::white },
        { "UI_Fader_Mic_Thumb_O_png", { 255, 253, 202 } },
        { "UI_Fader_Mic_Thumb_D_png", { 216, 215, 188 } },
    };
    for (const auto& [name, colour] : thumbs)
    {
        const auto thumb = CommonCode::getImageFromMemory (name);
        ASSERT_EQ (thumb.getBounds(), juce::Rectangle<int> (40, 88)) << name;
        EXPECT_TRUE (colourNear (dominantColour (thumb), colour, 6)) << name << ": " << dominantColour (thumb).toDisplayString (false);

        const auto pill = inkBounds (thumb, {}, 0.5f);
        EXPECT_GT (pill.getHeight(), 2 * pill.getWidth()) << name << ": not upright";
        // Round ends: the corners of its bounds stay clear.
        for (auto corner : { pill.getTopLeft(), pill.getTopRight() - juce::Point<int> (1, 0),
                             pill.getBottomLeft() - juce::Point<int> (0, 1), pill.getBottomRight() - juce::Point<int> (1, 1) })
            EXPECT_LT (thumb.getPixelAt (corner.x, corner.y).getAlpha(), 64) << name << " at " << corner.toString();
        // One colour all over: nothing dark drawn on it.
        EXPECT_EQ (countPixels (thumb, pill.reduced (4), isDark), 0) << name;
    }
}

TEST (BluetoothPictures, IconIsAWhiteDiscWithTheRuneCutOut)
{
    const auto icon = bluetooth::picture (pictures::bluetoothIcon);
    ASSERT_EQ (icon.getBounds(), juce::Rectangle<int> (68, 68));
    // The rune lets the panel show through the middle of the disc...
    const auto middle = icon.getBounds().reduced (20);
    EXPECT_GT (countPixels (icon, middle, [] (juce::Colour c) { return c.getAlpha() < 64; }), 60);
    // ...and all that is drawn is white.
    EXPECT_EQ (countPixels (icon, {}, [] (juce::Colour c) { return c.getAlpha() >= 128 && ! colourNear (c, juce::Colours::white, 16); }), 0);
    EXPECT_GT (countPixels (icon, {}, isWhite), 68 * 68 / 3);
}

TEST (BluetoothPictures, GroupBoxIsBlackWithEQInPaleBeigeAtItsLeft)
{
    const auto box = bluetooth::picture (pictures::groupButton);
    ASSERT_EQ (box.getBounds(), juce::Rectangle<int> (300, 80));
    EXPECT_LT (box.getPixelAt (0, 0).getAlpha(), 64) << "square corners";
    EXPECT_TRUE (colourNear (box.getPixelAt (150, 40), juce::Colours::black, 4));

    const auto letters = inkBounds (box, {}, 0.5f);
    EXPECT_LT (letters.getRight(), box.getWidth() / 3) << "something besides EQ at its left: " << letters.toString();
    EXPECT_TRUE (colourNear (dominantColour (box), paleBeige, 8)) << dominantColour (box).toDisplayString (false);
    EXPECT_GT (wordMatch (box, {}, "EQ"), 0.55);
}

TEST (BluetoothPictures, GainScaleNumbersAreRightAligned)
{
    const auto scale = bluetooth::picture (pictures::dbScale);
    ASSERT_EQ (scale.getBounds(), juce::Rectangle<int> (59, 388));
    const int w = scale.getWidth(), h = scale.getHeight();
    // +15 at the top, 0 in the middle, -15 at the bottom, in white.
    const juce::Rectangle<int> rows[] { { 0, 0, w, 36 }, { 0, h / 2 - 18, w, 36 }, { 0, h - 36, w, 36 } };
    const auto whiteInk = [&] (juce::Rectangle<int> row)
    {
        juce::Rectangle<int> bounds;
        for (int y = row.getY(); y < row.getBottom(); ++y)
            for (int x = 0; x < w; ++x)
                if (isWhite (scale.getPixelAt (x, y)))
                    bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });
        return bounds;
    };
    const auto top = whiteInk (rows[0]), middle = whiteInk (rows[1]), bottom = whiteInk (rows[2]);
    ASSERT_FALSE (top.isEmpty() || middle.isEmpty() || bottom.isEmpty());
    EXPECT_GT (top.getWidth(), middle.getWidth() + 6) << "+15 wider than 0";
    EXPECT_NEAR (middle.getRight(), top.getRight(), 2);
    EXPECT_NEAR (bottom.getRight(), top.getRight(), 2);
    EXPECT_GT (top.getRight(), w * 3 / 4);
}

TEST (BluetoothPictures, TogglesStandOnADarkOrAnOutlinedGreyPlate)
{
    struct Plate
    {
        const char* picture;
        bool lit;
    };
    for (const auto& [name, lit] : { Plate { pictures::speakerOff, false }, Plate { pictures::speakerOn, true },
                                     Plate { pictures::waveOff, false }, Plate { pictures::waveOn, true } })
    {
        const auto toggle = bluetooth::picture (name);
        ASSERT_EQ (toggle.getBounds(), juce::Rectangle<int> (170, 80)) << name;
        // Above the symbol: the plate; at the very top, its outline.
        const auto plate = toggle.getPixelAt (85, 9);
        EXPECT_TRUE (colourNear (plate, lit ? greyPlate : darkPlate, 4)) << name << ": " << plate.toDisplayString (true);
        EXPECT_NEAR (plate.getAlpha(), lit ? eightyPercent : 255, 4) << name;
        const auto edge = toggle.getPixelAt (85, 3);
        EXPECT_EQ (edge.getBrightness() + 0.08f < plate.getBrightness(), lit) << name << ": outline";
    }
}

TEST (BluetoothPictures, SpeakerOffIsTheSpeakerWithACrossBesideIt)
{
    // Two shapes side by side, the speaker and the cross, with clear plate between: no sound waves.
    const auto toggle = bluetooth::picture (pictures::speakerOff);
    std::vector<bool> inked;
    for (int x = 20; x < toggle.getWidth() - 20; ++x)
        inked.push_back (countPixels (toggle, { x, 8, 1, toggle.getHeight() - 16 },
                                      [] (juce::Colour c) { return isLightInk (c, 0.5f); }) > 0);
    int shapes = 0;
    for (size_t i = 0; i < inked.size(); ++i)
        shapes += inked[i] && (i == 0 || ! inked[i - 1]) ? 1 : 0;
    EXPECT_EQ (shapes, 2);
}
} // namespace dravon::test
