// K-line reply matchers called with crafted replies in both framings: good replies land at the
// framing's positions; short, foreign, out-of-range or other-framing replies change nothing.
#include "tests/protocol/KTestModels.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;
using Matcher = int (ZavKProtocolEngine::*) (const juce::MidiMessage&, const ZavKProtocolEngine::SendData*);

namespace k_matcher_test
{
// Everything a matcher may write, to tell "nothing changed".
struct StoreImage
{
    // One entry per block, in the fixed order of `of`.
    std::vector<juce::MemoryBlock> blocks;
    // Each stored preset as its 128 bytes.
    std::vector<Bytes> presets;

    // Snapshots the eight blocks and every preset so that two snapshots compare equal only if no
    // matcher wrote anywhere in them.
    static StoreImage of (const KLineStore& s)
    {
        StoreImage image;
        for (auto b : { Block::system, Block::deviceState, Block::drum, Block::loop, Block::auxEQ,
                        Block::tuner, Block::sticky, Block::currentPreset })
            image.blocks.push_back (s.copyBlock (b));
        // The preset count comes from the store itself, so presets added to the model are covered
        // as well.
        for (int i = 0; i < s.getPresetCount(); ++i)
        {
            PresetRecord p;
            s.copyPreset (i, p);
            image.presets.emplace_back (p.bytes, p.bytes + 128);
        }
        return image;
    }

    // Both vectors must match element by element; a change in one byte of one preset makes the
    // images differ.
    bool operator== (const StoreImage& o) const { return blocks == o.blocks && presets == o.presets; }
};

// Fixture that calls the engine's reply matchers directly with crafted byte messages rather than
// going through the link.
class KMatchers : public ConnectedKModelTest<::testing::TestWithParam<sim::ModelCode>>
{
protected:
    // Waits for deferred steps so the work queued by the connection is done before a matcher is
    // called; a failed ASSERT here returns only from connect, so callers recheck HasFatalFailure.
    void connect()
    {
        connectTo (GetParam());
        if (HasFatalFailure())
            return;
        ASSERT_TRUE (waitForDeferredSteps());
    }

    // Calls the matcher through its member pointer with no SendData; the tests expect 0 for an
    // accepted reply and -1 for a refused one.
    int run (Matcher matcher, const Bytes& reply) { return (protocol->*matcher) (messageOf (reply), nullptr); }

    // Reply frame (direction 02) holding the slot index and 128 copies of fill, 129 data bytes in
    // all.
    Bytes presetReply (juce::uint8 command, juce::uint8 index, juce::uint8 fill) const
    {
        Bytes data { index };
        data.resize (129, fill);
        return frames.frame (command, 0x02, data);
    }
};

TEST_P (KMatchers, GoodRepliesLandAtTheFramingsPositions)
{
    connect();
    if (HasFatalFailure())
        return;

    // A fill with its high bit set (0x85) is expected in the store as 0x05 at both ends of preset
    // 5.
    EXPECT_EQ (run (&ZavKProtocolEngine::getOnePresetCheck, presetReply (0x0B, 5, 0x85)), 0);
    PresetRecord five;
    ASSERT_TRUE (store->copyPreset (5, five));
    EXPECT_EQ (five.bytes[0], 0x05);
    EXPECT_EQ (five.bytes[127], 0x05);

    EXPECT_EQ (run (&ZavKProtocolEngine::getCurrentPresetCheck, presetReply (0x0C, 0, 0x22)), 0);
    EXPECT_EQ (store->copyCurrentPreset().bytes[64], 0x22);

    // Exactly 22 data bytes, the shortest system reply; 21 is refused in the next test.
    Bytes system (22, 0x11);
    system[3] = 0x9A; // 7-bit rule
    EXPECT_EQ (run (&ZavKProtocolEngine::getSystemSetCheck, frames.frame (0x14, 0x02, system)), 0);
    EXPECT_EQ (store->getBlockByte (Block::system, 3), 0x0A);
    EXPECT_EQ (store->getBlockByte (Block::system, 21), 0x11);

    EXPECT_EQ (run (&ZavKProtocolEngine::getStickyCheck, frames.frame (0x5F, 0x02, { 1, 2, 0, 1, 2, 0, 1, 2 })), 0);
    EXPECT_EQ (store->getBlockByte (Block::sticky, 7), 2);

    // Aux EQ: group 4 leaves the remembered group, another group is remembered.
    store->setBlockByte (Block::deviceState, 1, 1);
    // Group byte 4 followed by 14 data bytes, 15 bytes in all, where the 10-byte reply is refused.
    Bytes eq { 4 };
    eq.resize (15, 0x30);
    EXPECT_EQ (run (&ZavKProtocolEngine::getAuxEQCheck, frames.frame (0x1B, 0x02, eq)), 0);
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 1);
    eq[0] = 2;
    EXPECT_EQ (run (&ZavKProtocolEngine::getAuxEQCheck, frames.frame (0x1B, 0x02, eq)), 0);
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 2);

    // Chain order: n module bytes behind the first; ten also replace the last.
    auto before = store->copyCurrentPreset();
    // Count 3 with modules 7 8 9: bytes 90..92 become 7 8 9, bytes 93..98 are zeroed, and bytes 89
    // and 99 keep their values.
    EXPECT_EQ (run (&ZavKProtocolEngine::getModuleLinkCheck, frames.frame (0x0D, 0x02, { 3, 7, 8, 9 })), 0);
    auto after = store->copyCurrentPreset();
    EXPECT_EQ (after.bytes[89], before.bytes[89]);
    EXPECT_EQ (Bytes (after.bytes + 90, after.bytes + 100), (Bytes { 7, 8, 9, 0, 0, 0, 0, 0, 0, before.bytes[99] }));
    // Count 10 with modules 1..10 fills bytes 90..99, so byte 99 becomes 10.
    EXPECT_EQ (run (&ZavKProtocolEngine::getModuleLinkCheck, frames.frame (0x0D, 0x02, { 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 })), 0);
    EXPECT_EQ (store->copyCurrentPreset().bytes[99], 10);
    // Lets any step queued by the accepted replies run before the fixture is torn down.
    ASSERT_TRUE (waitForDeferredSteps());
}

