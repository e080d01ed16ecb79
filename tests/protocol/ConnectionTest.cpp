/*
 * Drives a simulated amp through the editor's connection and checks what the editor sends and
 * keeps. Each model must send the same fixed run of first reads and then download every used
 * impulse-response slot in 64 blocks, after which the store, the device id and the notifications
 * must match the amp's state. Further tests check that the matching editor component is shown and
 * that a repeated reply is not taken as the answer to the next read of the same command.
 */
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"

#include "editors/j/MainComponentJ4.h"
#include "editors/j/MainComponentJ7.h"
#include "editors/r/MainContentComponent.h"
#include "model/catalogue/ModelerConfig.h"
#include "tools/devicesim/AmpState.h"

using namespace dravon;
using namespace dravon::test;

namespace connection_test
{
// The 67 first reads of J7, J4, R6 and R9, in order.
std::vector<Bytes> expectedFirstReads()
{
    // Five reads without a slot come first, then per-slot reads of commands 0x09 and 0x0B, with
    // 0x00 as the request direction byte.
    std::vector<Bytes> reads {
        { 0xF0, 0x43, 0x58, 0x00, 0xF7 },
        { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x00, 0xF7 },
        { 0xF0, 0x43, 0x58, 0x70, 0x15, 0x00, 0xF7 },
        { 0xF0, 0x43, 0x58, 0x70, 0x18, 0x00, 0xF7 },
        { 0xF0, 0x43, 0x58, 0x70, 0x19, 0x00, 0xF7 },
    };
    for (juce::uint8 slot = 0; slot < 54; ++slot)
        reads.push_back ({ 0xF0, 0x43, 0x58, 0x70, 0x09, 0x00, slot, 0, 0, 0, 0, 0, 0, 0, 0xF7 });
    // Command 0x0B is the preset read; the duplicate-reply test below answers it with the stored
    // preset bytes.
    for (juce::uint8 slot = 0; slot < 7; ++slot)
        reads.push_back ({ 0xF0, 0x43, 0x58, 0x70, 0x0B, 0x00, slot, 0, 0, 0, 0, 0, 0, 0, 0xF7 });
    reads.push_back ({ 0xF0, 0x43, 0x58, 0x70, 0x0C, 0x00, 0xF7 });
    return reads;
}

class ConnectionReads : public ::testing::TestWithParam<sim::ModelCode> {};

TEST_P (ConnectionReads, FirstReadsInOrderThenCacheDownloadsOfUsedSlots)
{
    NotificationRecorder notes;
    ConnectedEditor editor (GetParam());
    ASSERT_TRUE (editor.waitForConnection());

    // Every message the editor sent to the amp since connecting, in order.
    const auto sent = editor.sentByEditor();
    const auto expected = expectedFirstReads();
    ASSERT_GE (sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ (sent[i], expected[i]) << "request " << i;

    // Every used slot without a local cache is downloaded (64 reads each, slot order) and cached.
    const auto& userSlots = sim::factoryUserIRSlots();
    // After the first reads, the downloads are the only traffic: 64 reads per used slot and
    // nothing more.
    ASSERT_EQ (sent.size(), expected.size() + 64 * userSlots.size());
    size_t next = expected.size();
    for (int slot : userSlots)
    {
        for (int block = 0; block < 64; ++block, ++next)
        {
            const auto slotTriple = protocol::packU16 ((juce::uint16) slot);
            // Offsets run in 32-sample steps, so block 63 starts at 2016 and the 64 blocks cover
            // samples 0 to 2047.
            const auto offsetTriple = protocol::packU16 ((juce::uint16) (block * 32));
            const Bytes read { 0xF0, 0x43, 0x58, 0x70, 0x10, 0x00, slotTriple[0], slotTriple[1], slotTriple[2],
                               offsetTriple[0], offsetTriple[1], offsetTriple[2], 0x00, 0x00, 0xF7 };
            EXPECT_EQ (sent[next], read) << "slot " << slot << " block " << block;
        }
    }

    auto* store = storeFor (GetParam());
    ASSERT_NE (store, nullptr);
    const auto ampState = editor.amp().stateSnapshot();

    for (int slot : userSlots)
    {
        // The cache must match the amp slot by slot: its 32-byte name and samples at both ends and
        // in between.
        const auto cache = store->loadLocalIRData ((unsigned char) slot);
        EXPECT_EQ (cache.slot, (juce::uint32) slot);
        EXPECT_EQ (cache.used, 1u);
        EXPECT_EQ (std::memcmp (cache.name, ampState.irSlots[(size_t) slot].name.data(), 32), 0);
        EXPECT_EQ (cache.samples[5], ampState.irSlots[(size_t) slot].samples[5]);
        EXPECT_EQ (cache.samples[2047], ampState.irSlots[(size_t) slot].samples[2047]);
    }

    // The blocks the device holds are now in the store.
    const auto current = store->copyCurrentPreset();
    // The store keeps presets in seven-bit form, so each amp byte is compared after sevenBit.
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ (current.bytes[i], protocol::sevenBit (ampState.current[(size_t) i])) << "preset byte " << i;

    for (int slot = 0; slot < store->getPresetCount(); ++slot)
    {
        PresetRecord preset;
        ASSERT_TRUE (store->copyPreset (slot, preset));
        // Only byte 1 of each stored preset is compared.
        EXPECT_EQ (preset.bytes[1], protocol::sevenBit (ampState.stored[(size_t) slot][1]));
    }

    // The system block is compared raw, without sevenBit.
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::system, 3), ampState.system[3]);
    EXPECT_FALSE (store->getVersion().isEmpty());
    EXPECT_EQ (store->getName(), juce::String (sim::traitsOf (GetParam()).deviceName));

