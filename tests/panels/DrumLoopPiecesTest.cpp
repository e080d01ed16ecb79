// The drum and loop panel's pure parts: tempo text, style names, looper looks and layout.
#include "panels/drumloop/DrumLoopLayout.h"
#include "panels/drumloop/DrumStyles.h"
#include "panels/drumloop/LooperLooks.h"
#include "panels/drumloop/TempoText.h"

#include <gtest/gtest.h>

namespace drumloop_pieces // named: its using-directive must not reach the files a unity batch puts after it
{
using namespace dravon::drumloop;
using Rect = juce::Rectangle<int>;

// leadingInteger skips leading spaces, takes an optional sign and stops at the first non-digit, so
// "150bpm" reads 150 and "85.7143" reads 85. Text with no leading digit gives 0. Values past the
// int range saturate at the int limits instead of wrapping. Exponent text is cut at the dot too,
// so "3.52941e-08" gives 3, not 0.
TEST (DrumLoopTempoText, LeadingIntegerReadsLikeAtoiButNeverOverflows)
{
    const std::vector<std::pair<const char*, int>> cases {
        { "120", 120 }, { " 99", 99 }, { "150bpm", 150 }, { "abc", 0 }, { "", 0 }, { "-5", -5 }, { "+7", 7 },
        { "85.7143", 85 }, { "3.52941e-08", 3 }, { "inf", 0 },
        { "99999999999999999999", std::numeric_limits<int>::max() },
        { "-99999999999999999999", std::numeric_limits<int>::min() },
    };
    // The text is streamed with each failure so a broken case names its input.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ (leadingInteger (text), expected) << text;
}

// clampTempo keeps the drum range of 40 to 240.
TEST (DrumLoopTempoText, TypedTempoIsClampedToTheDrumRange)
{
    EXPECT_EQ (clampTempo (leadingInteger ("300")), 240);
    EXPECT_EQ (clampTempo (leadingInteger ("12")), 40);
    // Unreadable text reads 0 and so lands on the 40 floor, not on an error.
    EXPECT_EQ (clampTempo (leadingInteger ("abc")), 40);
    // Saturation matters here: the huge text becomes INT_MAX and clamps to 240, where a wrapped
    // value could have gone negative and clamped to 40.
    EXPECT_EQ (clampTempo (leadingInteger ("99999999999999999999")), 240);
    EXPECT_EQ (clampTempo (120), 120);
}

// Each expected text is 60000 divided by the argument, in six-significant-digit general form. For
// example, 60000 / 700 = 85.714285… gives "85.7143", and 60000 / 333 = 180.18018… gives "180.18".
TEST (DrumLoopTempoText, TapTextIsSixteenthsOfAMinuteInGeneralForm)
{
    EXPECT_EQ (tapTempoText (500), "120");
    EXPECT_EQ (tapTempoText (700), "85.7143");
    EXPECT_EQ (tapTempoText (333), "180.18");
    // A zero interval divides to infinity and prints "inf", which leadingInteger then reads as 0.
    EXPECT_EQ (tapTempoText (0), "inf");
    // These lines run the whole typed-tempo path. 2000 gives "30", clamped up to 40. 100 gives
    // "600", clamped down to 240. -40 gives "-1500", clamped to 40.
    EXPECT_EQ (clampTempo (leadingInteger (tapTempoText (2000))), 40);
    EXPECT_EQ (clampTempo (leadingInteger (tapTempoText (100))), 240);
    EXPECT_EQ (clampTempo (leadingInteger (tapTempoText (-40))), 40);
}

// styleName takes a zero-based index across all styles and prefixes the style's two-digit number
// within its genre. Index 16 is the third style of its genre, and 34 and 66 are styles in later
// genres.
TEST (DrumLoopStyles, NamesAndGenresCoverTheSixtySevenStyles)
{
    EXPECT_EQ (styleName (0), "01 Standard");
    EXPECT_EQ (styleName (16), "03 R&B");
    EXPECT_EQ (styleName (34), "01 Blues Jazz");
    EXPECT_EQ (styleName (66), "05 ELEC-TECH");

    // Genres must be contiguous and gapless. Each firstStyle equals the sum of the counts before
    // it, and the final sum must equal styleCount.
    int next = 0;
    for (const auto& genre : genres())
    {
        EXPECT_EQ (genre.firstStyle, next) << genre.name;
        next += genre.styleCount;
    }
    EXPECT_EQ (next, styleCount);
}

// Indices below zero or at and above styleCount give an empty String, not a wrapped or clamped
// name.
TEST (DrumLoopStyles, AStyleNumberOutsideTheTableHasNoName)
{
    for (int style : { -1, 67, 127, 255 })
        EXPECT_TRUE (styleName (style).isEmpty()) << style;
}

TEST (DrumLoopLooperLooks, EachListedStateHasItsButtonsCaptionsAndBlink)
{
    // Each case has a looper state byte, the main and undo captions, the enabled flag of each of
    // the four looper buttons, whether the look blinks, and whether the first blink phase starts
    // lit.
    struct Case { int state; const char* main; const char* undo; std::array<bool, 4> enabled; bool blinks; bool firstLit; };
    const std::vector<Case> cases {
        { 0x00, "REC", "UNDO", { true, false, false, false }, false, false },
        { 0x01, "REC", "UNDO", { true, false, true, false }, true, false },
        { 0x02, "PLAY", "UNDO", { true, true, true, false }, true, false },
        { 0x03, "DUB", "UNDO", { true, true, true, false }, true, false },
        { 0x04, "PLAY", "UNDO", { true, true, true, false }, true, false },
        { 0x09, "WAIT REC", "UNDO", { true, false, true, false }, true, false },
        { 0x12, "PLAY", "UNDO", { true, true, true, true }, true, false },
        { 0x22, "PLAY", "REDO", { true, true, true, true }, true, true },
    };
    for (const auto& c : cases)
    {
        // Only listed states have a look. This loop asserts presence before dereferencing the
        // optional.
        const auto look = looperLookFor (c.state);
        ASSERT_TRUE (look.has_value()) << c.state;
        EXPECT_STREQ (look->mainCaption, c.main) << c.state;
        EXPECT_STREQ (look->undoCaption, c.undo) << c.state;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ (look->buttons[i].enabled, c.enabled[i]) << c.state << " button " << i;
        EXPECT_EQ (look->blinks, c.blinks) << c.state;
        EXPECT_EQ (look->firstBlinkLit, c.firstLit) << c.state;
    }

    // State 4 shows the dark stop picture although STOP is usable; 9 shows the wait picture.
    EXPECT_EQ (looperLookFor (4)->buttons[1].normal, LoopImage::stopDim);
    EXPECT_EQ (looperLookFor (9)->buttons[0].normal, LoopImage::wait);
}

// A state with no full look can still get an undo or redo caption from undoOfferFor. 0x15 offers
// UNDO and 0x23 offers REDO, while 0x30 and 0x02 offer nothing, even though 0x02 has a full look.
TEST (DrumLoopLooperLooks, UnlistedStatesOnlyGetTheUndoRule)
{
    EXPECT_FALSE (looperLookFor (0x11).has_value());
    EXPECT_FALSE (looperLookFor (0x30).has_value());
    ASSERT_TRUE (undoOfferFor (0x15).has_value());
    EXPECT_STREQ (undoOfferFor (0x15)->caption, "UNDO");
    EXPECT_STREQ (undoOfferFor (0x23)->caption, "REDO");
    EXPECT_FALSE (undoOfferFor (0x30).has_value());
    EXPECT_FALSE (undoOfferFor (0x02).has_value());
}

// All 64 values from 0 to 0x3F are checked, so any new state that locks the drum switch must also
// change this rule.
TEST (DrumLoopLooperLooks, DrumSwitchLocksOnlyWhileRecordingOrWaiting)
{
    for (int s = 0; s < 0x40; ++s)
        EXPECT_EQ (locksDrumSwitch (s), s == 1 || s == 9) << s;
}

// A blink pair holds the two images a running state alternates between, at index 0 and 1. States 4
// and 9 are marked as blinking in their looks yet return no pair here.
TEST (DrumLoopLooperLooks, BlinkPairsOfTheRunningStates)
{
    EXPECT_EQ ((*blinkPairFor (1))[1], LoopImage::recDim);
    EXPECT_EQ ((*blinkPairFor (0x22))[0], LoopImage::playLit);
    EXPECT_EQ ((*blinkPairFor (3))[0], LoopImage::dubLit);
    EXPECT_FALSE (blinkPairFor (4).has_value());
    EXPECT_FALSE (blinkPairFor (9).has_value());
}

//==============================================================================
// Layout: the rectangles each model's panel takes as built and as its editor shows it.

struct Expected
{
    // Field order is the order of the brace lists in the tests below, so reordering or inserting a
    // field silently shifts every expected rectangle. stylePill has no field of its own and is
    // compared against style. autoRecordCaption is not here and is checked separately.
    Rect contentArea, drumTitle, tempoTitle, loopTitle, loopLevelTitle, style, tempo, drumOn;
    std::array<Rect, 4> knobCaptions;
    Rect volCaption;
    std::array<Rect, 4> knobs;
    Rect loopLevelFader;
    std::array<Rect, 4> loopButtons, loopCaptions;
    Rect greyBox, tempoPill;
};

void expectLayout (LayoutKind kind, int w, int h, const Expected& e)
{
    // Every field of the computed layout is compared, and each failure is tagged with the size,
    // because several sizes share one test.
    const auto l = layoutFor (kind, w, h);
    const auto where = juce::String (w) + " x " + juce::String (h);
    EXPECT_EQ (l.contentArea, e.contentArea) << where;
    EXPECT_EQ (l.drumTitle, e.drumTitle) << where;
    EXPECT_EQ (l.tempoTitle, e.tempoTitle) << where;
    EXPECT_EQ (l.loopTitle, e.loopTitle) << where;
    EXPECT_EQ (l.loopLevelTitle, e.loopLevelTitle) << where;
    EXPECT_EQ (l.style, e.style) << where;
    EXPECT_EQ (l.tempo, e.tempo) << where;
    EXPECT_EQ (l.drumOn, e.drumOn) << where;
    EXPECT_EQ (l.volCaption, e.volCaption) << where;
    EXPECT_EQ (l.loopLevelFader, e.loopLevelFader) << where;
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (l.knobCaptions[i], e.knobCaptions[i]) << where << " knob caption " << i;
        EXPECT_EQ (l.knobs[i], e.knobs[i]) << where << " knob " << i;
        EXPECT_EQ (l.loopButtons[i], e.loopButtons[i]) << where << " loop button " << i;
        EXPECT_EQ (l.loopCaptions[i], e.loopCaptions[i]) << where << " loop caption " << i;
    }
    EXPECT_EQ (l.greyBox, e.greyBox) << where;
    EXPECT_EQ (l.stylePill, e.style) << where;
    EXPECT_EQ (l.tempoPill, e.tempoPill) << where;
}

