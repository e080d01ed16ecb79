// What the amplifier sends by itself: program changes, control changes and block notifications.
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"
#include "tests/support/MessagePump.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace unsolicited_input_test
{
// Each test sends raw bytes as the amp, lets the editor settle, and then checks the store, the
// notifications and the read requests the editor sent.
class UnsolicitedInput : public ConnectedModelTest<>
{
protected:
    // Notes and traffic are cleared, so each test sees only what its own messages caused.
    void connect (sim::ModelCode model)
    {
        connectTo (model);
        if (HasFatalFailure())
            return;
        notes.clear();
        editor->amp().clearTraffic();
    }

    // Sends bytes as they are from the amp and lets the editor handle them.
    void fromAmp (const Bytes& message)
    {
        editor->amp().injectRaw (message);
        editor->settle();
    }

    // Counts read requests, meaning frames with direction 0x00, for one command in the traffic
    // since the last clear.
    int readsOf (juce::uint8 command) const
    {
        int n = 0;
        for (auto& m : editor->sentByEditor())
            n += isFrame (m, command, 0x00) ? 1 : 0;
        return n;
    }

    NotificationRecorder notes;
};

TEST_F (UnsolicitedInput, ProgramChangeSelectsAStoredPreset)
{
    connect (sim::ModelCode::J7);

    // Program change 5 on channel 1 selects slot 5 and copies that stored preset into the current
    // preset, with one notification.
    fromAmp ({ 0xC0, 0x05 });
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), 5);
    PresetRecord stored;
    ASSERT_TRUE (store->copyPreset (5, stored));
    EXPECT_EQ (std::memcmp (store->copyCurrentPreset().bytes, stored.bytes, 128), 0);
    EXPECT_EQ (notes.count (NotifyPresetChanged), 1);

    notes.clear();
    fromAmp ({ 0xC1, 0x03 }); // channel 2
    // Slot 7 is beyond the seven-slot bank (0 to 6). Both this message and the channel-2 one leave
    // slot 5 and notify nothing.
    fromAmp ({ 0xC0, 0x07 }); // beyond the bank
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), 5);
    EXPECT_EQ (notes.count (NotifyPresetChanged), 0);
}

TEST_F (UnsolicitedInput, ControlChangesReachTheirBlocks)
{
    connect (sim::ModelCode::J7);

    // Status 0xB3 is a control change on channel 4 (0xB0 + 3), and 0x52 is controller 82.
    fromAmp ({ 0xB3, 0x52, 0x40 }); // controller 82 on channel 4
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 0x40);
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyAuxEQChanged, NotifyDeviceCC }));
    // The payload is value, controller, 0, 0.
    EXPECT_EQ (notes.lastPayload (NotifyDeviceCC), (Bytes { 0x40, 0x52, 0x00, 0x00 }));

    notes.clear();
    // Controller 88 goes to system byte 17, controller 105 goes to drum byte 4.
    fromAmp ({ 0xB0, 88, 3 });
    EXPECT_EQ (store->getBlockByte (Block::system, 17), 3);
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifySystemSetChanged, NotifyDeviceCC }));

    notes.clear();
    fromAmp ({ 0xB0, 105, 9 });
    EXPECT_EQ (store->getBlockByte (Block::drum, 4), 9);
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyDeviceCC }));
}

TEST_F (UnsolicitedInput, TunerControllersWhileTheTunerIsOn)
{
    connect (sim::ModelCode::J7);
    // Tuner block byte 0 set to 1 means the tuner is on. In that state controller 113 reports a
    // tuner note.
    store->setBlockByte (Block::tuner, 0, 1);

    fromAmp ({ 0xB0, 113, 41 });
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyTunerNote, NotifyDeviceCC }));
    EXPECT_EQ (notes.lastPayload (NotifyTunerNote), Bytes { 41 });

    // With the tuner on, 127/127 is only a controller.
    notes.clear();
    fromAmp ({ 0xB0, 127, 127 });
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyDeviceCC }));
    EXPECT_EQ (readsOf (0x09), 0);
}

