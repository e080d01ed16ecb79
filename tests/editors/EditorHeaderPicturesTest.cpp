// The pictures every model's editor shows alike, read as each editor holds them: the header and
// side buttons pictograms on a clear ground, light grey at rest, white under the mouse and dark
// grey pressed (the export button an open bracket with an arrow leaving it to the right, the
// Bluetooth rune cut out of an oval, or on the K5 out of a rounded rectangle); the titles the
// model's name in grey capitals; the knob a dark grey knob whose white pointer alone shows the
// value, with no ring or arc around it.
#include "support/MessagePump.h"
#include "support/PictureReading.h"
#include "support/ProtocolHarness.h"

#include "editors/EditorPictures.h"
#include "editors/k/KLineEditor.h"
#include "editors/signalchain/SignalChainEditor.h"
#include "ui/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dravon;
using namespace dravon::test;

namespace editor_header_pictures_test
{
struct ModelCase
{
    sim::ModelCode model;
    const char* name;
};

constexpr ModelCase everyModel[] { { sim::ModelCode::R6, "R6" }, { sim::ModelCode::R9, "R9" }, { sim::ModelCode::J7, "J7" },
                                   { sim::ModelCode::J4, "J4" }, { sim::ModelCode::K1, "K1" }, { sim::ModelCode::K3, "K3" },
                                   { sim::ModelCode::K5, "K5" } };

// A button the editor shows, with the pictogram it is drawn with.
struct HeaderButton
{
    const char* name;
    juce::ImageButton* button;
    enum Pictogram { other, exportBracket, bluetoothRune } pictogram = other;
};

bool neutral (juce::Colour c)
{
    return std::max ({ c.getRed(), c.getGreen(), c.getBlue() }) - std::min ({ c.getRed(), c.getGreen(), c.getBlue() }) <= 24;
}

// The editor of the model the simulated amp is, connected through the real link.
class EditorPicturesOf : public ::testing::TestWithParam<ModelCase>
{
protected:
    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (GetParam().model);
        ASSERT_TRUE (connection->waitForConnection());
        editor = dynamic_cast<ZavMainEditorBase*> (connection->window().getMainComponent());
        ASSERT_NE (editor, nullptr);
    }

    void TearDown() override { connection.reset(); }

    bool isK5() const { return GetParam().model == sim::ModelCode::K5; }

    std::vector<HeaderButton> headerButtons() const
    {
        if (auto* k = dynamic_cast<KLineEditor*> (editor))
            return { { "settings", k->settingButton.get() },         { "save", k->saveButton.get() },
                     { "export", k->exportButton.get(), HeaderButton::exportBracket },
                     { "import", k->importButton.get() },            { "drum and loop", k->drumLoopButton.get() },
                     { "Bluetooth", k->bluetoothButton.get(), HeaderButton::bluetoothRune },
                     { "reset all", k->resetAllButton.get() },       { "tuner", k->tunerButton.get() } };
        auto* s = dynamic_cast<SignalChainEditor*> (editor);
        if (s == nullptr)
            return {};
        return { { "settings", s->settingsButton.get() },           { "save", s->saveButton.get() },
                 { "export", s->presetExportButton.get(), HeaderButton::exportBracket },
                 { "import", s->presetImportButton.get() },         { "drum and loop", s->drumLoopButton.get() },
                 { "Bluetooth", s->bluetoothButton.get(), HeaderButton::bluetoothRune },
                 { "reset all", s->resetAllButton.get() },          { "tuner", s->tunerButton.get() },
                 { "speaker", s->speakerButton.get() },             { "delete IR", s->deleteIRButton.get() },
                 { "load IR", s->loadIRButton.get() },              { "export IR", s->exportIRButton.get() } };
    }

    juce::ImageComponent* title() const
    {
        if (auto* k = dynamic_cast<KLineEditor*> (editor))
            return k->titleImage.get();
        auto* s = dynamic_cast<SignalChainEditor*> (editor);
        return s != nullptr ? s->titleImage.get() : nullptr;
    }

    std::unique_ptr<ConnectedEditor> connection;
    ZavMainEditorBase* editor = nullptr;
};

INSTANTIATE_TEST_SUITE_P (Models, EditorPicturesOf, ::testing::ValuesIn (everyModel),
                          [] (const auto& info) { return std::string (info.param.name); });

// The ink of a pictogram: its fully opaque pixels.
bool fullInk (juce::Colour c)
{
    return c.getAlpha() == 255;
}

// The columns' ink along x: the first and last row each column's ink reaches (-1 without ink).
std::pair<int, int> inkRowsOfColumn (const juce::Image& picture, int x)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.getHeight(); ++y)
        if (picture.getPixelAt (x, y).getAlpha() >= 128)
            bottom = y, top = top < 0 ? y : top;
    return { top, bottom };
}

