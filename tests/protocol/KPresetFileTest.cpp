// K-line preset files end to end: channel and all-presets exports, the import chains, and files
// that are refused before anything reaches the amplifier.
#include "tests/protocol/KTestModels.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace k_preset_file_test
{
// Fixture for preset-file export and import: a temporary export folder per connection, refusals
// gathered through the refusal handler, and the amp's traffic cleared so that only the test's own
// messages are seen.
class KPresetFiles : public ConnectedKModelTest<::testing::TestWithParam<sim::ModelCode>>
{
protected:
    void connect()
    {
        connectTo (GetParam());
        if (HasFatalFailure())
            return;
        folder = makeUniqueTempFolder ("dravon-k-presets");
        // The folder path is given with a trailing slash.
        protocol->exportFolder = folder.getFullPathName() + "/";
        // Collects refusal messages, so a test can count them, here nine in
        // BadFilesAreRefusedWhole.
        protocol::setRefusalHandler ([this] (const juce::String&, const juce::String& message) { refusals.add (message); });
        // Removes the connection's traffic, so that sentByEditor and traffic show only what the
        // test caused.
        editor->amp().clearTraffic();
    }

    // The handler is unset before the editor goes, and the folder is deleted last. The looping
    // tests call this between iterations as well, before connecting again.
    void TearDown() override
    {
        protocol::setRefusalHandler ({});
        ConnectedKModelTest::TearDown();
        folder.deleteRecursively();
    }

    // Runs the all-presets export and reads the file under the name the protocol reports; a
    // missing file gives an empty block.
    juce::MemoryBlock exportAll()
    {
        protocol->exportAllPresetLogic();
        juce::MemoryBlock data;
        folder.getChildFile (protocol->getAllPresetsFileName()).loadFileAsData (data);
        return data;
    }

    juce::File writeFile (const juce::String& name, const void* data, size_t size)
    {
        auto file = folder.getChildFile (name);
        file.replaceWithData (data, size);
        return file;
    }

    // Slots of the preset writes (0B 01) the editor sent, in order.
    std::vector<int> writtenSlots() const
    {
        std::vector<int> slots;
        for (auto& m : sentMatching (0x0B, 0x01))
            slots.push_back (m[(size_t) frames.commandAt() + 2]);
        return slots;
    }

    // Two-byte messages with status C0, program changes on the first MIDI channel, with their
    // program numbers in order.
    std::vector<int> programChanges() const
    {
        std::vector<int> programs;
        for (auto& m : editor->sentByEditor())
            if (m.size() == 2 && m[0] == 0xC0)
                programs.push_back (m[1]);
        return programs;
    }

    // The editor's all-presets import of the model (K5: through the framing router).
    juce::Result importAll (juce::File& file) const
    {
        if (code == sim::ModelCode::K1)
            return ZavMidiTransmissionK1::GetInstancePtr()->importAllPresetList (file);
        if (code == sim::ModelCode::K3)
            return ZavMidiTransmissionK3::GetInstancePtr()->importAllPresetList (file);
        return ZavK5Router::importAllPresetList (file);
    }

    // Byte i is (seed*7 + i) & 0x7F, so the bytes stay 7-bit and differ per seed; seed 2 gives
    // byte 0 = 14 and byte 127 = 13.
    static PresetRecord patterned (int seed)
    {
        PresetRecord p;
        for (int i = 0; i < 128; ++i)
            p.bytes[i] = (juce::uint8) ((seed * 7 + i) & 0x7F);
        return p;
    }

    juce::File folder;
    juce::StringArray refusals;
};

// File extension of a channel export for each model; K5 and K5_V1 share one.
const char* extensionOf (sim::ModelCode code)
{
    switch (code)
    {
        case sim::ModelCode::K1: return ".dravonk1gen2patch";
        case sim::ModelCode::K3: return ".dravonk3gen2patch";
        default:                 return ".dravonk5gen2patch";
    }
}

TEST_P (KPresetFiles, ChannelFilesOfTheChosenChannels)
{
    connect();
    if (HasFatalFailure())
        return;

    // Channels 1, 4 and 6; the export drains this queue, and its being empty marks the end.
    protocol->exportQueue = { 1, 4, 6 };
    protocol->exportPresetLogic();
    ASSERT_TRUE (pumpUntil ([this] { return protocol->exportQueue.isEmpty(); }));
    ASSERT_TRUE (waitForDeferredSteps());

    for (int group : { 1, 4, 6 })
    {
        // Files are named by channel + 1, so channel 4 writes preset5 with the model's extension.
        const auto file = folder.getChildFile ("preset" + juce::String (group + 1) + extensionOf (GetParam()));
        juce::MemoryBlock data;
        ASSERT_TRUE (file.loadFileAsData (data)) << file.getFullPathName();
        // 388 = a 4-byte channel field + 3 scenes of 128 bytes.
        ASSERT_EQ (data.getSize(), 388u);
        const auto* bytes = static_cast<const juce::uint8*> (data.getData());
        EXPECT_EQ (protocol::readU32 (bytes), (juce::uint32) group);
        for (int scene = 0; scene < 3; ++scene)
        {
            PresetRecord stored;
            // Channel g holds slots 3g..3g+2, so channel 4 is slots 12, 13 and 14.
            ASSERT_TRUE (store->copyPreset (group * 3 + scene, stored));
            EXPECT_EQ (std::memcmp (bytes + 4 + 128 * scene, stored.bytes, 128), 0) << group << "/" << scene;
        }
    }
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 3);
    // An export reads only the store and sends the amp nothing.
    EXPECT_TRUE (editor->sentByEditor().empty());
}

