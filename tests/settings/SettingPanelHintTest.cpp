// The dry/wet hint of the settings panels: J4's is made of its two words in the interface
// language and shows when the pointer enters the knob too; every other model's is the fixed
// English text and shows only while the knob changes.

#include "settings/SettingsTestSupport.h"
#include "support/GlyphCheck.h"

#include "app/KelpieApplication.h"
#include "ui/ZavTipsComponent.h"

namespace dravon::test
{
namespace
{
struct HintLanguage
{
    LanguageType language;
    const char* j4Hint; // UTF-8, for the value 50
};

const HintLanguage hintLanguages[] {
    { LanguageEnglish, "Current:50, Double Click to Recall" },
    { LanguageSimplifiedChinese, "当前:50, 双击调用" },
    { LanguageTraditionalChinese, "當前:50, 雙擊調用" },
};

const juce::String englishHint ("Current:50, Double Click to Recall");

juce::MouseEvent pointerAt (juce::Component& c)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const juce::Point<float> p (5.0f, 5.0f);
    return juce::MouseEvent (source, p, juce::ModifierKeys(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c,
                             juce::Time::getCurrentTime(), p, juce::Time::getCurrentTime(), 0, false);
}

juce::String shownTip (juce::Component& target)
{
    auto* tip = CommonCode::GetInstancePtr()->getCurrentTip();
    return tip != nullptr && tip->getTargetComponent() == &target ? tip->getTipText() : juce::String();
}
} // namespace

using SettingPanelHint = SettingsFixture;

TEST_P (SettingPanelHint, DryWetHintFollowsTheLanguageOnJ4AndShowsOnHoverThereOnly)
{
    KelpieApplication::installDefaultLook();
    const bool j4 = GetParam().code == sim::ModelCode::J4;

    for (const auto& row : hintLanguages)
    {
        SCOPED_TRACE (row.language);
        auto* languages = LanguageManager::GetInstancePtr();
        languages->setType (row.language);
        languages->updateCurrentLanguage();
        auto* panel = openPanel();
        ASSERT_NE (panel, nullptr);
        auto& knob = panel->getDryWetKnob();
        const auto expected = j4 ? juce::String::fromUTF8 (row.j4Hint) : englishHint;

        // A change shows the hint at once.
        knob.setValue (50.0f, true);
        EXPECT_EQ (shownTip (knob), expected);
        if (auto* tip = CommonCode::GetInstancePtr()->getCurrentTip())
        {
            const auto missing = findMissingGlyphs (*tip);
            EXPECT_TRUE (missing.empty()) << describe (missing);
        }
        ASSERT_TRUE (pumpUntil ([&] { return ! panel->hasPendingEdits(); }, 1000));
        ASSERT_TRUE (settle()); // the change has gone out

        // The pointer entering the knob: the same hint on J4, nothing elsewhere; nothing queued.
        CommonCode::GetInstancePtr()->hideGlobalTips();
        const auto before = receivedCount();
        knob.mouseEnter (pointerAt (knob));
        EXPECT_EQ (shownTip (knob), j4 ? expected : juce::String());
        EXPECT_FALSE (panel->hasPendingEdits());
        pumpMessages (120); // two timer ticks
        EXPECT_TRUE (receivedSince (before).empty());

        CommonCode::GetInstancePtr()->hideGlobalTips();
        editor()->closePanel();
    }
}

INSTANTIATE_TEST_SUITE_P (Models, SettingPanelHint, ::testing::ValuesIn (settingsModels), modelName);
} // namespace dravon::test