TEST_P (KMatchers, BadRepliesChangeNothing)
{
    connect();
    if (HasFatalFailure())
        return;

    // Frames in the framing the connected model does not speak, which must be refused.
    const KFrames other { ! frames.second };
    // Truncates to `keep` bytes and ends them with F7 again, so the reply stays terminated but is
    // too short.
    auto shortened = [] (Bytes m, size_t keep) { m.resize (keep); m.back() = 0xF7; return m; };
    // Replaces the closing F7 with 00, leaving the length unchanged.
    auto unterminated = [] (Bytes m) { m.back() = 0x00; return m; };

    struct Case { const char* what; Matcher matcher; Bytes reply; };
    // Preset slots run 0..20, so 21 and 127 are out of range; a 03 frame is an acknowledgement and
    // no data for the read matcher; the version case uses the length of the other framing.
    const std::vector<Case> cases {
        { "preset index 21", &ZavKProtocolEngine::getOnePresetCheck, presetReply (0x0B, 21, 1) },
        { "preset index 127", &ZavKProtocolEngine::getOnePresetCheck, presetReply (0x0B, 127, 1) },
        { "short preset", &ZavKProtocolEngine::getOnePresetCheck, shortened (presetReply (0x0B, 2, 1), 60) },
        { "preset of the other framing", &ZavKProtocolEngine::getOnePresetCheck, other.frame (0x0B, 0x02, Bytes (129, 1)) },
        { "unterminated preset", &ZavKProtocolEngine::getCurrentPresetCheck, unterminated (presetReply (0x0C, 0, 1)) },
        { "short current preset", &ZavKProtocolEngine::getCurrentPresetCheck, shortened (presetReply (0x0C, 0, 1), 20) },
        { "write acknowledged, not data", &ZavKProtocolEngine::getCurrentPresetCheck, frames.frame (0x0C, 0x03, Bytes (129, 1)) },
        { "chain of eleven", &ZavKProtocolEngine::getModuleLinkCheck, frames.frame (0x0D, 0x02, { 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }) },
        { "chain shorter than its count", &ZavKProtocolEngine::getModuleLinkCheck, frames.frame (0x0D, 0x02, { 5, 1, 2 }) },
        { "short system", &ZavKProtocolEngine::getSystemSetCheck, frames.frame (0x14, 0x02, Bytes (21, 1)) },
        { "system of the other framing", &ZavKProtocolEngine::getSystemSetCheck, other.frame (0x14, 0x02, Bytes (22, 1)) },
        { "short device state", &ZavKProtocolEngine::getDeviceStateCheck, frames.frame (0x15, 0x02, { 1, 2 }) },
        { "short drum", &ZavKProtocolEngine::getDrumCheck, frames.frame (0x19, 0x02, Bytes (7, 1)) },
        { "short loop", &ZavKProtocolEngine::getLoopCheck, frames.frame (0x18, 0x02, Bytes (3, 1)) },
        { "short sticky", &ZavKProtocolEngine::getStickyCheck, frames.frame (0x5F, 0x02, Bytes (7, 1)) },
        { "short aux EQ", &ZavKProtocolEngine::getAuxEQCheck, frames.frame (0x1B, 0x02, Bytes (10, 1)) },
        { "save of slot 21", &ZavKProtocolEngine::sendLoadPresetCheck, frames.frame (0x0B, 0x03, { 21 }) },
        { "empty acknowledgement", &ZavKProtocolEngine::sendLoadPresetCheck, frames.frame (0x0B, 0x03) },
        { "version of the other framing's length", &ZavKProtocolEngine::getVersionCheck, Bytes (frames.second ? 45 : 46, 0xF0) },
        { "bare F0 F7", &ZavKProtocolEngine::getSystemSetCheck, { 0xF0, 0xF7 } },
    };

    // Taken before any case runs; every case must leave it unchanged and raise no notification.
    const auto image = StoreImage::of (*store);
    NotificationRecorder notes;
    for (const auto& c : cases)
        EXPECT_EQ (run (c.matcher, c.reply), -1) << c.what;

    // Deferred steps run before the comparison, so a change queued by a matcher also counts as
    // one.
    ASSERT_TRUE (waitForDeferredSteps());
    EXPECT_TRUE (StoreImage::of (*store) == image);
    EXPECT_TRUE (notes.ids().empty());
}

