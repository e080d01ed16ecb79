// The import panels against the simulated amps: the slot choice, a one-preset file with its user
// IR (IR name, samples, preset, then the program change after the acknowledgement), a K group
// file's three presets in order, crafted files refused before anything is sent, and the R6/R9
// editor opening the panel for a file of the one-preset size.
#include "PresetPanelTestSupport.h"

#include "editors/r/MainContentComponent.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavPresetFile.h"

using namespace dravon;
using namespace dravon::test;
using Layout = protocol::PresetFileLayout;

namespace preset_import_panel_test
{
// Fixture for the import tests, adding builders for record files and queries over the amp's
// received traffic to the shared preset-panel fixture.
class ImportPanel : public PresetPanelFixture
{
protected:
    // A one-preset record: stored preset `from` playing IR number `irNumber` (module on).
    juce::MemoryBlock makeRecord (LocalCacheStore& store, int from, juce::uint32 index, int irNumber, juce::uint32 irFlag)
    {
        // Zero-filled, so every byte not written below stays 0, including the rest of the IR name
        // after its five characters.
        juce::MemoryBlock record ((size_t) Layout::recordBytes, true);
        auto* bytes = static_cast<juce::uint8*> (record.getData());
        PresetRecord preset;
        // Under EXPECT a failed copy is reported but the test continues with the
        // default-constructed preset.
        EXPECT_TRUE (store.copyPreset (from, preset));
        // The IR number is kept in the low bits with 0x40 added. For example, number 40 (0x28)
        // becomes 0x68.
        preset.bytes[Layout::irModuleByte] = (juce::uint8) (irNumber | 0x40);
        preset.bytes[20] = 0x33; // tells this preset from the amp's own
        // The index at offset 0 is written but never honoured: the chosen row decides the slot, as
        // TheRecordsIndexFieldIsNotUsed shows.
        protocol::writeU32 (bytes, index);
        std::memcpy (bytes + Layout::presetOffset, preset.bytes, 128);
        // A flag of 1 carries the IR data. With 0, only the preset is sent, as
        // ARecordWithoutIRSendsOnlyThePreset checks.
        protocol::writeU32 (bytes + Layout::irFlagOffset, irFlag);
        std::memcpy (bytes + Layout::irNameOffset, "MyCab", 5);
        // 2048 four-byte floats: a single 0.5 impulse at sample 0, then silence.
        for (int i = 0; i < 2048; ++i)
            protocol::writeFloat (bytes + Layout::irSamplesOffset + i * 4, i == 0 ? 0.5f : 0.0f);
        return record;
    }

    // Files go into the fixture's temporary folder, which TearDown deletes recursively.
    juce::File writeFile (const juce::String& name, const juce::MemoryBlock& data)
    {
        auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        return file;
    }

    // Indexes in the amp's received messages of the first message matching.
    static int firstIndex (const std::vector<Bytes>& all, const std::function<bool (const Bytes&)>& matches)
    {
        // Scans in arrival order and returns -1 when nothing matches, which the callers' ASSERT_GE
        // checks turn into a failure.
        for (size_t i = 0; i < all.size(); ++i)
            if (matches (all[i]))
                return (int) i;
        return -1;
    }

