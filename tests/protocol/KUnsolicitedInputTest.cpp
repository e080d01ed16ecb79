// What a K amp sends by itself: program changes, control changes (with K3's and the first-framing
// K5's module query) and the 15- and 16-byte notices.
#include "tests/protocol/KTestModels.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace k_unsolicited_input_test
{
class KUnsolicited : public ConnectedKModelTest<::testing::TestWithParam<sim::ModelCode>>
{
protected:
    // Connects to the model under test, then clears the recorded notifications and the amp's
    // traffic. This way each test counts only what it provokes, and not the start-up exchange.
    // Every test calls this first and must check HasFatalFailure itself.
    void connect()
    {
        connectTo (GetParam());
        // On a fatal connection failure, return before touching the editor's amp. The caller's own
        // HasFatalFailure check then ends the test.
        if (HasFatalFailure())
            return;
        notes.clear();
        editor->amp().clearTraffic();
    }

    // Holds the notifications posted since the last clear. Each test clears it again before every
    // case it checks.
    NotificationRecorder notes;
};

// Each row sends one control change, then checks three things: the store byte it lands in, the
// notifications posted in order, and the NotifyDeviceCC payload.
TEST_P (KUnsolicited, ControlChangesReachTheirBlocks)
{
    connect();
    if (HasFatalFailure())
        return;

    // block and byte name the store location, and expected is what must be there afterwards. posts
    // is the ordered list of notification ids.
    struct Case { int controller, value; Block block; int byte, expected; std::vector<int> posts; };
    // The stored value need not be the sent one: controller 85 with value 9 leaves 1 in system
    // byte 0. Drum rows post only NotifyDeviceCC, as does controller 107 on the loop block.
    // Controller 81 also posts NotifyDrumLoopChanged.
    const Case cases[] = {
        { 82, 2, Block::deviceState, 1, 2, { NotifyAuxEQChanged, NotifyDeviceCC } },
        { 83, 0x55, Block::system, 19, 0x55, { NotifyPresetStateChanged, NotifyDeviceCC } },
        { 85, 9, Block::system, 0, 1, { NotifyAuxEQChanged, NotifyDeviceCC } },
        { 87, 7, Block::system, 16, 7, { NotifySystemSetChanged, NotifyDeviceCC } },
        { 90, 3, Block::auxEQ, 13, 3, { NotifyAuxEQChanged, NotifyDeviceCC } },
        { 95, 4, Block::auxEQ, 3, 4, { NotifyAuxEQChanged, NotifyDeviceCC } },
        { 78, 5, Block::drum, 1, 5, { NotifyDeviceCC } },
        { 105, 9, Block::drum, 4, 9, { NotifyDeviceCC } },
        { 81, 1, Block::loop, 1, 1, { NotifyDrumLoopChanged, NotifyDeviceCC } },
        { 107, 2, Block::loop, 2, 2, { NotifyDeviceCC } },
        { 110, 6, Block::deviceState, 4, 6, { NotifyDeviceCC } },
    };

    for (const auto& c : cases)
    {
        notes.clear();
        // The low nibble 2 puts this on the third channel, so control changes are taken whatever
        // their channel.
        fromAmp ({ 0xB2, (juce::uint8) c.controller, (juce::uint8) c.value }); // any channel
        EXPECT_EQ (store->getBlockByte (c.block, c.byte), c.expected) << c.controller;
        EXPECT_EQ (notes.ids(), c.posts) << c.controller;
        // The DeviceCC payload is value, controller, 0, 0. For example, controller 90 with value 3
        // gives {3, 90, 0, 0}.
        EXPECT_EQ (notes.lastPayload (NotifyDeviceCC), (Bytes { (juce::uint8) c.value, (juce::uint8) c.controller, 0, 0 }));
    }
}

TEST_P (KUnsolicited, TunerReadingsOnlyWhileTheTunerIsOn)
{
    connect();
    if (HasFatalFailure())
        return;

    // Marks the tuner as on directly in the store. Nothing is sent to the amp.
    store->setBlockByte (Block::tuner, 0, 1);
    // With the tuner on, controller 113 posts NotifyTunerNote carrying the value (40), and then
    // NotifyDeviceCC.
    fromAmp ({ 0xB0, 113, 40 });
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyTunerNote, NotifyDeviceCC }));
    EXPECT_EQ (notes.lastPayload (NotifyTunerNote), (Bytes { 40 }));

    // While the tuner is on, even the re-read controller only reports itself.
    notes.clear();
    fromAmp ({ 0xB0, 127, 127 });
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyDeviceCC }));
    // The 127/127 resynchronisation of the next test is suppressed here, so the editor sends
    // nothing.
    EXPECT_TRUE (editor->sentByEditor().empty());

    // With the tuner off, the same 113/40 gives only NotifyDeviceCC and no note.
    store->setBlockByte (Block::tuner, 0, 0);
    notes.clear();
    fromAmp ({ 0xB0, 113, 40 });
    EXPECT_EQ (notes.ids(), (std::vector<int> { NotifyDeviceCC }));
}

