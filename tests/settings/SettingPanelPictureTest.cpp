// Every settings panel and the MIDI controller list drawn at their editor's size, in English and
// simplified Chinese. The pictures are kept in <build>/artefacts for review; the checks look at
// what must be there: the veil, the grey frame, and words that change with the language.

#include "ui/LanguageManager.h"
#include "panels/settings/ZavMidiSettingPanel.h"
#include "panels/settings/ZavSettingPanels.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>

namespace dravon::test
{
namespace
{
struct PanelPicture
{
    const char* name;
    std::function<std::unique_ptr<juce::Component>()> make;
    int width, height;
    juce::Point<int> frameOnly; // a point of the frame that no child covers
};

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

juce::Image draw (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    c.paintEntireComponent (g, true);
    return image;
}

void keep (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::File (DRAVON_BINARY_DIR).getChildFile ("artefacts");
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

int differingPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return n;
}

void setLanguage (LanguageType type)
{
    LanguageManager::GetInstancePtr()->setType (type);
    LanguageManager::GetInstancePtr()->updateCurrentLanguage();
}
} // namespace

TEST (SettingPanelPictures, EveryPanelInTwoLanguages)
{
    for (const auto& picture : pictures)
    {
        setLanguage (LanguageEnglish);
        auto english = picture.make();
        english->setSize (picture.width, picture.height);
        const auto inEnglish = draw (*english);
        keep (inEnglish, picture.name);

        setLanguage (LanguageSimplifiedChinese);
        auto chinese = picture.make();
        chinese->setSize (picture.width, picture.height);
        const auto inChinese = draw (*chinese);
        keep (inChinese, juce::String (picture.name) + "-zh_CN");
        setLanguage (LanguageEnglish);

        EXPECT_EQ (inEnglish.getPixelAt (2, 2).getAlpha(), 0x70) << picture.name << ": the veil";
        EXPECT_EQ (inEnglish.getPixelAt (picture.frameOnly.x, picture.frameOnly.y), juce::Colour (0xFF757575))
            << picture.name << ": the frame";

        auto& panel = dynamic_cast<ZavSystemSettingPanel&> (*english);
        const auto title = panel.getChild (dravon::settings::Child::titleLabel)->getBounds();
        EXPECT_GT (differingPixels (inEnglish, inChinese, title), 20) << picture.name << ": the title follows the language";
        const auto ok = panel.getChild (dravon::settings::Child::okButton)->getBounds();
        EXPECT_GT (differingPixels (inEnglish, inChinese, ok), 20) << picture.name << ": so do the button pictures";
    }
}

TEST (SettingPanelPictures, MidiControllerList)
{
    setLanguage (LanguageEnglish);
    ZavMidiSettingPanel list;
    list.setSize (976, 794);
    list.getCellRoot()->resized(); // the stacking that follows 1 ms after opening
    const auto image = draw (list);
    keep (image, "midi-controller-list");

    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0x70);
    const auto frame = list.getFrame().getBounds();
    EXPECT_EQ (image.getPixelAt (frame.getX() + 8, frame.getBottom() - 8), juce::Colour (0xFFFFFFFF)) << "the white frame";
    const auto viewport = list.getViewport().getBounds();
    EXPECT_EQ (image.getPixelAt (viewport.getX() + 3, viewport.getY() + 30), juce::Colour (0xFFF5F5F5)) << "a row";
    pumpMessages (5);
}
} // namespace dravon::test
