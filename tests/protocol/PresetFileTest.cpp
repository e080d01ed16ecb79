// Preset files end to end: single and all-presets exports, the import chain with user IRs, and
// files that are refused before anything reaches the amplifier.
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"
#include "tests/support/MessagePump.h"

#include "controls/ZavFaderComponent.h"
#include "controls/ZavToggle.h"
#include "editors/PresetButtonBank.h"
#include "editors/signalchain/SignalChainEditor.h"
#include "ui/CommonCode.h"
#include "protocol/ZavPresetFile.h"

using namespace dravon;
using namespace dravon::test;
using Layout = protocol::PresetFileLayout;

namespace preset_file_test
{
// Fixture for the preset-file tests. Each test connects to one simulated model and gets a fresh
// temporary export folder. Every refusal message the protocol reports is collected in `refusals`,
// so tests can count them.
class PresetFiles : public ConnectedModelTest<::testing::TestWithParam<sim::ModelCode>>
{
protected:
    // Returns early after a fatal failure in connectTo, so no folder is made for a failed
    // connection. Traffic is cleared last, so later checks of what the editor sent do not include
    // the connection's own exchange.
    void connect (sim::ModelCode model)
    {
        connectTo (model);
        if (HasFatalFailure())
            return;
        folder = makeUniqueTempFolder ("dravon-presets");
        folder.createDirectory();
        protocol->exportFolder = folder.getFullPathName() + "/";
        // The handler captures `this`, so TearDown must remove it before the fixture goes away.
        protocol::setRefusalHandler ([this] (const juce::String&, const juce::String& message) { refusals.add (message); });
        editor->amp().clearTraffic();
    }

    // Replaces ConnectedModelTest's TearDown, resetting the editor itself after clearing the
    // handler. FileNamesPerModel also calls it between cases, and gtest calls it again at the end,
    // so it runs twice in that test.
    void TearDown() override
    {
        protocol::setRefusalHandler ({});
        editor.reset();
        folder.deleteRecursively();
    }

    // Stored preset `slot` plays user IR slot `irSlot` (IR number irSlot + 1, module on).
    void useUserIR (int slot, int irSlot)
    {
        PresetRecord p;
        ASSERT_TRUE (store->copyPreset (slot, p));
        // Byte 9 of the preset selects the IR: the low bits hold the 1-based IR number and 0x40
        // turns the module on. For example, irSlot 41 gives 42 | 0x40 = 0x6A.
        p.bytes[9] = (juce::uint8) ((irSlot + 1) | 0x40);
        store->setPreset (slot, p);
    }

    // Runs the all-presets export and reads the file straight back without pumping messages. If no
    // file was written, the returned block is empty, and the size checks in the callers then fail.
    juce::MemoryBlock exportAll()
    {
        protocol->exportAllPresetLogic();
        const auto file = folder.getChildFile (protocol->getAllPresetsFileName());
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        return data;
    }