TEST_P (KUnsolicited, ResynchronisingControllers)
{
    connect();
    if (HasFatalFailure())
        return;

    // 127/127: the seven start-up reads, preset state refreshed, no controller report.
    fromAmp ({ 0xB0, 127, 127 });
    const auto sent = editor->sentByEditor();
    // The exact count pins the whole resynchronisation: 27 frames, starting with the 0x14 read and
    // ending with the current-preset read.
    ASSERT_EQ (sent.size(), 27u);
    EXPECT_TRUE (frames.is (sent.front(), 0x14, 0x00));
    EXPECT_TRUE (frames.is (sent.back(), 0x0C, 0x00));
    EXPECT_EQ (notes.count (NotifyPresetStateChanged), 1);
    EXPECT_EQ (notes.count (NotifyDeviceCC), 0);

    // 127/5: preset 5 and the current preset; 127/21 names no preset and reads nothing.
    editor->amp().clearTraffic();
    fromAmp ({ 0xB0, 127, 5 });
    fromAmp ({ 0xB0, 127, 21 });
    // Only these two frames may appear. So 127/5 gives the slot-5 read and the current-preset
    // read, and 127/21 adds nothing.
    EXPECT_EQ (editor->sentByEditor(), (std::vector<Bytes> { frames.shortFrame (0x0B, 0x00, { 5 }), frames.frame (0x0C, 0x00) }));

    // 125: the aux EQ of the named group.
    editor->amp().clearTraffic();
    fromAmp ({ 0xB0, 125, 2 });
    EXPECT_EQ (editor->sentByEditor(), (std::vector<Bytes> { frames.shortFrame (0x1B, 0x00, { 2 }) }));
    // The named group also lands in deviceState byte 1.
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 2);
}

TEST_P (KUnsolicited, ProgramChangesSelectAStoredPreset)
{
    connect();
    if (HasFatalFailure())
        return;

    // This is a program change on the first channel, naming slot 20.
    fromAmp ({ 0xC0, 20 });
    PresetRecord stored;
    ASSERT_TRUE (store->copyPreset (20, stored));
    // The current preset must equal stored slot 20 byte for byte over all 128 bytes. deviceState
    // byte 0 must record the slot.
    EXPECT_EQ (std::memcmp (store->copyCurrentPreset().bytes, stored.bytes, 128), 0);
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), 20);

    notes.clear();
    fromAmp ({ 0xC0, 21 });
    // Slot 21 is refused, and so is a program change on the second channel, unlike control
    // changes. Neither moves byte 0 off 20 or posts NotifyPresetChanged.
    fromAmp ({ 0xC1, 3 });
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), 20);
    EXPECT_EQ (notes.count (NotifyPresetChanged), 0);
}