    int writesSent() const
    {
        // Counts the three upload commands sent editor to amp: preset (0B), IR name (09) and IR
        // samples (10). The refusal tests expect 0 of all three.
        return (int) (received (0x0B, 0x01).size() + received (0x09, 0x01).size() + received (0x10, 0x01).size());
    }
};

// The row is taken from the press, not the release: a press on row 2 and a release on row 4 choose
// row 2.
TEST_F (ImportPanel, TheRowUnderThePressIsChosenAndImportWaitsForIt)
{
    connect (sim::ModelCode::J7, 976, 794);
    auto& panel = host->open<ZavPresetImportPanelJ7> (folder.getChildFile ("x.dravonj7patch"));
    // Import stays disabled until a row is chosen.
    EXPECT_FALSE (panel.getImportButton().isEnabled());

    click (panel, panel.getRowLabel (2).getBounds().getCentre(), panel.getRowLabel (4).getBounds().getCentre());
    EXPECT_EQ (panel.getChosenRow(), 2);
    EXPECT_EQ (panel.getRowLabel (2).findColour (juce::Label::textColourId), doneRowGreen);
    EXPECT_TRUE (panel.getImportButton().isEnabled());

    // A press on an empty place in the box clears the choice: Import then does nothing.
    click (panel, { panel.getBody().getX() + 5, panel.getBody().getBottom() - 5 }, { panel.getBody().getX() + 5, panel.getBody().getBottom() - 5 });
    // With the choice cleared, Import leaves the panel open and raises no refusal.
    press (panel.getImportButton());
    ASSERT_EQ (host->getPanel(), &panel);
    EXPECT_TRUE (refusals.isEmpty());

    // (5, 5) lies outside the box, so the press closes the panel.
    click (panel, { 5, 5 }, { 5, 5 });
    EXPECT_EQ (host->getPanel(), nullptr);
}

TEST_F (ImportPanel, AOnePresetFileSendsItsUserIRThenThePresetThenSelectsIt)
{
    connect (sim::ModelCode::J7, 976, 794);
    auto* store = Singleton<UserDataJ7>::GetInstancePtr();
    // The record holds stored preset 0, file index 5 and IR number 40 with its IR data.
    const auto file = writeFile ("mine.dravonj7patch", makeRecord (*store, 0, 5, 40, 1));
    // A cached IR in slot 1, the same number as the preset row chosen below, shows that the import
    // does not remove caches by preset slot.
    LocalIRData other {};
    other.slot = 1; // the cache of IR slot 1, which is not the chosen preset slot's business
    other.used = 1;
    ASSERT_TRUE (store->saveLocalIRData (&other));

    auto& panel = host->open<ZavPresetImportPanelJ7> (file);
    clickRow (panel, panel.getRowLabel (1));
    press (panel.getImportButton());
    EXPECT_EQ (host->getPanel(), nullptr);

    ASSERT_TRUE (connection->settle());
    const auto all = connection->amp().received();
    const int name = firstIndex (all, sim::SimulatedAmp::request (0x09, 0x01));
    const int firstSamples = firstIndex (all, sim::SimulatedAmp::request (0x10, 0x01));
    const int preset = firstIndex (all, sim::SimulatedAmp::request (0x0B, 0x01));
    // A two-byte message with status 0xC0 is a MIDI program change on channel 1.
    const int program = firstIndex (all, [] (const Bytes& m) { return m.size() == 2 && m[0] == 0xC0; });

    // The required order is IR name, then the first samples, then the preset, then the program
    // change.
    ASSERT_GE (name, 0);
    EXPECT_LT (name, firstSamples);
    // All 2048 samples arrive over 64 sample messages.
    EXPECT_EQ (received (0x10, 0x01).size(), 64u);
    EXPECT_LT (firstSamples, preset);
    ASSERT_GE (program, 0);
    EXPECT_LT (preset, program);
    // Byte 6 of the preset write carries the slot: row 1 is written, although the file names 5.
    EXPECT_EQ (all[(size_t) preset][6], 1) << "the chosen slot, not the file's index";
    EXPECT_EQ (all[(size_t) program][1], 1);
    EXPECT_EQ (name >= 0 ? all[(size_t) name][6] : -1, 39) << "IR number 40 is IR slot 39";

    // The user IR is also cached locally under IR slot 39.
    EXPECT_TRUE (store->getLocalIRDataFullPath (39).isNotEmpty());
    EXPECT_TRUE (juce::File (store->getLocalIRDataFullPath (39)).existsAsFile());
    EXPECT_TRUE (juce::File (store->getLocalIRDataFullPath (1)).existsAsFile()) << "no cache is removed by preset slot";
    EXPECT_TRUE (refusals.isEmpty());
}

TEST_F (ImportPanel, ARecordWithoutIRSendsOnlyThePreset)
{
    connect (sim::ModelCode::R9, 976, 794);
    auto* store = Singleton<UserData>::GetInstancePtr();
    // Stored preset 2 with the IR flag 0, so no IR name or samples may follow.
    const auto file = writeFile ("plain.r9patch", makeRecord (*store, 2, 2, 10, 0));

    auto& panel = host->open<ZavPresetImportPanel> (file);
    clickRow (panel, panel.getRowLabel (6));
    press (panel.getImportButton());
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (received (0x09, 0x01).size(), 0u);
    EXPECT_EQ (received (0x10, 0x01).size(), 0u);
    ASSERT_EQ (received (0x0B, 0x01).size(), 1u);
    // Row 6 gives slot 6 in byte 6.
    EXPECT_EQ (received (0x0B, 0x01)[0][6], 6);
}

TEST_F (ImportPanel, CraftedFilesAreRefusedAndNothingIsSent)
{
    connect (sim::ModelCode::J7, 976, 794);
    auto* store = Singleton<UserDataJ7>::GetInstancePtr();

    struct Case { const char* name; std::function<juce::File()> make; };
    // 8403 and 8405 bytes sit one either side of the one-preset size. IR numbers 36, 0 and 60
    // carry IR data and must each be refused. A missing path and a directory also arrive with the
    // right extension.
    const std::vector<Case> cases {
        { "one byte short", [&] { auto r = makeRecord (*store, 0, 0, 10, 0); r.setSize (8403); return writeFile ("short.dravonj7patch", r); } },
        { "one byte long", [&] { auto r = makeRecord (*store, 0, 0, 10, 0); r.setSize (8405, true); return writeFile ("long.dravonj7patch", r); } },
        { "factory IR with IR data", [&] { return writeFile ("factory.dravonj7patch", makeRecord (*store, 0, 0, 36, 1)); } },
        { "IR number 0 with IR data", [&] { return writeFile ("zero.dravonj7patch", makeRecord (*store, 0, 0, 0, 1)); } },
        { "IR number beyond the slots", [&] { return writeFile ("beyond.dravonj7patch", makeRecord (*store, 0, 0, 60, 1)); } },
        { "gone since it was chosen", [&] { return folder.getChildFile ("gone.dravonj7patch"); } },
        { "a folder", [&] { auto d = folder.getChildFile ("dir.dravonj7patch"); d.createDirectory(); return d; } },
    };

    // Refusals and traffic are cleared per case, so each case counts only its own refusal and
    // writes.
    for (const auto& c : cases)
    {
        refusals.clear();
        connection->amp().clearTraffic();
        auto& panel = host->open<ZavPresetImportPanelJ7> (c.make());
        clickRow (panel, panel.getRowLabel (0));
        press (panel.getImportButton());
        // Pumping lets anything queued actually go out before the traffic is counted.
        pumpMessages (50);

        // Each refusal closes the panel, raises exactly one message and sends nothing.
        EXPECT_EQ (host->getPanel(), nullptr) << c.name;
        EXPECT_EQ (refusals.size(), 1) << c.name;
        EXPECT_EQ (writesSent(), 0) << c.name;
    }
}

// Index 7, a value with only the top byte set, and all ones all import into row 4.
TEST_F (ImportPanel, TheRecordsIndexFieldIsNotUsed)
{
    // The preset goes to the chosen row whatever slot the file names, even one the amp lacks.
    connect (sim::ModelCode::J7, 976, 794);
    auto* store = Singleton<UserDataJ7>::GetInstancePtr();

    for (const juce::uint32 index : { 7u, 0x01000000u, 0xFFFFFFFFu })
    {
        refusals.clear();
        connection->amp().clearTraffic();
        // The same file name is reused each pass; replaceWithData overwrites the previous record.
        auto& panel = host->open<ZavPresetImportPanelJ7> (writeFile ("index.dravonj7patch", makeRecord (*store, 0, index, 10, 0)));
        clickRow (panel, panel.getRowLabel (4));
        press (panel.getImportButton());
        ASSERT_TRUE (connection->settle());

        EXPECT_TRUE (refusals.isEmpty()) << index;
        const auto writes = received (0x0B, 0x01);
        ASSERT_EQ (writes.size(), 1u) << index;
        EXPECT_EQ (writes[0][6], 4) << index;
        // Preset data starts at message byte 7, so the 0x33 that makeRecord puts in preset byte 20
        // lands at byte 27.
        EXPECT_EQ (writes[0][7 + 20], 0x33) << index << ": the file's preset";
    }
}

TEST_F (ImportPanel, AGroupFileWritesItsThreePresetsLastFirstIntoTheChosenGroup)
{
    connect (sim::ModelCode::K1, 976, 440);
    auto* store = Singleton<UserDataK1>::GetInstancePtr();

    // 388 bytes: a 4-byte index followed by three 128-byte presets.
    juce::MemoryBlock group (388, true);
    auto* bytes = static_cast<juce::uint8*> (group.getData());
    protocol::writeU32 (bytes, 5); // exported from group 5; the chosen row decides
    for (int scene = 0; scene < 3; ++scene)
    {
        PresetRecord p;
        ASSERT_TRUE (store->copyPreset (scene, p));
        // Each scene's first byte marks it: 0x11, 0x22 and 0x33.
        p.bytes[0] = (juce::uint8) (0x11 * (scene + 1));
        std::memcpy (bytes + 4 + 128 * scene, p.bytes, 128);
    }
    const auto file = writeFile ("preset6.dravonk1gen2patch", group);

    auto& panel = host->open<ZavPresetImportPanelK1> (file);
    clickRow (panel, panel.getRowLabel (1));
    press (panel.getImportButton());
    ASSERT_TRUE (connection->settle());

    const auto writes = received (0x0B, 0x01);
    ASSERT_EQ (writes.size(), 3u);
    // Row 1 covers slots 3 to 5, written last first, so the third preset (0x33) goes to slot 5
    // first.
    const int slots[] { 5, 4, 3 };
    const int firstBytes[] { 0x33, 0x22, 0x11 };
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (writes[(size_t) i][6], slots[i]) << i;
        EXPECT_EQ (writes[(size_t) i][7], firstBytes[i]) << i;
    }
    EXPECT_TRUE (refusals.isEmpty());
}

