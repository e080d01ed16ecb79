// IR slots end to end: upload with name, delete, export to a WAV file, and the cache check.
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"
#include "tests/support/MessagePump.h"

#include "protocol/ZavIRWavFile.h"
#include "protocol/ZavProtocolSupport.h"
#include "model/store/LocalFiles.h"

using namespace dravon;
using namespace dravon::test;

namespace ir_transfer_test
{
// Fixture connected to a J7. It sends WAV exports into a fresh temporary folder and replaces the
// file chooser with a lambda. The lambda records each proposed path and answers with chosenFile,
// or with the proposal when chosenFile is left empty.
class IRTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = std::make_unique<ConnectedEditor> (sim::ModelCode::J7);
        ASSERT_TRUE (editor->waitForConnection());
        store = storeFor (sim::ModelCode::J7);
        protocol = ZavMidiTransmissionJ7::GetInstancePtr();
        notes.clear();
        editor->amp().clearTraffic();

        // Each test gets its own folder, which TearDown deletes recursively after the editor is
        // gone.
        wavFolder = makeUniqueTempFolder ("dravon-wav");
        wavFolder.createDirectory();
        protocol->irExportFolder = wavFolder;
        protocol->irFileChooser = [this] (const juce::File& proposed, std::function<void (const juce::File&)> done)
        {
            proposals.push_back (proposed);
            // A default-constructed File stands for "no choice", so the proposal itself is
            // accepted.
            done (chosenFile == juce::File() ? proposed : chosenFile);
        };
    }

    void TearDown() override
    {
        editor.reset();
        wavFolder.deleteRecursively();
    }

    // Skips irWavHeaderBytes and reads 4-byte samples while four bytes remain, so a trailing
    // partial sample is dropped. A missing file yields an empty vector.
    std::vector<int32_t> readWav (const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        std::vector<int32_t> samples;
        const auto* p = static_cast<const juce::uint8*> (data.getData());
        for (size_t at = protocol::irWavHeaderBytes; at + 4 <= data.getSize(); at += 4)
            samples.push_back ((int32_t) protocol::readU32 (p + at));
        return samples;
    }

    NotificationRecorder notes;
    std::unique_ptr<ConnectedEditor> editor;
    LocalCacheStore* store = nullptr;
    ZavProtocolEngine* protocol = nullptr;
    juce::File wavFolder, chosenFile;
    std::vector<juce::File> proposals;
};

TEST_F (IRTransfer, UploadThenNameThenDelete)
{
    std::vector<float> samples (2048);
    // A sine scaled by 0.25 gives samples that vary and stay within ±0.25, so an exact per-sample
    // comparison is meaningful.
    for (int i = 0; i < 2048; ++i)
        samples[(size_t) i] = std::sin ((float) i * 0.01f) * 0.25f;

    protocol->loadIR (44, samples.data());
    protocol->setIRCrcAndName (44, "Cab");
    ASSERT_TRUE (editor->settle());

    const auto sent = editor->sentByEditor();
    // 64 upload blocks of 205 bytes each, then one 61-byte name frame: 65 frames in total, with
    // slot 44 at index 6 of the name frame.
    ASSERT_EQ (sent.size(), 65u);
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE (isFrame (sent[(size_t) i], 0x10, 0x01) && sent[(size_t) i].size() == 205) << i;
    EXPECT_EQ (sent[64].size(), 61u);
    EXPECT_EQ (Bytes (sent[64].begin(), sent[64].begin() + 16),
               (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x09, 0x01, 44, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x06, 0x61 }));

    auto state = editor->amp().stateSnapshot();
    EXPECT_EQ (state.irSlots[44].used, 1u);
    EXPECT_EQ (juce::String ((const char*) state.irSlots[44].name.data()), "Cab");
    // Compares samples exactly, at one inner index and at the last index, 2047.
    EXPECT_EQ (state.irSlots[44].samples[100], samples[100]);
    EXPECT_EQ (state.irSlots[44].samples[2047], samples[2047]);
    EXPECT_EQ (notes.count (NotifyIRNameChanged), 1);

    // The delete must clear the slot on the amp and in the editor's cached record, and raise one
    // delete notification.
    protocol->deleteIR (44);
    ASSERT_TRUE (editor->settle());
    state = editor->amp().stateSnapshot();
    EXPECT_EQ (state.irSlots[44].used, 0u);
    _IRNameInfo record;
    ASSERT_TRUE (store->copyIRRecord (44, record));
    EXPECT_EQ (record.used, 0u);
    EXPECT_EQ (notes.count (NotifyIRDeleted), 1);
}

