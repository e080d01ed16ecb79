// Ports, language and the MIDI controller list of the settings panels, with the editor connected
// to its simulated amp.

#include "settings/SettingsTestSupport.h"

#include "panels/settings/ZavMidiSettingPanel.h"

namespace dravon::test
{
namespace
{
// Counts the named "MIDI Device Change" notifications.
struct DeviceChangeCounter : public juce::ZavMessageManagerListener
{
    // Registers with the message manager singleton on construction and unregisters on destruction.
    // A test's counts therefore cover only the lifetime of its local counter.
    DeviceChangeCounter() { juce::ZavMessageManager::getInstance()->addListener (this); }
    ~DeviceChangeCounter() override { juce::ZavMessageManager::getInstance()->remove (this); }
    // Only the one notification name is counted; any other string notification adds nothing.
    void handleNotification (juce::String name, void*, int) override { count += name == "MIDI Device Change" ? 1 : 0; }
    // Integer notifications are counted only when they announce a newly created main component,
    // which the tests read as the editor being rebuilt.
    void handleNotification (int id, void*, int) override { editorsCreated += id == NotifyMainComponentCreated ? 1 : 0; }
    int count = 0;
    int editorsCreated = 0;
};

// Linear search by identifier, returning -1 when no port matches. A combo box with nothing
// selected also reports -1, so an unmatched link and an empty selection compare equal.
int indexOfIdentifier (const juce::Array<juce::MidiDeviceInfo>& ports, const juce::String& identifier)
{
    for (int i = 0; i < ports.size(); ++i)
        if (ports.getReference (i).identifier == identifier)
            return i;
    return -1;
}
} // namespace

using SettingPanelPorts = SettingsFixture;

TEST_P (SettingPanelPorts, PortBoxesListTheLinksPortsWithTheOpenOnesSelected)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    auto& link = connection->link();

    const auto inputs = dravon::MidiPorts::getAvailableInputs();
    ASSERT_GT (inputs.size(), 0);
    // The box holds one item per available input port, in the same order as getAvailableInputs, so
    // indices from indexOfIdentifier line up with the box's item indices.
    EXPECT_EQ (panel->getMidiInputBox().getNumItems(), inputs.size());
    EXPECT_EQ (panel->getMidiInputBox().getSelectedItemIndex(), indexOfIdentifier (inputs, link.getInputInfo().identifier));
    EXPECT_TRUE (panel->getMidiInputBox().getText().contains (juce::String ("ZAV")));
    EXPECT_EQ (panel->getMidiOutputBox().getSelectedItemIndex(),
               indexOfIdentifier (dravon::MidiPorts::getAvailableOutputs(), link.getOutputInfo().identifier));
}

TEST_P (SettingPanelPorts, RefreshListsAgainWithoutReopeningAPort)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    // Created after the panel is open, so notifications caused by opening it are not counted.
    DeviceChangeCounter changes;
    // Baseline count of messages the amp has received, so only traffic caused by the refresh is
    // compared afterwards.
    const auto before = receivedCount();

    click (panel->button (Child::refreshButton), panel);
    // Pumping for 100 lets any asynchronously posted notification arrive, so zero counts
    // afterwards mean none was posted at all.
    pumpMessages (100); // a notifying clear would arrive asynchronously within this

    EXPECT_EQ (changes.count, 0);
    EXPECT_EQ (changes.editorsCreated, 0);
    EXPECT_EQ (openedPanel(), panel) << "the panel stays open";
    EXPECT_EQ (receivedSince (before).size(), 0u) << "the device is not read again";
    // The refresh keeps a valid selection in the input box instead of clearing it.
    EXPECT_GE (panel->getMidiInputBox().getSelectedItemIndex(), 0);
}

TEST_P (SettingPanelPorts, APortChoiceReopensThePortAndAnnouncesTheChangeLast)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    DeviceChangeCounter changes;

    const auto outputs = dravon::MidiPorts::getAvailableOutputs();
    const auto index = indexOfIdentifier (outputs, connection->link().getOutputInfo().identifier);
    ASSERT_GE (index, 0);
    // The index is set without a notification, and the change handler is then called directly. The
    // handler therefore runs once and synchronously, so the counts checked right after it are
    // exact.
    panel->getMidiOutputBox().setSelectedItemIndex (index, juce::dontSendNotification);
    panel->comboBoxChanged (&panel->getMidiOutputBox()); // what the box reports for a user's choice

    EXPECT_EQ (changes.count, 1);
    EXPECT_TRUE (connection->link().isOutputOpen());
    EXPECT_EQ (changes.editorsCreated, 1) << "the shell recognised the amp again and rebuilt the editor";
    // Rebuilding the editor removes the old settings panel, so none is reported open any more.
    EXPECT_EQ (openedPanel(), nullptr);
    // Waits for the reconnection traffic to finish before teardown.
    ASSERT_TRUE (settle());
}

