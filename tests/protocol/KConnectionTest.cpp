// The first reads of K1, K3 and K5 (both framings) against the simulated amps, the K5 framing
// choice, and which object hears the device afterwards.
#include "tests/protocol/KTestModels.h"

#include "tools/devicesim/AmpState.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace k_connection_test
{
// Settings, state, looper, drum, sticky block, 21 presets, current preset, in one framing.
std::vector<Bytes> startupReads (const KFrames& f)
{
    // Five block reads, then 21 stored-preset reads in short frames carrying the index 0–20, then
    // the current preset: 27 frames.
    std::vector<Bytes> reads { f.frame (0x14, 0x00), f.frame (0x15, 0x00), f.frame (0x18, 0x00),
                               f.frame (0x19, 0x00), f.shortFrame (0x5F, 0x00) };
    for (juce::uint8 index = 0; index < 21; ++index)
        reads.push_back (f.shortFrame (0x0B, 0x00, { index }));
    reads.push_back (f.frame (0x0C, 0x00));
    return reads;
}

std::vector<Bytes> expectedFirstReads (sim::ModelCode code)
{
    const KFrames first { false }, second { true };
    std::vector<Bytes> reads;
    // K1 and K3 open with the first framing's inquiry, while K5 and K5_V1 open with the second's.
    // Only K5_V1, after that, also sends the first framing's inquiry.
    if (code == sim::ModelCode::K1 || code == sim::ModelCode::K3)
        reads.push_back (first.inquiry());
    else
        reads.push_back (second.inquiry());
    if (code == sim::ModelCode::K5_V1)
        reads.push_back (first.inquiry());

    // The start-up reads follow in whichever framing speaksSecondFraming picks for the model.
    const auto rest = startupReads (speaksSecondFraming (code) ? second : first);
    reads.insert (reads.end(), rest.begin(), rest.end());
    return reads;
}

class KConnection : public ConnectedKModelTest<::testing::TestWithParam<sim::ModelCode>> {};

TEST_P (KConnection, FirstReadsInOrderFillTheStore)
{
    connectTo (GetParam());
    if (HasFatalFailure())
        return;

    // Compares the whole sequence exactly, so an extra, missing or reordered read fails.
    EXPECT_EQ (editor->sentByEditor(), expectedFirstReads (GetParam()));

    const auto amp = editor->amp().stateSnapshot();
    const auto current = store->copyCurrentPreset();
    EXPECT_TRUE (std::equal (amp.current.begin(), amp.current.end(), current.bytes));
    // Checks the first, a middle and the last of the 21 stored slots.
    for (int index : { 0, 11, 20 })
    {
        PresetRecord stored;
        ASSERT_TRUE (store->copyPreset (index, stored));
        EXPECT_TRUE (std::equal (amp.stored[(size_t) index].begin(), amp.stored[(size_t) index].end(), stored.bytes)) << index;
    }
    const auto sticky = store->copyBlock (Block::sticky);
    // The sticky and drum blocks are compared over their first 8 bytes.
    EXPECT_EQ (std::memcmp (sticky.getData(), amp.sticky.data(), 8), 0);
    const auto drum = store->copyBlock (Block::drum);
    EXPECT_EQ (std::memcmp (drum.getData(), amp.drum.data(), 8), 0);
    EXPECT_EQ (store->getName(), juce::String (amp.deviceName));
    EXPECT_EQ (store->getVersion(), juce::String (amp.firmwareText));

    // Only the object of the connection's framing hears the device.
    EXPECT_EQ (Singleton<ZavMidi>::GetInstancePtr()->getNumListeners(), 1);
}

INSTANTIATE_TEST_SUITE_P (KLine, KConnection,
                          ::testing::Values (sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          kNameOf);

//==============================================================================
class K5Framing : public ConnectedKModelTest<> {};

TEST_F (K5Framing, VersionReplyChoosesTheFraming)
{
    struct Case { sim::ModelCode amp; int protocolVersion; };
    // K5 must end up on protocol version 2 with the second framing, and K5_V1 on version 1 with
    // the first. TearDown closes each pass, so the next connectTo starts fresh.
    for (const auto& c : { Case { sim::ModelCode::K5, 2 }, Case { sim::ModelCode::K5_V1, 1 } })
    {
        connectTo (c.amp);
        if (HasFatalFailure())
            return;
        EXPECT_EQ (ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion.load(), c.protocolVersion);
        EXPECT_EQ (ZavK5Router::usesSecondFraming(), c.protocolVersion == 2);
        // The router's object in force must be the same object the fixture uses as protocol.
        EXPECT_EQ (&ZavK5Router::protocolInForce(), protocol);
        TearDown();
    }
}

TEST_F (K5Framing, ReconnectionLeavesOneListenerAndDecodesOnce)
{
    for (auto amp : { sim::ModelCode::K5_V1, sim::ModelCode::K5 })
    {
        connectTo (amp);
        if (HasFatalFailure())
            return;

        // The same ports announced again run the whole K5 start-up once more.
        editor->window().handleNotification (juce::String ("MIDI Device Change"), nullptr, 0);
        ASSERT_TRUE (editor->waitForConnection());
        EXPECT_EQ (Singleton<ZavMidi>::GetInstancePtr()->getNumListeners(), 1);
        store = kStoreFor (amp); // the start-up made the model's store afresh

        NotificationRecorder notes;
        // A program change to 4 must be decoded once after reconnecting: one preset notification,
        // and device-state byte 0 set to 4.
        fromAmp ({ 0xC0, 0x04 });
        EXPECT_EQ (notes.count (NotifyPresetChanged), 1);
        EXPECT_EQ (store->getBlockByte (Block::deviceState, 0), 4);
        TearDown();
    }
}

TEST_F (K5Framing, OtherLengthsDoNotSwitch)
{
    connectTo (sim::ModelCode::K5);
    if (HasFatalFailure())
        return;

    auto* second = ZavMidiTransmissionK5_V2::GetInstancePtr();
    // None of these lengths is 46, the second-framing version length used below. Each returns -1,
    // and protocol version 2 stays in place.
    for (int length : { 5, 7, 8, 45, 47 })
    {
        Bytes reply (length, 0x01);
        reply.front() = 0xF0;
        reply.back() = 0xF7;
        EXPECT_EQ (second->getVersionCheck (messageOf (reply), nullptr), -1) << length;
    }
    // Lets deferred steps run before checking that no extra reads went out.
    ASSERT_TRUE (waitForDeferredSteps());
    EXPECT_EQ (ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion.load(), 2);
    EXPECT_TRUE (editor->sentByEditor().size() == expectedFirstReads (sim::ModelCode::K5).size());
}

TEST_F (K5Framing, TooOldFirmwareStopsTheStartUpInEitherFraming)
{
    struct Case { bool second; int length; int firmwareAt; };
    // Second framing: a 46-byte reply with the level at index 29. First framing: 45 bytes with the
    // level at 28.
    for (const auto& c : { Case { true, 46, 29 }, Case { false, 45, 28 } })
    {
        connectTo (c.second ? sim::ModelCode::K5 : sim::ModelCode::K5_V1);
        if (HasFatalFailure())
            return;
        editor->amp().clearTraffic();

        Bytes reply (c.length, 0);
        reply.front() = 0xF0;
        reply.back() = 0xF7;
        const Bytes id = c.second ? Bytes { 0x00, 0x21, 0x7A } : Bytes { 0x43, 0x58 };
        std::copy (id.begin(), id.end(), reply.begin() + 1);
        // Puts 'V' at level index − 24 and '9' at level index − 22, leaving a zero at − 23. For
        // the second framing, that is 'V' at 5, '9' at 7 and the level at 29.
        reply[(size_t) c.firmwareAt - 24] = 'V';
        reply[(size_t) c.firmwareAt - 22] = '9';

        NotificationRecorder notes;
        // With the level byte still zero, the version check refuses the start-up: one too-old
        // notification and no reads sent.
        EXPECT_EQ (protocol->getVersionCheck (messageOf (reply), nullptr), 0);
        ASSERT_TRUE (editor->settle());
        EXPECT_EQ (notes.count (NotifyFirmwareTooOld), 1);
        EXPECT_TRUE (editor->sentByEditor().empty());
        EXPECT_EQ (store->getVersion(), "V9"); // the zero between is skipped

        // Level 12 is new enough: the seven reads follow in the same framing.
        reply[(size_t) c.firmwareAt] = 12;
        notes.clear();
        EXPECT_EQ (protocol->getVersionCheck (messageOf (reply), nullptr), 0);
        ASSERT_TRUE (editor->settle());
        EXPECT_EQ (notes.count (NotifyFirmwareTooOld), 0);
        // After the accepted version, the reads must equal startupReads in the same framing.
        EXPECT_EQ (editor->sentByEditor(), startupReads (KFrames { c.second }));
        TearDown();
    }
}

TEST_F (K5Framing, EditorRequestsReachTheDeviceInItsFraming)
{
    // Per framing: which editor requests go out, and in which framing.
    for (auto amp : { sim::ModelCode::K5_V1, sim::ModelCode::K5 })
    {
        connectTo (amp);
        if (HasFatalFailure())
            return;
        const bool second = amp == sim::ModelCode::K5;
        editor->amp().clearTraffic();

        // Five router calls produce six frames: the tuner read is followed by a tuner write, and
        // getCCValue sends 0x5E 0x00.
        ZavK5Router::sendSavePreset (4);
        ZavK5Router::setSystemSet();
        ZavK5Router::getTuner();
        ZavK5Router::setCurrentPreset (4);
        ZavK5Router::getCCValue ({ 2, 11, 12 });
        ASSERT_TRUE (editor->settle()) << (second ? "second" : "first");

        std::vector<std::pair<juce::uint8, juce::uint8>> sent;
        for (auto& m : editor->sentByEditor())
        {
            // Byte 1 is 0x00 in the second framing and 0x43 in the first, which are the id's first
            // bytes.
            EXPECT_EQ (m[1], second ? 0x00 : 0x43) << "every request in the device's framing";
            sent.emplace_back (m[(size_t) frames.commandAt()], m[(size_t) frames.commandAt() + 1]);
        }

        // Each request is answered in the amp's framing: reading the tuner switches it on.
        using P = std::pair<juce::uint8, juce::uint8>;
        EXPECT_EQ (sent, (std::vector<P> { { 0x0B, 0x01 }, { 0x14, 0x01 }, { 0x6F, 0x00 }, { 0x0C, 0x01 },
                                           { 0x5E, 0x00 }, { 0x6F, 0x01 } }));

        // The save was acknowledged: the queue is free for what follows.
        EXPECT_EQ (editor->link().getNumQueuedMessages(), 0);
        // Byte 10 of stored slot 4 matches the current preset, showing the save was written into
        // slot 4.
        EXPECT_EQ (editor->amp().stateSnapshot().stored[4][10], store->copyCurrentPreset().bytes[10]);

        // The chain order is not answered: it goes out once, in the amp's framing.
        editor->amp().clearTraffic();
        ZavK5Router::setModuleLink();
        ASSERT_TRUE (editor->settle (5000));
        // Exactly one frame goes out, carrying command 0x0D 0x01.
        ASSERT_EQ (editor->sentByEditor().size(), 1u);
        EXPECT_TRUE (frames.is (editor->sentByEditor()[0], 0x0D, 0x01));
        TearDown();
    }
}
} // namespace k_connection_test