    juce::File folder;
    juce::StringArray refusals;
};

// The export list is used up as the files are written, so an empty list marks the end of the
// export. Slot k is named preset(k+1), so slot 0 is preset1.
TEST_P (PresetFiles, SingleExportsOfChosenSlots)
{
    connect (GetParam());
    useUserIR (2, 41);

    protocol->exportIndexList = { 0, 2 };
    protocol->exportPresetLogic();
    ASSERT_TRUE (pumpUntil ([this] { return protocol->exportIndexList.isEmpty(); }));
    ASSERT_TRUE (waitForDeferredSteps());

    const auto first = folder.getChildFile ("preset1" + protocol->getSinglePresetFileName (0).fromFirstOccurrenceOf ("preset1", false, false));
    const auto third = folder.getChildFile (protocol->getSinglePresetFileName (2));
    // One record per file: 4 (index) + 128 (preset) + 4 (IR flag) + 32 (name) + 44 (header) +
    // 2048·4 (samples) = 8404, the fields compared below.
    ASSERT_EQ (first.getSize(), 8404);
    ASSERT_EQ (third.getSize(), 8404);

    juce::MemoryBlock data;
    third.loadFileAsData (data);
    const protocol::PresetFileRecordView record { static_cast<const juce::uint8*> (data.getData()) };
    PresetRecord stored;
    ASSERT_TRUE (store->copyPreset (2, stored));
    EXPECT_EQ (record.index(), 2u);
    EXPECT_EQ (std::memcmp (record.preset(), stored.bytes, 128), 0);
    // After useUserIR (2, 41), slot 2 plays user IR slot 41, so its record must carry that slot's
    // local cache. Sample 7 sits 4·7 = 28 bytes into the sample area.
    const auto cache = store->loadLocalIRData (41);
    EXPECT_EQ (record.irFlag(), cache.used);
    EXPECT_EQ (std::memcmp (record.irName(), cache.name, 32), 0);
    EXPECT_EQ (std::memcmp (record.irHeader(), cache.header, 44), 0);
    EXPECT_EQ (protocol::readFloat (record.irSamples() + 4 * 7), cache.samples[7]);

    // Nothing goes to the amplifier for an export.
    EXPECT_TRUE (editor->sentByEditor().empty());
}

// Seven records follow one another, indexed 0 to 6, and every byte after them, up to
// allPresetsFileBytes, must be zero.
TEST_P (PresetFiles, AllPresetsExportLayout)
{
    connect (GetParam());
    useUserIR (1, 40);
    // IR number 21 is not above 36, so the export writes IR flag 0 for this record whatever the
    // cache holds.
    useUserIR (3, 20); // a factory cabinet: never carried

    const auto data = exportAll();
    ASSERT_EQ ((int) data.getSize(), Layout::allPresetsFileBytes);
    const auto* bytes = static_cast<const juce::uint8*> (data.getData());

    for (int i = 0; i < 7; ++i)
    {
        const protocol::PresetFileRecordView record { bytes + i * Layout::recordBytes };
        EXPECT_EQ (record.index(), (juce::uint32) i);
        const int irNumber = record.irNumber();
        const auto cache = store->loadLocalIRData ((unsigned char) (irNumber - 1));
        // The flag copies the cache's `used` only for user IR numbers above 36; the cache is
        // looked up by IR number minus one.
        EXPECT_EQ (record.irFlag(), irNumber > 36 ? cache.used : 0u) << i;
    }
    EXPECT_EQ (protocol::PresetFileRecordView { bytes + Layout::recordBytes }.irFlag(), 1u);
    EXPECT_EQ (protocol::PresetFileRecordView { bytes + 3 * Layout::recordBytes }.irFlag(), 0u);
    for (int at = 7 * Layout::recordBytes; at < Layout::allPresetsFileBytes; ++at)
        ASSERT_EQ (bytes[at], 0) << at;
}

// Exports, alters the file, imports it, then checks the wire order, the amp's stored state and the
// local IR cache.
TEST_P (PresetFiles, ImportSendsEveryRecordWithItsIR)
{
    connect (GetParam());
    useUserIR (1, 40);
    auto data = exportAll();

    // Make the file differ from the amp: new presets and a new IR for slot 40.
    auto* bytes = static_cast<juce::uint8*> (data.getData());
    for (int i = 0; i < 7; ++i)
    {
        // Preset byte 20 of record i becomes 0x30 + i. This marks each record so the amp's stored
        // state shows which file it came from.
        bytes[i * Layout::recordBytes + Layout::presetOffset + 20] = (juce::uint8) (0x30 + i);
        if (i != 1) // only record 1 carries an IR
            protocol::writeU32 (bytes + i * Layout::recordBytes + Layout::irFlagOffset, 0);
    }
    auto* record1 = bytes + Layout::recordBytes;
    // Nine bytes: the eight letters and a terminator, so the name reads back as "Imported".
    std::memcpy (record1 + Layout::irNameOffset, "Imported\0", 9);
    for (int k = 0; k < 2048; ++k)
        protocol::writeFloat (record1 + Layout::irSamplesOffset + k * 4, 0.001f * (float) (k % 50));
    auto file = folder.getChildFile ("import.bin");
    ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));

    NotificationRecorder notes;
    EXPECT_TRUE (protocol->importAllPresetList (file).wasOk());
    // importIndex returns to -1 when the chain ends. The long timeout allows for the 64 IR blocks.
    ASSERT_TRUE (pumpUntil ([this] { return protocol->importIndex == -1; }, 10000));
    ASSERT_TRUE (editor->settle());

    // Wire order: record 0 (no IR), then name, 64 blocks and preset of record 1, ...
    const auto sent = editor->sentByEditor();
    ASSERT_GE (sent.size(), 2u + 1u + 64u + 1u);
    EXPECT_TRUE (isFrame (sent[0], 0x0B, 0x01));
    EXPECT_EQ (sent[1], (Bytes { 0xC0, 0x00 }));
    EXPECT_TRUE (isFrame (sent[2], 0x09, 0x01));
    EXPECT_EQ (sent[2][6], 40);
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE (isFrame (sent[(size_t) (3 + i)], 0x10, 0x01)) << i;
    EXPECT_TRUE (isFrame (sent[67], 0x0B, 0x01));
    EXPECT_EQ (sent[67][6], 1);
    EXPECT_EQ (sent[68], (Bytes { 0xC0, 0x01 }));

    int presetWrites = 0;
    for (auto& m : sent)
        presetWrites += isFrame (m, 0x0B, 0x01) ? 1 : 0;
    // Seven preset writes: one per record, none repeated.
    EXPECT_EQ (presetWrites, 7);

    const auto state = editor->amp().stateSnapshot();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (state.stored[(size_t) i][20], 0x30 + i) << i;
    EXPECT_EQ (juce::String ((const char*) state.irSlots[40].name.data()), "Imported");
    EXPECT_FLOAT_EQ (state.irSlots[40].samples[49], 0.049f);

    // The local cache must end up the same as the amp's IR slot 40.
    const auto cache = store->loadLocalIRData (40);
    EXPECT_EQ (juce::String (cache.name), "Imported");
    EXPECT_FLOAT_EQ (cache.samples[49], 0.049f);
    EXPECT_TRUE (refusals.isEmpty());
}

