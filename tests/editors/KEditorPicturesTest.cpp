// The pictures of the K editors show what they stand for: each chain icon and type banner
// in its module's colour, a bypassed icon grey and crossed by the strip's line, the channel
// buttons in their channels' colours, the list-edit button a ticked check box, the three-way
// lever's captions around it, and the patch-level caption clear of every mark of its scale.
#include "KEditorTestSupport.h"
#include "KnobBackdropCheck.h"
#include "support/PictureReading.h"

#include "app/KelpieApplication.h"
#include "editors/CoverPicture.h"
#include "editors/k/KEditorPictures.h"
#include "ui/EmbeddedImages.h"
#include "ui/LanguageManager.h"

using namespace dravon;
using namespace dravon::test;

namespace k_editor_pictures_test
{
// Each module's word and colour.
struct KModuleLook
{
    int module;
    const char* word;
    const char* colour;
};

constexpr KModuleLook kModuleLooks[] {
    { Comp, "COMP", "yellow" },       { EFX, "EFX", "orange" },  { AMP, "AMP", "red" },
    { EQ, "EQ", "white" },            { NoiseGate, "GATE", "yellow-green" },
    { Mod, "MOD", "blue" },           { Delay, "DLY", "light cyan" },
    { Reverb, "RVB", "purple" },      { SendReturn, "S/R", "green" },
};

bool hasKIcon (sim::ModelCode model, int module)
{
    return module != SendReturn || model == sim::ModelCode::K5 || model == sim::ModelCode::K5_V1;
}

// The word among the modules' words that the ink of `area` spells best, and how well.
std::pair<juce::String, double> bestModuleWord (const juce::Image& picture, juce::Rectangle<int> area)
{
    std::pair<juce::String, double> best { {}, 0.0 };
    for (const auto& look : kModuleLooks)
        if (const auto match = wordMatch (picture, area, look.word); match > best.second)
            best = { look.word, match };
    return best;
}

bool achromatic (juce::Colour c)
{
    const int hi = std::max ({ c.getRed(), c.getGreen(), c.getBlue() });
    const int lo = std::min ({ c.getRed(), c.getGreen(), c.getBlue() });
    return hi - lo <= 24;
}

// Rows that a straight line of the strip's colour crosses from edge to edge (98 % of the row).
std::vector<int> crossingRows (const juce::Image& picture)
{
    std::vector<int> rows;
    for (int y = 0; y < picture.getHeight(); ++y)
    {
        int lined = 0;
        for (int x = 0; x < picture.getWidth(); ++x)
            lined += colourIs (picture.getPixelAt (x, y), "cyan") ? 1 : 0;
        if (lined * 100 >= picture.getWidth() * 98)
            rows.push_back (y);
    }
    return rows;
}

// The light ink of the glyph (middle of the tile) and of the word (below it), as a set of pixels,
// the rows in `skip` left out.
std::vector<bool> glyphAndWordInk (const juce::Image& picture, std::pair<int, int> skip)
{
    const int w = picture.getWidth(), h = picture.getHeight();
    std::vector<bool> ink ((size_t) (w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool glyph = x >= w / 5 && x < w * 4 / 5 && y >= h * 3 / 20 && y < h * 7 / 10;
            const bool word = y >= h * 3 / 4;
            if ((glyph || word) && (y < skip.first || y > skip.second))
                ink[(size_t) (y * w + x)] = isLightInk (picture.getPixelAt (x, y), 0.35f);
        }
    return ink;
}

double overlap (const std::vector<bool>& a, const std::vector<bool>& b)
{
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i)
    {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either > 0 ? (double) both / either : 0.0;
}

// A lit channel tab's number, at its left: dark ink that spells the channel, and black.
void expectBlackChannelNumber (const juce::Image& picture, int channel)
{
    ASSERT_TRUE (picture.isValid());
    const auto left = juce::Rectangle<int> (0, 0, picture.getWidth() / 2, picture.getHeight());
    juce::String read;
    double best = 0.0;
    for (int n = 1; n <= 7; ++n)
        if (const auto match = darkWordMatch (picture, left, juce::String (n), 0.35f); match > best)
            best = match, read = juce::String (n);
    EXPECT_EQ (read, juce::String (channel)) << "read " << best;
    EXPECT_GT (best, 0.5);
    const auto number = meanColour (picture, darkInkBounds (picture, left, 0.35f),
                                    [] (juce::Colour c) { return isDarkInk (c, 0.35f); });
    EXPECT_LT (number.getBrightness(), 0.1f) << "the number is " << number.toDisplayString (false);
}

class KEditorPictureModels : public KEditorFixture, public ::testing::WithParamInterface<sim::ModelCode>
{
protected:
    sim::ModelCode model() const override { return GetParam(); }

    // Shows the preset with every module byte's on/off bit (bit 6: set = bypassed) as given.
    void showAllModules (bool bypassed)
    {
        auto preset = store->copyCurrentPreset();
        for (const auto& look : kModuleLooks)
            preset[look.module] = (juce::uint8) ((preset[look.module] & ~0x40) | (bypassed ? 0x40 : 0));
        showPreset (preset);
    }

    juce::Image iconPicture (int module) const { return editor->moduleIcons[(size_t) module]->getImage(); }
};

TEST_P (KEditorPictureModels, ChainIconsShowTheirModuleInItsColourAndGreyWhenBypassed)
{
    // The strip's line, and where it runs on the editor.
    const auto strip = editor->chainBackImage->getImage();
    ASSERT_TRUE (strip.isValid());
    const auto stripRows = crossingRows (strip.getClippedImage (strip.getBounds().reduced (strip.getWidth() / 8, 0)));
    ASSERT_FALSE (stripRows.empty()) << "the strip has no line across it";
    const auto stripColour = strip.getPixelAt (strip.getWidth() / 2, stripRows[stripRows.size() / 2]);
    const float stripLineY = rowShownAt (strip, editor->chainBackImage->getBounds(),
                                         (float) (stripRows.front() + stripRows.back() + 1) / 2.0f);

    showAllModules (false);
    std::map<int, juce::Image> active;
    for (const auto& look : kModuleLooks)
    {
        if (! hasKIcon (GetParam(), look.module))
            continue;
        SCOPED_TRACE (look.word);
        const auto icon = iconPicture (look.module);
        ASSERT_TRUE (icon.isValid());
        active[look.module] = icon;
        const auto wordArea = juce::Rectangle<int> (0, icon.getHeight() * 3 / 4, icon.getWidth(), icon.getHeight() / 4);

        const auto colour = dominantColour (icon);
        EXPECT_TRUE (colourIs (colour, look.colour)) << colour.toDisplayString (false) << " is not " << look.colour;
        EXPECT_TRUE (colourIs (dominantColour (icon, wordArea), look.colour)) << "the word's colour";
        // The frame: the tile's left edge at mid-height.
        EXPECT_TRUE (colourIs (dominantColour (icon, { 0, icon.getHeight() / 4, icon.getWidth() / 10, icon.getHeight() / 4 }),
                               look.colour)) << "the frame's colour";
        const auto [word, match] = bestModuleWord (icon, wordArea);
        EXPECT_EQ (word, look.word) << "read as " << word << " (" << match << ")";
        EXPECT_TRUE (crossingRows (icon).empty()) << "an active icon is not crossed by the line";
    }

    showAllModules (true);
    for (const auto& look : kModuleLooks)
    {
        if (! hasKIcon (GetParam(), look.module))
            continue;
        SCOPED_TRACE (look.word);
        const auto icon = iconPicture (look.module);
        const auto rows = crossingRows (icon);
        ASSERT_FALSE (rows.empty()) << "no line straight through the bypassed icon";
        ASSERT_EQ (rows.back() - rows.front() + 1, (int) rows.size()) << "one line, not several";

        // The strip's own line, in its colour, where the strip draws it.
        const auto lineColour = dominantColour (icon, { 0, rows.front(), icon.getWidth(), (int) rows.size() });
        for (auto [a, b] : { std::pair { lineColour.getRed(), stripColour.getRed() },
                             { lineColour.getGreen(), stripColour.getGreen() }, { lineColour.getBlue(), stripColour.getBlue() } })
            EXPECT_NEAR (a, b, 16) << "the line is not the strip's colour";
        const auto bounds = editor->moduleIcons[(size_t) look.module]->getBounds();
        EXPECT_NEAR (rowShownAt (icon, bounds, (float) (rows.front() + rows.back() + 1) / 2.0f), stripLineY, 1.0f);

        // Through the middle of the tile: the rows the opaque tile fills.
        int tileTop = -1, tileBottom = -1;
        for (int y = 0; y < icon.getHeight(); ++y)
        {
            int opaque = 0;
            for (int x = 0; x < icon.getWidth(); ++x)
                opaque += icon.getPixelAt (x, y).getAlpha() >= 128 ? 1 : 0;
            if (opaque * 10 < icon.getWidth() * 8)
                continue;
            if (tileTop < 0)
                tileTop = y;
            tileBottom = y;
        }
        const int third = (tileBottom - tileTop) / 3;
        EXPECT_GE (rows.front(), tileTop + third);
        EXPECT_LE (rows.back(), tileBottom - third);

        // Grey everywhere else, with the same glyph and word as the active picture.
        int coloured = 0;
        for (int y = 0; y < icon.getHeight(); ++y)
            for (int x = 0; x < icon.getWidth(); ++x)
                if ((y < rows.front() || y > rows.back()) && icon.getPixelAt (x, y).getAlpha() >= 128)
                    coloured += achromatic (icon.getPixelAt (x, y)) ? 0 : 1;
        EXPECT_EQ (coloured, 0) << "coloured pixels beside the line";
        const auto wordArea = juce::Rectangle<int> (0, icon.getHeight() * 3 / 4, icon.getWidth(), icon.getHeight() / 4);
        EXPECT_TRUE (colourIs (dominantColour (icon, wordArea), "grey")) << dominantColour (icon, wordArea).toDisplayString (false);
        const std::pair skip { rows.front() - 2, rows.back() + 2 };
        EXPECT_GT (overlap (glyphAndWordInk (icon, skip), glyphAndWordInk (active[look.module], skip)), 0.6)
            << "not the same glyph and word";
        const auto [word, match] = bestModuleWord (icon, wordArea);
        EXPECT_EQ (word, look.word) << "read as " << word << " (" << match << ")";
    }
}

TEST_P (KEditorPictureModels, TypeBannersShowTheModuleInItsColourOnADarkBar)
{
    for (const auto& look : kModuleLooks)
    {
        if (look.module == EQ || ! hasKIcon (GetParam(), look.module))
            continue;
        SCOPED_TRACE (look.word);
        editor->updateCurrentEffectType (look.module);
        const auto banner = editor->effectTypeButton->getNormalImage();
        ASSERT_TRUE (banner.isValid());

        const auto colour = dominantColour (banner);
        EXPECT_TRUE (colourIs (colour, look.colour)) << colour.toDisplayString (false) << " is not " << look.colour;
        int opaque = 0, dark = 0;
        for (int y = 0; y < banner.getHeight(); ++y)
            for (int x = 0; x < banner.getWidth(); ++x)
                if (const auto c = banner.getPixelAt (x, y); c.getAlpha() >= 128)
                    ++opaque, dark += c.getBrightness() < 0.2f ? 1 : 0;
        EXPECT_GT (dark * 10, opaque * 7) << "not a dark bar";

        // The glyph at the left, then the word, both in the left half (the type's name goes on
        // the right): the word is the ink after the first wide gap.
        const int half = banner.getWidth() / 2;
        int x = inkBounds (banner, { 0, 0, half, banner.getHeight() }).getX(), gap = 0;
        for (; x < half && gap < 8; ++x)
            gap = inkBounds (banner, { x, 0, 1, banner.getHeight() }).isEmpty() ? gap + 1 : 0;
        const auto [word, match] = bestModuleWord (banner, { x, 0, half - x, banner.getHeight() });
        EXPECT_EQ (word, look.word) << "read as " << word << " (" << match << ")";
    }

    const auto before = editor->effectTypeButton->getNormalImage();
    editor->updateCurrentEffectType (EQ);
    EXPECT_TRUE (editor->effectTypeButton->getNormalImage() == before) << "EQ has no banner: the last one stays";
}

INSTANTIATE_TEST_SUITE_P (KModels, KEditorPictureModels,
                          ::testing::Values (sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5));

TEST_P (KEditorPictureModels, ChannelTabsAreLitInTheColoursOfTheirModel)
{
    // K1 (and K3, whose screen names no colours): channel 6 violet, 7 light pink; K5: channel 6
    // pink, 7 pale pink.
    const bool k5 = GetParam() == sim::ModelCode::K5;
    const char* const colours[] { "green", "orange", "red", "blue", "cyan", k5 ? "pink" : "violet", "light pink" };

    // As list-edit mode shows them (plain and ticked), then as the current channel.
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    editor->listEditButton->setToggleState (true, juce::dontSendNotification);
    editor->updatePresetState();
    std::vector<std::pair<juce::String, juce::Image>> shown[7];
    for (size_t k = 0; k < 7; ++k)
        shown[k] = { { "list-edit, off", editor->channelButtons[k]->getOffImage() },
                     { "list-edit, on", editor->channelButtons[k]->getOnImage() } };
    editor->listEditButton->setToggleState (false, juce::dontSendNotification);
    for (int k = 0; k < 7; ++k)
    {
        setCurrentPresetNumber (3 * k);
        shown[k].push_back ({ "current", editor->channelButtons[(size_t) k]->getOffImage() });
    }

    for (int k = 0; k < 7; ++k)
        for (const auto& [how, picture] : shown[k])
        {
            SCOPED_TRACE ("channel " + juce::String (k + 1) + ", " + how);
            ASSERT_TRUE (picture.isValid());
            const auto colour = dominantColour (picture);
            EXPECT_TRUE (colourIs (colour, colours[k])) << colour.toDisplayString (false) << " is not " << colours[k];
            expectBlackChannelNumber (picture, k + 1);
        }
}

TEST_P (KEditorPictureModels, SceneButtonsShowTheirNumberOutlinedWhenOffAndOnWhite)
{
    // Off: an outlined square with its number, grey on the K1 (and the K3), white on the K5;
    // on: filled white with the number in dark grey.
    const char* const offInk = GetParam() == sim::ModelCode::K5 ? "white" : "grey";
    const juce::StringArray numbers { "1", "2", "3" };
    for (size_t k = 0; k < editor->sceneButtons.size(); ++k)
    {
        SCOPED_TRACE ("scene " + juce::String ((int) k + 1));
        const auto off = editor->sceneButtons[k]->getOffImage();
        const auto on = editor->sceneButtons[k]->getOnImage();
        ASSERT_TRUE (off.isValid() && on.isValid());
        const int w = off.getWidth(), h = off.getHeight();
        const auto middle = juce::Rectangle<int> (w / 4, h / 5, w / 2, h * 3 / 5);

        EXPECT_LT (off.getPixelAt (w / 2, h / 8).getAlpha(), 128) << "not an outline: filled inside";
        const auto ink = dominantColour (off);
        EXPECT_TRUE (colourIs (ink, offInk)) << ink.toDisplayString (false) << " is not " << offInk;
        EXPECT_TRUE (colourIs (dominantColour (off, middle), offInk)) << "the number's colour";
        const auto [read, match] = bestWord (off, middle, numbers, 0.3f);
        EXPECT_EQ (read, numbers[(int) k]) << "read " << match;

        EXPECT_TRUE (colourIs (dominantColour (on), "white"));
        const auto number = meanColour (on, darkInkBounds (on, middle, 0.35f), [] (juce::Colour c) { return isDarkInk (c, 0.35f); });
        EXPECT_TRUE (shadeIs (number, "dark grey")) << number.toDisplayString (false);
        juce::String darkRead;
        double best = 0.0;
        for (const auto& n : numbers)
            if (const auto m = darkWordMatch (on, middle, n, 0.35f); m > best)
                best = m, darkRead = n;
        EXPECT_EQ (darkRead, numbers[(int) k]) << "read " << best;
    }
}

TEST (KEditorPictures, ChannelButtonsAreLitInTheirChannelsColour)
{
    const char* const colours[] { "green", "orange", "red", "blue", "cyan", "violet", "light pink" };
    for (int channel = 1; channel <= 7; ++channel)
        for (const char* state : { "Open", "Open_Choose" })
        {
            const auto id = "Preset_" + juce::String (channel) + "_" + state + "_png";
            const auto picture = EmbeddedImages::find (id);
            ASSERT_TRUE (picture.isValid()) << id;
            const auto colour = dominantColour (picture);
            EXPECT_TRUE (colourIs (colour, colours[channel - 1]))
                << id << ": " << colour.toDisplayString (false) << " is not " << colours[channel - 1];
        }
}

TEST (KEditorPictures, ListEditButtonIsALightGreyTickedCheckBoxWhiteWhenOn)
{
    const struct
    {
        int number;
        const char* colour;
    } states[] { { EditorPictures::editBox.off, "grey" }, { EditorPictures::editBox.on, "white" } };

    for (const auto& state : states)
    {
        SCOPED_TRACE (state.number);
        const auto picture = EmbeddedImages::findByNumber (state.number);
        ASSERT_TRUE (picture.isValid());
        const int w = picture.getWidth(), h = picture.getHeight();
        EXPECT_EQ (picture.getPixelAt (0, 0).getAlpha(), 0) << "a clear ground";

        const auto colour = dominantColour (picture);
        EXPECT_TRUE (colourIs (colour, state.colour)) << colour.toDisplayString (false);
        if (juce::String (state.colour) == "grey")
            EXPECT_GE (colour.getBrightness(), 0.6f) << "light grey";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (picture.getPixelAt (x, y).getAlpha() >= 128)
                    ASSERT_TRUE (achromatic (picture.getPixelAt (x, y))) << x << ", " << y;

        // The box: rows and columns that the ink crosses for 40 % of the picture or more, two of
        // each well apart (its edges).
        auto longRuns = [&] (bool rowsNotColumns)
        {
            std::vector<int> at;
            for (int i = 0; i < (rowsNotColumns ? h : w); ++i)
            {
                int run = 0, longest = 0;
                for (int j = 0; j < (rowsNotColumns ? w : h); ++j)
                {
                    const auto c = rowsNotColumns ? picture.getPixelAt (j, i) : picture.getPixelAt (i, j);
                    run = isLightInk (c) ? run + 1 : 0;
                    longest = std::max (longest, run);
                }
                if (longest * 10 >= (rowsNotColumns ? w : h) * 4)
                    at.push_back (i);
            }
            return at;
        };
        const auto rows = longRuns (true), columns = longRuns (false);
        ASSERT_FALSE (rows.empty() || columns.empty()) << "no box";
        EXPECT_GE (rows.back() - rows.front(), h * 2 / 5) << "no top and bottom edge";
        EXPECT_GE (columns.back() - columns.front(), w * 2 / 5) << "no left and right edge";

        // The tick inside the box.
        const auto inside = juce::Rectangle<int>::leftTopRightBottom (columns.front(), rows.front(), columns.back(), rows.back())
                                .reduced (w / 10);
        int ticked = 0;
        for (int y = inside.getY(); y < inside.getBottom(); ++y)
            for (int x = inside.getX(); x < inside.getRight(); ++x)
                ticked += isLightInk (picture.getPixelAt (x, y)) ? 1 : 0;
        EXPECT_GT (ticked * 20, inside.getWidth() * inside.getHeight()) << "no tick in the box";
    }
}

TEST (KEditorPictures, ThreeWayLeverCaptionsStandAroundItAndTheLeverShowsItsPosition)
{
    // The effect modules' lever and the amplifier's: its three pictures (up, centred, down) and
    // its captions above, at the left, at the right and below.
    const struct
    {
        std::array<int, 3> numbers;
        std::array<const char*, 4> captions;
    } levers[] { { EditorPictures::choiceButton, { "CHORUS", "P.", "M.", "FLANGER" } },
                 { KEditorPictures::ampSelector, { "Vintage", "Off", "-", "Modern" } } };

    for (const auto& lever : levers)
        for (int state = 0; state < 3; ++state)
        {
            SCOPED_TRACE (lever.numbers[(size_t) state]);
            const auto picture = EmbeddedImages::findByNumber (lever.numbers[(size_t) state]);
            ASSERT_TRUE (picture.isValid());
            const int w = picture.getWidth(), h = picture.getHeight();
            const juce::Rectangle<int> places[] { { 0, 0, w, h / 5 },                      // above
                                                  { 0, h * 7 / 20, w * 11 / 50, h * 3 / 10 }, // left
                                                  { w * 39 / 50, h * 7 / 20, w * 11 / 50, h * 3 / 10 }, // right
                                                  { 0, h * 4 / 5, w, h / 5 } };              // below
            for (size_t place = 0; place < 4; ++place)
            {
                const juce::String expected = lever.captions[place];
                const double match = wordMatch (picture, places[place], expected);
                EXPECT_GT (match, 0.5) << expected << " reads " << match;
                for (const char* other : lever.captions)
                    if (expected != other)
                        EXPECT_GT (match, wordMatch (picture, places[place], other) + 0.1) << expected << " reads as " << other;
            }

            // The lever's chrome above the middle (up), below it (down), or neither (at the viewer).
            auto chrome = [&] (int top)
            {
                int n = 0;
                for (int y = top; y < top + h / 6; ++y)
                    for (int x = w * 9 / 20; x < w * 11 / 20; ++x)
                        n += isLightInk (picture.getPixelAt (x, y), 0.8f) ? 1 : 0;
                return n;
            };
            const int up = chrome (h / 5), down = chrome (h - h / 5 - h / 6), tenth = w / 10 * h / 6 / 10;
            EXPECT_EQ (up > tenth, state == 0) << "up " << up << ", down " << down;
            EXPECT_EQ (down > tenth, state == 2) << "up " << up << ", down " << down;
        }
}

//==============================================================================
// The patch-level caption and the scale beside the fader, in each interface language.
class PatchLevelScale : public ::testing::TestWithParam<LanguageType>
{
protected:
    void SetUp() override
    {
        KelpieApplication::installDefaultLook();
        LanguageManager::GetInstancePtr()->setType (GetParam());
    }

    void TearDown() override { LanguageManager::GetInstancePtr()->setType (LanguageEnglish); }
};

TEST_P (PatchLevelScale, CaptionAndEveryMarkReadWhole)
{
    ConnectedEditor connected (sim::ModelCode::K1);
    ASSERT_TRUE (connected.waitForConnection());
    auto* editor = dynamic_cast<KLineEditor*> (connected.window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    ASSERT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (976, 440));
    constexpr int k = 2; // read at twice the editor's size

    // The caption's ink on the editor.
    auto& caption = *editor->patchLevelLabel;
    const auto captionPicture = caption.createComponentSnapshot (caption.getLocalBounds(), true, (float) k);
    const auto captionInk = inkBounds (captionPicture, {}).translated (caption.getX() * k, caption.getY() * k);
    ASSERT_FALSE (captionInk.isEmpty()) << "no caption";

    // The scale: the background's light marks between the panel's left edge and the fader, below
    // the top of the panel, one band of rows each.
    auto& background = *editor->backgroundImage;
    const auto scale = background.createComponentSnapshot (background.getLocalBounds(), true, (float) k);
    const auto column = juce::Rectangle<int>::leftTopRightBottom (806, 66, editor->patchLevelFader->getX(), 430) * k;
    std::vector<juce::Rectangle<int>> marks;
    int blank = 99;
    for (int y = column.getY(); y < column.getBottom(); ++y)
    {
        const auto row = inkBounds (scale, { column.getX(), y, column.getWidth(), 1 }, 0.44f);
        if (row.isEmpty())
        {
            ++blank;
            continue;
        }
        if (blank >= 4 || marks.empty())
            marks.push_back (row);
        else
            marks.back() = marks.back().getUnion (row);
        blank = 0;
    }

    // Three words, top to bottom, with dashes between.
    const char* const words[] { "12dB", "0", "-12dB" };
    int read = 0, dashesSinceWord = 0;
    for (const auto& mark : marks)
    {
        if (mark.getHeight() <= 3 * k)
        {
            ++dashesSinceWord;
            continue;
        }
        ASSERT_LT (read, 3) << "more than three words on the scale";
        juce::String best;
        double bestMatch = 0.0;
        for (const char* word : words)
            if (const auto match = wordMatch (scale, mark.expanded (1), word, 0.44f); match > bestMatch)
                best = word, bestMatch = match;
        EXPECT_EQ (best, words[read]) << "mark at " << mark.getY() / k << " (" << bestMatch << ")";
        EXPECT_GT (bestMatch, 0.45);
        if (read > 0)
            EXPECT_GE (dashesSinceWord, 1) << "no dash above " << words[read];
        ++read;
        dashesSinceWord = 0;
    }
    EXPECT_EQ (read, 3);

    // Nothing lies over a mark: neither the caption's ink nor any control.
    for (const auto& mark : marks)
    {
        EXPECT_FALSE (mark.expanded (k).intersects (captionInk)) << "the caption covers the mark at " << mark.getY() / k;
        for (auto* child : editor->getChildren())
            if (child->isVisible() && child != &background && child != editor->emptyLabel.get())
                EXPECT_FALSE ((child->getBounds() * k).intersects (mark))
                    << typeid (*child).name() << " at " << child->getBounds().toString() << " lies over the mark at "
                    << mark.getY() / k;
    }
}

INSTANTIATE_TEST_SUITE_P (Languages, PatchLevelScale,
                          ::testing::Values (LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese));

//==============================================================================
// The knob row's two-position switches, each read on the screen in both states: the
// amplifier's black rocker in its square dark grey bezel (off: upper half dark, lower half grey;
// on: the reverse) and the other modules' chrome lever on its round chrome bezel (down off, up on).
struct SwitchCase
{
    int module;
    const char* type;
    int controller;  // the row's controller for the switch: the module's table base plus its offset
    int value;
    bool rocker;     // the amplifier's rocker, else the other modules' lever
    bool on;
};

constexpr SwitchCase switchCases[] {
    { AMP, "Jazz Clean", 28, 0, true, false }, { AMP, "Jazz Clean", 28, 1, true, true },
    { AMP, "Jazz Clean", 28, 2, true, true },  // any value but 0 turns the rocker on
    { EFX, "Katana", 17, 0, false, false },    { EFX, "Katana", 17, 1, false, true },
    { EFX, "Katana", 17, 2, false, false },    // only 1 puts the lever up
    { Mod, "U-Vibe", 49, 0, false, false },    { Mod, "U-Vibe", 49, 1, false, true },
};

// The part of `bounds` at the given fractions of it.
juce::Rectangle<int> part (juce::Rectangle<int> bounds, float x, float y, float w, float h)
{
    return bounds.getProportion (juce::Rectangle<float> (x, y, w, h));
}

bool chrome (juce::Colour c)
{
    return c.getAlpha() >= 128 && c.getBrightness() >= 0.55f && c.getSaturation() < 0.12f;
}

// Reads the rocker: which half is dark and which grey, and its bezel.
void expectRocker (const juce::Image& shown, bool on)
{
    const auto bezel = opaqueBounds (shown);
    ASSERT_FALSE (bezel.isEmpty());
    // Square: as wide as high, and it fills its bounds as a square with rounded corners does
    // (a round bezel would fill about 79 %).
    EXPECT_NEAR ((double) bezel.getWidth() / bezel.getHeight(), 1.0, 0.1) << "not square: " << bezel.toString();
    int opaque = 0;
    for (int y = bezel.getY(); y < bezel.getBottom(); ++y)
        for (int x = bezel.getX(); x < bezel.getRight(); ++x)
            opaque += shown.getPixelAt (x, y).getAlpha() >= 128 ? 1 : 0;
    EXPECT_GT (opaque * 100, bezel.getWidth() * bezel.getHeight() * 90) << "not a square bezel";
    // Dark grey: the bezel's band at its left, beside the rocker.
    const auto frame = meanColour (shown, part (bezel, 0.02f, 0.3f, 0.1f, 0.4f));
    EXPECT_TRUE (frame.getSaturation() < 0.12f && frame.getBrightness() >= 0.12f && frame.getBrightness() < 0.45f)
        << "bezel " << frame.toDisplayString (false);

    const auto upper = meanColour (shown, part (bezel, 0.4f, 0.2f, 0.2f, 0.2f));
    const auto lower = meanColour (shown, part (bezel, 0.4f, 0.6f, 0.2f, 0.2f));
    const auto dark = on ? lower : upper, grey = on ? upper : lower;
    EXPECT_LT (dark.getBrightness(), 0.2f) << (on ? "lower" : "upper") << " half " << dark.toDisplayString (false);
    EXPECT_TRUE (colourIs (grey, "grey")) << (on ? "upper" : "lower") << " half " << grey.toDisplayString (false);
    EXPECT_GT (grey.getBrightness() - dark.getBrightness(), 0.2f);
}

// Reads the lever: where it points, its round chrome bezel, and no colour anywhere.
void expectLever (const juce::Image& shown, bool up)
{
    const int w = shown.getWidth(), h = shown.getHeight();
    const juce::Point<float> centre (w / 2.0f, h / 2.0f);
    auto chromeIn = [&] (juce::Rectangle<int> area)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += chrome (shown.getPixelAt (x, y)) ? 1 : 0;
        return n;
    };
    // Beyond the bezel, straight above or straight below the middle.
    const int above = chromeIn (part (shown.getBounds(), 0.44f, 0.06f, 0.12f, 0.2f));
    const int below = chromeIn (part (shown.getBounds(), 0.44f, 0.74f, 0.12f, 0.2f));
    const int some = w * h / 400;
    EXPECT_EQ (above > some, up) << "chrome above " << above << ", below " << below;
    EXPECT_EQ (below > some, ! up) << "chrome above " << above << ", below " << below;

    // Round: going out from the middle in every direction but the lever's, the chrome ends at
    // the same distance.
    float nearest = 1.0e6f, furthest = 0.0f;
    for (int degrees = 0; degrees < 360; degrees += 15)
    {
        if (std::abs (std::remainder ((float) degrees, 180.0f)) < 40.0f)
            continue; // the lever's way (straight up or down)
        const float a = juce::degreesToRadians ((float) degrees);
        float outer = 0.0f;
        for (float r = 0.0f; r < 0.48f * (float) std::min (w, h); r += 0.5f)
            if (chrome (shown.getPixelAt ((int) (centre.x + r * std::sin (a)), (int) (centre.y - r * std::cos (a)))))
                outer = r;
        nearest = std::min (nearest, outer);
        furthest = std::max (furthest, outer);
    }
    EXPECT_GT (nearest, 0.1f * (float) w) << "no chrome bezel around the lever";
    EXPECT_LT (furthest / nearest, 1.12f) << "not round: " << nearest << " .. " << furthest;

    int coloured = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const auto c = shown.getPixelAt (x, y); c.getAlpha() >= 128 && c.getSaturation() >= 0.3f && c.getBrightness() >= 0.4f)
                ++coloured;
    EXPECT_EQ (coloured, 0) << "a chrome switch has no coloured part (a lamp?)";
}