TEST_F (ImportPanel, ABadGroupFileIsRefusedBeforeAnythingIsSent)
{
    connect (sim::ModelCode::K5, 976, 440);
    // One byte short of the 388-byte group size, and all zero.
    juce::MemoryBlock shortFile (387, true);
    auto& panel = host->open<ZavPresetImportPanelK5> (writeFile ("short.dravonk5gen2patch", shortFile));
    clickRow (panel, panel.getRowLabel (0));
    press (panel.getImportButton());
    // Gives any queued write time to go out, so writesSent can prove nothing did.
    pumpMessages (50);

    EXPECT_EQ (refusals.size(), 1);
    EXPECT_EQ (writesSent(), 0);
    EXPECT_EQ (host->getPanel(), nullptr);
}

TEST_F (ImportPanel, TheR9EditorOpensThePanelForAOnePresetFile)
{
    // Uses the real R9 editor instead of connect(), so there is no panel host, and the temporary
    // folder has to be made here.
    connection = std::make_unique<ConnectedEditor> (sim::ModelCode::R9);
    ASSERT_TRUE (connection->waitForConnection());
    auto* editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    folder = makeUniqueTempFolder ("dravon-preset-panels");
    folder.createDirectory();

    // A zero-filled record of the one-preset size; only its size is relevant for the editor to
    // open the import panel.
    juce::MemoryBlock record ((size_t) Layout::recordBytes, true);
    // The file dialog opened by the import button answers with this file.
    answerDialogsWith (writeFile ("one.r9patch", record));
    press (*editor->presetImportButton);
    pumpMessages (20);

    auto* panel = dynamic_cast<ZavPresetImportPanel*> (editor->getPanel (presetImportPanel));
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getPresetFile(), folder.getChildFile ("one.r9patch"));
    // The panel takes the editor's 976-pixel width.
    EXPECT_EQ (panel->getBounds().getWidth(), 976);
    press (panel->getCancelButton());
    EXPECT_EQ (editor->getPanel (presetImportPanel), nullptr);
}

