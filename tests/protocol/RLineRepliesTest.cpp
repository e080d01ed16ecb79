// The R6/R9 reply table through the real link: the shortest reply each matcher takes, and the
// replies it must refuse.
#include "tests/protocol/EngineReplyRows.h"

#include "panels/drumloop/DrumLoopWriters.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

using RLineReplies = ConnectedModelTest<::testing::TestWithParam<sim::ModelCode>>;

// Runs the shared engine rows plus the R-line rows in the first framing (F0 43 58 70), so the
// command byte sits at index 4.
TEST_P (RLineReplies, EachMatcherTakesItsShortestReplyAndRefusesTheRest)
{
    connectTo (GetParam());
    if (HasFatalFailure())
        return;

    // R6 and R9 share this protocol object.
    auto& r = *ZavMidiTransmission::GetInstancePtr();
    NotificationRecorder notes;
    // State bytes are masked to 7 bits, as the device sends them.
    auto state = [this] (int i) { return (juce::uint8) (store->getBlockByte (Block::deviceState, i) & 0x7F); };
    // The R6/R9 device-state reply: state byte 0, an unused byte, state bytes 3 to 5, state byte 1.
    const Bytes deviceState { state (0), 0, state (3), state (4), state (5), state (1) };

    // Passes the reordered device state from which the shared rows build their expected replies.
    auto rows = engineReplyRows ({ r, *store, *editor, notes }, deviceState);

    using Amp = sim::SimulatedAmp;
    // In the speaker EQ read row, the reply's first data byte (group 1) must land in device-state
    // byte 2, which the row's effect checks.
    const std::vector<ReplyRow> ownRows {
        { "speaker EQ read of the group in effect, answered with group 1", [&r] { r.getSpkEQ (4); }, Amp::request (0x1C, 0x00),
          deviceFrame (false, 0x1C, 0x02, joined ({ 1 }, sevenBitBlock (*store, Block::speakerEQ))), {},
          [this] { EXPECT_EQ (store->getBlockByte (Block::deviceState, 2), 1); } },
        { "looper write", [&r] { r.setLoop(); }, Amp::request (0x18, 0x01), deviceFrame (false, 0x18, 0x03) },
        { "looper write of the R9 drum panel", [] { drumloop::writers::loopR9 ({ 50, 0, 0, 0 }); },
          Amp::request (0x18, 0x01), deviceFrame (false, 0x18, 0x03) },
        { "aux EQ write", [&r] { r.setAuxEQ (4); }, Amp::request (0x1B, 0x01), deviceFrame (false, 0x1B, 0x03) },
        { "speaker EQ write", [&r] { r.setSpkEQ(); }, Amp::request (0x1C, 0x01), deviceFrame (false, 0x1C, 0x03) },
        { "aux EQ store", [&r] { r.saveAuxEQ(); }, Amp::request (0x75, 0x01), deviceFrame (false, 0x75, 0x03) },
        { "speaker EQ store", [&r] { r.saveSpkEQ(); }, Amp::request (0x75, 0x01), deviceFrame (false, 0x75, 0x03) },
    };
    rows.insert (rows.end(), ownRows.begin(), ownRows.end());

    // False selects the first framing, so the generated "other framing" refusals use the F0 00 21
    // 7A 70 header.
    ReplyTableRunner (*editor, false).run (rows);
}

INSTANTIATE_TEST_SUITE_P (RLine, RLineReplies, ::testing::Values (sim::ModelCode::R6, sim::ModelCode::R9),
                          [] (const auto& info) { return std::string (nameOf (info.param)); });
