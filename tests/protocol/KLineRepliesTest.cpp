// The K-line reply table through the real link, in the framing each amp speaks (K1, K3 and K5_V1
// the first, K5 the second): the shortest reply each matcher takes, and the replies it must refuse.
#include "tests/protocol/ReplyTable.h"

#include "panels/drumloop/DrumLoopWriters.h"

#include <memory>

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

// Fixture that connects the editor to the simulated amp of the test's model and builds reply
// payloads from the editor's own store, so each reply carries data the store already holds.
class KLineReplies : public ConnectedKModelTest<::testing::TestWithParam<sim::ModelCode>>
{
protected:
    // Converts one store block with sevenBitBlock into the data bytes a reply frame carries.
    Bytes blockOf (Block block) const { return sevenBitBlock (*store, block); }

    // Copies preset `index` out of the store and converts it with sevenBitPreset, giving the
    // 128-byte record in the form a preset reply carries.
    Bytes presetOf (int index) const
    {
        PresetRecord p;
        store->copyPreset (index, p);
        return sevenBitPreset (p);
    }
};

namespace
{
// Drives the drum panel's writer for the model so the write starts from the panel and not from the
// protocol object; K5 and K5_V1 both fall to the default and use drumK5.
void drumOfThePanel (sim::ModelCode code)
{
    const drumloop::DrumBytes drum { 0, 0, 50, 50, 50, 50, 0, 120 };
    switch (code)
    {
        case sim::ModelCode::K1: drumloop::writers::drumK1 (drum); break;
        case sim::ModelCode::K3: drumloop::writers::drumK3 (drum); break;
        default:                 drumloop::writers::drumK5 (drum); break;
    }
}
} // namespace