TEST_P (SettingPanelPorts, ALanguageChoiceSwitchesTextsAndPicturesAndSendsNothing)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    const auto before = receivedCount();

    // The selection is reported asynchronously, so pumpUntil polls until the language manager has
    // actually switched, rather than checking at once.
    panel->getLanguageBox().setSelectedId (2); // simplified Chinese, reported asynchronously
    ASSERT_TRUE (pumpUntil ([] { return LanguageManager::GetInstancePtr()->getType() == LanguageSimplifiedChinese; }));

    EXPECT_EQ (LanguageManager::GetInstancePtr()->getType(), LanguageSimplifiedChinese);
    EXPECT_EQ (panel->label (Child::titleLabel)->getText(), juce::CharPointer_UTF8 ("\xe8\xae\xbe\xe7\xbd\xae"));
    EXPECT_EQ (panel->label (Child::midiInputLabel)->getText(), juce::CharPointer_UTF8 ("\xe8\xbe\x93\xe5\x85\xa5"));
    EXPECT_TRUE (panel->label (Child::appVersionLabel)->getText().endsWith (":2.4.3.12"));
    EXPECT_EQ (panel->getSettingImage().suffix, "_CN_png");
    // The OK button is a ZavButtonLanguage, and its picture suffix follows the language just as
    // the setting image's does.
    EXPECT_EQ (dynamic_cast<ZavButtonLanguage*> (panel->button (Child::okButton))->suffix, "_CN_png");
    EXPECT_EQ (panel->label (Child::recordingValueLabel)->getText(), "-4.8dB") << "readouts are not translated";
    EXPECT_EQ (panel->getLanguageBox().getItemText (0), "English");
    // A language change is local to the editor: no bytes reach the amp.
    EXPECT_TRUE (receivedSince (before).empty());

    // Cancel does not undo it.
    click (panel->button (Child::cancelButton), panel);
    // Cancel leaves the chosen language in place.
    EXPECT_EQ (LanguageManager::GetInstancePtr()->getType(), LanguageSimplifiedChinese);
}

// Runs for settingsModels entries 0, 2 and 5, which are R9, J7 and K3.
INSTANTIATE_TEST_SUITE_P (SomeModels, SettingPanelPorts,
                          ::testing::Values (settingsModels[0], settingsModels[2], settingsModels[5]), modelName);

//==============================================================================
using MidiControllerList = SettingsFixture;

TEST_P (MidiControllerList, TheListButtonShowsTheControllerSlots)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    const auto before = receivedCount();

    click (panel->button (Child::listButton), panel);
    // The list becomes the top panel. It is parented to the editor, not to the settings panel,
    // which stays open underneath.
    auto* list = dynamic_cast<ZavMidiSettingPanel*> (CommonCode::GetInstancePtr()->getTopPanel());
    ASSERT_NE (list, nullptr);
    EXPECT_EQ (list->getParentComponent(), editor());
    EXPECT_EQ (openedPanel(), panel) << "the settings panel stays open underneath";
    pumpMessages (20); // the rows are stacked once the content sits in its viewport

    auto* root = list->getCellRoot();
    ASSERT_NE (root, nullptr);
    const auto& cells = root->getCells();
    // One cell per slot, each 23 pixels high. The root is 124 * 23 = 2852 pixels tall, and slot n
    // sits at y = 23 * n; for example, slot 123 sits at 2829.
    ASSERT_EQ (cells.size(), 124);
    EXPECT_EQ (root->getHeight(), 124 * 23);

    // The number column shows slot + 1 and the CC column shows the slot itself, as in the rows
    // below.
    struct Row { int slot; const char* number; const char* name; const char* cc; const char* range; };
    const Row rows[] { { 0, "1", "NULL", "0", "0" }, { 123, "124", "SPK EQ12", "123", "0-100" },
                       { 82, "83", "AUXEQ GROUP", "82", "0-3" }, { 10, "11", "NULL", "10", "NULL" },
                       { 78, "79", "DRUMTYPE", "78", "DYNAMIC" }, { 91, "92", "AUX PHASE", "91", "0-1" } };
    for (const auto& row : rows)
    {
        auto* cell = cells[row.slot];
        EXPECT_EQ (cell->getNumberLabel().getText(), row.number);
        EXPECT_EQ (cell->getNameLabel().getText(), row.name);
        EXPECT_EQ (cell->getCCNumberLabel().getText(), row.cc);
        EXPECT_EQ (cell->getRangeLabel().getText(), row.range);
        EXPECT_EQ (cell->getY(), 23 * row.slot);
    }
    // Slot 3's range has a lower bound of 1 and an upper bound taken from the loaded amplifier
    // catalogue, so it must not read as an empty range.
    EXPECT_TRUE (cells[3]->getRangeLabel().getText().startsWith ("1-"));
    EXPECT_NE (cells[3]->getRangeLabel().getText(), "1-0") << "the amplifier types of the loaded catalogue";

    auto& viewport = list->getViewport();
    // The viewport is shorter than its content, so a scroll position of 1000 can be kept as set.
    EXPECT_LT (viewport.getHeight(), root->getHeight());
    viewport.setViewPosition (0, 1000);
    EXPECT_EQ (viewport.getViewPositionY(), 1000) << "the list scrolls";

    click (&list->getOkButton(), list);
    EXPECT_EQ (CommonCode::GetInstancePtr()->getTopPanel(), nullptr);
    ASSERT_TRUE (settle());
    // Counts system-block writes (14 01): closing with OK sends exactly one.
    EXPECT_EQ (countFrames (receivedSince (before), 0x14), 1) << "the List button sends the block unchanged";
}