TEST_F (ImportPanel, K5InTheSecondFramingImportsAGroupInItsOwnFraming)
{
    connect (sim::ModelCode::K5, 976, 440);
    auto* store = Singleton<UserDataK5>::GetInstancePtr();

    // The group's index is left at zero; only the three presets are filled in.
    juce::MemoryBlock group (388, true);
    for (int scene = 0; scene < 3; ++scene)
    {
        PresetRecord p;
        ASSERT_TRUE (store->copyPreset (scene, p));
        std::memcpy (static_cast<juce::uint8*> (group.getData()) + 4 + 128 * scene, p.bytes, 128);
    }

    auto& panel = host->open<ZavPresetImportPanelK5> (writeFile ("preset1.dravonk5gen2patch", group));
    clickRow (panel, panel.getRowLabel (6));
    press (panel.getImportButton());
    ASSERT_TRUE (connection->settle());

    const auto writes = received (0x0B, 0x01);
    ASSERT_EQ (writes.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        // A 0x00 at byte 1 marks the second framing. Byte 7 then follows the pattern row 6 gives:
        // slots 20, 19 and 18, just as row 1 gave 5, 4 and 3.
        EXPECT_EQ (writes[i][1], 0x00) << "second framing";
        EXPECT_EQ (writes[i][7], 20 - (int) i) << i;
    }
}
} // namespace preset_import_panel_test