TEST_F (IRTransfer, ExportWritesTheSlotAsWavInReverseOrder)
{
    protocol->exportIR (41, true);
    ASSERT_TRUE (editor->settle());

    ASSERT_EQ (proposals.size(), 1u);
    const auto state = editor->amp().stateSnapshot();
    const auto name = juce::String ((const char*) state.irSlots[41].name.data());
    // The proposed file name is the slot plus one, then the device's name: slot 41 gives
    // "42.<name>.wav" inside the export folder.
    EXPECT_EQ (proposals[0], wavFolder.getChildFile ("42." + name + ".wav"));

    const auto samples = readWav (proposals[0]);
    ASSERT_EQ (samples.size(), 2048u);
    // The file holds the slot in reverse order: the file's first sample is the slot's sample 2047,
    // and its last is sample 0.
    EXPECT_EQ (samples[0], protocol::irSampleToInt32 (state.irSlots[41].samples[2047]));
    EXPECT_EQ (samples[2047], protocol::irSampleToInt32 (state.irSlots[41].samples[0]));

    // A WAV export leaves the cache and the cache notification alone.
    EXPECT_EQ (notes.count (NotifyDeviceCC), 0);
}

TEST_F (IRTransfer, ExportNameFromTheDeviceStaysInTheFolder)
{
    editor->amp().withState ([] (sim::AmpState& s)
    {
        // The amp's name for slot 45 contains parent-folder steps. The test expects the proposed
        // file to still sit directly in the export folder and to be written there.
        s.irSlots[45].used = 1;
        const char evil[] = "../../../../tmp/x";
        std::memcpy (s.irSlots[45].name.data(), evil, sizeof (evil));
        return 0;
    });
    // Reads the name first, so that the editor knows the device's name before exporting.
    protocol->getIRCrcAndName (45);
    ASSERT_TRUE (editor->settle());

    protocol->exportIR (45, true);
    ASSERT_TRUE (editor->settle());
    ASSERT_EQ (proposals.size(), 1u);
    EXPECT_EQ (proposals[0].getParentDirectory(), wavFolder);
    EXPECT_TRUE (proposals[0].existsAsFile());
}

TEST_F (IRTransfer, ChosenPathWithoutWavIsNotWritten)
{
    // The chosen name ends in upper-case ".WAV", and the export must not create that file.
    chosenFile = wavFolder.getChildFile ("cab.WAV");
    protocol->exportIR (40, true);
    ASSERT_TRUE (editor->settle());
    EXPECT_FALSE (chosenFile.exists());
}

TEST_F (IRTransfer, AFailedExportKeepsTheOldFileAndTellsTheUser)
{
    juce::StringArray refusals;
    // Collects refusal messages, so the test can check that the user is told which path failed.
    protocol::setRefusalHandler ([&refusals] (const juce::String&, const juce::String& message) { refusals.add (message); });
    chosenFile = wavFolder.getChildFile ("cab.wav");
    ASSERT_TRUE (chosenFile.replaceWithText ("the earlier export"));

    LocalFiles::simulateInterruptedWrites (true);
    protocol->exportIR (40, true);
    // Captures settle's result and switches both the simulated failure and the handler back off
    // before any ASSERT, so a fatal return cannot leave them set for later tests.
    const bool settled = editor->settle();
    LocalFiles::simulateInterruptedWrites (false);
    protocol::setRefusalHandler ({});

    ASSERT_TRUE (settled);
    EXPECT_EQ (chosenFile.loadFileAsString(), "the earlier export");
    // Exactly one file remains: the earlier export, with no leftover partial file beside it.
    EXPECT_EQ (wavFolder.getNumberOfChildFiles (juce::File::findFiles), 1);
    ASSERT_EQ (refusals.size(), 1);
    EXPECT_TRUE (refusals[0].contains (chosenFile.getFullPathName())) << refusals[0];
}

