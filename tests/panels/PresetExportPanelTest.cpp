// The export panels: marking rows with the mouse and Select All, and exports into a chosen
// folder against the simulated amps (files, names, byte layout, the 5 ms chain with its progress
// panel), with failures that are reported and leave no file.
#include "PresetPanelTestSupport.h"

#include "controls/ZavToggle.h"
#include "model/store/LocalFiles.h"
#include "model/store/UserData.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

using namespace dravon;
using namespace dravon::test;

namespace preset_export_panel_test
{
// Helpers for reading what an export left in the fixture's folder and which progress panel is
// showing.
class ExportPanel : public PresetPanelFixture
{
protected:
    // Null when no progress panel exists, which the tests use to mean that no export chain
    // started.
    ZavPresetProgressPanel* progress() const { return Singleton<CommonCode>::GetInstancePtr()->getPresetProgressPanel(); }

    // Yields an empty block when the file is missing or unreadable.
    juce::MemoryBlock contentOf (const juce::String& name) const
    {
        juce::MemoryBlock data;
        folder.getChildFile (name).loadFileAsData (data);
        return data;
    }

    juce::StringArray filesInFolder() const
    {
        juce::StringArray names;
        // Hidden files too: a temporary file left behind would show here.
        for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (f.getFileName());
        // Sorted case-sensitively, so the expected lists must follow the same order.
        names.sort (false);
        return names;
    }

    static juce::uint32 u32At (const juce::MemoryBlock& data, size_t offset)
    {
        // Reads four bytes at offset as a little-endian unsigned integer.
        return juce::ByteOrder::littleEndianInt (static_cast<const char*> (data.getData()) + offset);
    }

    static bool presetAt (const juce::MemoryBlock& data, size_t offset, const PresetRecord& preset)
    {
        // Checks the size first, so a short file fails instead of being read past its end. It then
        // compares the 128 preset bytes.
        return data.getSize() >= offset + 128 && std::memcmp (static_cast<const char*> (data.getData()) + offset, preset.bytes, 128) == 0;
    }
};

TEST_F (ExportPanel, RowsAreMarkedByPressAndReleaseOnThemAndTheBoxKeepsThePanelOpen)
{
    connect (sim::ModelCode::R9, 976, 794);
    auto& panel = host->open<ZavPresetExportPanel>();

    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (panel.getRowLabel (i).getText(), juce::String::formatted ("%d.preset%d", i + 1, i + 1));
    EXPECT_FALSE (panel.getExportButton().isEnabled());
    EXPECT_FALSE (panel.getSelectAllToggle().getToggleState());

    clickRow (panel, panel.getRowLabel (2));
    EXPECT_TRUE (panel.isRowMarked (2));
    // A marked row shows its text in doneRowGreen, and the export button is enabled only while at
    // least one row is marked.
    EXPECT_EQ (panel.getRowLabel (2).findColour (juce::Label::textColourId), doneRowGreen);
    EXPECT_TRUE (panel.getExportButton().isEnabled());

    clickRow (panel, panel.getRowLabel (2));
    EXPECT_FALSE (panel.isRowMarked (2));
    EXPECT_EQ (panel.getRowLabel (2).findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_FALSE (panel.getExportButton().isEnabled());

    // Pressed on one row and released on another: nothing changes.
    click (panel, panel.getRowLabel (2).getBounds().getCentre(), panel.getRowLabel (3).getBounds().getCentre());
    EXPECT_FALSE (panel.isRowMarked (2));
    EXPECT_FALSE (panel.isRowMarked (3));

    // The hit area is a pixel taller than the painted box; its edge counts as outside.
    click (panel, { 400, 218 }, { 400, 218 });
    click (panel, { 420, 308 }, { 420, 308 });
    EXPECT_TRUE (panel.isRowMarked (0));
    click (panel, { 420, 310 }, { 420, 310 });
    EXPECT_TRUE (panel.isRowMarked (0));
    ASSERT_NE (host->getPanel(), nullptr);

    for (int i = 1; i < 7; ++i)
        clickRow (panel, panel.getRowLabel (i));
    // Marking the remaining six rows by hand turns Select All on. Unmarking one turns it off
    // again, but the export stays enabled.
    EXPECT_TRUE (panel.getSelectAllToggle().getToggleState());
    clickRow (panel, panel.getRowLabel (4));
    EXPECT_FALSE (panel.getSelectAllToggle().getToggleState());
    EXPECT_TRUE (panel.getExportButton().isEnabled());

    // A press on a row released at y 217, outside the panel, closes the panel without exporting.
    click (panel, panel.getRowLabel (1).getBounds().getCentre(), { 400, 217 });
    EXPECT_EQ (host->getPanel(), nullptr);
    EXPECT_TRUE (filesInFolder().isEmpty());
}

TEST_F (ExportPanel, SelectAllMarksAndClearsEveryRow)
{
    connect (sim::ModelCode::K3, 976, 440);
    auto& panel = host->open<ZavPresetExportPanelK3>();

    press (panel.getSelectAllToggle());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (panel.getRowLabel (i).findColour (juce::Label::textColourId), doneRowGreen) << i;
    EXPECT_TRUE (panel.getExportButton().isEnabled());

    press (panel.getSelectAllToggle());
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE (panel.isRowMarked (i)) << i;
    EXPECT_FALSE (panel.getExportButton().isEnabled());
}

TEST_F (ExportPanel, MarkedR9PresetsBecomeOneFileEachThroughTheChain)
{
    connect (sim::ModelCode::R9, 976, 794);
    auto* store = Singleton<UserData>::GetInstancePtr();
    answerDialogsWith (folder);

    auto& panel = host->open<ZavPresetExportPanel>();
    clickRow (panel, panel.getRowLabel (1));
    clickRow (panel, panel.getRowLabel (4));
    press (panel.getExportButton());

    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].title, "Export the Preset data.");
    EXPECT_EQ (requests[0].patterns, "*.r9patch");
    // The dialog must let the user pick a directory, since each marked slot becomes its own file
    // in that folder.
    EXPECT_NE (requests[0].flags & juce::FileBrowserComponent::canSelectDirectories, 0);
    EXPECT_TRUE (requests[0].initialLocation.isDirectory());