TEST_P (KEditorPictureModels, KnobRowSwitchesShowTheirState)
{
    for (const auto& c : switchCases)
    {
        SCOPED_TRACE (juce::String (c.type) + " at " + juce::String (c.value));
        const int type = typeNumber (c.module, c.type);
        ASSERT_GT (type, 0);
        store->setCurrentPresetMidiCCValue ((unsigned char) c.controller, (unsigned char) c.value);
        showType (c.module, type);

        auto* shown = c.rocker ? editor->ampSegmentToggle.get() : editor->effectSegmentToggle.get();
        auto* other = c.rocker ? editor->effectSegmentToggle.get() : editor->ampSegmentToggle.get();
        ASSERT_TRUE (shown->isVisible());
        EXPECT_FALSE (other->isVisible());
        EXPECT_EQ (shown->getComponentID(), juce::String (c.controller));
        ASSERT_FALSE (shown->getBounds().isEmpty());
        const auto picture = shown->createComponentSnapshot (shown->getLocalBounds(), true, 2.0f);
        if (c.rocker)
            expectRocker (picture, c.on);
        else
            expectLever (picture, c.on);
    }
}

//==============================================================================
// The K titles, the strip behind the chain and the logo of the header band.
TEST_P (KEditorPictureModels, TitleIsTheModelsNameInGreyCapitalsAtTheLeft)
{
    const auto title = editor->titleImage->getImage();
    ASSERT_TRUE (title.isValid());
    const int w = title.getWidth(), h = title.getHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const auto c = title.getPixelAt (x, y); c.getAlpha() >= 128)
                ASSERT_TRUE (achromatic (c)) << "coloured at " << x << ", " << y << ": " << c.toDisplayString (true);

    // The lettering's grey, 0xACACAC.
    const auto ink = meanColour (title, {}, [] (juce::Colour c) { return c.getAlpha() == 255; });
    for (auto [channel, expected] : { std::pair { ink.getRed(), 0xAC }, { ink.getGreen(), 0xAC }, { ink.getBlue(), 0xAC } })
        EXPECT_NEAR (channel, expected, 8) << ink.toDisplayString (false);

    // Left aligned, and its first word (the ink up to the first wide gap) is the model's name.
    const auto all = inkBounds (title, {}, 0.4f);
    ASSERT_FALSE (all.isEmpty());
    EXPECT_LT (all.getX(), w / 50);
    int x = all.getX(), gap = 0;
    for (; x < w && gap < h / 4; ++x)
        gap = inkBounds (title, { x, 0, 1, h }, 0.4f).isEmpty() ? gap + 1 : 0;
    const juce::String model = GetParam() == sim::ModelCode::K1 ? "K1" : GetParam() == sim::ModelCode::K3 ? "K3" : "K5";
    double best = 0.0;
    juce::String read;
    for (const char* name : { "K1", "K3", "K5" })
        if (const auto match = wordMatch (title, { all.getX(), 0, x - all.getX(), h }, name, 0.4f); match > best)
            best = match, read = name;
    EXPECT_EQ (read, model) << "read " << best;
}