TEST_P (KPresetFiles, AllPresetsFileLayout)
{
    connect();
    if (HasFatalFailure())
        return;

    const auto data = exportAll();
    // 21 records of 132 bytes each: a 4-byte index followed by a 128-byte preset.
    ASSERT_EQ (data.getSize(), 2772u);
    const auto* bytes = static_cast<const juce::uint8*> (data.getData());
    for (int i = 0; i < 21; ++i)
    {
        PresetRecord stored;
        ASSERT_TRUE (store->copyPreset (i, stored));
        EXPECT_EQ (protocol::readU32 (bytes + 132 * i), (juce::uint32) i);
        EXPECT_EQ (std::memcmp (bytes + 132 * i + 4, stored.bytes, 128), 0) << i;
    }
    // The last record starts at 20*132 = 2640, and its index 20 is stored as 14 00 00 00, lowest
    // byte first.
    EXPECT_EQ (Bytes (bytes + 2640, bytes + 2644), (Bytes { 0x14, 0, 0, 0 }));
}

TEST_P (KPresetFiles, ChannelImportWritesTheLastSceneFirst)
{
    // The channel field of the file is not used, whatever it holds: the chosen channel counts.
    for (const juce::uint32 channelField : { 5u, 7u, 0xFFFFFFFFu })
    {
        SCOPED_TRACE (channelField);
        connect();
        if (HasFatalFailure())
            return;

        // The K5 layout serves every model here, as all four share the 388-byte size.
        _PresetFile_K5 image;
        image.channel = channelField;
        for (int scene = 0; scene < 3; ++scene)
            image.presets[scene] = patterned (scene + 1);
        auto file = writeFile ("group.bin", &image, sizeof (image));

        // Channel 3 means slots 9, 10 and 11.
        ASSERT_TRUE (protocol->importPreset (3, file).wasOk());
        ASSERT_TRUE (editor->settle());
        EXPECT_TRUE (refusals.isEmpty());

        // The writes run from the last scene down: scene 2 to slot 11 first, scene 0 to slot 9
        // last, each with its program change.
        EXPECT_EQ (writtenSlots(), (std::vector<int> { 11, 10, 9 }));
        EXPECT_EQ (programChanges(), (std::vector<int> { 11, 10, 9 }));
        const auto writes = sentMatching (0x0B, 0x01);
        ASSERT_EQ (writes.size(), 3u);
        // 135 = 4 header bytes + command + direction + slot + 127 preset bytes + F7; the second
        // framing adds one header byte.
        EXPECT_EQ (writes[0].size(), frames.second ? 136u : 135u);
        // The first data byte after the slot is the first byte of scene 2, the first one written.
        EXPECT_EQ (writes[0][(size_t) frames.commandAt() + 3], image.presets[2].bytes[0]);

        const auto amp = editor->amp().stateSnapshot();
        for (int scene = 0; scene < 3; ++scene)
        {
            PresetRecord stored;
            ASSERT_TRUE (store->copyPreset (9 + scene, stored));
            EXPECT_EQ (std::memcmp (stored.bytes, image.presets[scene].bytes, 128), 0);
            // Only 127 bytes are compared on the amp side, as many as a write carries.
            EXPECT_EQ (std::memcmp (amp.stored[(size_t) (9 + scene)].data(), image.presets[scene].bytes, 127), 0);
        }
        // The store ends on slot 9, the slot written last.
        EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), 9);

        TearDown();
    }
}