// 980 x 768 is the as-built size and 976 x 794 the editor's. At 976 x 794, widths shrink by a
// pixel or so while heights grow, for example a title height of 26 becomes 27. At that size
// greyBox ends one pixel shorter than contentArea (357 against 358).
TEST (DrumLoopLayout, J7AndR9AsBuiltAndInTheEditor)
{
    expectLayout (LayoutKind::looperInBox, 980, 768, {
        { 608, 0, 350, 346 }, { 616, 8, 70, 26 }, { 616, 35, 70, 26 }, { 616, 170, 70, 26 }, { 616, 212, 70, 26 },
        { 690, 11, 150, 20 }, { 695, 38, 40, 20 }, { 876, 18, 30, 30 },
        { { { 620, 120, 86, 26 }, { 700, 120, 86, 26 }, { 780, 120, 86, 26 }, { 860, 120, 86, 26 } } },
        { 619, 81, 86, 26 },
        { { { 636, 70, 53, 50 }, { 716, 70, 53, 50 }, { 796, 70, 53, 50 }, { 876, 70, 53, 50 } } },
        { 690, 216, 230, 18 },
        { { { 636, 254, 52, 52 }, { 716, 254, 52, 52 }, { 796, 254, 52, 52 }, { 876, 254, 52, 52 } } },
        { { { 619, 306, 86, 26 }, { 699, 306, 86, 26 }, { 779, 306, 86, 26 }, { 859, 306, 86, 26 } } },
        { 608, 0, 350, 346 }, { 690, 38, 50, 20 } });

    expectLayout (LayoutKind::looperInBox, 976, 794, {
        { 606, 0, 349, 358 }, { 614, 8, 70, 27 }, { 614, 36, 70, 27 }, { 614, 176, 70, 27 }, { 614, 219, 70, 27 },
        { 687, 11, 149, 21 }, { 692, 39, 40, 21 }, { 872, 19, 30, 31 },
        { { { 617, 125, 86, 26 }, { 697, 125, 86, 26 }, { 777, 125, 86, 26 }, { 856, 125, 86, 26 } } },
        { 616, 84, 86, 27 },
        { { { 633, 72, 53, 52 }, { 713, 72, 53, 52 }, { 793, 72, 53, 52 }, { 872, 72, 53, 52 } } },
        { 687, 223, 230, 18 },
        { { { 633, 263, 52, 54 }, { 713, 263, 52, 54 }, { 793, 263, 52, 54 }, { 872, 263, 52, 54 } } },
        { { { 616, 318, 86, 26 }, { 696, 318, 86, 26 }, { 776, 318, 86, 26 }, { 855, 318, 86, 26 } } },
        { 606, 0, 349, 357 }, { 687, 39, 50, 21 } });

    // autoRecordCaption is outside Expected, so it is compared on its own for both sizes.
    EXPECT_EQ (layoutFor (LayoutKind::looperInBox, 980, 768).autoRecordCaption, Rect (697, 170, 215, 26));
    EXPECT_EQ (layoutFor (LayoutKind::looperInBox, 976, 794).autoRecordCaption, Rect (694, 176, 214, 27));
}