TEST_P (KEditorPictureModels, ChainStripIsABlackBarCrossedByTheSignalsLine)
{
    const auto strip = editor->chainBackImage->getImage();
    ASSERT_TRUE (strip.isValid());
    const int w = strip.getWidth(), h = strip.getHeight();

    // Rounded corners, and black everywhere else but on the line and its dots.
    EXPECT_LT (strip.getPixelAt (0, 0).getAlpha(), 128);
    EXPECT_LT (strip.getPixelAt (w - 1, h - 1).getAlpha(), 128);
    const auto rows = crossingRows (strip.getClippedImage (strip.getBounds().reduced (w / 8, 0)));
    ASSERT_FALSE (rows.empty()) << "no line across the strip";
    int opaque = 0, black = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const auto c = strip.getPixelAt (x, y); c.getAlpha() >= 128)
                ++opaque, black += c.getBrightness() < 0.08f ? 1 : 0;
    EXPECT_GT (opaque * 100, w * h * 90) << "not a strip";
    EXPECT_GT (black * 100, opaque * 90) << "not black";

    // The line at mid-height, light cyan.
    const int line = (rows.front() + rows.back()) / 2;
    EXPECT_NEAR (line, h / 2, h / 20);
    const auto lineColour = dominantColour (strip, { w / 4, rows.front(), w / 2, (int) rows.size() });
    EXPECT_TRUE (colourIs (lineColour, "light cyan")) << lineColour.toDisplayString (false);

    // A round dot at each end: at the line's last lit columns the cyan reaches far above and
    // below the line, as far as it is wide.
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
        if (colourIs (strip.getPixelAt (x, line), "cyan"))
            last = x, first = first < 0 ? x : first;
    ASSERT_GE (first, 0);
    for (int end : { first, last })
    {
        const int mid = end == first ? first + (int) rows.size() * 2 : last - (int) rows.size() * 2;
        const auto dot = juce::Rectangle<int> (mid - 40, 0, 81, h).getIntersection (strip.getBounds());
        int top = h, bottom = -1, left = w, right = -1;
        for (int y = dot.getY(); y < dot.getBottom(); ++y)
            for (int x = dot.getX(); x < dot.getRight(); ++x)
                if (colourIs (strip.getPixelAt (x, y), "cyan") && std::abs (x - mid) <= 2)
                    top = std::min (top, y), bottom = std::max (bottom, y);
        for (int x = dot.getX(); x < dot.getRight(); ++x)
            if (colourIs (strip.getPixelAt (x, (top + bottom) / 2 - (int) rows.size()), "cyan"))
                left = std::min (left, x), right = std::max (right, x);
        EXPECT_GT (bottom - top, (int) rows.size() * 4) << "no dot at " << end;
        EXPECT_NEAR (right - left, bottom - top, 6) << "the dot at " << end << " is not round";
    }
}

