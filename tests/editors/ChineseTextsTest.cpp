// Every editor and panel built in either Chinese interface language draws each of its characters
// with a glyph: no text shows as the empty boxes a face draws for characters it lacks.
#include "support/GlyphCheck.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include "app/KelpieApplication.h"
#include "controls/TextButtonWithIcon.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "model/catalogue/DeviceIds.h"
#include "panels/settings/ZavMidiSettingPanel.h"
#include "ui/LanguageManager.h"

#include <gtest/gtest.h>

using namespace dravon;
using namespace dravon::test;

namespace chinese_texts_test
{
struct Screens
{
    sim::ModelCode model;
    LanguageType language;
};

class ChineseTexts : public ::testing::TestWithParam<Screens>
{
protected:
    void SetUp() override
    {
        KelpieApplication::installDefaultLook();
        LanguageManager::GetInstancePtr()->setType (GetParam().language);
    }

    void TearDown() override { LanguageManager::GetInstancePtr()->setType (LanguageEnglish); }

    // Opens the panel over the editor, as the editor's buttons do, and checks the two together.
    static void checkWithPanel (ZavMainEditorBase& editor, std::unique_ptr<juce::Component> panel, const char* what)
    {
        if (panel == nullptr)
            return;
        editor.addAndMakeVisible (*panel);
        panel->setBounds (panel->getX(), panel->getY(), editor.getWidth(), editor.getHeight());
        pumpMessages (5);
        const auto missing = findMissingGlyphs (editor);
        EXPECT_TRUE (missing.empty()) << what << ":\n" << describe (missing);
        editor.removeChildComponent (panel.get());
    }
};

juce::String nameOf (const ::testing::TestParamInfo<Screens>& info)
{
    static const char* const models[] { "R6", "R9", "J4", "J7", "K1", "K3", "K5", "K5_V1" };
    return juce::String (models[(int) info.param.model])
           + (info.param.language == LanguageSimplifiedChinese ? "_Simplified" : "_Traditional");
}

TEST_P (ChineseTexts, EveryEditorAndPanelHasAGlyphForEachCharacter)
{
    ConnectedEditor connected (GetParam().model);
    ASSERT_TRUE (connected.waitForConnection());
    auto* editor = dynamic_cast<ZavMainEditorBase*> (connected.window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    const auto deviceId = editor->getModelDeviceId();

    const auto missing = findMissingGlyphs (*editor);
    EXPECT_TRUE (missing.empty()) << "editor:\n" << describe (missing);

    static const char* const kindNames[] { "tuner", "drum and loop", "Bluetooth", "speaker", "settings",
                                           "preset export", "preset import", "reset all", "EQ", "version error" };
    const auto presetFile = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("preset.bin");
    for (int kind = 0; kind < SidePanelKindCount; ++kind)
        checkWithPanel (*editor, SidePanels::make ((SidePanelKind) kind, deviceId, presetFile), kindNames[kind]);

    // The MIDI controller list, which the R6/R9 settings panel opens over the editor.
    if (deviceId == DeviceIdR6 || deviceId == DeviceIdR9)
        checkWithPanel (*editor, std::make_unique<ZavMidiSettingPanel>(), "MIDI controller list");

    ASSERT_TRUE (connected.settle());
}

INSTANTIATE_TEST_SUITE_P (Models, ChineseTexts,
                          ::testing::ValuesIn (std::vector<Screens> {
                              { sim::ModelCode::R6, LanguageSimplifiedChinese }, { sim::ModelCode::R6, LanguageTraditionalChinese },
                              { sim::ModelCode::R9, LanguageSimplifiedChinese }, { sim::ModelCode::R9, LanguageTraditionalChinese },
                              { sim::ModelCode::J4, LanguageSimplifiedChinese }, { sim::ModelCode::J4, LanguageTraditionalChinese },
                              { sim::ModelCode::J7, LanguageSimplifiedChinese }, { sim::ModelCode::J7, LanguageTraditionalChinese },
                              { sim::ModelCode::K1, LanguageSimplifiedChinese }, { sim::ModelCode::K1, LanguageTraditionalChinese },
                              { sim::ModelCode::K3, LanguageSimplifiedChinese }, { sim::ModelCode::K3, LanguageTraditionalChinese },
                              { sim::ModelCode::K5, LanguageSimplifiedChinese }, { sim::ModelCode::K5, LanguageTraditionalChinese },
                              { sim::ModelCode::K5_V1, LanguageSimplifiedChinese }, { sim::ModelCode::K5_V1, LanguageTraditionalChinese } }),
                          [] (const auto& info) { return nameOf (info).toStdString(); });

// A name the user gave, such as an IR file's, may hold Chinese characters that no interface text
// has; the IR name button draws each of them with a glyph too.
TEST (ChineseNames, TheIRNameButtonDrawsEveryCharacterOfAChineseName)
{
    KelpieApplication::installDefaultLook();
    juce::TextButtonWithIcon button (juce::String::fromUTF8 ("马歇尔箱体 4x12"), nullptr);
    button.setSize (240, 30);
    const auto missing = findMissingGlyphs (button);
    EXPECT_TRUE (missing.empty()) << describe (missing);
}
} // namespace chinese_texts_test