TEST_P (KPresetFiles, AllPresetsImportChainsRecordByRecord)
{
    // Each record goes to the slot it names, wherever it stands in the file; once the last one is
    // written the amp is sent to that record's slot, the one the screen then shows.
    struct Case
    {
        const char* order;
        int (*slotOfRecord) (int i);
        int lastSlot;
    };
    // The last slot is the one the final record names: 20 in order, 0 reversed, and (20*5) % 21 =
    // 16 shuffled.
    const Case cases[] {
        { "in order", [] (int i) { return i; }, 20 },
        { "reversed", [] (int i) { return 20 - i; }, 0 },
        { "shuffled", [] (int i) { return (i * 5) % 21; }, 16 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.order);
        connect();
        if (HasFatalFailure())
            return;

        _AllPresetFile_K5 image;
        for (int i = 0; i < 21; ++i)
        {
            const int slot = c.slotOfRecord (i);
            image.records[i].index = (juce::uint32) slot;
            image.records[i].preset = patterned (slot + 10);
        }
        auto file = writeFile ("all.bin", &image, sizeof (image));

        ASSERT_TRUE (importAll (file).wasOk());
        ASSERT_TRUE (editor->settle());

        std::vector<int> expected;
        for (auto& r : image.records)
            expected.push_back ((int) r.index);
        EXPECT_EQ (writtenSlots(), expected);
        EXPECT_EQ (programChanges(), (std::vector<int> { c.lastSlot }));
        // -1 marks the chain as finished.
        EXPECT_EQ (protocol->importIndex, -1);

        // One write at a time: each follows the acknowledgement of the one before. The program
        // change follows the last acknowledgement.
        const auto traffic = editor->amp().traffic();
        // outstanding counts writes without an acknowledgement; it must be 1 at each write, so no
        // two writes overlap.
        int outstanding = 0, acknowledged = 0, acknowledgedBeforeProgramChange = -1;
        for (auto& t : traffic)
        {
            const Bytes m (t.message.begin(), t.message.end());
            if (frames.is (m, 0x0B, 0x01))
                EXPECT_EQ (++outstanding, 1);
            else if (frames.is (m, 0x0B, 0x03))
            {
                --outstanding;
                ++acknowledged;
            }
            else if (m.size() == 2 && m[0] == 0xC0)
                acknowledgedBeforeProgramChange = acknowledged;
        }
        EXPECT_EQ (acknowledged, 21);
        // The program change comes after all 21 acknowledgements.
        EXPECT_EQ (acknowledgedBeforeProgramChange, 21);

        // The screen and the amp are on the same preset.
        EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), c.lastSlot);
        const auto amp = editor->amp().stateSnapshot();
        ASSERT_FALSE (amp.deviceState.empty());
        EXPECT_EQ (amp.deviceState[0], c.lastSlot);
        // Slots from both ends and the middle hold the pattern of their own slot, whatever record
        // carried them.
        for (int slot : { 0, 5, 20 })
            EXPECT_EQ (std::memcmp (amp.stored[(size_t) slot].data(), patterned (slot + 10).bytes, 127), 0) << slot;

        TearDown();
    }
}

TEST_P (KPresetFiles, BadFilesAreRefusedWhole)
{
    connect();
    if (HasFatalFailure())
        return;

    const auto storedBefore = store->copyCurrentPreset();

    // One byte short of, one byte over, and none of the 2772-byte all-presets size.
    for (size_t size : { 2771u, 2773u, 0u })
    {
        std::vector<juce::uint8> bytes (size, 0);
        auto file = writeFile ("all" + juce::String ((int) size), bytes.data(), bytes.size());
        EXPECT_TRUE (importAll (file).failed()) << size;
    }
    // One byte either side of the 388-byte channel size.
    for (size_t size : { 387u, 389u })
    {
        std::vector<juce::uint8> bytes (size, 0);
        auto file = writeFile ("group" + juce::String ((int) size), bytes.data(), bytes.size());
        EXPECT_TRUE (protocol->importPreset (0, file).failed()) << size;
    }

    // A record naming preset 22 spoils the whole all-presets file.
    _AllPresetFile_K5 all;
    for (int i = 0; i < 21; ++i)
        all.records[i].index = (juce::uint32) i;
    // Slots run 0..20, so index 21 refuses the file, although the other twenty records are valid.
    all.records[17].index = 21;
    auto crafted = writeFile ("crafted.bin", &all, sizeof (all));
    EXPECT_TRUE (importAll (crafted).failed());

    // A channel beyond the seven.
    _PresetFile_K5 group;
    group.channel = 1;
    auto goodGroup = writeFile ("goodgroup.bin", &group, sizeof (group));
    // Channels run 0..6, so 7 and -1 are refused even with a correctly sized file.
    EXPECT_TRUE (protocol->importPreset (7, goodGroup).failed());
    EXPECT_TRUE (protocol->importPreset (-1, goodGroup).failed());
    auto missing = folder.getChildFile ("missing.bin");
    EXPECT_TRUE (protocol->importPreset (0, missing).failed());

    ASSERT_TRUE (editor->settle());
    EXPECT_TRUE (editor->sentByEditor().empty());
    // 3 + 2 + 1 + 2 + 1 refused imports, one refusal each.
    EXPECT_EQ (refusals.size(), 9);
    // No refused file may change the current preset.
    EXPECT_EQ (std::memcmp (store->copyCurrentPreset().bytes, storedBefore.bytes, 128), 0);

    // A chain step with no import running sends nothing.
    if (auto* k1 = dynamic_cast<ZavMidiTransmissionK1*> (protocol))
    {
        // With no import running, a chain step must send nothing; it is tested only on the K1
        // object.
        k1->importIndex = -1;
        k1->importAllPresetLogic();
        ASSERT_TRUE (editor->settle());
        EXPECT_TRUE (editor->sentByEditor().empty());
    }
}

INSTANTIATE_TEST_SUITE_P (KLine, KPresetFiles,
                          ::testing::Values (sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          kNameOf);
} // namespace k_preset_file_test
