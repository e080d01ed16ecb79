// The pictures of the J7 and J4 editors as a user should see them: each chain icon the
// module's glyph and word in its colour, grey and crossed by the strip's cyan line when bypassed;
// each type banner the module's word in its colour on a black bar; the background's captions,
// the patch level's dB scale beside the fader's travel, the plot's axis titles and the IR knobs'
// boxes captioned Level, Low Cut and High Cut; the J4's knob backdrop two dots at the ends of
// the knobs' travel.
#include "KnobBackdropCheck.h"
#include "MainContentTestSupport.h"
#include "support/PictureReading.h"

#include "editors/EditorPictures.h"
#include "editors/j/MainComponentJ4.h"
#include "editors/j/MainComponentJ7.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/LocalCacheStore.h"
#include "ui/EmbeddedImages.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace dravon;
using namespace dravon::test;

namespace j_editor_pictures_test
{
// Each module's word and colour on the J screens.
constexpr ModuleLook jModuleLooks[] {
    { NoiseGate, "GATE", "green" }, { EFX, "EFX", "orange" },   { AMP, "AMP", "red" },
    { Mod, "MOD", "blue" },         { Delay, "DLY", "teal" },   { Reverb, "RVB", "purple" },
    { IR, "IR", "light blue" },
};

// The modules' words, as a banner or an icon may spell them.
const juce::StringArray jWords { "GATE", "EFX", "AMP", "MOD", "DLY", "RVB", "IR", "COMP" };

// The picture turned a quarter clockwise: a word written upwards then reads left to right.
juce::Image turnedClockwise (const juce::Image& picture)
{
    juce::Image turned (juce::Image::ARGB, picture.getHeight(), picture.getWidth(), true);
    juce::Graphics g (turned);
    g.drawImageTransformed (picture, juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi)
                                         .translated ((float) picture.getHeight(), 0.0f));
    return turned;
}

class JEditorPictures : public SignalChainEditorFixture<JLineEditor, LocalCacheStore, ::testing::TestWithParam<sim::ModelCode>>
{
protected:
    sim::ModelCode model() const override { return GetParam(); }

    // Shows the preset with every module's on/off bit (bit 6: set = bypassed) as given.
    void showAllModules (bool bypassed)
    {
        auto preset = store->copyCurrentPreset();
        for (const auto& look : jModuleLooks)
            preset[(size_t) look.module] = (juce::uint8) ((preset[(size_t) look.module] & ~0x40) | (bypassed ? 0x40 : 0));
        showPreset (preset);
        ASSERT_TRUE (connection->settle());
    }

    juce::ImageComponent* iconOf (int module) const
    {
        switch (module)
        {
            case NoiseGate: return editor->gateIcon.get();
            case EFX:       return editor->efxIcon.get();
            case AMP:       return editor->ampIcon.get();
            case Mod:       return editor->modIcon.get();
            case Delay:     return editor->delayIcon.get();
            case Reverb:    return editor->reverbIcon.get();
            default:        return editor->irIcon.get();
        }
    }

    // The background as the editor shows it, in editor coordinates.
    juce::Image shownBackground() const
    {
        auto& background = *editor->editorBackgroundImage;
        EXPECT_EQ (background.getBounds(), editor->getLocalBounds());
        return background.createComponentSnapshot (background.getLocalBounds(), true, 1.0f);
    }
};

INSTANTIATE_TEST_SUITE_P (Models, JEditorPictures, ::testing::Values (sim::ModelCode::J7, sim::ModelCode::J4),
                          [] (const auto& info) { return info.param == sim::ModelCode::J7 ? "J7" : "J4"; });