TEST_P (KEditorPictureModels, HeaderBandShowsTheLogoAtItsRight)
{
    // The background as shown, read at twice the editor's size; the header band is its top
    // 56 rows. The logo: light ink in the band's right half that no control covers.
    auto& background = *editor->backgroundImage;
    constexpr int k = 2;
    const auto shown = background.createComponentSnapshot (background.getLocalBounds(), true, (float) k);
    const auto band = juce::Rectangle<int> (488, 0, 488, 52) * k;
    const auto logo = inkBounds (shown, band, 0.55f);
    ASSERT_FALSE (logo.isEmpty()) << "no logo in the header band's right half";
    EXPECT_GT (logo.getWidth(), 60 * k);
    for (auto* child : editor->getChildren())
        if (child->isVisible() && child != &background && child != editor->emptyLabel.get())
            EXPECT_FALSE ((child->getBounds() * k).intersects (logo)) << typeid (*child).name() << " covers the logo";
}

TEST (KEditorPictures, ChannelNumbersAreBlackOnEveryLitTab)
{
    // The lit pictures of channel n: by number (list-edit mode, off and on) and by name (the
    // current channel), all the same two pictures.
    for (int channel = 1; channel <= 7; ++channel)
    {
        const auto lit = EditorPictures::presetButton (channel - 1);
        const std::pair<juce::String, juce::Image> pictures[] {
            { "number " + juce::String (lit.off), EmbeddedImages::findByNumber (lit.off) },
            { "number " + juce::String (lit.on), EmbeddedImages::findByNumber (lit.on) },
            { "Open", EmbeddedImages::find ("Preset_" + juce::String (channel) + "_Open_png") },
            { "Open_Choose", EmbeddedImages::find ("Preset_" + juce::String (channel) + "_Open_Choose_png") },
        };
        for (const auto& [name, picture] : pictures)
        {
            SCOPED_TRACE ("channel " + juce::String (channel) + ", " + name);
            expectBlackChannelNumber (picture, channel);
        }
    }
}

