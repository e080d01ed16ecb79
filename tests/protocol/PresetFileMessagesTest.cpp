// What the user is told when a preset file is refused, or a file the program writes cannot be
// written, in each interface language: the table's words with the numbers and places filled in,
// under the title of the file dialog, which reads the same in every language.
#include "model/store/SaveFailureReport.h"
#include "protocol/ZavIRWavFile.h"
#include "protocol/ZavPresetFile.h"
#include "protocol/ZavProtocolSupport.h"
#include "ui/LanguageManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dravon;
using Layout = protocol::PresetFileLayout;

namespace
{
// Holds one reported title and message pair.
struct Told
{
    juce::String title, message;
};

// The refusals reported while it exists.
class RefusalRecorder
{
public:
    // Installs a handler that appends each refusal. The destructor removes it so that no later
    // refusal reaches a destroyed recorder.
    RefusalRecorder()
    {
        protocol::setRefusalHandler ([this] (const juce::String& title, const juce::String& message)
                                     { told.push_back ({ title, message }); });
    }
    ~RefusalRecorder() { protocol::setRefusalHandler ({}); }

    std::vector<Told> told;
};

struct MessageCase
{
    const char* what;
    std::function<void()> provoke;
    const char* title;      // the file dialog's title, the same in every language
    // Indexed by language: 0 is English, 1 is simplified and 2 is traditional, matching the
    // languages array in the test.
    const char* message[3]; // English, simplified, traditional (UTF-8)
};

// Builds an all-presets image of zeros and writes the index into the second record, which the
// messages call "Record 2". When irNumber is positive, it also sets that record's IR flag and its
// IR module byte. The validation result then goes to refusePresetImport. For example, index 9 is
// reported as preset 10, against the 7 presets allowed.
void refuseRecords (int index, int irNumber)
{
    std::vector<juce::uint8> image ((size_t) Layout::allPresetsFileBytes, 0);
    auto* second = image.data() + Layout::recordBytes;
    protocol::writeU32 (second, (juce::uint32) index);
    if (irNumber > 0)
    {
        protocol::writeU32 (second + Layout::irFlagOffset, 1);
        second[Layout::presetOffset + Layout::irModuleByte] = (juce::uint8) irNumber;
    }
    protocol::refusePresetImport (protocol::validateAllPresetsImage (image.data(), image.size(), {}));
}
} // namespace

TEST (PresetFileMessages, RefusalsAndWriteFailuresSpeakTheInterfaceLanguage)
{
    // This file in the temporary folder does not exist, so the read fails.
    const auto missing = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("no-such-preset-file.bin");
    const std::vector<MessageCase> cases {
        { "missing file",
          [missing] { juce::MemoryBlock data; protocol::refusePresetImport (protocol::readWholeFile (missing, 8404, data)); },
          "Import the Preset data.",
          { "The preset file was not imported. The file does not exist.", "预设文件未导入。文件不存在。",
            "預設檔案未匯入。檔案不存在。" } },
        { "folder in the file's place",
          [] {
              // Puts a directory where the file is expected, and removes it after the refusal.
              const auto folder = juce::File::createTempFile ("preset-folder");
              folder.createDirectory();
              juce::MemoryBlock data;
              protocol::refusePresetImport (protocol::readWholeFile (folder, 8404, data));
              folder.deleteRecursively();
          },
          "Import the Preset data.",
          { "The preset file was not imported. A folder of that name is in the way.", "预设文件未导入。该位置是一个文件夹，不是文件。",
            "預設檔案未匯入。該位置是一個資料夾，不是檔案。" } },
        { "short one-preset image",
          [] { std::vector<juce::uint8> d (100); protocol::refusePresetImport (protocol::validateSinglePresetImage (d.data(), d.size(), {})); },
          "Import the Preset data.",
          { "The preset file was not imported. This is not a preset file: it must be exactly 8404 bytes long.",
            "预设文件未导入。这不是预设文件：预设文件必须正好是 8404 字节。",
            "預設檔案未匯入。這不是預設檔案：預設檔案必須正好是 8404 位元組。" } },
        { "record naming preset 10 of 7", [] { refuseRecords (9, 0); },
          "Import the Preset data.",
          { "The preset file was not imported. Record 2: The preset file names preset 10, but this amplifier has only 7 presets.",
            "预设文件未导入。第 2 条记录：该预设文件指向预设 10，但本设备只有 7 个预设。",
            "預設檔案未匯入。第 2 筆記錄：該預設檔案指向預設 10，但本設備只有 7 個預設。" } },
        { "record carrying a factory cabinet", [] { refuseRecords (1, 20); },
          "Import the Preset data.",
          { "The preset file was not imported. Record 2: The preset file carries IR data for IR 20, which is not a user IR of this amplifier.",
            "预设文件未导入。第 2 条记录：该预设文件带有 IR 20 的数据，但它不是本设备的用户 IR。",
            "預設檔案未匯入。第 2 筆記錄：該預設檔案帶有 IR 20 的資料，但它不是本設備的使用者 IR。" } },
        { "export with no place to write", [] { const char byte = 0; protocol::writeExportFile ({}, &byte, 1); },
          "Export the Preset data.",
          { "The preset file could not be written: the chosen folder. Check that the folder exists and may be written to.",
            "无法写入预设文件：所选文件夹。请检查该文件夹是否存在且可以写入。",
            "無法寫入預設檔案：所選資料夾。請檢查該資料夾是否存在且可以寫入。" } },
        { "IR export where no folder can be",
          [] { std::vector<float> samples (2048); protocol::writeIRWavFile (juce::File ("/dev/null/IR.wav"), samples.data()); },
          "Save As IR File",
          { "The IR file could not be written: /dev/null/IR.wav (the folder could not be created: File exists). Check that the folder exists and may be written to.",
            "无法写入 IR 文件：/dev/null/IR.wav (the folder could not be created: File exists)。请检查该文件夹是否存在且可以写入。",
            "無法寫入 IR 檔案：/dev/null/IR.wav (the folder could not be created: File exists)。請檢查該資料夾是否存在且可以寫入。" } },
    };

    const LanguageType languages[] { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese };
    for (int l = 0; l < 3; ++l)
    {
        LanguageManager::GetInstancePtr()->setType (languages[l]);
        for (const auto& c : cases)
        {
            // A fresh recorder for each case requires exactly one report per provocation.
            RefusalRecorder recorder;
            c.provoke();
            ASSERT_EQ (recorder.told.size(), 1u) << c.what;
            EXPECT_EQ (recorder.told[0].title, juce::String (c.title)) << c.what << ", language " << languages[l];
            EXPECT_EQ (recorder.told[0].message, juce::String::fromUTF8 (c.message[l])) << c.what << ", language " << languages[l];
        }
    }
    // Restores English so that later tests see the default language.
    LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
}