TEST_F (IRTransfer, CacheCheckDownloadsOnlyASlotWhoseNameDiffers)
{
    auto cache = store->loadLocalIRData (41);
    ASSERT_EQ (cache.used, 1u);
    const auto deviceName = juce::String (cache.name, 32);
    // Makes slot 41's cached name differ from the device's, while slot 40's cache keeps the
    // matching name.
    std::strcpy (cache.name, "Stale");
    ASSERT_TRUE (store->saveLocalIRData (&cache));

    protocol->getIRCrcAndName (40); // cache holds the device's name: nothing more
    protocol->getIRCrcAndName (41);
    ASSERT_TRUE (editor->settle());

    const auto sent = editor->sentByEditor();
    // Two name reads, plus 64 data reads for slot 41 only.
    ASSERT_EQ (sent.size(), 2u + 64u);
    for (size_t i = 2; i < sent.size(); ++i)
        EXPECT_TRUE (isFrame (sent[i], 0x10, 0x00));

    const auto refreshed = store->loadLocalIRData (41);
    EXPECT_EQ (juce::String (refreshed.name, 32), deviceName);
    // The cache notification names slot 41, followed by a zero byte.
    EXPECT_EQ (notes.lastPayload (NotifyDeviceCC), (Bytes { 41, 0 }));
}

TEST_F (IRTransfer, ExportDuringStartUpDownloadsKeepsSlotsApart)
{
    // A fresh connection: the cache downloads of the used slots are queued when the user exports.
    editor.reset();
    editor = std::make_unique<ConnectedEditor> (sim::ModelCode::J7);
    // Waits only for the main component, not for the connection, so the export is queued behind
    // the start-up cache downloads still in flight.
    ASSERT_TRUE (pumpUntil ([this] { return editor->window().getMainComponent() != nullptr; }));
    store = storeFor (sim::ModelCode::J7);
    protocol = ZavMidiTransmissionJ7::GetInstancePtr();
    protocol->irExportFolder = wavFolder;
    protocol->irFileChooser = [this] (const juce::File& proposed, std::function<void (const juce::File&)> done)
    {
        proposals.push_back (proposed);
        // This chooser always accepts the proposal.
        done (proposed);
    };

    protocol->exportIR (42, true);
    ASSERT_TRUE (editor->settle());

    const auto state = editor->amp().stateSnapshot();
    ASSERT_EQ (proposals.size(), 1u);
    const auto samples = readWav (proposals[0]);
    ASSERT_EQ (samples.size(), 2048u);
    for (int k = 0; k < 2048; k += 97)
        EXPECT_EQ (samples[(size_t) (2047 - k)], protocol::irSampleToInt32 (state.irSlots[42].samples[(size_t) k])) << k;

    for (int slot : sim::factoryUserIRSlots())
    {
        const auto cache = store->loadLocalIRData ((unsigned char) slot);
        EXPECT_EQ (cache.slot, (juce::uint32) slot);
        // Each factory user slot's cache must keep its own slot number and samples, checked every
        // 131st sample.
        for (int k = 0; k < 2048; k += 131)
            EXPECT_EQ (cache.samples[k], state.irSlots[(size_t) slot].samples[(size_t) k]) << slot << " " << k;
    }
}
} // namespace ir_transfer_test
