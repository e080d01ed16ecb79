#include "MainContentTestSupport.h"

#include "ui/CommonCode.h"
#include "ui/ZavVersionErrorPanel.h"
#include "ui/FileChooserSeam.h"
#include "protocol/ZavProtocolSupport.h"

using namespace dravon;
using namespace dravon::test;

// Side-panel slots, preset import by size, notifications and lifetime of the R9 editor.
namespace
{
// Stands in for the side panels built elsewhere: remembers what was made, deletes cleanly.
struct PanelLog
{
    // Each kind and file the factory was asked for, in order; the import test reads the file of
    // the last entry.
    std::vector<std::pair<SidePanelKind, juce::File>> made;
    int alive = 0;
};

struct StandInPanel : juce::Component
{
    // The odd corner (5, 7) lets a test see that the editor resizes a panel but keeps its
    // position.
    explicit StandInPanel (PanelLog& l) : log (l) { ++log.alive; setBounds (5, 7, 10, 10); }
    ~StandInPanel() override { --log.alive; }
    PanelLog& log;
};

class MainContentPanelsR9 : public MainContentFixture
{
protected:
    void SetUp() override
    {
        MainContentFixture::SetUp();
        factory = std::make_unique<SidePanels::ScopedFactory> (
            [this] (SidePanelKind kind, int, const juce::File& file) -> std::unique_ptr<juce::Component>
            {
                log.made.emplace_back (kind, file);
                return std::make_unique<StandInPanel> (log);
            });
    }

    void TearDown() override
    {
        if (editor != nullptr)
            editor->closePanel();
        factory.reset();
        MainContentFixture::TearDown();
    }

    void click (juce::Button& b)
    {
        // JUCE delivers triggerClick() through the message queue, so the click only takes effect
        // once the pump below runs.
        b.triggerClick();
        pumpMessages (5);
    }

    PanelLog log;
    std::unique_ptr<SidePanels::ScopedFactory> factory;
};

TEST_F (MainContentPanelsR9, PanelButtonsOpenTheirPanelAndCloseEveryPanelWhenPressedAgain)
{
    // The tuner and preset export are absent here; they have tests of their own.
    const struct { const char* name; juce::Button* button; SidePanelKind kind; } cases[] {
        { "drum and loop", editor->drumLoopButton.get(), drumLoopPanel },
        { "bluetooth", editor->bluetoothButton.get(), bluetoothPanel },
        { "speaker", editor->speakerButton.get(), speakerPanel },
        { "reset all", editor->resetAllButton.get(), allPresetResetPanel },
        { "settings", editor->settingsButton.get(), settingPanel },
    };

    for (const auto& c : cases)
    {
        click (*c.button);
        auto* panel = editor->getPanel (c.kind);
        ASSERT_NE (panel, nullptr) << c.name;
        // Topmost, at the editor's size, keeping its own corner.
        EXPECT_EQ (editor->getChildComponent (editor->getNumChildComponents() - 1), panel) << c.name;
        EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (5, 7, 976, 794)) << c.name;
    }
    // Each button opened a panel without closing the earlier ones, so all five are alive.
    EXPECT_EQ (log.alive, 5);

    // Pressed again: every panel closes.
    click (*editor->bluetoothButton);
    // Pressing one of the open panels' buttons a second time removes all five, not only its own.
    EXPECT_EQ (log.alive, 0);
    EXPECT_FALSE (editor->isAnyPanelOpen());
}

TEST_F (MainContentPanelsR9, TunerButtonOpensTheTunerAndReadsItsState)
{
    auto before = sentCount();
    click (*editor->tunerButton);
    ASSERT_NE (editor->getPanel (tunerPanel), nullptr);
    // Opening the tuner sends a request; settle() lets the amp answer before the traffic is read.
    ASSERT_TRUE (connection->settle());
    auto sent = sentSince (before);
    ASSERT_FALSE (sent.empty());
    // The first frame sent after the click must carry this header.
    EXPECT_TRUE (isFrame (sent[0], 0x6F, 0x00));

    before = sentCount();
    click (*editor->tunerButton);
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (editor->getPanel (tunerPanel), nullptr);
    // Closing the tuner sends nothing.
    EXPECT_TRUE (sentSince (before).empty());
}