// With the tuner off, controller 127 value 127 rereads everything in 64 requests: 0x14 and 0x15,
// then 54 IR reads, seven preset reads and 0x0C.
TEST_F (UnsolicitedInput, Controller127RereadsEverythingWithTheTunerOff)
{
    connect (sim::ModelCode::J7);

    fromAmp ({ 0xB0, 127, 127 });
    const auto sent = editor->sentByEditor();
    ASSERT_GE (sent.size(), 64u);
    EXPECT_TRUE (isFrame (sent[0], 0x14, 0x00));
    EXPECT_TRUE (isFrame (sent[1], 0x15, 0x00));
    for (int i = 0; i < 54; ++i)
        EXPECT_TRUE (isFrame (sent[(size_t) (2 + i)], 0x09, 0x00)) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE (isFrame (sent[(size_t) (56 + i)], 0x0B, 0x00)) << i;
    EXPECT_TRUE (isFrame (sent[63], 0x0C, 0x00));
    EXPECT_EQ (notes.count (NotifyPresetStateChanged), 1);
    EXPECT_EQ (notes.count (NotifyDeviceCC), 0);

    editor->amp().clearTraffic();
    notes.clear();
    // Value 4 rereads only one preset (0x0B) and 0x0C. Controller 125 triggers one 0x1B read.
    fromAmp ({ 0xB0, 127, 4 });
    EXPECT_EQ (readsOf (0x0B), 1);
    EXPECT_EQ (readsOf (0x0C), 1);
    EXPECT_EQ (notes.count (NotifyDeviceCC), 1);

    editor->amp().clearTraffic();
    fromAmp ({ 0xB0, 125, 4 });
    EXPECT_EQ (readsOf (0x1B), 1);
}

TEST_F (UnsolicitedInput, DeviceNotifications)
{
    connect (sim::ModelCode::J7);

    // A 15-byte notification: header, 7E 02, command 19, sub-code 03, then five data bytes stored
    // as drum bytes 3 to 7.
    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x19, 0x03, 0x01, 0x02, 0x03, 0x04, 0x05, 0x00, 0xF7 });
    const auto drum = store->copyBlock (Block::drum);
    EXPECT_EQ (Bytes ((const juce::uint8*) drum.getData() + 3, (const juce::uint8*) drum.getData() + 8), (Bytes { 1, 2, 3, 4, 5 }));
    EXPECT_EQ (notes.count (NotifyDrumLoopChanged), 1);

    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x19, 0x02, 0, 0, 0, 0, 0, 0, 0xF7 });
    EXPECT_EQ (readsOf (0x19), 1);

    // Command 0B, sub-code 00, slot 6 makes the editor reread that preset and 0x0C.
    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x0B, 0x00, 0x06, 0, 0, 0, 0, 0, 0xF7 });
    EXPECT_EQ (readsOf (0x0B), 1);
    EXPECT_EQ (readsOf (0x0C), 1);

    editor->amp().clearTraffic();
    // None of these may cause a read: a wrong sub-code, 14 or 16 bytes where 15 are expected, and
    // slot 32, which is beyond the bank.
    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x0B, 0x01, 0x06, 0, 0, 0, 0, 0, 0xF7 });      // other sub-code
    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x19, 0x02, 0, 0, 0, 0, 0, 0xF7 });            // 14 bytes
    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x19, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xF7 });      // 16 bytes
    fromAmp ({ 0xF0, 0x43, 0x58, 0x70, 0x7E, 0x02, 0x0B, 0x00, 0x20, 0, 0, 0, 0, 0, 0xF7 });      // slot 32
    EXPECT_TRUE (editor->sentByEditor().empty());
}

TEST_F (UnsolicitedInput, SpeakerControllersOfR9)
{
    connect (sim::ModelCode::R9);

    // On R9, controller 111 sets device-state byte 2, controller 115 sets speaker EQ byte 3, and
    // controller 108 sets device-state byte 3.
    fromAmp ({ 0xB0, 111, 2 });
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 2), 2);
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifySpeakerEQChanged, NotifyDeviceCC }));

    fromAmp ({ 0xB0, 115, 33 });
    EXPECT_EQ (store->getBlockByte (Block::speakerEQ, 3), 33);

    fromAmp ({ 0xB0, 108, 7 });
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 3), 7);
}
} // namespace unsolicited_input_test