TEST_P (KLineReplies, EachMatcherTakesItsShortestReplyAndRefusesTheRest)
{
    // connectTo stops at its own ASSERT, which returns only from connectTo, so the test has to
    // check HasFatalFailure itself before using editor, store or protocol.
    connectTo (GetParam());
    if (HasFatalFailure())
        return;

    using Amp = sim::SimulatedAmp;
    // True only for K5, the single model speaksSecondFraming picks; it decides frame headers, the
    // version length and the version byte offset below.
    const bool second = frames.second;
    auto& p = *protocol;
    // Each cast is null when the connected object lacks that engine, and the extra rows below are
    // added only for non-null ones.
    auto* first = dynamic_cast<ZavKFirstFramingEngine*> (protocol);
    auto* query = dynamic_cast<ZavKModuleQueryEngine*> (protocol);
    // Builds a device frame in the framing of the connected model; data defaults to empty, as
    // acknowledgements need.
    auto f = [second] (juce::uint8 command, juce::uint8 direction, const Bytes& data = {}) { return deviceFrame (second, command, direction, data); };
    // Records notifications so the reset row can require a preset-state notification after its
    // acknowledgement.
    NotificationRecorder notes;

    // The version reply is any message of the framing's length: its header is not read.
    const size_t versionLength = second ? 46 : 45;
    auto version = messageOfLength (versionLength);
    // The offset moves by one with the framing, as the header is one byte longer in the second
    // framing.
    version[second ? 29 : 28] = 10;

    PresetRecord stored4;
    // Read from the store before the rows are built; the preset-load row captures this copy by
    // value and sends it.
    store->copyPreset (4, stored4);
    auto tuner = blockOf (Block::tuner);
    tuner[0] = 1; // on already: the read switches nothing on
    // Shared so that the copies of the two lambdas kept in the row set and read the same flag.
    auto acknowledged = std::make_shared<bool> (false);
    // After a reset is acknowledged, the editor must have announced a preset-state change and sent
    // a bare current-preset read (0C 00); the comparison is on the whole frame, so a read with
    // data bytes would not match.
    auto rereadAfterReset = [this, &notes, f]
    {
        EXPECT_GE (notes.count (NotifyPresetStateChanged), 1);
        const auto sent = editor->sentByEditor();
        EXPECT_NE (std::find (sent.begin(), sent.end(), f (0x0C, 0x00)), sent.end()) << "no re-read";
    };

    // Each row gives a name, the call that sends the request, the request expected, the shortest
    // reply the matcher must take, the replies it must refuse, and an optional check run after
    // acceptance. In the chain row, a count of 0 with no modules is the shortest accepted reply; a
    // count of 11, or a count of 5 followed by only two modules, is refused.
    std::vector<ReplyRow> rows {
        { "version inquiry", [&p] { p.getVersion(); }, second ? Amp::secondVersionInquiry() : Amp::versionInquiry(), version,
          { messageOfLength (versionLength - 1), messageOfLength (versionLength + 1) }, {}, false },
        { "stored preset read", [&p] { p.getPreset (2); }, Amp::request (0x0B, 0x00), f (0x0B, 0x02, joined ({ 2 }, presetOf (2))),
          { f (0x0B, 0x02, joined ({ 3 }, presetOf (3))) } }, // late answer for preset 3
        { "current preset read", [&p] { p.getCurrentPreset(); }, Amp::request (0x0C, 0x00),
          f (0x0C, 0x02, joined ({ 0 }, presetOf (0))) },
        { "chain order read", [&p] { p.getModuleLink(); }, Amp::request (0x0D, 0x00), f (0x0D, 0x02, { 0 }),
          { f (0x0D, 0x02, { 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }), f (0x0D, 0x02, { 5, 1, 2 }) } },
        { "system settings read", [&p] { p.getSystemSet(); }, Amp::request (0x14, 0x00), f (0x14, 0x02, blockOf (Block::system)) },
        { "device state read", [&p] { p.getDeviceState(); }, Amp::request (0x15, 0x00), f (0x15, 0x02, blockOf (Block::deviceState)) },
        { "looper read", [&p] { p.getLoop(); }, Amp::request (0x18, 0x00), f (0x18, 0x02, blockOf (Block::loop)) },
        { "drum read", [&p] { p.getDrum(); }, Amp::request (0x19, 0x00), f (0x19, 0x02, blockOf (Block::drum)) },
        { "sticky read", [&p] { p.getSticky(); }, Amp::request (0x5F, 0x00), f (0x5F, 0x02, blockOf (Block::sticky)) },
        { "aux EQ read of the group in effect, answered with group 2", [&p] { p.getAuxEQ (4); }, Amp::request (0x1B, 0x00),
          f (0x1B, 0x02, joined ({ 2 }, blockOf (Block::auxEQ))), {},
          [this] { EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 2); } },
        { "system settings write", [&p] { p.setSystemSet(); }, Amp::request (0x14, 0x01), f (0x14, 0x03) },
        { "aux EQ write", [&p] { p.setAuxEQ (4); }, Amp::request (0x1B, 0x01), f (0x1B, 0x03) },
        { "sticky write", [&p] { p.setSticky(); }, Amp::request (0x5F, 0x01), f (0x5F, 0x03) },
        { "looper write", [&p] { p.setLoop(); }, Amp::request (0x18, 0x01), f (0x18, 0x03) },
        { "drum write", [&p] { p.setDrum(); }, Amp::request (0x19, 0x01), f (0x19, 0x03) },
        { "drum write of the drum panel", [code = GetParam()] { drumOfThePanel (code); }, Amp::request (0x19, 0x01), f (0x19, 0x03) },
        { "preset load", [&p, stored4] { p.sendLoadPreset (&stored4, 4); }, Amp::request (0x0B, 0x01), f (0x0B, 0x03, { 4 }),
          { f (0x0B, 0x03, { 5 }) } }, // late answer for preset 5
        { "reset all", [&p, &notes] { notes.clear(); p.resetAllPresetSet(); }, Amp::request (0x75, 0x01), f (0x75, 0x03), {},
          rereadAfterReset },
        { "reset all of the reset panel",
          [&p, acknowledged] { *acknowledged = false; p.resetAllPresetSet ([] { return true; }, [acknowledged] { *acknowledged = true; }); },
          Amp::request (0x75, 0x01), f (0x75, 0x03), {}, [acknowledged] { EXPECT_TRUE (*acknowledged); } },
    };

    // What only the first framing has.
    if (first != nullptr)
    {
        // Requests only ZavKFirstFramingEngine offers; they are tested only when the connected
        // object is one.
        const std::vector<ReplyRow> firstRows {
            { "tuner read", [first] { first->getTuner(); }, Amp::request (0x6F, 0x00), f (0x6F, 0x02, tuner) },
            { "tuner write", [first] { first->setTuner(); }, Amp::request (0x6F, 0x01), f (0x6F, 0x03) },
            { "scene write", [first] { first->setCurrentPreset (4); }, Amp::request (0x0C, 0x01), f (0x0C, 0x03) },
            { "preset save", [first] { first->sendSavePreset (4); }, Amp::request (0x0B, 0x01), f (0x0B, 0x03, { 4 }),
              { f (0x0B, 0x03, { 5 }) } }, // late answer for preset 5
        };
        // Appended after the common rows.
        rows.insert (rows.end(), firstRows.begin(), firstRows.end());
    }
    // The refused reply claims three values but carries one.
    if (query != nullptr)
        rows.push_back ({ "controller value query", [query] { query->getCCValue ({ 1, 20 }); }, Amp::request (0x5E, 0x00),
                          f (0x5E, 0x02, { 0 }), { f (0x5E, 0x02, { 3, 0x11 }) } }); // fewer values than counted

    // Runs every row against the connected editor in the model's framing.
    ReplyTableRunner (*editor, second).run (rows);
}

// One instance per model, each named by the model's code text through kNameOf.
INSTANTIATE_TEST_SUITE_P (KLine, KLineReplies,
                          ::testing::Values (sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          kNameOf);
