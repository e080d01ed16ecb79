// Reply matchers fed crafted replies directly: what they take, what they refuse, and that a
// refused reply changes nothing.
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"
#include "tests/support/MessagePump.h"

using namespace dravon;
using namespace dravon::test;
using Block = DeviceStateStore::Block;
using SendData = juce::ZAV_MIDI_IO::SendData;

namespace matcher_test
{
// Builds a framed message: the six header and command bytes, then the data, then F7. Its length is
// the data size plus 7; for example, one data byte gives 8 bytes.
Bytes frame (juce::uint8 command, juce::uint8 direction, Bytes data)
{
    // Zero-filling to the final size lets the copies land in place and F7 overwrite the last byte.
    Bytes m (data.size() + 7, 0);
    const juce::uint8 header[] = { 0xF0, 0x43, 0x58, 0x70, command, direction };
    std::copy (header, header + 6, m.begin());
    std::copy (data.begin(), data.end(), m.begin() + 6);
    m.back() = 0xF7;
    return m;
}

Bytes filled (size_t n, juce::uint8 value) { return Bytes (n, value); }

// A store and protocol object of one model, with no link behind them.
class MatcherFixture : public ::testing::Test
{
protected:
    // Sets up the user-data singleton that matches the model: J7 and J4 each have their own, and
    // every other model uses UserData. It then takes that model's store and protocol. Switching
    // models needs deleteProtocolSingletons first.
    void useModel (sim::ModelCode model)
    {
        code = model;
        if (model == sim::ModelCode::J7)
            UserDataJ7::GetInstancePtr()->init();
        else if (model == sim::ModelCode::J4)
            UserDataJ4::GetInstancePtr()->init();
        else
            UserData::GetInstancePtr()->init();
        store = storeFor (model);
        protocol = protocolFor (model);
    }

    void SetUp() override { useModel (sim::ModelCode::J7); }

    // Lets any deferred steps a matcher queued finish before the protocol singletons are deleted.
    void TearDown() override
    {
        waitForDeferredSteps();
        deleteProtocolSingletons();
    }

    // Reuses one SendData member, overwriting its message. The returned reference describes only
    // the most recent request.
    SendData& request (const Bytes& bytes)
    {
        sent.midiMessage = messageOf (bytes);
        return sent;
    }

    // Concatenates the seven blocks, every preset record and every IR record. Two equal snapshots
    // therefore show that nothing in any of them was written.
    juce::MemoryBlock snapshot() const
    {
        juce::MemoryBlock all;
        for (auto block : { Block::tuner, Block::auxEQ, Block::system, Block::deviceState, Block::drum, Block::loop, Block::currentPreset })
            all.append (store->copyBlock (block).getData(), store->copyBlock (block).getSize());
        for (int i = 0; i < store->getPresetCount(); ++i)
        {
            PresetRecord p;
            store->copyPreset (i, p);
            all.append (p.bytes, sizeof (p.bytes));
        }
        for (int i = 0; i < LocalCacheStore::irCount; ++i)
        {
            _IRNameInfo r;
            store->copyIRRecord (i, r);
            all.append (&r, sizeof (r));
        }
        return all;
    }

