// The file dialogs of the preset panels as the user sees them: the real dialog window, with its
// buttons in the interface language and its title the same in every language, for export as for
// import.
#include "PresetPanelTestSupport.h"

#include "support/WindowTestSupport.h"
#include "ui/LanguageManager.h"

using namespace dravon;
using namespace dravon::test;

namespace preset_chooser_window_test
{
// Fixture that shows the real file chooser dialog on a display, not the recorded requests the
// preset panel fixture otherwise answers.
class PresetChooserWindowTest : public PresetPanelFixture
{
protected:
    // Fails the test at once when no window display can be opened.
    void SetUp() override { ASSERT_TRUE (openWindowTestDisplay()) << "no X display"; }

    void TearDown() override
    {
        PresetPanelFixture::TearDown();
        // Resets the interface language after the base teardown so later tests start in English.
        LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
    }

    // Shows the real dialog for `request`, reads its title and button texts, and cancels it.
    static std::pair<juce::String, juce::StringArray> showDialog (const FileChooserRequest& request)
    {
        // The launch callback does nothing, because the dialog is cancelled below and its result
        // is never used.
        FileChooserSeam::launch (request, [] (const juce::File&) {});
        juce::FileChooserDialogBox* dialog = nullptr;
        // Polls the top-level windows until a file chooser dialog box appears, up to the 3000
        // limit. If several are open, the last one found is used.
        pumpUntil ([&dialog]
        {
            for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
                if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                    dialog = box;
            return dialog != nullptr;
        }, 3000);
        if (dialog == nullptr)
            return {};

        juce::StringArray buttons;
        // Walks the whole child tree recursively and keeps only visible text buttons, so hidden
        // ones cannot satisfy the language check.
        std::function<void (juce::Component&)> collect = [&] (juce::Component& c)
        {
            if (auto* b = dynamic_cast<juce::TextButton*> (&c); b != nullptr && b->isVisible())
                buttons.add (b->getButtonText());
            for (auto* child : c.getChildren())
                collect (*child);
        };
        collect (*dialog);
        const auto title = dialog->getName();
        // Cancels the dialog, then waits until the seam reports no open dialog so the next call
        // cannot find this one.
        dialog->exitModalState (0);
        pumpUntil ([] { return FileChooserSeam::openDialogCount() == 0; }, 3000);
        return { title, buttons };
    }
};

struct DialogTexts
{
    LanguageType language;
    const char* exportTitle; // UTF-8
    const char* importTitle;
    const char* open;
    const char* cancel;
};

TEST_F (PresetChooserWindowTest, ExportAndImportDialogsSpeakTheInterfaceLanguage)
{
    // The titles are the same English text in every row, while the button labels follow the
    // interface language.
    const DialogTexts rows[] {
        { LanguageEnglish, "Export the Preset data.", "Import the Preset data.", "Open", "Cancel" },
        { LanguageSimplifiedChinese, "Export the Preset data.", "Import the Preset data.", "打开", "取消" },
        { LanguageTraditionalChinese, "Export the Preset data.", "Import the Preset data.", "開啟", "取消" },
    };

    connect (sim::ModelCode::R9, 976, 794);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.language);
        LanguageManager::GetInstancePtr()->setType (row.language);
        requests.clear();
        // Each pass clears the recorded requests, so requests[0] is the export and requests[1] the
        // import of this language.
        answerDialogsWith (juce::File());

        auto& panel = host->open<ZavPresetExportPanel>();
        clickRow (panel, panel.getRowLabel (3));
        press (panel.getExportButton());
        FileChooserSeam::choosePresetFileToImport (*host, "*.r9patch", [] (const juce::File&) {});
        ASSERT_EQ (requests.size(), 2u);
        chooser.reset(); // the real dialogs from here on

        const auto [exportTitle, exportButtons] = showDialog (requests[0]);
        EXPECT_EQ (exportTitle, juce::String::fromUTF8 (row.exportTitle));
        EXPECT_TRUE (exportButtons.contains (juce::String::fromUTF8 (row.open))) << exportButtons.joinIntoString (", ");
        EXPECT_TRUE (exportButtons.contains (juce::String::fromUTF8 (row.cancel))) << exportButtons.joinIntoString (", ");

        const auto [importTitle, importButtons] = showDialog (requests[1]);
        EXPECT_EQ (importTitle, juce::String::fromUTF8 (row.importTitle));
        // The import dialog must carry exactly the same buttons as the export dialog.
        EXPECT_EQ (importButtons, exportButtons);
    }
}
} // namespace preset_chooser_window_test