TEST_P (PresetFiles, EachImportSendsItsOwnFileWhateverCameBefore)
{
    // An import reads into the memory of the file read before it: a second file, after a refused
    // one of the same size, must reach the amplifier as it is, with nothing of the earlier files.
    connect (GetParam());
    auto data = exportAll();
    ASSERT_EQ ((int) data.getSize(), Layout::allPresetsFileBytes);
    auto* bytes = static_cast<juce::uint8*> (data.getData());
    auto file = folder.getChildFile ("import.bin");

    // ASSERTs inside the lambda return only from the lambda, not from the test.
    const auto importMarked = [&] (juce::uint8 mark)
    {
        for (int i = 0; i < 7; ++i)
            bytes[i * Layout::recordBytes + Layout::presetOffset + 20] = (juce::uint8) (mark + i);
        ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        EXPECT_TRUE (protocol->importAllPresetList (file).wasOk());
        ASSERT_TRUE (pumpUntil ([this] { return protocol->importIndex == -1; }, 10000));
        ASSERT_TRUE (editor->settle());
    };

    importMarked (0x30);

    auto refused = data;
    // Record 3's index becomes 9, beyond the seven-slot bank. This file still carries the 0x30
    // marks of the first import.
    protocol::writeU32 (static_cast<juce::uint8*> (refused.getData()) + 3 * Layout::recordBytes, 9);
    auto refusedFile = folder.getChildFile ("refused.bin");
    ASSERT_TRUE (refusedFile.replaceWithData (refused.getData(), refused.getSize()));
    EXPECT_TRUE (protocol->importAllPresetList (refusedFile).failed());
    auto shortFile = folder.getChildFile ("short.bin");
    ASSERT_TRUE (shortFile.replaceWithData (refused.getData(), refused.getSize() - 1));
    EXPECT_TRUE (protocol->importAllPresetList (shortFile).failed());

    // If anything of the first or the refused file were sent, some slot would keep a 0x30 mark
    // instead of 0x50 + i.
    importMarked (0x50);

    const auto state = editor->amp().stateSnapshot();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (state.stored[(size_t) i][20], 0x50 + i) << i;
    // One refusal each for the wrong-index file and the short file; the two good imports add none.
    EXPECT_EQ (refusals.size(), 2);
}