    // The highest marked slot is written at once and the panel closes; the rest follows.
    EXPECT_EQ (host->getPanel(), nullptr);
    EXPECT_TRUE (folder.getChildFile ("preset5.r9patch").existsAsFile());
    ASSERT_NE (progress(), nullptr);
    EXPECT_EQ (progress()->getTotalCount(), 2);

    ASSERT_TRUE (pumpUntil ([&] { return progress()->getCurrentCount() == 2; }));
    EXPECT_EQ (filesInFolder(), juce::StringArray ({ "preset2.r9patch", "preset5.r9patch" }));

    for (int slot : { 1, 4 })
    {
        const auto data = contentOf (juce::String::formatted ("preset%d.r9patch", slot + 1));
        // Each file starts with its slot index, stored in four bytes. The stored preset's 128
        // bytes follow at offset 4.
        ASSERT_EQ (data.getSize(), 8404u);
        EXPECT_EQ (u32At (data, 0), (juce::uint32) slot);
        PresetRecord preset;
        ASSERT_TRUE (store->copyPreset (slot, preset));
        EXPECT_TRUE (presetAt (data, 4, preset)) << slot;
    }
    EXPECT_TRUE (refusals.isEmpty());
}

TEST_F (ExportPanel, EveryRowMarkedWritesTheAllPresetsFileOnly)
{
    connect (sim::ModelCode::J7, 976, 794);
    answerDialogsWith (folder);

    auto& panel = host->open<ZavPresetExportPanelJ7>();
    press (panel.getSelectAllToggle());
    press (panel.getExportButton());

    EXPECT_EQ (requests.at (0).patterns, "*.r6patch"); // every model but R9 offers this pattern
    ASSERT_NE (progress(), nullptr);
    EXPECT_EQ (progress()->getTotalCount(), 7);
    // When every row is marked, only the all-presets file is written, and it exists before the
    // chain's count reaches 7.
    EXPECT_EQ (filesInFolder(), juce::StringArray ({ "DravonJ7Gen2AllPatch.dravonj7patch" }));
    EXPECT_EQ (contentOf ("DravonJ7Gen2AllPatch.dravonj7patch").getSize(), 1075712u);
    ASSERT_TRUE (pumpUntil ([&] { return progress()->getCurrentCount() == 7; }));
}

TEST_F (ExportPanel, KGroupsBecomeGroupFilesAndAllGroupsTheAllPresetsFile)
{
    connect (sim::ModelCode::K1, 976, 440);
    auto* store = Singleton<UserDataK1>::GetInstancePtr();
    answerDialogsWith (folder);

    auto& panel = host->open<ZavPresetExportPanelK1>();
    clickRow (panel, panel.getRowLabel (2));
    clickRow (panel, panel.getRowLabel (5));
    press (panel.getExportButton());
    ASSERT_TRUE (pumpUntil ([&] { return progress() != nullptr && progress()->getCurrentCount() == 2; }));

    EXPECT_EQ (filesInFolder(), juce::StringArray ({ "preset3.dravonk1gen2patch", "preset6.dravonk1gen2patch" }));
    for (int group : { 2, 5 })
    {
        const auto data = contentOf (juce::String::formatted ("preset%d.dravonk1gen2patch", group + 1));
        // A K1 group file is 388 bytes: the 4-byte group index, then three 128-byte scenes. For
        // example, group 5's file preset6 holds preset 17 (5 * 3 + 2) at offset 4 + 256 = 260.
        ASSERT_EQ (data.getSize(), 388u);
        EXPECT_EQ (u32At (data, 0), (juce::uint32) group);
        for (int scene = 0; scene < 3; ++scene)
        {
            PresetRecord preset;
            ASSERT_TRUE (store->copyPreset (group * 3 + scene, preset));
            EXPECT_TRUE (presetAt (data, 4 + 128 * (size_t) scene, preset)) << group << "/" << scene;
        }
    }

    // The folder is emptied so that only the new all-presets file can show up.
    folder.deleteRecursively();
    folder.createDirectory();
    auto& again = host->open<ZavPresetExportPanelK1>();
    press (again.getSelectAllToggle());
    press (again.getExportButton());
    EXPECT_EQ (progress()->getTotalCount(), 21);
    EXPECT_EQ (filesInFolder(), juce::StringArray ({ "DravonK1Gen2AllPatch.dravonk1gen2patch" }));
    const auto all = contentOf ("DravonK1Gen2AllPatch.dravonk1gen2patch");
    // 21 records of 132 bytes make 2772. The record at 132 carries index 1, and the last, at 20 *
    // 132 = 2640, carries index 20.
    ASSERT_EQ (all.getSize(), 2772u);
    EXPECT_EQ (u32At (all, 132), 1u);
    EXPECT_EQ (u32At (all, 2640), 20u);
}

