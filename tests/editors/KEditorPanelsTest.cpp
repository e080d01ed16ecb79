#include "KEditorTestSupport.h"

#include "ui/CommonCode.h"
#include "editors/k/KLineEditor.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavProtocolSupport.h"

using namespace dravon;
using namespace dravon::test;

// The K editor's side-panel slots and preset import, with the model's protocol replaced by a
// recorder so that no file ever reaches an amp.
namespace
{
class KEditorPanels : public KEditorFixture
{
protected:
    void SetUp() override
    {
        KEditorFixture::SetUp();
        traits = editor->getTraits();
        traits.protocol.importAllPresetList = [this] (juce::File& f) { imported.add (f.getSize()); return juce::Result::ok(); };
        traits.protocol.getTuner = [this] { ++tunerReads; };
        factory = std::make_unique<SidePanels::ScopedFactory> (
            [this] (SidePanelKind kind, int deviceId, const juce::File&) -> std::unique_ptr<juce::Component> {
                opened.add ({ (int) kind, deviceId });
                if (! existing.contains ((int) kind))
                    return nullptr;
                auto panel = std::make_unique<juce::Component>();
                panel->setTopLeftPosition (2, 3);
                return panel;
            });
        recorder = std::make_unique<KLineEditor> (traits);
    }

    void TearDown() override
    {
        recorder.reset();
        factory.reset();
        KEditorFixture::TearDown();
    }

    juce::File fileOfSize (int size)
    {
        auto file = folder.getChildFile ("preset" + juce::String (size) + ".dravonk1gen2patch");
        juce::MemoryBlock data ((size_t) size, true);
        file.replaceWithData (data.getData(), data.getSize());
        return file;
    }

    KEditorTraits traits;
    std::unique_ptr<SidePanels::ScopedFactory> factory;
    std::unique_ptr<KLineEditor> recorder;
    juce::Array<juce::int64> imported;
    int tunerReads = 0;
    juce::Array<std::pair<int, int>> opened;
    juce::Array<int> existing { (int) presetImportPanel, (int) drumLoopPanel, (int) tunerPanel, (int) settingPanel };
    juce::File folder = makeUniqueTempFolder ("kimport");
};

TEST_F (KEditorPanels, ImportChoosesByFileSize)
{
    // A file of another size is no preset file of the amp: the user is told, nothing is sent.
    juce::StringArray refusals;
    dravon::protocol::setRefusalHandler ([&refusals] (const juce::String&, const juce::String& message) { refusals.add (message); });
    recorder->openPresetFile (fileOfSize (2773));
    dravon::protocol::setRefusalHandler ({});
    EXPECT_TRUE (imported.isEmpty());
    EXPECT_EQ (recorder->getPanel (presetImportPanel), nullptr);
    EXPECT_EQ (refusals, juce::StringArray ("The file is not a preset file of this device."));

    recorder->openPresetFile (fileOfSize (2772));
    EXPECT_EQ (imported, (juce::Array<juce::int64> { 2772 }));
    EXPECT_EQ (recorder->getPanel (presetImportPanel), nullptr);

    recorder->openPresetFile (fileOfSize (388));
    ASSERT_NE (recorder->getPanel (presetImportPanel), nullptr);
    EXPECT_EQ (recorder->getPanel (presetImportPanel)->getBounds(), juce::Rectangle<int> (2, 3, 976, 440));
    EXPECT_EQ (imported.size(), 1);
    folder.deleteRecursively();
}

TEST_F (KEditorPanels, PanelButtonsOpenTheirSlotAndCloseEverything)
{
    click (*recorder->settingButton, recorder.get());
    ASSERT_NE (recorder->getPanel (settingPanel), nullptr);
    click (*recorder->drumLoopButton, recorder.get());
    ASSERT_NE (recorder->getPanel (drumLoopPanel), nullptr);
    EXPECT_NE (recorder->getPanel (settingPanel), nullptr); // opened on top of the other

    click (*recorder->drumLoopButton, recorder.get());
    EXPECT_FALSE (recorder->isAnyPanelOpen());

    // A panel that does not exist yet keeps its button and opens nothing.
    click (*recorder->bluetoothButton, recorder.get());
    EXPECT_EQ (recorder->getPanel (bluetoothPanel), nullptr);
    EXPECT_TRUE (opened.contains ({ (int) bluetoothPanel, editor->getTraits().deviceId }));

    // The tuner reads the amp's tuner state once it is open.
    click (*recorder->tunerButton, recorder.get());
    EXPECT_NE (recorder->getPanel (tunerPanel), nullptr);
    EXPECT_EQ (tunerReads, 1);
    click (*recorder->tunerButton, recorder.get());
    EXPECT_EQ (tunerReads, 1);
    EXPECT_FALSE (recorder->isAnyPanelOpen());
}

TEST_F (KEditorPanels, FirmwareTooOldShowsThenClosesTheVersionPanel)
{
    existing.add ((int) versionErrorPanel);
    click (*recorder->settingButton, recorder.get());
    juce::ZavMessageManager::postNotification (NotifyFirmwareTooOld, nullptr, 0);
    ASSERT_NE (recorder->getPanel (versionErrorPanel), nullptr);
    juce::ZavMessageManager::postNotification (NotifyFirmwareTooOld, nullptr, 0);
    EXPECT_FALSE (recorder->isAnyPanelOpen());
}
} // namespace

namespace
{
// A K editor whose construction fails part way (its store lookup throws) leaves nothing behind:
// not on the bus, CommonCode's editor is the one before, nothing sent.
TEST_F (KEditorPanels, FailedConstructionLeavesNoRegistrationBehind)
{
    auto failing = editor->getTraits();
    failing.store = []() -> KLineStore* { throw std::runtime_error ("no store"); };

    auto* bus = juce::ZavMessageManager::getInstance();
    const int listeners = bus->size();
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    auto* editorBefore = common->parentComponent.getComponent();
    ASSERT_NE (editorBefore, nullptr);
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    EXPECT_THROW ({ KLineEditor broken (failing); }, std::runtime_error);

    EXPECT_EQ (bus->size(), listeners);
    EXPECT_EQ (common->parentComponent.getComponent(), editorBefore);
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (sentCount(), before);
}
} // namespace