// An open bracket with an arrow leaving it to the right: the bracket's back is the leftmost ink,
// reaching over most of the height; the arrow's tip the rightmost, at mid-height.
void expectExportBracket (const juce::Image& picture)
{
    const auto ink = opaqueBounds (picture);
    ASSERT_FALSE (ink.isEmpty());
    const auto [backTop, backBottom] = inkRowsOfColumn (picture, ink.getX() + 1);
    EXPECT_GT (backBottom - backTop, ink.getHeight() * 3 / 5) << "no bracket's back at the left";
    const auto [tipTop, tipBottom] = inkRowsOfColumn (picture, ink.getRight() - 2);
    EXPECT_NEAR ((tipTop + tipBottom) / 2.0, ink.getCentreY(), ink.getHeight() / 10.0) << "the rightmost ink is not at mid-height";
    EXPECT_LT (tipBottom - tipTop, ink.getHeight() / 3) << "the rightmost ink is not an arrow's tip";
}

// The Bluetooth rune cut out of a filled shape: clear pixels inside it, and the shape's corners
// filled (a rounded rectangle) or clear (an oval).
void expectBluetoothRune (const juce::Image& picture, bool roundedRectangle)
{
    const auto shape = opaqueBounds (picture);
    ASSERT_FALSE (shape.isEmpty());
    const auto inside = shape.reduced (shape.getWidth() / 5, shape.getHeight() / 8);
    const int cut = countPixels (picture, inside, [] (juce::Colour c) { return c.getAlpha() < 128; });
    EXPECT_GT (cut * 10, inside.getWidth() * inside.getHeight()) << "no rune cut out of the shape";
    EXPECT_LT (cut * 2, inside.getWidth() * inside.getHeight()) << "not a filled shape";

    const int dx = shape.getWidth() / 10, dy = shape.getHeight() / 10;
    for (const auto corner : { juce::Point<int> (shape.getX() + dx, shape.getY() + dy),
                               juce::Point<int> (shape.getRight() - 1 - dx, shape.getY() + dy),
                               juce::Point<int> (shape.getX() + dx, shape.getBottom() - 1 - dy),
                               juce::Point<int> (shape.getRight() - 1 - dx, shape.getBottom() - 1 - dy) })
        EXPECT_EQ (picture.getPixelAt (corner.x, corner.y).getAlpha() >= 128, roundedRectangle)
            << "at " << corner.toString() << (roundedRectangle ? ": not a rounded rectangle" : ": not an oval");
}
// A title's lettering: grey (0xACACAC) on a clear ground, nothing coloured, starting at the left.
// Returns where its first word lies (the ink up to the first wide gap), empty without ink.
juce::Rectangle<int> greyLetteringsFirstWord (const juce::Image& picture)
{
    EXPECT_EQ (countPixels (picture, {}, [] (juce::Colour c) { return c.getAlpha() >= 128 && ! neutral (c); }), 0)
        << "coloured pixels";
    const auto ink = meanColour (picture, {}, fullInk);
    for (auto channel : { ink.getRed(), ink.getGreen(), ink.getBlue() })
        EXPECT_NEAR (channel, 0xAC, 8) << ink.toDisplayString (false);

    const int w = picture.getWidth(), h = picture.getHeight();
    const auto all = inkBounds (picture, {}, 0.4f);
    if (all.isEmpty())
        return {};
    EXPECT_LT (all.getX(), w / 50) << "not at the left";
    int x = all.getX(), gap = 0;
    for (; x < w && gap < h / 4; ++x)
        gap = inkBounds (picture, { x, 0, 1, h }, 0.4f).isEmpty() ? gap + 1 : 0;
    return { all.getX(), 0, x - all.getX(), h };
}

TEST_P (EditorPicturesOf, HeaderButtonsArePictogramsLightGreyWhiteUnderTheMouseDarkGreyPressed)
{
    const auto buttons = headerButtons();
    ASSERT_FALSE (buttons.empty());
    for (const auto& b : buttons)
    {
        ASSERT_NE (b.button, nullptr) << b.name;
        const struct
        {
            const char* state;
            juce::Image picture;
            int grey;
        } states[] { { "normal", b.button->getNormalImage(), 172 }, { "mouse over", b.button->getOverImage(), 255 },
                     { "pressed", b.button->getDownImage(), 68 } };

        for (const auto& s : states)
        {
            SCOPED_TRACE (juce::String (b.name) + ", " + s.state);
            ASSERT_TRUE (s.picture.isValid());
            const int w = s.picture.getWidth(), h = s.picture.getHeight();
            for (const auto corner : { juce::Point<int> (0, 0), { w - 1, 0 }, { 0, h - 1 }, { w - 1, h - 1 } })
                EXPECT_EQ (s.picture.getPixelAt (corner.x, corner.y).getAlpha(), 0) << "no clear ground at " << corner.toString();
            const int inked = countPixels (s.picture, {}, [] (juce::Colour c) { return c.getAlpha() >= 128; });
            EXPECT_GT (inked * 50, w * h) << "no pictogram";
            EXPECT_LT (inked * 10, w * h * 7) << "a filled key, not a pictogram on a clear ground";
            EXPECT_EQ (countPixels (s.picture, {}, [] (juce::Colour c) { return c.getAlpha() >= 128 && ! neutral (c); }), 0)
                << "coloured ink";
            const auto ink = meanColour (s.picture, {}, fullInk);
            for (auto channel : { ink.getRed(), ink.getGreen(), ink.getBlue() })
                EXPECT_NEAR (channel, s.grey, 6) << ink.toDisplayString (false);

            if (b.pictogram == HeaderButton::exportBracket)
                expectExportBracket (s.picture);
            if (b.pictogram == HeaderButton::bluetoothRune)
                expectBluetoothRune (s.picture, isK5());
        }
    }
}

