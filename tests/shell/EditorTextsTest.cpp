// The editors' texts in the three string tables: those with an entry under the keys the editors
// use, and those that read as written in every interface language.

#include <gtest/gtest.h>

#include "ui/LanguageManager.h"
#include "ui/ZavVersionErrorPanel.h"

namespace
{
class EditorTexts : public ::testing::Test
{
protected:
    void TearDown() override
    {
        manager().setType (LanguageEnglish);
        manager().updateCurrentLanguage();
    }
    static LanguageManager& manager() { return *LanguageManager::GetInstancePtr(); }
};

struct Text
{
    const char* key;
    const char* simplified; // UTF-8
    const char* traditional;
};

const juce::String firmwareKey ("The device's current firmware version is older and not compatible with APP, please "
                                "use DFU updater to do firmware update.\n\n(You can get the newest firmware from the "
                                "product page, please follow the update guide.)");

TEST_F (EditorTexts, EveryEditorTextIsTranslated)
{
    const Text texts[] {
        { "Hz", "Hz", "Hz" },
        { "dB", "dB", "dB" },
        { "BASS", "低音", "低音" },
        { "MIDDLE", "中音", "中音" },
        { "TREBLE", "高音", "高音" },
        { "Volume", "音量", "音量" },
        { "Preset", "预设", "預設" },
        { "LEVEL", "音量", "音量" },
        { "sample rate error", "采样率错误", "取樣率錯誤" },
        { "file format error", "文件格式错误", "檔案格式錯誤" },
        { "The IR file holds no sound in its level band.", "该 IR 文件在电平频段内没有声音。",
          "該 IR 檔案在電平頻段內沒有聲音。" },
    };
    for (const auto& t : texts)
    {
        manager().setType (LanguageSimplifiedChinese);
        EXPECT_EQ (juce::translate (t.key), juce::String::fromUTF8 (t.simplified)) << t.key;
        manager().setType (LanguageTraditionalChinese);
        EXPECT_EQ (juce::translate (t.key), juce::String::fromUTF8 (t.traditional)) << t.key;
        manager().setType (LanguageEnglish);
        EXPECT_EQ (juce::translate (t.key), juce::String (t.key)) << t.key;
    }
}

// Captions, file dialog titles and button texts that no table holds: each reads as written in
// every interface language.
TEST_F (EditorTexts, TextsWithoutAnEntryReadAsWrittenInEveryLanguage)
{
    const char* const texts[] {
        "GAIN", "MASTER", "BRIGHT", "BIAS",                 // the knob row's first captions
        "Patch Level", "Pro Scene",                         // K editors
        "Vol", "Group1",                                    // Bluetooth, speaker and EQ panels
        "LEVEL:",                                           // drum and loop panels without a looper
        "new button",                                       // never drawn
        "Import the Preset data.", "Export the Preset data.", "Choose a wav file to load.", "Save As IR File",
    };
    for (auto type : { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese })
    {
        manager().setType (type);
        for (auto* text : texts)
            EXPECT_EQ (juce::translate (text), juce::String (text)) << "language " << type;
    }
}

// The firmware message has no entry in any table: a Chinese interface shows it in English, line
// breaks and all, on the panel that carries it.
TEST_F (EditorTexts, FirmwareMessageShowsInEnglishInEveryInterfaceLanguage)
{
    for (auto type : { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese })
    {
        manager().setType (type);
        EXPECT_EQ (juce::translate (firmwareKey), firmwareKey) << "language " << type;

        ZavVersionErrorPanel panel;
        EXPECT_EQ (panel.getMessageLabel().getText(), firmwareKey) << "language " << type;
    }
}
} // namespace
