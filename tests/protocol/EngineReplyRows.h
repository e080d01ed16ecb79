#pragma once

#include "tests/protocol/ProtocolTestModels.h"
#include "tests/protocol/ReplyTable.h"

#include <memory>

// The rows every protocol object of J7, J4, R6 and R9 shares, for the tables of the J and R lines.
// Every shortest reply is the frame its request's table gives, with data taken from the editor's
// own store where the reply carries data, so that taking it changes nothing else.
namespace dravon::test
{
// What of the editor the rows use.
struct EngineUnderTest
{
    ZavProtocolEngine& protocol;
    LocalCacheStore& store;
    ConnectedEditor& editor;
    NotificationRecorder& notes;
};

// An IR data reply: the packed transfer block of `slot` and `offset` with 32 zero samples. A
// 16-bit number n below 64 packs as 00, 2n, 00 (its pair is n, 0).
inline Bytes irDataReply (juce::uint8 slot, juce::uint8 offset)
{
    Bytes block { 0x00, (juce::uint8) (2 * slot), 0x00, 0x00, (juce::uint8) (2 * offset), 0x00 };
    block.resize (198, 0x00);
    return deviceFrame (false, 0x10, 0x02, block);
}

inline Bytes deleteAnswer (juce::uint8 slot) { return deviceFrame (false, 0x16, 0x02, { slot }); }

inline std::vector<ReplyRow> engineReplyRows (EngineUnderTest t, const Bytes& deviceStateReplyData)
{
    using Amp = sim::SimulatedAmp;
    auto& p = t.protocol;
    auto& store = t.store;
    auto& notes = t.notes;
    auto& editor = t.editor;

    // The version reply is any message of exactly 45 bytes: its header is not read.
    auto version = messageOfLength (45);
    const auto versionText = store.getVersion().toStdString();
    for (size_t i = 0; i < versionText.size() && i < 24; ++i)
        version[4 + i] = (juce::uint8) versionText[i];
    version[28] = 12;
    const auto name = store.getName().toStdString();
    for (size_t i = 0; i < name.size() && i < 8; ++i)
        version[36 + i] = (juce::uint8) name[i];

    PresetRecord stored2, stored3;
    store.copyPreset (2, stored2);
    store.copyPreset (3, stored3);
    const auto current = sevenBitPreset (store.copyCurrentPreset());

    auto tuner = sevenBitBlock (store, DeviceStateStore::Block::tuner);
    tuner[0] = 1; // on already: the read switches nothing on

    // An IR slot's record as bytes, to tell whether a delete answer touched it.
    auto recordOf = [&store] (int slot)
    {
        _IRNameInfo r;
        store.copyIRRecord (slot, r);
        return Bytes (reinterpret_cast<const juce::uint8*> (&r), reinterpret_cast<const juce::uint8*> (&r) + sizeof (r));
    };
    auto keepIR41 = std::make_shared<Bytes>();

    auto acknowledged = std::make_shared<bool> (false);

    return {
        { "version inquiry", [&p] { p.getVersion(); }, Amp::versionInquiry(), version,
          { messageOfLength (44), messageOfLength (46) }, {}, false },
        { "stored preset read", [&p] { p.getPreset (2); }, Amp::request (0x0B, 0x00),
          deviceFrame (false, 0x0B, 0x02, joined ({ 2 }, sevenBitPreset (stored2))),
          { deviceFrame (false, 0x0B, 0x02, joined ({ 3 }, sevenBitPreset (stored3))) } }, // late answer for slot 3
        { "current preset read", [&p] { p.getCurrentPreset(); }, Amp::request (0x0C, 0x00),
          deviceFrame (false, 0x0C, 0x02, joined ({ 0 }, current)) },
        { "module chain read", [&p] { p.getModuleLink(); }, Amp::request (0x0D, 0x00),
          deviceFrame (false, 0x0D, 0x02, { 0 }),
          { deviceFrame (false, 0x0D, 0x02, { 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }),  // past the chain's 10 places
            deviceFrame (false, 0x0D, 0x02, { 5, 1, 2 }) } },                            // fewer entries than counted
        { "system settings read", [&p] { p.getSystemSet(); }, Amp::request (0x14, 0x00),
          deviceFrame (false, 0x14, 0x02, sevenBitBlock (store, DeviceStateStore::Block::system)) },
        { "device state read", [&p] { p.getDeviceState(); }, Amp::request (0x15, 0x00),
          deviceFrame (false, 0x15, 0x02, deviceStateReplyData) },
        { "looper read", [&p] { p.getLoop(); }, Amp::request (0x18, 0x00),
          deviceFrame (false, 0x18, 0x02, sevenBitBlock (store, DeviceStateStore::Block::loop)) },
        { "drum read", [&p] { p.getDrum(); }, Amp::request (0x19, 0x00),
          deviceFrame (false, 0x19, 0x02, sevenBitBlock (store, DeviceStateStore::Block::drum)) },
        { "tuner read", [&p] { p.getTuner(); }, Amp::request (0x6F, 0x00), deviceFrame (false, 0x6F, 0x02, tuner) },
        { "aux EQ read of the group in effect, answered with group 2", [&p] { p.getAuxEQ (4); }, Amp::request (0x1B, 0x00),
          deviceFrame (false, 0x1B, 0x02, joined ({ 2 }, sevenBitBlock (store, DeviceStateStore::Block::auxEQ))), {},
          [&store] { EXPECT_EQ (store.getBlockByte (DeviceStateStore::Block::deviceState, 1), 2); } },
        { "IR name read", [&p] { p.getIRCrcAndName (5); }, Amp::request (0x09, 0x00),
          deviceFrame (false, 0x09, 0x02, joined ({ 5 }, Bytes (54, 0))),
          { deviceFrame (false, 0x09, 0x02, joined ({ 6 }, Bytes (54, 0))) } }, // late answer for slot 6
        { "IR data read", [&p] { p.exportIR (5, false); }, Amp::request (0x10, 0x00), irDataReply (5, 0),
          { irDataReply (5, 32), irDataReply (6, 0) } }, // another block, another slot
        { "system settings write", [&p] { p.setSystemSet(); }, Amp::request (0x14, 0x01), deviceFrame (false, 0x14, 0x03) },
        { "drum write", [&p] { p.setDrum(); }, Amp::request (0x19, 0x01), deviceFrame (false, 0x19, 0x03) },
        { "tuner write", [&p] { p.setTuner(); }, Amp::request (0x6F, 0x01), deviceFrame (false, 0x6F, 0x03) },
        { "preset save", [&p, &notes] { notes.clear(); p.sendSavePreset(); }, Amp::request (0x0B, 0x01),
          deviceFrame (false, 0x0B, 0x03), {},
          [&notes] { EXPECT_GE (notes.count (NotifyPresetChanged), 1); } },
        { "preset load", [&p, stored3] { p.sendLoadPreset (&stored3, 3); }, Amp::request (0x0B, 0x01),
          deviceFrame (false, 0x0B, 0x03, { 3 }),
          { deviceFrame (false, 0x0B, 0x03, { 4 }) } }, // late answer for slot 4
        { "IR upload", [&p] { const std::vector<float> zero (2048, 0.0f); p.loadIR (40, zero.data()); },
          Amp::request (0x10, 0x01), deviceFrame (false, 0x10, 0x03) },
        { "IR name write", [&p] { p.setIRCrcAndName (40, "Cab"); }, Amp::request (0x09, 0x01), deviceFrame (false, 0x09, 0x03) },
        { "IR name write of a preset import", [&p] { p.setIRCrcAndName_ImportPreset (40, "Cab"); },
          Amp::request (0x09, 0x01), deviceFrame (false, 0x09, 0x03) },
        { "IR delete", [&p] { p.deleteIR (40); }, Amp::request (0x16, 0x01), deleteAnswer (40) },
        { "IR delete answered for another slot", [&p] { p.deleteIR (42); }, Amp::request (0x16, 0x01), deleteAnswer (43), {},
          [&store] {
              _IRNameInfo r;
              store.copyIRRecord (43, r);
              EXPECT_EQ (r.used, 0u);
          } },
        { "IR delete answered for a slot past the bank",
          [&p, &notes, keepIR41, recordOf] { notes.clear(); *keepIR41 = recordOf (41); p.deleteIR (41); },
          Amp::request (0x16, 0x01), deleteAnswer (54), {},
          [&notes, keepIR41, recordOf] {
              EXPECT_GE (notes.count (NotifyIRDeleted), 1);
              EXPECT_EQ (recordOf (41), *keepIR41);
          } },
        { "reset all", [&p, &notes] { notes.clear(); p.resetAllPresetSet(); }, Amp::request (0x75, 0x01),
          deviceFrame (false, 0x75, 0x03), {},
          [&notes, &editor] {
              EXPECT_GE (notes.count (NotifyPresetStateChanged), 1);
              const auto sent = editor.sentByEditor();
              EXPECT_NE (std::find (sent.begin(), sent.end(), deviceFrame (false, 0x0C, 0x00)), sent.end()) << "no re-read";
          } },
        { "reset all of the reset panel",
          [&p, acknowledged] { *acknowledged = false; p.resetAllPresetSet ([] { return true; }, [acknowledged] { *acknowledged = true; }); },
          Amp::request (0x75, 0x01), deviceFrame (false, 0x75, 0x03), {},
          [acknowledged] { EXPECT_TRUE (*acknowledged); } },
    };
}
} // namespace dravon::test