TEST_P (MidiControllerList, TheRowsShowTheSlotsOwnTextsWhateverTheTableHolds)
{
    // Standalone cells need no panel. The second argument of updateInfo ends up in ccMapValue,
    // while the texts follow the first, so 5 and 200 show the same name and CC.
    ZavMidiSettingPanelCell a, b;
    a.updateInfo (5, 5);
    b.updateInfo (5, 200);
    EXPECT_EQ (a.getNameLabel().getText(), b.getNameLabel().getText());
    EXPECT_EQ (a.getCCNumberLabel().getText(), b.getCCNumberLabel().getText());
    EXPECT_EQ (b.ccMapValue, 200);

    // A width of 467 matches the viewport width asserted in the layout test below, so these are
    // the label bounds as the list shows them.
    a.setSize (467, 23);
    EXPECT_EQ (a.getNumberLabel().getBounds(), juce::Rectangle<int> (18, 2, 43, 20));
    EXPECT_EQ (a.getNameLabel().getBounds(), juce::Rectangle<int> (93, 2, 98, 20));
    EXPECT_EQ (a.getCCNumberLabel().getBounds(), juce::Rectangle<int> (236, 2, 43, 20));
    EXPECT_EQ (a.getRangeLabel().getBounds(), juce::Rectangle<int> (338, 2, 112, 20));
}

TEST_P (MidiControllerList, AReleaseOutsideTheFrameClosesTheList)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    click (panel->button (Child::listButton), panel);
    auto* list = dynamic_cast<ZavMidiSettingPanel*> (CommonCode::GetInstancePtr()->getTopPanel());
    ASSERT_NE (list, nullptr);

    list->setSize (980, 768);
    // The frame is centred horizontally: (980 - 520) / 2 = 230. Vertically it starts at 49, not at
    // the centred 64.
    EXPECT_EQ (list->getFrame().getBounds(), juce::Rectangle<int> (230, 49, 520, 640));
    EXPECT_EQ (list->getViewport().getBounds(), juce::Rectangle<int> (257, 84, 467, 552));
    EXPECT_EQ (list->getOkButton().getBounds(), juce::Rectangle<int> (614, 646, 124, 33));

    const auto release = [list] (juce::Point<float> p)
    {
        const auto now = juce::Time::getCurrentTime();
        // Builds a single-click release at p, with the list as both event and originating
        // component, and delivers it straight to mouseUp.
        list->mouseUp (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, {}, 0, 0, 0, 0, 0,
                                         list, list, now, p, now, 1, false));
    };
    // The point (240, 60) lies inside the frame, which spans x 230..750 and y 49..689, so the list
    // stays open. The point (10, 10) lies outside it, so the list closes.
    release ({ 240.0f, 60.0f });
    ASSERT_EQ (CommonCode::GetInstancePtr()->getTopPanel(), list);
    release ({ 10.0f, 10.0f });
    EXPECT_EQ (CommonCode::GetInstancePtr()->getTopPanel(), nullptr);
}

// Only R9 and R6 are covered, as entries 0 and 1.
INSTANTIATE_TEST_SUITE_P (R6R9, MidiControllerList, ::testing::Values (settingsModels[0], settingsModels[1]), modelName);
} // namespace dravon::test