// The drum side matches looperInBox at 976 x 794, but the content area is only 159 high. Looper
// controls sit past the 976-pixel width: the loop title moves from 614 to 1171, 557 pixels further
// right.
TEST (DrumLoopLayout, R6AndJ4KeepTheirLooperBeyondTheRightEdge)
{
    expectLayout (LayoutKind::looperOffScreen, 976, 794, {
        { 606, 0, 349, 159 }, { 614, 8, 70, 27 }, { 614, 36, 70, 27 }, { 1171, 176, 70, 27 }, { 1171, 219, 70, 27 },
        { 687, 11, 149, 21 }, { 692, 39, 40, 21 }, { 872, 19, 30, 31 },
        { { { 617, 125, 86, 26 }, { 697, 125, 86, 26 }, { 777, 125, 86, 26 }, { 856, 125, 86, 26 } } },
        { 616, 84, 86, 27 },
        { { { 633, 72, 53, 52 }, { 713, 72, 53, 52 }, { 793, 72, 53, 52 }, { 872, 72, 53, 52 } } },
        { 1245, 223, 230, 18 },
        { { { 1191, 263, 52, 54 }, { 1271, 263, 52, 54 }, { 1350, 263, 52, 54 }, { 1430, 263, 52, 54 } } },
        { { { 1174, 318, 86, 26 }, { 1254, 318, 86, 26 }, { 1333, 318, 86, 26 }, { 1413, 318, 86, 26 } } },
        { 606, 0, 349, 159 }, { 687, 39, 50, 21 } });

    // At the built size the shift is 560 pixels, for example the first loop button moves from 636
    // to 1196.
    const auto built = layoutFor (LayoutKind::looperOffScreen, 980, 768);
    EXPECT_EQ (built.contentArea, Rect (608, 0, 350, 154));
    EXPECT_EQ (built.loopButtons[0], Rect (1196, 254, 52, 52));
    EXPECT_EQ (built.loopCaptions[3], Rect (1419, 306, 86, 26));
    EXPECT_EQ (built.loopLevelFader, Rect (1250, 216, 230, 18));

    // Box and content area differ by a pixel at some heights (0.2 against 0.2005).
    const auto tall = layoutFor (LayoutKind::looperOffScreen, 976, 1002);
    // With the factors above, 1002 × 0.2 = 200.4 rounds to 200, while 1002 × 0.2005 = 200.901
    // rounds to 201.
    EXPECT_EQ (tall.greyBox.getHeight(), 200);
    EXPECT_EQ (tall.contentArea.getHeight(), 201);
}