    // Recognition and the overlay: the model's id, notification 1 and then "connected".
    EXPECT_EQ (ModelerConfig::GetInstancePtr()->getDeviceID(), sim::traitsOf (GetParam()).deviceId);
    EXPECT_GE (notes.count (NotifyPresetChanged), 1);
    // The last connection-state payload must be 1, and the main component must have been created
    // exactly once.
    EXPECT_EQ (notes.lastPayload (NotifyConnectionState), Bytes { 1 });
    EXPECT_EQ (notes.count (NotifyMainComponentCreated), 1);
    EXPECT_EQ (notes.count (NotifyFirmwareTooOld), 0);
}

INSTANTIATE_TEST_SUITE_P (Models, ConnectionReads,
                          ::testing::Values (sim::ModelCode::R6, sim::ModelCode::R9, sim::ModelCode::J4, sim::ModelCode::J7),
                          [] (const auto& info) { return std::string (nameOf (info.param)); });

TEST (ConnectionReads, EditorOfTheModelIsShown)
{
    {
        // Each editor lives in its own block, so the J7 connection is torn down before the R9 one
        // starts.
        ConnectedEditor editor (sim::ModelCode::J7);
        ASSERT_TRUE (editor.waitForConnection());
        EXPECT_NE (dynamic_cast<MainComponentJ7*> (editor.window().getMainComponent()), nullptr);
        EXPECT_EQ (editor.window().getMainComponent()->getWidth(), 976);
        EXPECT_EQ (editor.window().getMainComponent()->getHeight(), 794);
    }
    {
        ConnectedEditor editor (sim::ModelCode::R9);
        ASSERT_TRUE (editor.waitForConnection());
        EXPECT_NE (dynamic_cast<MainContentComponent*> (editor.window().getMainComponent()), nullptr);
    }
}

TEST (ConnectionReads, DuplicateReplyIsNotTakenByTheNextReadOfTheSameKind)
{
    ConnectedEditor editor (sim::ModelCode::J7);
    ASSERT_TRUE (editor.waitForConnection());

    // Marking byte 20 of slots 1 and 2 differently shows which reply ended up in which preset.
    const auto state = editor.amp().withState ([] (sim::AmpState& s)
    {
        s.stored[1][20] = 0x11;
        s.stored[2][20] = 0x22;
        return s;
    });

    auto reply = [&state] (juce::uint8 slot)
    {
        // A preset reply carries direction 0x02 and the slot at index 6, followed by the stored
        // bytes.
        Bytes m { 0xF0, 0x43, 0x58, 0x70, 0x0B, 0x02, slot };
        m.insert (m.end(), state.stored[slot].begin(), state.stored[slot].end());
        m.push_back (0xF7);
        return m;
    };

    // The amp answers the read of slot 1 twice, as after a resend.
    editor.amp().answerNextWith ([] (const sim::Bytes& m) { return m.size() > 6 && m[4] == 0x0B && m[5] == 0x00 && m[6] == 1; },
                                 { reply (1), reply (1) });
    auto* protocol = ZavMidiTransmissionJ7::GetInstancePtr();
    // The two reads go out back to back, so the second reply for slot 1 can arrive while the read
    // of slot 2 is waiting.
    protocol->getPreset (1);
    protocol->getPreset (2);
    ASSERT_TRUE (editor.settle());

    auto* store = storeFor (sim::ModelCode::J7);
    PresetRecord preset;
    ASSERT_TRUE (store->copyPreset (1, preset));
    EXPECT_EQ (preset.bytes[20], 0x11);
    ASSERT_TRUE (store->copyPreset (2, preset));
    // Slot 2 must hold its own marker, 0x22, not slot 1's 0x11 from the repeated reply.
    EXPECT_EQ (preset.bytes[20], 0x22);
}
} // namespace connection_test
