// The two pictures of the settings panels that carry words and are shown at about half their
// size: the routing diagram beside the routing options (every model), and the column header of
// the R6/R9 MIDI controller list. The diagram is white on transparent, one row for each routing
// mode (Normal, Reamp, Dry Out, the names as the panels' string table gives them per language);
// the header's words, where the list shows them, are at least as tall as the same words in the
// list's own 15-pixel text.

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "panels/settings/ZavMidiSettingPanel.h"
#include "support/Artefacts.h"
#include "support/PictureReading.h"
#include "support/MessagePump.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace dravon::test
{
namespace
{
struct PictureLanguage
{
    LanguageType type;
    const char* suffix;
    const char* name;
};

const PictureLanguage pictureLanguages[] {
    { LanguageEnglish, "", "en" },
    { LanguageSimplifiedChinese, "_CN", "zh_CN" },
    { LanguageTraditionalChinese, "_FT", "zh_TW" },
};

// The routing modes' names in English, simplified and traditional Chinese: traditional Chinese
// keeps the English names.
const char* const routingNames[3][3] {
    { "Normal", "常规", "Normal" },
    { "Reamp", "音色重建", "Reamp" },
    { "Dry Out", "听湿录干", "Dry Out" },
};

// The column headings in English, simplified and traditional Chinese.
const char* const headings[4][3] {
    { "ID", "ID", "ID" },
    { "NAME", "名称", "名稱" },
    { "MIDI CC", "MIDI CC", "MIDI CC" },
    { "RANGE", "范围", "範圍" },
};

// The runs of pixel rows that hold something (alpha over a quarter), split where at least four
// empty rows lie between: the picture's rows.
std::vector<juce::Range<int>> inkBands (const juce::Image& image)
{
    std::vector<juce::Range<int>> bands;
    int empty = 0;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        bool ink = false;
        for (int x = 0; x < image.getWidth() && ! ink; ++x)
            ink = image.getPixelAt (x, y).getAlpha() > 64;
        if (! ink)
        {
            ++empty;
            continue;
        }
        if (bands.empty() || empty >= 4)
            bands.push_back ({ y, y + 1 });
        else
            bands.back().setEnd (y + 1);
        empty = 0;
    }
    return bands;
}

// Pixels whose coverage differs clearly between two areas of the same size.
int differingCoverage (const juce::Image& a, juce::Rectangle<int> areaA, const juce::Image& b, juce::Rectangle<int> areaB)
{
    int n = 0;
    for (int y = 0; y < areaA.getHeight(); ++y)
        for (int x = 0; x < areaA.getWidth(); ++x)
            n += std::abs ((int) a.getPixelAt (areaA.getX() + x, areaA.getY() + y).getAlpha()
                           - (int) b.getPixelAt (areaB.getX() + x, areaB.getY() + y).getAlpha()) > 64 ? 1 : 0;
    return n;
}

// Height of the span of pixel rows in `area` with a pixel for which `ink` holds.
int inkHeight (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& ink)
{
    int top = -1, bottom = -1;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (ink (image.getPixelAt (x, y)))
            {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Ink height of words drawn in white at `height` pixels, in the face the interface draws them
// with (the embedded CJK face for Chinese, else the Latin one).
int inkHeightOf (const juce::String& words, float height)
{
    bool chinese = false;
    for (auto p = words.getCharPointer(); ! p.isEmpty(); ++p)
        chinese = chinese || *p >= 0x2E80;
    auto font = chinese ? fontPlainSY : fontPlain;
    font.setHeight (height);
    juce::Image image (juce::Image::ARGB, 200, 40, true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawText (words, image.getBounds(), juce::Justification::centred);
    }
    return inkHeight (image, image.getBounds(), [] (juce::Colour c) { return c.getAlpha() > 0.7f * 255; });
}
} // namespace

TEST (RoutingPicture, WhiteOnTransparentWithOneRowPerRoutingMode)
{
    const auto english = CommonCode::getImageFromMemory ("Setting_Image2_1_png");
    for (int language = 0; language < 3; ++language)
    {
        const auto& l = pictureLanguages[language];
        const auto picture = CommonCode::getImageFromMemory (juce::String ("Setting_Image2_1") + l.suffix + "_png");
        ASSERT_TRUE (picture.isValid()) << l.name;
        ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (648, 354)) << l.name;

        // White wherever it shows (what little alpha is left at an edge aside), clear elsewhere.
        int clear = 0, notWhite = 0;
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
            {
                const auto c = picture.getPixelAt (x, y);
                clear += c.getAlpha() == 0 ? 1 : 0;
                notWhite += c.getAlpha() >= 32 && juce::jmin (c.getRed(), c.getGreen(), c.getBlue()) < 0xE0 ? 1 : 0;
            }
        EXPECT_EQ (notWhite, 0) << l.name << ": pixels that are not white";
        EXPECT_GT (clear, picture.getWidth() * picture.getHeight() / 2) << l.name << ": not on a transparent ground";

        const auto bands = inkBands (picture);
        ASSERT_EQ (bands.size(), 3u) << l.name << ": one row for each of Normal, Reamp and Dry Out";
        const auto rowArea = [&] (int row, int x0, int x1)
        {
            return juce::Rectangle<int> (x0, bands[(size_t) row].getStart(), x1 - x0, bands[0].getLength());
        };
        for (int row = 0; row < 3; ++row)
        {
            EXPECT_EQ (bands[(size_t) row].getLength(), bands[0].getLength()) << l.name << ": rows of one height";
            EXPECT_NEAR (bands[(size_t) row].getStart(), row * 118, 12) << l.name << ": rows in thirds";
        }

        // Each row draws its own routing: the paths right of the names differ row from row.
        const int names = picture.getWidth() / 4;
        for (auto [a, b] : { std::pair { 0, 1 }, { 0, 2 }, { 1, 2 } })
            EXPECT_GT (differingCoverage (picture, rowArea (a, names, picture.getWidth()), picture,
                                        rowArea (b, names, picture.getWidth())), 300)
                << l.name << ": rows " << a << " and " << b << " show the same routing";

        // The names at the left of the rows are the English ones exactly where the table keeps them.
        for (int row = 0; row < 3; ++row)
        {
            const bool sameWords = juce::String (juce::CharPointer_UTF8 (routingNames[row][language]))
                                   == routingNames[row][0];
            const auto area = rowArea (row, 0, names);
            EXPECT_EQ (differingCoverage (picture, area, english, area) == 0, sameWords)
                << l.name << ": the name of row " << row << " is not " << routingNames[row][language];
        }
    }
}

TEST (MidiControllerListHeader, HeadingsReadAsLargeAsTheListsOwnText)
{
    for (int language = 0; language < 3; ++language)
    {
        const auto& l = pictureLanguages[language];
        switchLanguage (l.type);
        ZavMidiSettingPanel list;
        list.setSize (976, 794); // the R6/R9 editor's size, as the list is shown
        list.getCellRoot()->resized();
        const auto image = paintedPicture (list);
        keepArtefact (image, juce::String ("midi-controller-list-") + l.name);

        // Each heading, white on the header's grey (102), between the separators at 156, 400 and
        // 635 of the picture's 934 columns (clear of the separators and the rounded corners).
        const auto title = list.getTitleImage().getBounds();
        const int columns[] { 0, 156, 400, 635, 934 };
        for (int i = 0; i < 4; ++i)
        {
            const int x0 = title.getX() + title.getWidth() * columns[i] / 934 + 8;
            const int x1 = title.getX() + title.getWidth() * columns[i + 1] / 934 - 8;
            const juce::Rectangle<int> heading (x0, title.getY(), x1 - x0, title.getHeight());
            const int height = inkHeight (image, heading, [] (juce::Colour c) { return c.getBrightness() > 0.7f; });

            // The same words as the list's rows would show them: 15 pixels high.
            const auto words = juce::String (juce::CharPointer_UTF8 (headings[i][language]));
            const int wanted = inkHeightOf (words, 15.0f);
            EXPECT_GE (height, wanted) << l.name << ": " << words << " is " << height
                                       << " pixels tall, in the rows' text size " << wanted;
        }
        pumpMessages (5);
    }
    switchLanguage (LanguageEnglish);
}

// The round toggles of the routing options, Loopback, Cab Sim and Sticky Mode: off, a filled dark
// grey (#494A4A) disc on transparent; on, the same disc with a light green (#AAFFBC) inner disc
// about 30 pixels across.
TEST (SettingToggles, DarkGreyDiscWithALightGreenDotWhenOn)
{
    const juce::Colour disc { 0x49, 0x4A, 0x4A }, dot { 0xAA, 0xFF, 0xBC };
    for (const bool on : { false, true })
    {
        const auto toggle = CommonCode::getImageFromMemory (on ? "UI_Setting_Toggle_On_png" : "UI_Setting_Toggle_Off_png");
        ASSERT_EQ (toggle.getBounds(), juce::Rectangle<int> (44, 44)) << on;
        EXPECT_LT (toggle.getPixelAt (0, 0).getAlpha(), 16) << on << ": not round";

        // Solid all over the disc; its ring around the dot's place in the disc's grey, the middle in
        // the dot's green when on.
        int solid = 0, ring = 0, ringInGrey = 0, middle = 0, middleInColour = 0;
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 44; ++x)
            {
                const auto c = toggle.getPixelAt (x, y);
                const double r = std::hypot (x + 0.5 - 22.0, y + 0.5 - 22.0);
                solid += c.getAlpha() == 255 ? 1 : 0;
                if (r > 16.5 && r < 20.5)
                {
                    ++ring;
                    ringInGrey += c.getAlpha() >= 240 && colourNear (c, disc, 12) ? 1 : 0;
                }
                if (r < 13.0)
                {
                    ++middle;
                    middleInColour += c.getAlpha() >= 250 && colourNear (c, on ? dot : disc, 4) ? 1 : 0;
                }
            }
        EXPECT_GT (solid, 1300) << on;
        EXPECT_EQ (ringInGrey, ring) << on << ": the disc is not one grey";
        EXPECT_EQ (middleInColour, middle) << on;

        // The dot, across the middle row.
        const int dotWidth = countPixels (toggle, { 0, 22, 44, 1 }, [&] (juce::Colour c) { return colourNear (c, dot, 24); });
        if (on)
            EXPECT_NEAR (dotWidth, 30, 2);
        else
            EXPECT_EQ (dotWidth, 0);
    }
}