TEST_P (KMatchers, ModuleQueryReplyIsBoundedByWhatWasAsked)
{
    connect();
    // Only K3 and K5_V1 are tested here; the other models return after connecting.
    if (HasFatalFailure() || (GetParam() != sim::ModelCode::K3 && GetParam() != sim::ModelCode::K5_V1))
        return;

    auto* k3 = dynamic_cast<ZavMidiTransmissionK3*> (protocol);
    auto* k5 = dynamic_cast<ZavMidiTransmissionK5*> (protocol);
    // Calls whichever object the casts found, the K3 one first, else the K5 one.
    auto ask = [&] (juce::Array<int> list) { k3 != nullptr ? k3->getCCValue (list) : k5->getCCValue (list); };
    auto asked = [&] { return k3 != nullptr ? k3->getCCValueList() : k5->getCCValueList(); };
    auto check = [&] (const Bytes& reply)
    {
        return k3 != nullptr ? k3->getCCValueCheck (messageOf (reply), nullptr) : k5->getCCValueCheck (messageOf (reply), nullptr);
    };

    // Fewer than two elements: nothing sent, the list stays.
    editor->amp().clearTraffic();
    // Lists of zero and one element must send nothing.
    ask ({});
    ask ({ 2 });
    ASSERT_TRUE (editor->settle());
    EXPECT_TRUE (editor->sentByEditor().empty());

    // The third ask is the only one that may change what is remembered as asked.
    ask ({ 2, 20, 21 });
    ASSERT_TRUE (editor->settle());
    EXPECT_EQ (asked(), (juce::Array<int> { 2, 20, 21 }));

    // More values than controllers: the surplus is dropped; a count beyond the message refused.
    const auto before = store->copyCurrentPreset();
    EXPECT_EQ (check (frames.frame (0x5E, 0x02, { 2, 0x11, 0x12 })), 0);
    EXPECT_EQ (check (frames.frame (0x5E, 0x02, { 9, 0x11, 0x12 })), -1);
    EXPECT_EQ (check (frames.frame (0x5E, 0x02, { 4, 0x13, 0x14, 0x15, 0x16 })), 0);
    const auto after = store->copyCurrentPreset();
    int changed = 0;
    for (int i = 0; i < 128; ++i)
        changed += before.bytes[i] != after.bytes[i] ? 1 : 0;
    EXPECT_LE (changed, 2);
    ASSERT_TRUE (waitForDeferredSteps());
}

INSTANTIATE_TEST_SUITE_P (KLine, KMatchers,
                          ::testing::Values (sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          kNameOf);
} // namespace k_matcher_test
