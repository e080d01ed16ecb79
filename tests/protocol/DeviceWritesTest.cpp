// Block writes end to end: preset save, system settings, module order, equalisers, reset-all.
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"
#include "tests/support/MessagePump.h"
#include "tools/devicesim/AmpState.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace device_writes_test
{
// Fixture for block-write tests. After connecting, it empties the notification record and the
// amp's traffic log, so that each test's counts and sentByEditor indices reflect only its own
// steps and not the start-up reads.
class DeviceWrites : public ConnectedModelTest<>
{
protected:
    // Connects to the given model, then clears the start-up state. It returns early on a fatal
    // connect failure so that nothing after it touches an editor that may not exist.
    void connect (sim::ModelCode model)
    {
        connectTo (model);
        if (HasFatalFailure())
            return;
        notes.clear();
        editor->amp().clearTraffic();
    }

    // Shared by every test of the fixture. connect() and the tests clear it before the step they
    // measure.
    NotificationRecorder notes;
};

TEST_F (DeviceWrites, SaveWritesTheCurrentPresetIntoItsSlot)
{
    connect (sim::ModelCode::J7);
    auto preset = store->copyCurrentPreset();
    // Two marked bytes: byte 20 is checked in the amp's stored slot after the save, and byte 21 is
    // checked in the frame the editor sends.
    preset.bytes[20] = 0x55;
    preset.bytes[21] = 0x9A; // sent under the 7-bit rule
    store->setCurrentPreset (preset);
    // Device-state byte 0 picks the slot the save goes to. The value 3 shows up at index 6 of the
    // frame and as stored[3] on the amp.
    store->setBlockByte (Block::deviceState, 0, 3);

    protocol->sendSavePreset();
    ASSERT_TRUE (editor->settle());

    // The save is the only message the editor sends, so the first frame is the whole write.
    const auto sent = editor->sentByEditor();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].size(), 135u);
    EXPECT_EQ (sent[0][6], 3);
    // Preset data starts at index 7, right after the slot byte, so preset byte 21 sits at 7 + 21 =
    // 28.
    EXPECT_EQ (sent[0][7 + 21], 0x0A);

    const auto state = editor->amp().stateSnapshot();
    EXPECT_EQ (state.stored[3][20], 0x55);
    EXPECT_EQ (notes.count (NotifyPresetChanged), 1);
}

TEST_F (DeviceWrites, SaveOfAnEditedPresetIsTakenWithTheBareAcknowledgement)
{
    // Runs R9 and then J7. The editor.reset() at the end of each pass lets the next connect()
    // start a fresh connection.
    for (const auto model : { sim::ModelCode::R9, sim::ModelCode::J7 })
    {
        SCOPED_TRACE (nameOf (model));
        connect (model);
        if (HasFatalFailure())
            return;

        // An edit as the editor makes it (stored, then sent as a control change), then the save.
        const int value = (store->getCurrentPresetMidiCCValue (23) + 1) & 0x3F;
        // The new value is the old one plus one, masked to six bits, so it always differs from the
        // stored one. For example, 63 becomes 0 and 100 becomes 37.
        store->setCurrentPresetMidiCCValue (23, (unsigned char) value);
        editor->link().addControllerEvent (23, value);
        // Settles the edit and then clears again, so that only the save's traffic and
        // notifications remain to be checked.
        ASSERT_TRUE (editor->settle());
        notes.clear();
        editor->amp().clearTraffic();

        protocol->sendSavePreset();
        ASSERT_TRUE (editor->settle());
        // The amp answers with a single seven-byte frame that carries no data. The editor must
        // still take it as the save's acknowledgement and raise exactly one preset notification.
        EXPECT_EQ (editor->amp().sent(), (std::vector<Bytes> { { 0xF0, 0x43, 0x58, 0x70, 0x0B, 0x03, 0xF7 } }));
        EXPECT_EQ (editor->amp().receivedCount(), 1);
        EXPECT_EQ (notes.count (NotifyPresetChanged), 1);
        editor.reset();
    }
}

TEST_F (DeviceWrites, SystemSettingsWriteAndItsNotifications)
{
    connect (sim::ModelCode::J4);
    // Sets system byte 5 in the editor's store. The write must carry it unchanged into the amp's
    // system block.
    store->setBlockByte (Block::system, 5, 0x21);
    protocol->setSystemSet();
    ASSERT_TRUE (editor->settle());

    EXPECT_EQ (editor->amp().stateSnapshot().system[5], 0x21);
    // Checks all three notifications and their order, not just their presence.
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifySystemSetChanged, NotifyPresetChanged, NotifyConnectionState }));
}