    TemporaryConfigHome configHome;
    NotificationRecorder notes;
    // Holds the model last passed to useModel.
    sim::ModelCode code = sim::ModelCode::J7;
    LocalCacheStore* store = nullptr;
    ZavProtocolEngine* protocol = nullptr;
    SendData sent;
};

using Matcher = int (ZavProtocolEngine::*) (const juce::MidiMessage&, const SendData*);

// Describes one reply that must be refused. An empty request means the matcher gets a null request
// and has nothing to compare against.
struct BadReply
{
    const char* what;
    Matcher matcher;
    Bytes request;
    Bytes reply;
};

TEST_F (MatcherFixture, BadRepliesAreRefusedAndChangeNothing)
{
    // Byte 6 of the request names slot 2, so presetData starts with slot byte 2 followed by 128
    // data bytes.
    const Bytes presetRead { 0xF0, 0x43, 0x58, 0x70, 0x0B, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    const Bytes nameRead { 0xF0, 0x43, 0x58, 0x70, 0x09, 0x00, 0x05, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    Bytes presetData { 0x02 };
    presetData.insert (presetData.end(), 128, 0x11);
    Bytes otherSlot = presetData;
    // Slot 3 does not match the requested slot 2.
    otherSlot[0] = 0x03;
    Bytes slotTooHigh = presetData;
    // Slot 7 is refused even with no request to compare against.
    slotTooHigh[0] = 0x07;
    Bytes shortPreset = presetData;
    shortPreset.resize (100);
    auto noEnd = frame (0x0B, 0x02, presetData);
    noEnd.back() = 0x11;
    Bytes chain11 { 11 };
    // A count byte of 11 followed by eleven entries is refused for the count itself.
    chain11.insert (chain11.end(), 11, 0x01);
    // This chain claims 5 entries but carries only 2.
    Bytes chainShort { 5, 1, 2 };
    // IR name replies here are 55 bytes with the slot first. The request names slot 5, so slot 6
    // is the wrong slot and slot 54 is out of range.
    Bytes nameOther (55, 0x00);
    nameOther[0] = 0x06;
    Bytes nameOutOfRange (55, 0x00);
    nameOutOfRange[0] = 54;

    // Every row must return -1. The last three hand a program change or a control change to
    // matchers that expect framed replies.
    const BadReply cases[] = {
        { "preset reply for another slot", &ZavProtocolEngine::getOnePresetCheck, presetRead, frame (0x0B, 0x02, otherSlot) },
        { "preset slot beyond the bank", &ZavProtocolEngine::getOnePresetCheck, {}, frame (0x0B, 0x02, slotTooHigh) },
        { "short preset reply", &ZavProtocolEngine::getOnePresetCheck, presetRead, frame (0x0B, 0x02, shortPreset) },
        { "preset reply without F7", &ZavProtocolEngine::getOnePresetCheck, presetRead, noEnd },
        { "preset write acknowledged as data", &ZavProtocolEngine::getOnePresetCheck, presetRead, frame (0x0B, 0x03, presetData) },
        { "current preset short", &ZavProtocolEngine::getCurrentPresetCheck, {}, frame (0x0C, 0x02, filled (60, 1)) },
        { "system settings short", &ZavProtocolEngine::getSystemSetCheck, {}, frame (0x14, 0x02, filled (21, 1)) },
        { "system settings write ack", &ZavProtocolEngine::getSystemSetCheck, {}, frame (0x14, 0x03, {}) },
        { "device state short", &ZavProtocolEngine::getDeviceStateCheck, {}, frame (0x15, 0x02, filled (5, 1)) },
        { "loop short", &ZavProtocolEngine::getLoopCheck, {}, frame (0x18, 0x02, filled (3, 1)) },
        { "drum short", &ZavProtocolEngine::getDrumCheck, {}, frame (0x19, 0x02, filled (7, 1)) },
        { "tuner short", &ZavProtocolEngine::getTunerCheck, {}, frame (0x6F, 0x02, filled (3, 1)) },
        { "module chain of 11 entries", &ZavProtocolEngine::getModuleLinkCheck, {}, frame (0x0D, 0x02, chain11) },
        { "module chain shorter than its count", &ZavProtocolEngine::getModuleLinkCheck, {}, frame (0x0D, 0x02, chainShort) },
        { "IR name for another slot", &ZavProtocolEngine::getIRCrcAndNameCheck, nameRead, frame (0x09, 0x02, nameOther) },
        { "IR name slot out of range", &ZavProtocolEngine::getIRCrcAndNameCheck, {}, frame (0x09, 0x02, nameOutOfRange) },
        { "IR name short", &ZavProtocolEngine::getIRCrcAndNameCheck, nameRead, frame (0x09, 0x02, filled (20, 0)) },
        { "version reply of 44 bytes", &ZavProtocolEngine::getVersionCheck, {}, filled (44, 0x41) },
        { "program change", &ZavProtocolEngine::getOnePresetCheck, presetRead, { 0xC0, 0x02 } },
        { "control change", &ZavProtocolEngine::getSystemSetCheck, {}, { 0xB0, 0x14, 0x02 } },
        { "control change at a version inquiry", &ZavProtocolEngine::getVersionCheck, {}, { 0xB0, 0x14, 0x02 } },
    };

    // Give the IR records something to lose.
    _IRNameInfo record;
    // Marks IR records 7 and 8 as used and named, so that any matcher clearing them would change
    // the snapshot.
    record.used = 1;
    std::strcpy (record.name, "Keep");
    store->setIRRecord (7, record);
    store->setIRRecord (8, record);

    for (auto& c : cases)
    {
        const auto before = snapshot();
        const SendData* req = c.request.empty() ? nullptr : &request (c.request);
        // Calls the matcher through its member pointer on this fixture's protocol object.
        EXPECT_EQ ((protocol->*c.matcher) (messageOf (c.reply), req), -1) << c.what;
        EXPECT_EQ (snapshot(), before) << c.what;
    }

    ASSERT_TRUE (waitForDeferredSteps());
    // Once deferred work has run, no refused reply may have posted any notification.
    EXPECT_TRUE (notes.ids().empty());
}

TEST_F (MatcherFixture, LateDuplicateReplyIsNotTakenByTheNextRequestOfTheSameKind)
{
    // The answer to slot 1 arrives again after a resend, while slot 2 is being read.
    Bytes slot1 { 0x01 };
    slot1.insert (slot1.end(), 128, 0x21);
    const Bytes readSlot2 { 0xF0, 0x43, 0x58, 0x70, 0x0B, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xF7 };

    // The slot-1 answer is refused while slot 2 is being asked for.
    EXPECT_EQ (protocol->getOnePresetCheck (messageOf (frame (0x0B, 0x02, slot1)), &request (readSlot2)), -1);

    Bytes slot2 { 0x02 };
    slot2.insert (slot2.end(), 128, 0x92); // 7-bit rule: stored as 0x02
    EXPECT_EQ (protocol->getOnePresetCheck (messageOf (frame (0x0B, 0x02, slot2)), &request (readSlot2)), 0);

    PresetRecord p;
    ASSERT_TRUE (store->copyPreset (2, p));
    EXPECT_EQ (p.bytes[0], 0x02);
    // Slot 1's first byte is still 0, so the refused duplicate wrote nothing.
    ASSERT_TRUE (store->copyPreset (1, p));
    EXPECT_EQ (p.bytes[0], 0x00);
}

TEST_F (MatcherFixture, ModuleChainReplyFillsChainPositions)
{
    auto preset = store->copyCurrentPreset();
    // Fills bytes 89 to 99 with 9 as markers around the chain area.
    std::fill (preset.bytes + 89, preset.bytes + 100, 9);
    store->setCurrentPreset (preset);

    EXPECT_EQ (protocol->getModuleLinkCheck (messageOf ({ 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x02, 0x03, 0x05, 0x01, 0x07, 0xF7 }), nullptr), 0);
    const auto after = store->copyCurrentPreset();
    // The chain occupies bytes 90 to 98. The three entries fill 90 to 92, the six unused positions
    // are zeroed, and bytes 89 and 99 keep their 9.
    const Bytes expected { 9, 5, 1, 7, 0, 0, 0, 0, 0, 0, 9 };
    EXPECT_EQ (Bytes (after.bytes + 89, after.bytes + 100), expected);

    // The notification arrives asynchronously, so the message loop is pumped until it is posted.
    ASSERT_TRUE (pumpUntil ([this] { return notes.count (NotifyModuleLinkChanged) == 1; }));
}

TEST_F (MatcherFixture, VersionReplyStoresNameAndReportsOldFirmware)
{
    // Only byte 28 differs between the two rounds. With 0 the firmware is reported too old, and
    // with 0x0C it is not.
    for (const juce::uint8 number : { (juce::uint8) 0x00, (juce::uint8) 0x0C })
    {
        Bytes reply (45, 0x00);
        reply[0] = 0xF0;
        reply[1] = 0x43;
        reply[2] = 0x58;
        // Byte 3 is zero rather than 0x70, and the reply is 45 bytes long; the 44-byte one above
        // was refused. Bytes 4 and 6 give "V1". Bytes 36, 37 and 39 give "ABC" with the zero at 38
        // left out.
        reply[4] = 'V';
        reply[6] = '1';
        reply[28] = number;
        reply[36] = 0x41;
        reply[37] = 0x42;
        reply[39] = 0x43;
        reply[44] = 0xF7;

        notes.clear();
        EXPECT_EQ (protocol->getVersionCheck (messageOf (reply), nullptr), 0);
        EXPECT_EQ (store->getName(), "ABC");
        EXPECT_EQ (store->getVersion(), "V1");
        ASSERT_TRUE (waitForDeferredSteps());
        EXPECT_EQ (notes.count (NotifyFirmwareTooOld), number == 0 ? 1 : 0);
    }
}

TEST_F (MatcherFixture, DeviceStateReplyPerModel)
{
    // The reply carries six data bytes: 03 2A 05 06 07 01.
    const Bytes reply { 0xF0, 0x43, 0x58, 0x70, 0x15, 0x02, 0x03, 0x2A, 0x05, 0x06, 0x07, 0x01, 0xF7 };

    struct Case { sim::ModelCode model; Bytes expected; };
    // J7 stores all six bytes and J4 the first five. R9 drops 2A, puts 01 at byte 1, and keeps its
    // own byte 2.
    const Case cases[] = {
        { sim::ModelCode::R9, { 0x03, 0x01, 0x03, 0x05, 0x06, 0x07 } }, // state byte 2 kept (3)
        { sim::ModelCode::J4, { 0x03, 0x2A, 0x05, 0x06, 0x07 } },
        { sim::ModelCode::J7, { 0x03, 0x2A, 0x05, 0x06, 0x07, 0x01 } },
    };

    for (auto& c : cases)
    {
        // Each model needs fresh singletons before useModel builds its store and protocol.
        deleteProtocolSingletons();
        useModel (c.model);
        // Presets byte 2 to 3 so that R9's kept byte is visible.
        store->setBlockByte (Block::deviceState, 2, 3);
        EXPECT_EQ (protocol->getDeviceStateCheck (messageOf (reply), nullptr), 0) << nameOf (c.model);
        const auto state = store->copyBlock (Block::deviceState);
        EXPECT_EQ (Bytes ((const juce::uint8*) state.getData(), (const juce::uint8*) state.getData() + state.getSize()), c.expected)
            << nameOf (c.model);
    }
}

TEST_F (MatcherFixture, WhatTheMatchersDoNotTestIsTaken)
{
    // A foreign header, another group than the one asked, another slot than the one deleted, a
    // slot past the bank: each is the answer, as far as its bytes go.
    const Bytes presetRead { 0xF0, 0x43, 0x58, 0x70, 0x0B, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    const Bytes auxRead { 0xF0, 0x43, 0x58, 0x70, 0x1B, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    const Bytes deleteSlot7 { 0xF0, 0x43, 0x58, 0x70, 0x16, 0x01, 0x07, 0, 0, 0, 0, 0, 0, 0, 0xF7 };

    Bytes presetData { 0x02 };
    presetData.insert (presetData.end(), 128, 0x11);
    auto foreignHeader = frame (0x0B, 0x02, presetData);
    // Changing header byte 3 still gets the reply accepted, with its first data byte (0x11)
    // stored.
    foreignHeader[3] = 0x71;
    EXPECT_EQ (protocol->getOnePresetCheck (messageOf (foreignHeader), &request (presetRead)), 0);
    PresetRecord p;
    ASSERT_TRUE (store->copyPreset (2, p));
    EXPECT_EQ (p.bytes[0], 0x11);

    // The request asks for group 4 but the reply's group 2 is taken and recorded in deviceState
    // byte 1.
    EXPECT_EQ (protocol->getAuxEQCheck (messageOf (frame (0x1B, 0x02, filled (15, 2))), &request (auxRead)), 0);
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 2);

    _IRNameInfo record;
    record.used = 1;
    std::strcpy (record.name, "Keep");
    store->setIRRecord (7, record);
    store->setIRRecord (8, record);
    // The reply names slot 8 while the request named slot 7. Slot 8 is cleared and slot 7 is kept.
    EXPECT_EQ (protocol->deleteIRCheck (messageOf (frame (0x16, 0x02, { 0x08 })), &request (deleteSlot7)), 0);
    _IRNameInfo after;
    ASSERT_TRUE (store->copyIRRecord (8, after));
    EXPECT_EQ (after.used, 0u);
    ASSERT_TRUE (store->copyIRRecord (7, after));
    EXPECT_EQ (after.used, 1u);

    const auto before = snapshot();
    // Slot 60 is accepted but changes nothing. It still posts a second NotifyIRDeleted.
    EXPECT_EQ (protocol->deleteIRCheck (messageOf (frame (0x16, 0x02, { 60 })), &request (deleteSlot7)), 0);
    EXPECT_EQ (snapshot(), before);
    ASSERT_TRUE (pumpUntil ([this] { return notes.count (NotifyIRDeleted) == 2; }));
}

TEST_F (MatcherFixture, AuxEQGroupOtherThanFourIsRemembered)
{
    const Bytes readGroup2 { 0xF0, 0x43, 0x58, 0x70, 0x1B, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    Bytes data { 0x02 };
    data.insert (data.end(), 14, 0x85);
    EXPECT_EQ (protocol->getAuxEQCheck (messageOf (frame (0x1B, 0x02, data)), &request (readGroup2)), 0);
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 2);
    // The data bytes are stored with their top bit dropped: 0x85 becomes 0x05.
    EXPECT_EQ (store->getBlockByte (Block::auxEQ, 0), 0x05);

    const Bytes readGroup4 { 0xF0, 0x43, 0x58, 0x70, 0x1B, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    data[0] = 0x04;
    EXPECT_EQ (protocol->getAuxEQCheck (messageOf (frame (0x1B, 0x02, data)), &request (readGroup4)), 0);
    // A group-4 reply is accepted but does not overwrite the remembered group 2.
    EXPECT_EQ (store->getBlockByte (Block::deviceState, 1), 2);
}

TEST_F (MatcherFixture, TunerReadSwitchesTheTunerOn)
{
    EXPECT_EQ (protocol->getTunerCheck (messageOf (frame (0x6F, 0x02, { 0x00, 0x01, 0x02, 0x03 })), nullptr), 0);
    ASSERT_TRUE (pumpUntil ([this] { return notes.count (NotifyTunerChanged) == 1; }));
    // The payload's first byte is set to 1 whatever the reply's first byte was (0 here), and the
    // rest is copied.
    EXPECT_EQ (notes.lastPayload (NotifyTunerChanged), (Bytes { 1, 1, 2, 3 }));
}

TEST_F (MatcherFixture, IRDeleteClearsTheSlotAndItsCache)
{
    _IRNameInfo record;
    record.used = 1;
    std::strcpy (record.name, "Cab");
    store->setIRRecord (7, record);
    LocalIRData cache;
    cache.slot = 7;
    cache.used = 1;
    // Writes the local cache for slot 7, so that its file exists before the delete.
    ASSERT_TRUE (store->saveLocalIRData (&cache));

    const Bytes deleteSlot7 { 0xF0, 0x43, 0x58, 0x70, 0x16, 0x01, 0x07, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
    EXPECT_EQ (protocol->deleteIRCheck (messageOf (frame (0x16, 0x02, { 0x07 })), &request (deleteSlot7)), 0);

    _IRNameInfo after;
    ASSERT_TRUE (store->copyIRRecord (7, after));
    EXPECT_EQ (after.used, 0u);
    EXPECT_EQ (after.name[0], 0);
    // Deleting the slot also removes its cache file.
    EXPECT_FALSE (juce::File (store->getLocalIRDataFullPath (7)).exists());
    ASSERT_TRUE (pumpUntil ([this] { return notes.count (NotifyIRDeleted) == 1; }));
}
} // namespace matcher_test