TEST_P (KUnsolicited, NoticesInTheModelsFraming)
{
    connect();
    if (HasFatalFailure())
        return;

    // Uses the framing this model does not speak. Each notice is sent once wrapped in it, which
    // must be ignored, and once in the right framing.
    const KFrames other { ! frames.second };
    struct Case { juce::uint8 command, subCode; Bytes data; std::vector<Bytes> reads; };
    // Sub-code 02 asks for a re-read of the named block. 0x0B with slot 7 reads that slot and then
    // the current preset. Slot 21 and the 0x14 03 pair read nothing.
    const std::vector<Case> cases {
        { 0x0B, 0x00, { 7 }, { frames.shortFrame (0x0B, 0x00, { 7 }), frames.frame (0x0C, 0x00) } },
        { 0x0B, 0x00, { 21 }, {} },
        { 0x0D, 0x02, {}, { frames.frame (0x0D, 0x00) } },
        { 0x14, 0x02, {}, { frames.frame (0x14, 0x00) } },
        { 0x15, 0x02, {}, { frames.frame (0x15, 0x00) } },
        { 0x19, 0x02, {}, { frames.frame (0x19, 0x00) } },
        { 0x5F, 0x02, {}, { frames.shortFrame (0x5F, 0x00) } },
        { 0x14, 0x03, {}, {} },
    };

    for (const auto& c : cases)
    {
        Bytes data { c.command, c.subCode };
        // The notice body is the command, the sub-code and any extra data, wrapped in a 7E 02
        // short frame.
        data.insert (data.end(), c.data.begin(), c.data.end());

        // The other framing's notice is not this object's.
        editor->amp().clearTraffic();
        fromAmp (other.shortFrame (0x7E, 0x02, data));
        EXPECT_TRUE (editor->sentByEditor().empty()) << (int) c.command;

        fromAmp (frames.shortFrame (0x7E, 0x02, data));
        // Traffic is cleared only before the wrong-framing notice, which sent nothing. So
        // everything recorded here comes from the right-framing one.
        EXPECT_EQ (editor->sentByEditor(), c.reads) << (int) c.command << " " << (int) c.subCode;
    }

    // Drum and loop notices carry their bytes.
    notes.clear();
    // 19 03 carries drum bytes 3 to 7, and 18 02 carries loop bytes 0 to 3. Neither triggers a
    // read.
    fromAmp (frames.shortFrame (0x7E, 0x02, { 0x19, 0x03, 1, 2, 3, 4, 5 }));
    fromAmp (frames.shortFrame (0x7E, 0x02, { 0x18, 0x02, 6, 7, 8, 9 }));
    const auto drum = store->copyBlock (Block::drum);
    const auto loop = store->copyBlock (Block::loop);
    EXPECT_EQ (Bytes (static_cast<const juce::uint8*> (drum.getData()) + 3, static_cast<const juce::uint8*> (drum.getData()) + 8),
               (Bytes { 1, 2, 3, 4, 5 }));
    EXPECT_EQ (Bytes (static_cast<const juce::uint8*> (loop.getData()), static_cast<const juce::uint8*> (loop.getData()) + 4),
               (Bytes { 6, 7, 8, 9 }));
    // Each of the two carrying notices posts one NotifyDrumLoopChanged.
    EXPECT_EQ (notes.count (NotifyDrumLoopChanged), 2);
}

TEST_P (KUnsolicited, ModuleSwitchAsksForItsParameters)
{
    connect();
    if (HasFatalFailure())
        return;

    // K3 and the first-framing K5 ask; K1 and the second framing do not.
    const bool asks = GetParam() == sim::ModelCode::K3 || GetParam() == sim::ModelCode::K5_V1;

    // The simulated amp sends controller 4 by itself. settle lets the editor react and the amp
    // answer.
    editor->amp().sendControlChange (4, 0x43);
    editor->settle();
    auto queries = sentMatching (0x5E, 0x00);
    if (! asks)
    {
        EXPECT_TRUE (queries.empty());
        return;
    }

    // The query is the header, 5E 00, a count of 12, then entries 31 to 42, then F7. The count
    // matches the twelve entries the loop appends.
    Bytes expected { 0xF0, 0x43, 0x58, 0x70, 0x5E, 0x00, 12 };
    for (int entry = 31; entry < 43; ++entry)
        expected.push_back ((juce::uint8) entry);
    expected.push_back (0xF7);
    ASSERT_EQ (queries, (std::vector<Bytes> { expected }));

    // The amp's values land in the current preset through those controllers.
    const auto amp = editor->amp().stateSnapshot();
    const auto current = store->copyCurrentPreset();
    // The amp's answers must leave the current preset equal to the amp's own 128 bytes.
    EXPECT_EQ (std::memcmp (current.bytes, amp.current.data(), 128), 0);
    EXPECT_GE (notes.count (NotifyPresetChanged), 1);

    // Controller 0 asks for entries 11 and 12; 11 asks nothing; with the tuner on the query stays.
    editor->amp().clearTraffic();
    fromAmp ({ 0xB0, 11, 1 });
    EXPECT_TRUE (sentMatching (0x5E, 0x00).empty());
    store->setBlockByte (Block::tuner, 0, 1);
    fromAmp ({ 0xB0, 0, 1 });
    // Unlike the 127/127 read, the tuner does not silence this query. Controller 0 asks for two
    // entries, 11 and 12.
    EXPECT_EQ (sentMatching (0x5E, 0x00), (std::vector<Bytes> { { 0xF0, 0x43, 0x58, 0x70, 0x5E, 0x00, 2, 11, 12, 0xF7 } }));
}

// Runs every test once for each of the four model codes, named by kNameOf.
INSTANTIATE_TEST_SUITE_P (KLine, KUnsolicited,
                          ::testing::Values (sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          kNameOf);
} // namespace k_unsolicited_input_test