TEST_P (JEditorPictures, ChainIconsShowTheirModuleInItsColourAndGreyCrossedWhenBypassed)
{
    // The strip's line, and the height where it runs on the editor.
    const auto strip = editor->chainStripImage->getImage();
    ASSERT_TRUE (strip.isValid());
    const auto stripRows = rowsCrossedBy (strip.getClippedImage (strip.getBounds().reduced (strip.getWidth() / 8, 0)), "cyan");
    ASSERT_FALSE (stripRows.empty()) << "the strip has no cyan line across it";
    const float stripLineY = rowShownAt (strip, editor->chainStripImage->getBounds(),
                                       (float) (stripRows.front() + stripRows.back() + 1) / 2.0f);

    showAllModules (false);
    std::map<int, juce::Image> active;
    for (const auto& look : jModuleLooks)
    {
        SCOPED_TRACE (look.word);
        const auto icon = iconOf (look.module)->getImage();
        ASSERT_TRUE (icon.isValid());
        active[look.module] = icon;
        const juce::Rectangle<int> wordArea (0, icon.getHeight() * 3 / 4, icon.getWidth(), icon.getHeight() / 4);

        const auto colour = dominantColour (icon);
        EXPECT_TRUE (colourIs (colour, look.colour)) << colour.toDisplayString (false) << " is not " << look.colour;
        EXPECT_TRUE (colourIs (dominantColour (icon, wordArea), look.colour)) << "the word's colour";
        const auto [word, match] = bestWord (icon, wordArea, jWords);
        EXPECT_EQ (word, look.word) << "read as " << word << " (" << match << ")";
        EXPECT_GT (match, 0.4);
        EXPECT_TRUE (rowsCrossedBy (icon, "cyan").empty()) << "an active icon is not crossed";
    }

    showAllModules (true);
    for (const auto& look : jModuleLooks)
    {
        SCOPED_TRACE (look.word);
        const auto icon = iconOf (look.module)->getImage();
        const auto rows = rowsCrossedBy (icon, "cyan");
        ASSERT_FALSE (rows.empty()) << "no cyan line straight through the bypassed icon";
        EXPECT_EQ (rows.back() - rows.front() + 1, (int) rows.size()) << "one line, not several";
        EXPECT_NEAR (rowShownAt (icon, iconOf (look.module)->getBounds(), (float) (rows.front() + rows.back() + 1) / 2.0f),
                     stripLineY, 1.5f) << "not where the strip's own line runs";

        // Grey everywhere off the line, with the same word.
        int coloured = 0;
        for (int y = 0; y < icon.getHeight(); ++y)
            for (int x = 0; x < icon.getWidth(); ++x)
                if (const auto c = icon.getPixelAt (x, y); (y < rows.front() - 1 || y > rows.back() + 1) && c.getAlpha() >= 128)
                    coloured += c.getSaturation() > 0.16f && c.getBrightness() > 0.2f ? 1 : 0;
        EXPECT_EQ (coloured, 0) << "coloured pixels beside the line";
        const juce::Rectangle<int> wordArea (0, icon.getHeight() * 3 / 4, icon.getWidth(), icon.getHeight() / 4);
        EXPECT_TRUE (colourIs (dominantColour (icon, wordArea), "grey")) << dominantColour (icon, wordArea).toDisplayString (false);
        const auto [word, match] = bestWord (icon, wordArea, jWords);
        EXPECT_EQ (word, look.word) << "read as " << word << " (" << match << ")";
        EXPECT_FALSE (icon == active[look.module]);
    }
}

TEST_P (JEditorPictures, TypeBannersShowTheModulesWordInItsColourOnABlackBar)
{
    const ModuleLook banners[] { { Comp, "COMP", "yellow" }, { EFX, "EFX", "orange" }, { AMP, "AMP", "red" },
                                 { NoiseGate, "GATE", "green" }, { Mod, "MOD", "blue" }, { Delay, "DLY", "teal" },
                                 { Reverb, "RVB", "purple" } };

    for (const auto& look : banners)
    {
        SCOPED_TRACE (look.word);
        juce::Image banner;
        if (look.module == Comp) // no Comp in the J chain: the picture the program holds for it
            banner = EmbeddedImages::findByNumber (EditorPictures::banner (Comp));
        else
        {
            const auto at = iconOf (look.module)->getBounds().getCentre().toFloat();
            editor->mouseDown (mouseAt (at, at, left()));
            editor->mouseUp (mouseAt (at, at, left()));
            banner = editor->typeNameButton->getNormalImage();
        }
        ASSERT_TRUE (banner.isValid());
        const int w = banner.getWidth(), h = banner.getHeight();

        // The type's name is written over the part under the type name label: the module's glyph
        // and word stand left of it, and the rest of the bar is black.
        const auto& button = editor->typeNameButton->getBounds();
        const int nameFrom = (editor->typeNameLabel->getX() - button.getX()) * w / button.getWidth();
        ASSERT_GT (nameFrom, w / 4);
        const juce::Rectangle<int> own (0, 0, nameFrom, h), name (nameFrom, 0, w - nameFrom, h);

        const auto colour = dominantColour (banner, own);
        EXPECT_TRUE (colourIs (colour, look.colour)) << colour.toDisplayString (false) << " is not " << look.colour;
        // The glyph first, then the word: the ink after the first gap of eight clear columns.
        int x = inkBounds (banner, own.reduced (4)).getX(), gap = 0;
        for (; x < nameFrom && gap < 8; ++x)
            gap = inkBounds (banner, { x, 4, 1, h - 8 }).isEmpty() ? gap + 1 : 0;
        const auto [word, match] = bestWord (banner, { x, 0, nameFrom - x, h }, jWords);
        EXPECT_EQ (word, look.word) << "read as " << word << " (" << match << ")";
        EXPECT_GT (match, 0.45);

        EXPECT_TRUE (inkBounds (banner, name.reduced (8, h / 6), 0.3f).isEmpty()) << "ink where the type's name goes";
        const auto middle = banner.getPixelAt ((nameFrom + w) / 2, h / 2);
        EXPECT_EQ (middle.getAlpha(), 255);
        EXPECT_LT (middle.getBrightness(), 0.1f) << "not a black bar";
    }
}