TEST_P (EditorPicturesOf, TitleIsTheModelsNameInGreyCapitals)
{
    auto* shown = title();
    ASSERT_NE (shown, nullptr);
    const auto picture = shown->getImage();
    ASSERT_TRUE (picture.isValid());

    const auto firstWord = greyLetteringsFirstWord (picture);
    ASSERT_FALSE (firstWord.isEmpty());
    juce::StringArray names;
    for (const auto& m : everyModel)
        names.add (m.name);
    const auto [read, match] = bestWord (picture, firstWord, names, 0.4f);
    EXPECT_EQ (read, GetParam().name) << "read " << match;
}

TEST_P (EditorPicturesOf, KnobIsADarkGreyKnobWithAWhitePointerAndNothingAroundIt)
{
    ZavKnob* knob = nullptr;
    for (auto* k : editor->knobList)
        if (k->isVisible() && ! k->getBounds().isEmpty())
            knob = k;
    ASSERT_NE (knob, nullptr);

    // At the start, the middle and the end of the knob's range. Frame f of the strip points
    // 3 f degrees clockwise from straight down: 30 degrees past it, straight up, 30 degrees before it.
    const auto before = knob->getValue();
    for (const double share : { 0.0, 0.5, 1.0 })
    {
        SCOPED_TRACE (share);
        knob->setValue ((float) (knob->range.start + share * (knob->range.end - knob->range.start)), false, 0.0f);
        const double expectedDegrees = 3.0 * knob->getFilmstripFrame();
        const auto shown = knob->createComponentSnapshot (knob->getLocalBounds(), true, 175.0f / (float) knob->getWidth());
        const float size = (float) std::min (shown.getWidth(), shown.getHeight());
        const juce::Point<float> centre (shown.getWidth() / 2.0f, shown.getHeight() / 2.0f);

        int outside = 0, coloured = 0, body = 0;
        double pointerX = 0.0, pointerY = 0.0;
        int pointer = 0;
        double bodyBrightness = 0.0;
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x)
            {
                const auto p = shown.getPixelAt (x, y);
                if (p.getAlpha() < 128)
                    continue;
                const float r = centre.getDistanceFrom ({ x + 0.5f, y + 0.5f });
                outside += r > size * 0.43f ? 1 : 0;
                coloured += neutral (p) ? 0 : 1;
                if (p.getBrightness() >= 0.85f)
                    ++pointer, pointerX += x + 0.5 - centre.x, pointerY += y + 0.5 - centre.y;
                else
                    ++body, bodyBrightness += p.getBrightness();
            }
        EXPECT_EQ (outside, 0) << "a ring or an arc around the knob";
        EXPECT_EQ (coloured, 0) << "coloured pixels";
        ASSERT_GT (body, 0);
        EXPECT_LT (bodyBrightness / body, 0.35) << "not a dark grey knob";
        ASSERT_GT (pointer, 20) << "no white pointer";
        // Clockwise from straight down on the screen: down is +y, then towards -x.
        const double degrees = std::fmod (juce::radiansToDegrees (std::atan2 (-pointerX, pointerY)) + 360.0, 360.0);
        EXPECT_NEAR (degrees, expectedDegrees, 8.0) << "the pointer points elsewhere";
    }
    knob->setValue (before, false, 0.0f);
}

TEST (EditorTitles, TheGenericTitleIsDravonInGreyCapitals)
{
    // What every editor shows for a model it was not built for.
    const auto picture = EmbeddedImages::findByNumber (EditorPictures::genericTitle);
    ASSERT_TRUE (picture.isValid());
    const auto firstWord = greyLetteringsFirstWord (picture);
    ASSERT_FALSE (firstWord.isEmpty());
    const auto [read, match] = bestWord (picture, firstWord, { "DRAVON", "Dravon", "D R A V O N" }, 0.4f);
    EXPECT_EQ (read, "DRAVON") << "read " << match;
}
} // namespace editor_header_pictures_test