TEST (KEditorPictures, CopySceneButtonShowsTwoSheetsAboveTheWordScene)
{
    // Normal light grey (172), mouse over white, pressed dark grey (68), on a clear ground.
    const struct
    {
        int number;
        juce::uint8 grey;
    } states[] { { KEditorPictures::copyScene.normal, 172 },
                 { KEditorPictures::copyScene.over, 255 },
                 { KEditorPictures::copyScene.pressed, 68 } };

    for (const auto& state : states)
    {
        SCOPED_TRACE (state.number);
        const auto picture = EmbeddedImages::findByNumber (state.number);
        ASSERT_TRUE (picture.isValid());
        const int w = picture.getWidth(), h = picture.getHeight();
        EXPECT_EQ (picture.getPixelAt (0, 0).getAlpha(), 0) << "a clear ground";
        EXPECT_EQ (picture.getPixelAt (w / 2, h / 2 - h / 20).getAlpha(), 0) << "a clear ground inside the sheets";
        const auto ink = meanColour (picture, {}, [] (juce::Colour c) { return c.getAlpha() == 255; });
        for (auto channel : { ink.getRed(), ink.getGreen(), ink.getBlue() })
            EXPECT_NEAR (channel, state.grey, 6) << ink.toDisplayString (false);

        // The word below, the sheets above it: two overlapping outlines, of which the sheets' middle
        // row meets three sides (the front sheet hides one side of the sheet behind it).
        const float threshold = state.grey / 255.0f * 0.6f;
        const auto below = juce::Rectangle<int> (0, h * 2 / 3, w, h / 3);
        EXPECT_GT (wordMatch (picture, below, "SCENE", threshold), 0.5);
        const auto sheets = inkBounds (picture, { 0, 0, w, h * 2 / 3 }, threshold);
        ASSERT_FALSE (sheets.isEmpty()) << "no sheets above the word";
        EXPECT_GT (sheets.getHeight(), h / 3);
        int edges = 0; // vertical sides met along the sheets' middle row
        bool inInk = false;
        for (int x = sheets.getX(); x < sheets.getRight(); ++x)
        {
            const bool lit = isLightInk (picture.getPixelAt (x, sheets.getCentreY()), threshold);
            edges += lit && ! inInk ? 1 : 0;
            inInk = lit;
        }
        EXPECT_GE (edges, 3) << "not two sheets, one over the other";
    }
}

TEST_P (KEditorPictureModels, KnobBackdropIsTwoDotsAtTheEndsOfTheKnobsTravel)
{
    for (int i = 0; i < editor->getTraits().knobCount; ++i)
        expectDotsAtTheEndsOfTheTravel (editor->knobBacks[(size_t) i]->getImage());
}
} // namespace k_editor_pictures_test