TEST_F (ExportPanel, K5InTheSecondFramingExportsThroughItsOwnObject)
{
    connect (sim::ModelCode::K5, 976, 440);
    // The simulated K5 is on protocol version 2, so the export must go through the V2 object.
    ASSERT_EQ (ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion.load(), 2);
    ZavMidiTransmissionK5::GetInstancePtr()->exportFolder = "/untouched/";
    answerDialogsWith (folder);

    auto& panel = host->open<ZavPresetExportPanelK5>();
    clickRow (panel, panel.getRowLabel (0));
    press (panel.getExportButton());

    // The V2 object gets the chosen folder with a trailing slash, while the version 1 object keeps
    // its previous folder.
    EXPECT_EQ (ZavMidiTransmissionK5_V2::GetInstancePtr()->exportFolder, folder.getFullPathName() + "/");
    EXPECT_EQ (ZavMidiTransmissionK5::GetInstancePtr()->exportFolder, "/untouched/");
    EXPECT_EQ (contentOf ("preset1.dravonk5gen2patch").getSize(), 388u);
}

TEST_F (ExportPanel, CancelledDialogKeepsThePanelAsItWas)
{
    connect (sim::ModelCode::R9, 976, 794);
    // An empty file is the cancelled answer. The panel, its marks and the enabled export button
    // must all stay as they were.
    answerDialogsWith (juce::File());

    auto& panel = host->open<ZavPresetExportPanel>();
    clickRow (panel, panel.getRowLabel (3));
    press (panel.getExportButton());

    ASSERT_EQ (host->getPanel(), &panel);
    EXPECT_TRUE (panel.isRowMarked (3));
    EXPECT_TRUE (panel.getExportButton().isEnabled());
    EXPECT_EQ (progress(), nullptr);
    EXPECT_TRUE (filesInFolder().isEmpty());
}

TEST_F (ExportPanel, AWriteFailureIsReportedAndLeavesNoFile)
{
    connect (sim::ModelCode::R9, 976, 794);

    const struct { const char* name; bool interrupted; bool all; } cases[] {
        { "folder is a file, one row", false, false },
        { "folder is a file, every row", false, true },
        { "interrupted write, one row", true, false },
        { "interrupted write, every row", true, true },
    };

    for (const auto& c : cases)
    {
        refusals.clear();
        folder.deleteRecursively();
        folder.createDirectory();
        // Either the answer is a plain file named not-a-folder, which the export cannot write
        // into, or the folder is real and writes are made to fail.
        auto target = folder;
        if (! c.interrupted)
        {
            target = folder.getChildFile ("not-a-folder");
            ASSERT_TRUE (target.replaceWithText ("x"));
        }
        answerDialogsWith (target);
        LocalFiles::simulateInterruptedWrites (c.interrupted);

        auto& panel = host->open<ZavPresetExportPanel>();
        if (c.all)
            press (panel.getSelectAllToggle());
        else
        {
            clickRow (panel, panel.getRowLabel (0));
            clickRow (panel, panel.getRowLabel (6));
        }
        press (panel.getExportButton());
        // Gives the chain time to run. The interrupted-write switch is turned off only afterwards
        // so later cases and tests write normally.
        pumpMessages (50);
        LocalFiles::simulateInterruptedWrites (false);

        EXPECT_EQ (refusals.size(), 1) << c.name;
        EXPECT_EQ (progress(), nullptr) << c.name << ": no progress panel claims success";
        const auto left = filesInFolder();
        // filesInFolder also lists hidden files, so a leftover partial file would break this. In
        // the file case, only the blocking file itself remains.
        EXPECT_EQ (left, c.interrupted ? juce::StringArray() : juce::StringArray ({ "not-a-folder" })) << c.name;
    }
}
} // namespace preset_export_panel_test