// Test names take the model's code text.
INSTANTIATE_TEST_SUITE_P (Models, PresetFiles, ::testing::Values (sim::ModelCode::J7, sim::ModelCode::R9),
                          [] (const auto& info) { return std::string (nameOf (info.param)); });

// Every acknowledged preset write selects its slot on the amp, so when the chain ends the amp is
// on the slot of the last record: the screen shows that preset, not the one it showed before.
class AllPresetsImportEnd : public PresetFiles
{
protected:
    // The button of the preset on screen wears one of the "Open" pictures; the others "Close" ones.
    static bool showsAsCurrent (const SignalChainEditor& screen, int k)
    {
        // The current preset is recognised by image equality: the button's off image is compared
        // with its two "Open" pictures.
        const auto picture = screen.presetButtonToggles[(size_t) k]->getOffImage();
        using Picture = PresetButtonBank::Picture;
        return picture == CommonCode::getImageFromMemory (PresetButtonBank::pictureName (k, Picture::openChoose))
            || picture == CommonCode::getImageFromMemory (PresetButtonBank::pictureName (k, Picture::open));
    }
};

TEST_P (AllPresetsImportEnd, ShowsThePresetTheAmpIsOn)
{
    connect (GetParam());
    auto* screen = dynamic_cast<SignalChainEditor*> (editor->window().getMainComponent());
    ASSERT_NE (screen, nullptr);
    // Puts the amp on slot 0 first, so the screen starts on a different preset from the one the
    // import ends on.
    editor->amp().sendProgramChange (0);
    ASSERT_TRUE (editor->settle());
    ASSERT_TRUE (showsAsCurrent (*screen, 0));

    // Records 0 to 6 for slots 0 to 6, each with a patch level (preset byte 84) of its own.
    auto data = exportAll();
    auto* bytes = static_cast<juce::uint8*> (data.getData());
    for (int i = 0; i < 7; ++i)
    {
        // Patch levels 10 to 16, so only record 6 gives 16. IR flags are cleared, so only preset
        // writes and program changes are sent.
        bytes[i * Layout::recordBytes + Layout::presetOffset + 84] = (juce::uint8) (10 + i);
        protocol::writeU32 (bytes + i * Layout::recordBytes + Layout::irFlagOffset, 0);
    }
    auto file = folder.getChildFile ("import.bin");
    ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));

    EXPECT_TRUE (protocol->importAllPresetList (file).wasOk());
    ASSERT_TRUE (pumpUntil ([this] { return protocol->importIndex == -1; }, 10000));
    ASSERT_TRUE (editor->settle());

    // The last acknowledgement selected slot 6 on the amp (program change C0 06).
    const auto sent = editor->sentByEditor();
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent.back(), (Bytes { 0xC0, 0x06 }));
    // Device-state byte 0 holds the amp's current slot, which the last program change set to 6.
    EXPECT_EQ (editor->amp().stateSnapshot().deviceState[0], 6);

    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (showsAsCurrent (*screen, i), i == 6) << i;
    // 16 = 10 + 6, the level from record 6; the screen has reloaded the selected preset.
    EXPECT_EQ (screen->patchLevelFader->getValue(), 16.0f);
}

INSTANTIATE_TEST_SUITE_P (Models, AllPresetsImportEnd,
                          ::testing::Values (sim::ModelCode::J7, sim::ModelCode::J4, sim::ModelCode::R6, sim::ModelCode::R9),
                          [] (const auto& info) { return std::string (nameOf (info.param)); });

