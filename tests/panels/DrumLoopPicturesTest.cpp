// The drum and loop panels' pictures as a user should see them, read as the panel shows
// them: the record-mode switch lights the chosen side (dark grey with yellow lettering; the
// other side light grey with pale lettering) in both modes and the three languages; the looper
// buttons are discs, or rounded squares on the J7 and K1 panels, in their colours; the tap key
// is light grey, white with a dark outline under the mouse and dark grey while pressed.
#include "DrumLoopPanelTestSupport.h"
#include "support/PictureReading.h"

#include "ui/LanguageManager.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
const char* languageName (LanguageType language)
{
    return language == LanguageSimplifiedChinese ? "simplified Chinese"
         : language == LanguageTraditionalChinese ? "traditional Chinese" : "English";
}

class DrumLoopPicturesTest : public DrumLoopPanelFixture
{
protected:
    void TearDown() override
    {
        DrumLoopPanelFixture::TearDown();
        LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
    }

    // A new panel of the connected model, built in `language`.
    void reopenIn (LanguageType language)
    {
        panel.reset();
        LanguageManager::GetInstancePtr()->setType (language);
        auto made = panels::makeDrumLoopPanel (deviceIdOf (code));
        panel.reset (dynamic_cast<ZavDrumLoopPanelBase*> (made.release()));
        ASSERT_NE (panel, nullptr);
        panel->setBounds (0, 0, 976, panel->getHeight() == 440 ? 440 : 794);
    }

    // A child as the panel draws it, at twice its size: its picture's own pixels.
    static juce::Image shown (juce::Component& child)
    {
        return child.createComponentSnapshot (child.getLocalBounds(), true, 2.0f);
    }
};

// What the record-mode switch's two segments show.
struct Segment
{
    const char* ground;
    const char* lettering; // a colour word ("yellow") or a shade ("pale")
    float inkThreshold;    // brighter than the segment's own ground
};
constexpr Segment chosenSegment { "dark grey", "yellow", 0.5f };
constexpr Segment otherSegment { "light grey", "pale", 0.8f };

void expectSegment (const juce::Image& picture, juce::Rectangle<int> area, const Segment& segment, const char* side)
{
    const auto ground = groundColour (picture, area);
    EXPECT_TRUE (shadeIs (ground, segment.ground)) << side << " ground " << ground.toDisplayString (false);
    const auto ink = inkColour (picture, area, segment.inkThreshold);
    EXPECT_TRUE (colourIs (ink, segment.lettering) || shadeIs (ink, segment.lettering))
        << side << " lettering " << ink.toDisplayString (false) << ", expected " << segment.lettering;
}

TEST_F (DrumLoopPicturesTest, TheRecordSwitchLightsTheChosenSideInEveryLanguage)
{
    const char* const englishWords[] { "NORMAL RECORD", "AUTO RECORD" };

    for (auto model : { sim::ModelCode::R9, sim::ModelCode::K1, sim::ModelCode::K3 })
    {
        open (model);
        for (auto language : { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese })
        {
            reopenIn (language);
            for (const bool automatic : { false, true })
            {
                SCOPED_TRACE (nameOf (model) + ", " + languageName (language) + (automatic ? ", automatic" : ", normal"));
                setLoop ({ 50, 0, (juce::uint8) (automatic ? 1 : 0), 0 });
                ASSERT_NE (panel->autoRecordToggle, nullptr);
                ASSERT_EQ (panel->autoRecordToggle->getToggleState(), automatic);

                const auto picture = shown (*panel->autoRecordToggle);
                ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (460, 40));
                // Each segment clear of the pill's outline and of the line between the two.
                const juce::Rectangle<int> segments[] { { 8, 6, 214, 28 }, { 238, 6, 214, 28 } };
                for (int side = 0; side < 2; ++side)
                {
                    const bool chosen = (side == 1) == automatic;
                    const auto& segment = chosen ? chosenSegment : otherSegment;
                    expectSegment (picture, segments[side], segment, side == 0 ? "left" : "right");

                    const double match = wordMatch (picture, segments[side], englishWords[side], segment.inkThreshold);
                    if (language == LanguageEnglish)
                        EXPECT_GT (match, 0.5) << englishWords[side] << " reads " << match;
                    else
                        EXPECT_LT (match, 0.3) << "English words in the Chinese picture";
                }
            }
        }
        panel.reset();
        connection.reset();
    }
}

