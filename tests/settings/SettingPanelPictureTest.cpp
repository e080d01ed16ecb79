// Every settings panel and the MIDI controller list drawn at their editor's size, in English and
// both Chinese languages. The pictures are kept in <build>/artefacts for review; the checks look at
// what must be there: the veil, the grey frame, and words that change with the language.

#include "ui/LanguageManager.h"
#include "panels/settings/ZavMidiSettingPanel.h"
#include "panels/settings/ZavSettingPanels.h"
#include "support/Artefacts.h"
#include "support/MessagePump.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace dravon::test
{
namespace
{
// One panel to draw: a name for its artefact files, a factory for a fresh panel, the size to draw
// at, and a point expected to show the bare frame.
struct PanelPicture
{
    const char* name;
    std::function<std::unique_ptr<juce::Component>()> make;
    int width, height;
    juce::Point<int> frameOnly; // a point of the frame that no child covers
};

// Wraps construction in a function so each call builds a new panel; the test needs one built after
// each language switch.
template <typename Panel>
std::function<std::unique_ptr<juce::Component>()> maker()
{
    return [] { return std::unique_ptr<juce::Component> (std::make_unique<Panel>()); };
}

const PanelPicture pictures[] {
    { "settings-R9", maker<ZavSettingPanel>(), 976, 794, { 155, 400 } },
    { "settings-J7", maker<ZavSettingPanelJ7>(), 976, 794, { 155, 400 } },
    { "settings-J4", maker<ZavSettingPanelJ4>(), 976, 794, { 155, 400 } },
    { "settings-K1", maker<ZavSettingPanelK1>(), 976, 440, { 112, 300 } },
    { "settings-K3", maker<ZavSettingPanelK3>(), 976, 440, { 112, 300 } },
    { "settings-K5", maker<ZavSettingPanelK5>(), 976, 440, { 112, 300 } },
};

// Counts pixels that differ between two pictures inside area; both images must cover area, as they
// do here since every picture of a panel is drawn at one size.
int differingPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return n;
}
} // namespace

TEST (SettingPanelPictures, EveryPanelInThreeLanguages)
{
    const std::pair<LanguageType, const char*> chineseLanguages[] { { LanguageSimplifiedChinese, "-zh_CN" },
                                                                    { LanguageTraditionalChinese, "-zh_TW" } };
    for (const auto& picture : pictures)
    {
        switchLanguage (LanguageEnglish);
        auto english = picture.make();
        english->setSize (picture.width, picture.height);
        const auto inEnglish = paintedPicture (*english);
        keepArtefact (inEnglish, picture.name);

        // Pixel (2, 2) lies outside every frame, so it shows the veil alone, whose alpha must be
        // 0x70.
        EXPECT_EQ (inEnglish.getPixelAt (2, 2).getAlpha(), 0x70) << picture.name << ": the veil";
        EXPECT_EQ (inEnglish.getPixelAt (picture.frameOnly.x, picture.frameOnly.y), juce::Colour (0xFF757575))
            << picture.name << ": the frame";

        // The English panel's child bounds serve for the Chinese pictures too, which are drawn at
        // the same size.
        auto& panel = dynamic_cast<ZavSystemSettingPanel&> (*english);
        const auto title = panel.getChild (dravon::settings::Child::titleLabel)->getBounds();
        const auto ok = panel.getChild (dravon::settings::Child::okButton)->getBounds();
        const auto diagram = panel.getSettingImage().getBounds();

        for (const auto& [language, suffix] : chineseLanguages)
        {
            const auto name = juce::String (picture.name) + suffix;
            // The language is switched before the panel is built and back to English right after
            // painting, so later panels and tests start in English.
            switchLanguage (language);
            auto chinese = picture.make();
            chinese->setSize (picture.width, picture.height);
            const auto inChinese = paintedPicture (*chinese);
            keepArtefact (inChinese, name);
            switchLanguage (LanguageEnglish);

            // Over 20 differing pixels in each area shows that the title, the OK button's picture
            // and the routing diagram are drawn per language.
            EXPECT_GT (differingPixels (inEnglish, inChinese, title), 20) << name << ": the title follows the language";
            EXPECT_GT (differingPixels (inEnglish, inChinese, ok), 20) << name << ": so do the button pictures";
            EXPECT_GT (differingPixels (inEnglish, inChinese, diagram), 20) << name << ": and the routing diagram";
        }

        // The routing diagram is white line art on the frame's grey, which shows through it.
        int frameGrey = 0, white = 0;
        // Counted on the English picture only: more than half the diagram's area must be the
        // frame's grey and over 500 pixels pure white.
        for (int y = diagram.getY(); y < diagram.getBottom(); ++y)
            for (int x = diagram.getX(); x < diagram.getRight(); ++x)
            {
                const auto c = inEnglish.getPixelAt (x, y);
                frameGrey += c == juce::Colour (0xFF757575) ? 1 : 0;
                white += c == juce::Colours::white ? 1 : 0;
            }
        EXPECT_GT (frameGrey, diagram.getWidth() * diagram.getHeight() / 2) << picture.name << ": the diagram hides the frame";
        EXPECT_GT (white, 500) << picture.name << ": the diagram draws no white lines";
    }
}

TEST (SettingPanelPictures, MidiControllerList)
{
    switchLanguage (LanguageEnglish);
    ZavMidiSettingPanel list;
    list.setSize (976, 794);
    list.getCellRoot()->resized(); // the stacking that follows 1 ms after opening
    const auto image = paintedPicture (list);
    keepArtefact (image, "midi-controller-list");

    // The veil's alpha at (2, 2) is the same as on the settings panels.
    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0x70);
    const auto frame = list.getFrame().getBounds();
    // A point 8 pixels inside the frame's bottom-left corner must be white; one 3 in from the
    // viewport's left and 30 below its top must be the row colour.
    EXPECT_EQ (image.getPixelAt (frame.getX() + 8, frame.getBottom() - 8), juce::Colour (0xFFFFFFFF)) << "the white frame";
    const auto viewport = list.getViewport().getBounds();
    EXPECT_EQ (image.getPixelAt (viewport.getX() + 3, viewport.getY() + 30), juce::Colour (0xFFF5F5F5)) << "a row";
    // Pumps pending messages while the list still exists, at the end of its scope.
    pumpMessages (5);
}
} // namespace dravon::test
