// The J7 and J4 reply table through the real link: the shortest reply each matcher takes, and the
// replies it must refuse.
#include "tests/protocol/EngineReplyRows.h"

#include "panels/drumloop/DrumLoopWriters.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

using JLineReplies = ConnectedModelTest<::testing::TestWithParam<sim::ModelCode>>;

TEST_P (JLineReplies, EachMatcherTakesItsShortestReplyAndRefusesTheRest)
{
    connectTo (GetParam());
    if (HasFatalFailure())
        return;

    const bool j7 = GetParam() == sim::ModelCode::J7;
    NotificationRecorder notes;

    // The device-state reply carries the state bytes in order: six on the J7, five on the J4.
    Bytes deviceState;
    for (int i = 0; i < (j7 ? 6 : 5); ++i)
        deviceState.push_back ((juce::uint8) (store->getBlockByte (Block::deviceState, i) & 0x7F));

    auto rows = engineReplyRows ({ *protocol, *store, *editor, notes }, deviceState);

    using Amp = sim::SimulatedAmp;
    const drumloop::DrumBytes drum { 0, 0, 50, 50, 50, 50, 0, 120 };
    rows.push_back ({ "drum write of the drum panel", [j7, drum] { j7 ? drumloop::writers::drumJ7 (drum) : drumloop::writers::drumJ4 (drum); },
                      Amp::request (0x19, 0x01), deviceFrame (false, 0x19, 0x03) });
    if (j7)
    {
        auto& p = *ZavMidiTransmissionJ7::GetInstancePtr();
        rows.push_back ({ "looper write", [&p] { p.setLoop(); }, Amp::request (0x18, 0x01), deviceFrame (false, 0x18, 0x03) });
        rows.push_back ({ "aux EQ write", [&p] { p.setAuxEQ (4); }, Amp::request (0x1B, 0x01), deviceFrame (false, 0x1B, 0x03) });
    }

    ReplyTableRunner (*editor, false).run (rows);
}

INSTANTIATE_TEST_SUITE_P (JLine, JLineReplies, ::testing::Values (sim::ModelCode::J7, sim::ModelCode::J4),
                          [] (const auto& info) { return std::string (nameOf (info.param)); });