// Uses the parameterised fixture without a parameter and connects to each model in turn. Slot 2
// gives "preset3". TearDown is called by hand so each connect starts fresh.
TEST_F (PresetFiles, FileNamesPerModel)
{
    struct Case { sim::ModelCode model; const char* single; const char* all; };
    const Case cases[] = {
        { sim::ModelCode::J7, "preset3.dravonj7patch", "DravonJ7Gen2AllPatch.dravonj7patch" },
        { sim::ModelCode::J4, "preset3.j4patch", "DravonJ4Gen2AllPatch.j4patch" },
        { sim::ModelCode::R6, "preset3.r6patch", "R6AllPatch.r6patch" },
        { sim::ModelCode::R9, "preset3.r9patch", "R9AllPatch.r9patch" },
    };
    for (auto& c : cases)
    {
        connect (c.model);
        EXPECT_EQ (protocol->getSinglePresetFileName (2), c.single);
        EXPECT_EQ (protocol->getAllPresetsFileName(), c.all);
        TearDown();
    }
}

// One good export is spoiled in five ways. Each spoiled file must fail with exactly one refusal,
// and no case may send anything.
TEST_F (PresetFiles, BadFilesAreRefusedAndNothingIsSent)
{
    connect (sim::ModelCode::J7);
    useUserIR (1, 40);
    // Record 1 keeps IR flag 1 from useUserIR, so changing its byte 9 later leaves a record that
    // carries IR data for a non-user IR.
    const auto good = exportAll();

    struct Case
    {
        const char* what;
        std::function<void (juce::MemoryBlock&)> spoil;
    };
    const Case cases[] = {
        { "one byte short", [] (juce::MemoryBlock& d) { d.setSize (d.getSize() - 1); } },
        { "one byte long", [] (juce::MemoryBlock& d) { d.append ("x", 1); } },
        { "record index beyond the bank",
          [] (juce::MemoryBlock& d) { protocol::writeU32 (static_cast<juce::uint8*> (d.getData()) + 3 * Layout::recordBytes, 9); } },
        { "IR data for a factory cabinet",
          [] (juce::MemoryBlock& d) { static_cast<juce::uint8*> (d.getData())[Layout::recordBytes + Layout::presetOffset + 9] = 20; } },
        { "IR data for IR number 60",
          [] (juce::MemoryBlock& d) { static_cast<juce::uint8*> (d.getData())[Layout::recordBytes + Layout::presetOffset + 9] = 60; } },
    };

    for (auto& c : cases)
    {
        auto data = good;
        c.spoil (data);
        auto file = folder.getChildFile ("bad.bin");
        ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));

        // Cleared per case, so each file is held to exactly one refusal of its own.
        refusals.clear();
        EXPECT_TRUE (protocol->importAllPresetList (file).failed()) << c.what;
        EXPECT_EQ (refusals.size(), 1) << c.what;
    }

    // A missing file and a directory must also fail; their refusal count is not checked.
    auto missing = folder.getChildFile ("missing.bin");
    EXPECT_TRUE (protocol->importAllPresetList (missing).failed());
    auto aFolder = folder;
    EXPECT_TRUE (protocol->importAllPresetList (aFolder).failed());

    ASSERT_TRUE (editor->settle());
    EXPECT_TRUE (editor->sentByEditor().empty());
    // Still 0: no refused file started the chain, which elsewhere ends at -1.
    EXPECT_EQ (protocol->importIndex, 0);
}

// Checks the validator directly, without an amp. An all-zero record passes because its IR flag is
// 0.
TEST (PresetFileValidation, SinglePresetRecord)
{
    protocol::PresetFileLimits limits;
    std::vector<juce::uint8> record ((size_t) Layout::recordBytes, 0);
    EXPECT_TRUE (protocol::validateSinglePresetImage (record.data(), record.size(), limits).wasOk());

    protocol::writeU32 (record.data() + Layout::irFlagOffset, 1);
    // IR number 45 with the module bit passes. Byte 36 with the flag still set fails, as does a
    // record one byte short.
    record[Layout::presetOffset + 9] = 45 | 0x40;
    EXPECT_TRUE (protocol::validateSinglePresetImage (record.data(), record.size(), limits).wasOk());
    record[Layout::presetOffset + 9] = 36;
    EXPECT_TRUE (protocol::validateSinglePresetImage (record.data(), record.size(), limits).failed());
    EXPECT_TRUE (protocol::validateSinglePresetImage (record.data(), record.size() - 1, limits).failed());
}
} // namespace preset_file_test