TEST_F (MainContentPanelsR9, PresetExportClosesEveryPanelFirst)
{
    click (*editor->drumLoopButton);
    click (*editor->presetExportButton);
    EXPECT_EQ (editor->getPanel (drumLoopPanel), nullptr);
    EXPECT_NE (editor->getPanel (presetExportPanel), nullptr);
    EXPECT_EQ (log.alive, 1);

    click (*editor->presetExportButton);
    EXPECT_FALSE (editor->isAnyPanelOpen());
}

TEST_F (MainContentPanelsR9, OpenPanelsFollowTheLayoutAndTipsStayHidden)
{
    click (*editor->resetAllButton);
    editor->setSize (1200, 900);
    // The open panel takes the editor's new size from the resize and keeps its own corner.
    EXPECT_EQ (editor->getPanel (allPresetResetPanel)->getBounds(), juce::Rectangle<int> (5, 7, 1200, 900));

    // A knob change while a panel is open is stored and sent, without a tip.
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
    // The IR level knob needs a component ID, because the value is stored and sent under that ID.
    auto& knob = *editor->irLevelKnob;
    ASSERT_TRUE (knob.getComponentID().isNotEmpty());
    knob.setValue (80.0f, true);
    // Preset byte 78 is expected to hold the knob's value as soon as setValue notifies.
    EXPECT_EQ (store->copyCurrentPreset()[78], 80);
    EXPECT_EQ (Singleton<CommonCode>::GetInstancePtr()->getCurrentTip(), nullptr);
}

TEST_F (MainContentPanelsR9, PresetImportGoesByFileSize)
{
    const auto folder = makeUniqueTempFolder ("dravon-editor-import");
    ASSERT_TRUE (folder.createDirectory());
    std::vector<juce::String> refusals;
    // Collects the message of each refusal, so the test can count how many files were turned down.
    dravon::protocol::setRefusalHandler ([&] (const juce::String&, const juce::String& m) { refusals.push_back (m); });

    std::vector<FileChooserRequest> requests;
    juce::File answer;
    // Every chooser request is logged and answered at once with whatever `answer` holds, so no
    // dialog appears.
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest& r, FileChooserDone done)
                                          { requests.push_back (r); done (answer); });

    auto fileOfSize = [&] (const char* name, size_t size)
    {
        const auto f = folder.getChildFile (name);
        juce::MemoryBlock zeros (size, true);
        f.replaceWithData (zeros.getData(), zeros.getSize());
        return f;
    };

    // One preset: the import panel, given the file.
    answer = fileOfSize ("one.r9patch", 8404);
    click (*editor->presetImportButton);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].title, "Import the Preset data.");
    EXPECT_EQ (requests[0].patterns, "*.r9patch");
    ASSERT_NE (editor->getPanel (presetImportPanel), nullptr);
    // The factory received the chosen file, so the import panel works on that file.
    EXPECT_EQ (log.made.back().second, answer);
    // The folder of the chosen file is remembered for the next chooser.
    EXPECT_EQ (Singleton<CommonCode>::GetInstancePtr()->getLastFileChooserDirectory(), folder.getFullPathName());

    // Pressed again: closes.
    click (*editor->presetImportButton);
    EXPECT_EQ (editor->getPanel (presetImportPanel), nullptr);
    // A second press only closes the panel and asks for no file.
    EXPECT_EQ (requests.size(), 1u);

    // One byte more, or cancelled: nothing opens; the wrong size is refused with a message.
    answer = fileOfSize ("odd.r9patch", 8405);
    click (*editor->presetImportButton);
    // An empty file is a cancelled chooser. It opens nothing and, unlike the 8405-byte file, adds
    // no refusal.
    answer = juce::File();
    click (*editor->presetImportButton);
    EXPECT_FALSE (editor->isAnyPanelOpen());
    EXPECT_EQ (refusals.size(), 1u);
    // The third request (the first two were the 8404 and 8405 picks) starts in the folder
    // remembered from the first pick.
    EXPECT_EQ (requests[2].initialLocation, folder);

    // The handler captures the local vector, so it is cleared before that vector goes out of
    // scope.
    dravon::protocol::setRefusalHandler ({});
    folder.deleteRecursively();
}