// The Dry/Wet knob's filmstrip: 120 frames of 60 x 60 in rows of 12, each a white pointer mark on
// transparent, turned 3 degrees further (clockwise from straight down) in each frame.
TEST (DryWetKnobFilmstrip, WhitePointerMarkTurnedThreeDegreesAFrame)
{
    const auto strip = CommonCode::getImageFromMemory ("UI_Knob_Filmstrip_Small_png");
    ASSERT_EQ (strip.getBounds(), juce::Rectangle<int> (720, 600));
    for (const int frame : { 0, 10, 35, 60, 85, 110 })
    {
        const juce::Rectangle<int> cell ((frame % 12) * 60, (frame / 12) * 60, 60, 60);
        const auto notWhite = [] (juce::Colour c) { return c.getAlpha() >= 64 && juce::jmin (c.getRed(), c.getGreen(), c.getBlue()) < 0xE0; };
        EXPECT_EQ (countPixels (strip, cell, notWhite), 0) << "frame " << frame << ": more than a white mark";
        EXPECT_GT (countPixels (strip, cell, [] (juce::Colour c) { return c.getAlpha() < 16; }), 60 * 60 * 3 / 4)
            << "frame " << frame << ": not on transparent";

        // Where the mark points: the centre of its ink, seen from the frame's centre.
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (const auto a = strip.getPixelAt (cell.getX() + x, cell.getY() + y).getAlpha(); a >= 128)
                {
                    sx += x + 0.5 - 30.0;
                    sy += y + 0.5 - 30.0;
                    ++n;
                }
        ASSERT_GT (n, 20) << "frame " << frame << ": no mark";
        const double turned = juce::radiansToDegrees (std::atan2 (-sx, sy)); // 0 straight down, clockwise on screen
        const double expected = 3.0 * frame;
        const double off = std::remainder (turned - expected, 360.0);
        EXPECT_LT (std::abs (off), 6.0) << "frame " << frame << " points at " << turned << " degrees";
    }
}
} // namespace dravon::test