TEST (PresetFileMessages, AFailedSaveOfTheEditorsOwnFilesSpeaksTheInterfaceLanguage)
{
    using SaveFailureReport::OwnFile;
    struct SaveCase
    {
        OwnFile kind;
        const char* message[3];
    };
    const SaveCase cases[] {
        { OwnFile::settings, { "The settings could not be saved in /data/settings.cfg: No space left on device.",
                               "无法将设置保存到 /data/settings.cfg：No space left on device。",
                               "無法將設定儲存到 /data/settings.cfg：No space left on device。" } },
        { OwnFile::parameterMemory, { "The parameter memory could not be saved in /data/settings.cfg: No space left on device.",
                                      "无法将参数记忆保存到 /data/settings.cfg：No space left on device。",
                                      "無法將參數記憶儲存到 /data/settings.cfg：No space left on device。" } },
        { OwnFile::irCache, { "The copy of an IR could not be saved in /data/settings.cfg: No space left on device.",
                              "无法将 IR 副本保存到 /data/settings.cfg：No space left on device。",
                              "無法將 IR 副本儲存到 /data/settings.cfg：No space left on device。" } },
    };
    // The dialog title here changes with the language, unlike the preset dialogs above.
    const char* titles[] { "Save the editor's data.", "保存编辑器的数据。", "儲存編輯器的資料。" };

    std::vector<Told> told;
    SaveFailureReport::setReporter ([&told] (const juce::String& title, const juce::String& message)
                                    { told.push_back ({ title, message }); });

    const LanguageType languages[] { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese };
    const juce::File file ("/data/settings.cfg");
    for (int l = 0; l < 3; ++l)
    {
        LanguageManager::GetInstancePtr()->setType (languages[l]);
        for (const auto& c : cases)
        {
            told.clear();
            SaveFailureReport::note (c.kind, file, juce::Result::fail ("No space left on device"));
            // A success after the failure reports nothing, so each case yields exactly one report.
            SaveFailureReport::note (c.kind, file, juce::Result::ok()); // told again after the next failure
            ASSERT_EQ (told.size(), 1u);
            EXPECT_EQ (told[0].title, juce::String::fromUTF8 (titles[l])) << "language " << languages[l];
            EXPECT_EQ (told[0].message, juce::String::fromUTF8 (c.message[l])) << "language " << languages[l];
        }
    }
    // Removes the reporter, since it captures the local told vector, and then restores English.
    SaveFailureReport::setReporter ({});
    LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
}