// At 980 x 440, fixedRows matches looperInBox at 980 x 768 except three things: knob captions sit
// at y 121, the fader at 217 and loop captions at 305. Between the two widths only x positions and
// widths change, because the height is the same.
TEST (DrumLoopLayout, KLineAsBuiltAndInTheEditor)
{
    expectLayout (LayoutKind::fixedRows, 980, 440, {
        { 608, 0, 350, 346 }, { 616, 8, 70, 26 }, { 616, 35, 70, 26 }, { 616, 170, 70, 26 }, { 616, 212, 70, 26 },
        { 690, 11, 150, 20 }, { 695, 38, 40, 20 }, { 876, 18, 30, 30 },
        { { { 620, 121, 86, 26 }, { 700, 121, 86, 26 }, { 780, 121, 86, 26 }, { 860, 121, 86, 26 } } },
        { 619, 81, 86, 26 },
        { { { 636, 70, 53, 50 }, { 716, 70, 53, 50 }, { 796, 70, 53, 50 }, { 876, 70, 53, 50 } } },
        { 690, 217, 230, 18 },
        { { { 636, 254, 52, 52 }, { 716, 254, 52, 52 }, { 796, 254, 52, 52 }, { 876, 254, 52, 52 } } },
        { { { 619, 305, 86, 26 }, { 699, 305, 86, 26 }, { 779, 305, 86, 26 }, { 859, 305, 86, 26 } } },
        { 608, 0, 350, 346 }, { 690, 38, 50, 20 } });

    expectLayout (LayoutKind::fixedRows, 976, 440, {
        { 606, 0, 349, 346 }, { 614, 8, 70, 26 }, { 614, 35, 70, 26 }, { 614, 170, 70, 26 }, { 614, 212, 70, 26 },
        { 687, 11, 149, 20 }, { 692, 38, 40, 20 }, { 872, 18, 30, 30 },
        { { { 617, 121, 86, 26 }, { 697, 121, 86, 26 }, { 777, 121, 86, 26 }, { 856, 121, 86, 26 } } },
        { 616, 81, 86, 26 },
        { { { 633, 70, 53, 50 }, { 713, 70, 53, 50 }, { 793, 70, 53, 50 }, { 872, 70, 53, 50 } } },
        { 687, 217, 230, 18 },
        { { { 633, 254, 52, 52 }, { 713, 254, 52, 52 }, { 793, 254, 52, 52 }, { 872, 254, 52, 52 } } },
        { { { 616, 305, 86, 26 }, { 696, 305, 86, 26 }, { 776, 305, 86, 26 }, { 855, 305, 86, 26 } } },
        { 606, 0, 349, 346 }, { 687, 38, 50, 20 } });

    // At twice the size the fixed rows stay while the rest scales.
    const auto doubled = layoutFor (LayoutKind::fixedRows, 1960, 880);
    // Content and knobs double: 608 becomes 1216 and a 53-wide knob becomes 106. The fader's x
    // doubles from 690 to 1380, but its y of 217 and its 230 x 18 size stay, as does the loop
    // title's y of 170.
    EXPECT_EQ (doubled.contentArea, Rect (1216, 0, 700, 692));
    EXPECT_EQ (doubled.knobs[0], Rect (1272, 140, 106, 100));
    EXPECT_EQ (doubled.loopLevelFader, Rect (1380, 217, 230, 18));
    EXPECT_EQ (doubled.loopTitle.getY(), 170);
}

TEST (DrumLoopLayout, HalvesRoundToEven)
{
    // At width 1000 a looper button is 53 wide; its caption starts at column - 17 (26.5 -> 26).
    const auto l = layoutFor (LayoutKind::fixedRows, 1000, 440);
    EXPECT_EQ (l.loopButtons[0].getWidth(), 53);
    EXPECT_EQ (l.loopCaptions[0].getX(), l.loopButtons[0].getX() - 17);
}
} // namespace drumloop_pieces
