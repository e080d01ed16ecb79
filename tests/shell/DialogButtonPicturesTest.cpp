// The dialog buttons of the panels (OK, Cancel, Import, List, Refresh and the tuner's Exit), read
// as the program looks them up: a rounded pill outlined in green (111, 219, 134) with its word in
// the same green; under the mouse the same in light green (170, 255, 188); pressed, the pill
// filled with that green and the word in white. Each language set carries its own word in
// these colours; Exit's two Chinese sets carry the same word.
#include "support/PictureReading.h"

#include "ui/CommonCode.h"

#include <gtest/gtest.h>

namespace dravon::test
{
namespace
{
const juce::Colour green { 111, 219, 134 };
const juce::Colour lightGreen { 170, 255, 188 };

struct DialogButton
{
    const char* base;
    const char* englishWord;
};

constexpr DialogButton dialogButtons[] {
    { "UI_Button_OK", "OK" },         { "UI_Button_Cancel", "CANCEL" }, { "UI_Button_Import", "IMPORT" },
    { "UI_Button_List", "LIST" },     { "UI_Button_Refresh", "REFRESH" }, { "UI_Button_Exit", "EXIT" },
};

struct StateLook
{
    const char* state;
    juce::Colour outline;
    juce::Colour word;    // the word's ink
    bool filled;          // the pill filled with the outline's colour
};

const StateLook stateLooks[] {
    { "N", green, green, false },
    { "O", lightGreen, lightGreen, false },
    { "D", green, juce::Colours::white, true },
};

constexpr const char* languageSuffixes[] { "", "_CN", "_FT" };

juce::Image buttonPicture (const char* base, const char* state, const char* suffix)
{
    return CommonCode::getImageFromMemory (juce::String (base) + "_" + state + suffix + "_png");
}

bool isWhite (juce::Colour c) { return c.getAlpha() >= 128 && c.getSaturation() < 0.12f && c.getBrightness() >= 0.95f; }
} // namespace

TEST (DialogButtonPictures, GreenPillWithItsWordInEveryStateAndLanguage)
{
    for (const auto& button : dialogButtons)
        for (const auto& look : stateLooks)
            for (const auto* suffix : languageSuffixes)
            {
                const auto name = juce::String (button.base) + "_" + look.state + suffix;
                const auto picture = buttonPicture (button.base, look.state, suffix);
                ASSERT_TRUE (picture.isValid()) << name;
                const int w = picture.getWidth(), h = picture.getHeight();

                // The pill's edge along its top, away from the rounded ends.
                const juce::Rectangle<int> edge (w / 4, 0, w / 2, h / 8);
                EXPECT_TRUE (colourNear (dominantColour (picture, edge), look.outline, 20))
                    << name << ": edge " << dominantColour (picture, edge).toDisplayString (false);

                // Inside the edge: the word, and the fill around it.
                const juce::Rectangle<int> inside (h / 2, h / 5, w - h, h - 2 * h / 5);
                if (look.filled)
                {
                    EXPECT_TRUE (colourNear (dominantColour (picture, inside), look.outline, 12))
                        << name << ": fill " << dominantColour (picture, inside).toDisplayString (false);
                    EXPECT_GT (countPixels (picture, inside, isWhite), 60) << name << ": no white word";
                }
                else
                {
                    EXPECT_TRUE (colourNear (dominantColour (picture, inside), look.word, 12))
                        << name << ": word " << dominantColour (picture, inside).toDisplayString (false);
                    EXPECT_EQ (countPixels (picture, inside, isWhite), 0) << name << ": the word is not in the pill's colour";
                }

                if (*suffix == 0)
                {
                    // The white of a pressed word, else the light ink (the green word on a dark fill).
                    const float ink = look.filled ? 0.95f : 0.5f;
                    EXPECT_GT (wordMatch (picture, inside, button.englishWord, ink), 0.55) << name << " does not read "
                                                                                           << button.englishWord;
                }
            }
}

TEST (DialogButtonPictures, ExitCarriesOneWordInBothChineseSets)
{
    for (const auto& look : stateLooks)
    {
        const auto simplified = buttonPicture ("UI_Button_Exit", look.state, "_CN");
        const auto traditional = buttonPicture ("UI_Button_Exit", look.state, "_FT");
        const auto english = buttonPicture ("UI_Button_Exit", look.state, "");
        ASSERT_EQ (simplified.getBounds(), traditional.getBounds());
        int differing = 0, fromEnglish = 0;
        for (int y = 0; y < simplified.getHeight(); ++y)
            for (int x = 0; x < simplified.getWidth(); ++x)
            {
                differing += simplified.getPixelAt (x, y) != traditional.getPixelAt (x, y) ? 1 : 0;
                fromEnglish += simplified.getPixelAt (x, y) != english.getPixelAt (x, y) ? 1 : 0;
            }
        EXPECT_EQ (differing, 0) << look.state;
        EXPECT_GT (fromEnglish, 100) << look.state << ": the Chinese word is the English one";
    }
}
} // namespace dravon::test