TEST_F (MainContentPanelsR9, FirmwareTooOldOpensTheVersionPanelOnTopAndASecondOneClosesAll)
{
    // Without the fixture's factory, only the lambda below decides how panels are made.
    factory.reset(); // the real version-error panel
    SidePanels::ScopedFactory others ([this] (SidePanelKind kind, int id, const juce::File& f) -> std::unique_ptr<juce::Component>
    {
        if (kind == versionErrorPanel)
        {
            // Inside this nested scope with an empty factory, SidePanels::make is expected to
            // build the real panel, as the dynamic_cast below checks.
            SidePanels::ScopedFactory real ({});
            return SidePanels::make (kind, id, f);
        }
        return std::make_unique<StandInPanel> (log);
    });

    click (*editor->drumLoopButton);
    juce::ZavMessageManager::postNotification (NotifyFirmwareTooOld, nullptr, 0);
    auto* version = editor->getPanel (versionErrorPanel);
    // The notification opens the real version-error panel at once, with no message pump.
    ASSERT_NE (dynamic_cast<ZavVersionErrorPanel*> (version), nullptr);
    EXPECT_EQ (editor->getChildComponent (editor->getNumChildComponents() - 1), version);
    // The drum-and-loop panel stays open beneath it.
    EXPECT_NE (editor->getPanel (drumLoopPanel), nullptr);

    juce::ZavMessageManager::postNotification (NotifyFirmwareTooOld, nullptr, 0);
    // A second firmware-too-old notification closes every panel, the version panel included.
    EXPECT_FALSE (editor->isAnyPanelOpen());
}

// Without stand-ins every panel button of the R9 opens the model's real panel.
TEST_F (MainContentPanelsR9, EveryPanelButtonOpensTheModelsRealPanel)
{
    factory.reset();
    const struct { const char* name; juce::Button* button; SidePanelKind kind; } cases[] {
        { "tuner", editor->tunerButton.get(), tunerPanel },
        { "drum and loop", editor->drumLoopButton.get(), drumLoopPanel },
        { "bluetooth", editor->bluetoothButton.get(), bluetoothPanel },
        { "speaker", editor->speakerButton.get(), speakerPanel },
        { "settings", editor->settingsButton.get(), settingPanel },
        { "preset export", editor->presetExportButton.get(), presetExportPanel },
        { "reset all", editor->resetAllButton.get(), allPresetResetPanel },
    };

    for (const auto& c : cases)
    {
        click (*c.button);
        auto* panel = editor->getPanel (c.kind);
        ASSERT_NE (panel, nullptr) << c.name;
        // A real panel cannot be a StandInPanel, so each panel checked here came from the model's
        // own factory.
        EXPECT_EQ (dynamic_cast<StandInPanel*> (panel), nullptr) << c.name;
        EXPECT_EQ (panel->getWidth(), editor->getWidth()) << c.name;
        editor->closePanel();
        // Settling drains whatever the real panel sent before the next button is pressed.
        ASSERT_TRUE (connection->settle()) << c.name;
    }
    EXPECT_EQ (log.alive, 0);
}

TEST_F (MainContentPanelsR9, TheDeletedEditorIsNoLongerReachable)
{
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    auto extra = std::make_unique<MainContentComponent>();
    // A newly built editor becomes the shared parent component and replaces the fixture's editor
    // there.
    EXPECT_EQ (common->parentComponent.getComponent(), extra.get());

    // A pending centring of the parameter row must not reach the deleted children.
    extra->updateKnobInfo();
    // These calls leave a centring of the parameter row pending, which is then outlived by the
    // deletion below.
    extra->updateKnobPosition();
    extra.reset();
    EXPECT_EQ (common->parentComponent.getComponent(), nullptr);
    common->closeSecondPanel();
    // Pumping lets the pending centring and closeSecondPanel's work run against the deleted
    // editor, and neither may touch its children.
    pumpMessages (20);

    // Notifications reach only editors that exist.
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    juce::ZavMessageManager::postNotification (NotifyFirmwareTooOld, nullptr, 0);
    // The fixture's editor still gets notifications and opens its version panel.
    EXPECT_EQ (editor->getPanel (versionErrorPanel) != nullptr, true);
}

TEST_F (MainContentPanelsR9, KeysAlwaysGoOn)
{
    // keyPressed returns false for each key, so the editor never consumes these key presses.
    for (int code : { 'D', 'R', 'A', 'X', 'D', 'R', 'A', 'V', 'O', 'N', 'E', 'D', 'I', 'T', 'O', 'R', 'Q' })
        EXPECT_FALSE (editor->keyPressed (juce::KeyPress (code)));
}
} // namespace