TEST_F (DeviceWrites, ModuleOrderOfR9)
{
    connect (sim::ModelCode::R9);
    auto preset = store->copyCurrentPreset();
    // The chain order swaps places 1 to 3 and leaves the rest ascending. It is written at preset
    // offset 89 and travels verbatim after the command bytes of the frame below.
    const juce::uint8 order[11] = { 0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10 };
    std::memcpy (preset.bytes + 89, order, 11);
    store->setCurrentPreset (preset);

    ZavMidiTransmission::GetInstancePtr()->setModuleLink();
    // Waits until the amp has received exactly one message, instead of calling settle(), then
    // checks that frame.
    ASSERT_TRUE (pumpUntil ([this] { return editor->amp().receivedCount() == 1; }));
    EXPECT_EQ (editor->sentByEditor()[0],
               (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x01, 0x00, 0x03, 0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0xF7 }));
}

TEST_F (DeviceWrites, ReadsOfTheGroupInEffectLearnTheAmpsGroups)
{
    for (const auto model : { sim::ModelCode::R9, sim::ModelCode::J7 })
    {
        SCOPED_TRACE (nameOf (model));
        connect (model);
        if (HasFatalFailure())
            return;

        // Groups chosen on the amp itself, unknown to the editor until it reads group 4.
        editor->amp().withState ([] (sim::AmpState& s) { s.deviceState[1] = 3; s.deviceState[2] = 2; return 0; });
        protocol->getAuxEQ (4);
        if (model == sim::ModelCode::R9)
            ZavMidiTransmission::GetInstancePtr()->getSpkEQ (4);
        ASSERT_TRUE (editor->settle());

        // The reply's group byte is written into device-state byte 1 of the store, which replaces
        // whatever the editor held.
        EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 3);
        EXPECT_EQ (notes.count (NotifyAuxEQChanged), 1);
        if (model == sim::ModelCode::R9)
        {
            EXPECT_EQ (store->getBlockByte (Block::deviceState, 2), 2);
            EXPECT_EQ (notes.count (NotifySpeakerEQChanged), 1);
        }
        // A single aux-EQ read reaches the amp, even though the reply names a different group from
        // the one requested.
        EXPECT_EQ (editor->amp().countReceived (sim::SimulatedAmp::request (0x1B, 0x00)), 1) << "read once";
        editor.reset();
    }
}

TEST_F (DeviceWrites, SpeakerEqualiserGroupIsStoredWithItsGroup)
{
    connect (sim::ModelCode::R9);
    auto* r9 = ZavMidiTransmission::GetInstancePtr();

    r9->getSpkEQ (1);
    ASSERT_TRUE (editor->settle());
    // Reading speaker-EQ group 1 records 1 in device-state byte 2.
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 2), 1);
    EXPECT_EQ (notes.count (NotifySpeakerEQChanged), 1);

    // Clears the log so that sent holds just the two saves, in the order they were called.
    editor->amp().clearTraffic();
    r9->saveSpkEQ();
    r9->saveAuxEQ();
    ASSERT_TRUE (editor->settle());
    const auto sent = editor->sentByEditor();
    ASSERT_EQ (sent.size(), 2u);
    // The speaker-EQ save carries 0x45 at index 6 and the group read above at index 7. The aux
    // save differs at index 6.
    EXPECT_EQ (Bytes (sent[0].begin(), sent[0].begin() + 8), (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x75, 0x01, 0x45, 0x01 }));
    EXPECT_EQ (sent[1][6], 0x44);
}

TEST_F (DeviceWrites, ResetAllRereadsAndRewritesTheParameterMemory)
{
    connect (sim::ModelCode::J7);
    const juce::File paraFollow (store->getLocalParaFollowFullPath());
    // Deletes the file first, so that its presence at the end shows the reset wrote it again.
    paraFollow.deleteFile();

    protocol->resetAllPresetSet();
    ASSERT_TRUE (editor->settle());

    const auto sent = editor->sentByEditor();
    // 1 reset frame + 2 block reads + 54 IR name reads + 7 preset reads + 1 current-preset read =
    // 65 frames, checked at indices 0, 1–2, 3–56, 57–63 and 64.
    ASSERT_GE (sent.size(), 65u);
    EXPECT_EQ (sent[0], (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x75, 0x01, 0x32, 0, 0, 0, 0, 0, 0, 0, 0xF7 }));
    EXPECT_TRUE (isFrame (sent[1], 0x14, 0x00));
    EXPECT_TRUE (isFrame (sent[2], 0x15, 0x00));
    for (int i = 0; i < 54; ++i)
        EXPECT_TRUE (isFrame (sent[(size_t) (3 + i)], 0x09, 0x00));
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE (isFrame (sent[(size_t) (57 + i)], 0x0B, 0x00));
    EXPECT_TRUE (isFrame (sent[64], 0x0C, 0x00));

    EXPECT_TRUE (paraFollow.existsAsFile());
    EXPECT_EQ (notes.count (NotifyPresetStateChanged), 1);
}
} // namespace device_writes_test