// The looper buttons in two of the device's states: the colour of each button's ground, as the
// looper shows it (0 for a dark button: a grey symbol on black).
struct LooperRow
{
    int state;
    std::array<juce::uint32, 4> grounds; // main, stop, clear, undo
};

constexpr juce::uint32 red = 0xFFE7141A, green = 0xFF6AB82C, yellow = 0xFFF1C621, blue = 0xFF1E489D, dark = 0;
constexpr LooperRow looperRows[] {
    { 0x00, { red, dark, dark, dark } },
    { 0x12, { green, yellow, yellow, blue } },
};

bool near (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) <= 8 && std::abs (a.getGreen() - b.getGreen()) <= 8
        && std::abs (a.getBlue() - b.getBlue()) <= 8;
}

TEST_F (DrumLoopPicturesTest, LooperButtonsAreDiscsOrSquaresInTheirColours)
{
    const struct
    {
        sim::ModelCode model;
        bool square;
    } panels[] { { sim::ModelCode::R9, false }, { sim::ModelCode::J7, true }, { sim::ModelCode::K1, true },
                 { sim::ModelCode::K3, false }, { sim::ModelCode::K5_V1, false } };

    for (const auto& p : panels)
    {
        open (p.model);
        for (const auto& row : looperRows)
        {
            setLoop ({ 50, (juce::uint8) row.state, 0, 0 });
            const juce::ImageButton* buttons[] { panel->loopMainButton.get(), panel->loopStopButton.get(),
                                                 panel->loopClearButton.get(), panel->loopUndoButton.get() };
            for (size_t i = 0; i < 4; ++i)
            {
                SCOPED_TRACE (nameOf (p.model) + ", state " + juce::String (row.state) + ", button " + juce::String ((int) i));
                const auto picture = buttons[i]->getNormalImage();
                ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (104, 104));

                // A disc leaves the corners clear; a rounded square fills them but for the rounding.
                EXPECT_EQ (picture.getPixelAt (12, 12).getAlpha() >= 128, p.square) << "corner";
                EXPECT_GE (picture.getPixelAt (52, 1).getAlpha(), 128) << "the shape reaches the edge";

                const auto ground = groundColour (picture);
                const juce::Rectangle<int> middle { 30, 30, 44, 44 };
                if (row.grounds[i] == dark)
                {
                    EXPECT_TRUE (shadeIs (ground, "black")) << ground.toDisplayString (false);
                    EXPECT_TRUE (near (dominantColour (picture, middle), juce::Colour (0xFF999999))) << "the grey symbol";
                }
                else
                {
                    EXPECT_TRUE (near (ground, juce::Colour (row.grounds[i]))) << ground.toDisplayString (false);
                    int white = 0;
                    for (int y = middle.getY(); y < middle.getBottom(); ++y)
                        for (int x = middle.getX(); x < middle.getRight(); ++x)
                            white += colourIs (picture.getPixelAt (x, y), "white") ? 1 : 0;
                    EXPECT_GT (white, 60) << "a white symbol";
                }
            }
        }
        panel.reset();
        connection.reset();
    }
}

TEST_F (DrumLoopPicturesTest, TheTapKeyIsLightGreyWhiteUnderTheMouseAndDarkGreyPressed)
{
    open (sim::ModelCode::R9);
    for (auto language : { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese })
    {
        SCOPED_TRACE (languageName (language));
        reopenIn (language);
        const auto normal = panel->tapButton->getNormalImage();
        const auto over = panel->tapButton->getOverImage();
        const auto down = panel->tapButton->getDownImage();
        ASSERT_EQ (normal.getBounds(), juce::Rectangle<int> (100, 40));
        const juce::Rectangle<int> face { 10, 8, 80, 24 };

        EXPECT_TRUE (shadeIs (groundColour (normal, face), "light grey")) << groundColour (normal, face).toDisplayString (false);
        EXPECT_TRUE (colourIs (groundColour (over, face), "white")) << groundColour (over, face).toDisplayString (false);
        EXPECT_LT (over.getPixelAt (50, 3).getBrightness(), 0.3f) << "the dark outline under the mouse";
        EXPECT_TRUE (shadeIs (groundColour (down, face), "dark grey")) << groundColour (down, face).toDisplayString (false);
        EXPECT_TRUE (shadeIs (inkColour (down, face, 0.7f), "pale")) << "the word on the pressed key";
        if (language == LanguageEnglish)
            EXPECT_GT (wordMatch (down, face, "TAP", 0.7f), 0.5);
    }
}
} // namespace