TEST_P (JEditorPictures, BackgroundShowsItsCaptionsThePatchLevelScaleAndTheIRBoxesWhole)
{
    const auto background = shownBackground();
    ASSERT_TRUE (background.isValid());

    // A word whole inside `area` (its ink touching none of the area's edges), spelled well.
    auto expectWord = [] (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word)
    {
        SCOPED_TRACE (word);
        const auto ink = inkBounds (picture, area);
        EXPECT_FALSE (ink.isEmpty()) << "no caption in " << area.toString();
        EXPECT_TRUE (area.reduced (1).contains (ink)) << "cut by the edge of " << area.toString() << ": " << ink.toString();
        EXPECT_GT (wordMatch (picture, area, word), 0.5) << "does not read " << word;
        return ink;
    };

    // The patch level's scale beside the fader, +12 dB level with the thumb's centre at the top
    // of its travel and -12 dB at its bottom.
    auto& fader = *editor->patchLevelFader;
    ASSERT_GT (fader.getNumChildComponents(), 0);
    auto thumbCentreAt = [&] (int level)
    {
        auto preset = store->copyCurrentPreset();
        preset[84] = (juce::uint8) level;
        showPreset (preset);
        EXPECT_TRUE (connection->settle());
        return fader.getY() + fader.getChildComponent (0)->getBounds().getCentreY();
    };
    for (const auto& [level, word] : { std::pair { 100, "+12 dB" }, std::pair { 0, "-12 dB" } })
    {
        const int y = thumbCentreAt (level);
        const auto ink = expectWord (background, juce::Rectangle<int>::leftTopRightBottom (fader.getX() - 110, y - 11,
                                                                                         fader.getX() - 18, y + 11), word);
        EXPECT_NEAR (ink.getCentreY(), y, 3) << word << " beside the thumb's centre";
    }

    // The IR knobs' boxes: each caption above its value, beside its knob.
    const std::pair<juce::Label*, const char*> boxes[] { { editor->irLevelLabel.get(), "Level" },
                                                         { editor->irLowCutLabel.get(), "Low Cut" },
                                                         { editor->irHighCutLabel.get(), "High Cut" } };
    for (const auto& [value, word] : boxes)
    {
        const auto label = value->getBounds();
        expectWord (background, { label.getX(), label.getY() - 30, label.getWidth(), 30 }, word);
    }

    // The plot's axis titles: frequency below it, magnitude up its left side.
    const auto plot = editor->spectrumView->getBounds();
    expectWord (background, { plot.getX(), plot.getBottom() + 2, plot.getWidth(), 20 }, "Frequency");
    const auto side = background.getClippedImage ({ 4, plot.getY(), plot.getX() - 6, plot.getHeight() });
    expectWord (turnedClockwise (side), turnedClockwise (side).getBounds(), "Magnitude");

    // The preset area's caption, left of the preset buttons.
    const auto first = editor->presetButtonToggles[0]->getBounds();
    expectWord (background, juce::Rectangle<int>::leftTopRightBottom (12, first.getY() - 6, first.getX() - 16, first.getBottom() + 6),
                "PRESET");
}

class J4KnobBackdrop : public SignalChainEditorFixture<JLineEditor, LocalCacheStore>
{
protected:
    sim::ModelCode model() const override { return sim::ModelCode::J4; }
};

TEST_F (J4KnobBackdrop, IsTwoDotsAtTheEndsOfTheKnobsTravel)
{
    for (auto* backdrop : editor->knobShadows)
        expectDotsAtTheEndsOfTheTravel (dynamic_cast<juce::ImageComponent&> (*backdrop).getImage());
}
} // namespace j_editor_pictures_test
