/*
 * Serves models R6 and R9 on top of the shared protocol engine. It picks the user store and the
 * preset-file names by device id, maps the 13-byte device-state reply into the store, and routes
 * incoming controllers to device-state, speaker-equaliser group or speaker-equaliser band bytes.
 * The speaker-equaliser read and write, and the save actions of both equalisers, each queue one
 * frame with a matcher. The matcher checks the reply, updates the store under StoreAccess and
 * posts a notification later. The save actions take their group from device-state bytes that a
 * device-state reply fills.
 */
#include "protocol/ZavMidiTransmission.h"

#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

namespace
{
constexpr int speakerGroupByte = 2; // deviceStateData byte of the speaker equaliser group
// Device-state byte holding the aux equaliser group; storeDeviceState fills it from reply byte 11,
// and saveAuxEQ sends it.
constexpr int auxGroupByte = 1;
} // namespace

ZavMidiTransmission::ZavMidiTransmission() = default;
ZavMidiTransmission::~ZavMidiTransmission() = default;

LocalCacheStore* ZavMidiTransmission::findStore() const
{
    return existingInstance<UserData>();
}

bool ZavMidiTransmission::isR9() const
{
    return Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID() == DeviceIdR9;
}

juce::String ZavMidiTransmission::getSinglePresetExtension() const { return isR9() ? ".r9patch" : ".r6patch"; }
juce::String ZavMidiTransmission::getAllPresetsFileName() const { return isR9() ? "R9AllPatch.r9patch" : "R6AllPatch.r6patch"; }

void ZavMidiTransmission::storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const
{
    // Byte 2 (the speaker equaliser group) is not part of the reply; reply byte 7 is unused.
    store.setBlockByte (Block::deviceState, 0, reply[6]);
    // Reply byte 6 goes to device-state byte 0, and reply byte 11 to byte 1 (the aux group). Reply
    // bytes 8..10 then fill device-state bytes 3..5.
    store.setBlockByte (Block::deviceState, 1, reply[11]);
    store.setBlock (Block::deviceState, reply + 8, 3, 3);
}

bool ZavMidiTransmission::applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const
{
    // Reads the controller number that the device's controller table keeps in `slot`; a negative
    // value is treated as unassigned by the range test below.
    auto entry = [&store] (int slot) { return store.getBlockByte (Block::midiCCTable, slot); };

    // Slots 108..110 feed device-state bytes 3..5 with no notification. The first matching slot
    // wins, so a controller listed twice only ever reaches the lower slot.
    for (int k = 0; k < 3; ++k)
    {
        if (entry (108 + k) == controller)
        {
            store.setBlockByte (Block::deviceState, 3 + k, value);
            notification = 0;
            return true;
        }
    }

    if (entry (111) == controller)
    {
        store.setBlockByte (Block::deviceState, speakerGroupByte, value);
        notification = NotifySpeakerEQChanged;
        return true;
    }

    // Slots 112 and 123 bound the twelve speaker-equaliser band controllers. For example, with 20
    // and 31 there, controller 25 matches slot 117 and writes band byte 5. A controller inside the
    // bounds that matches no slot changes no band but still notifies and returns true.
    const int low = entry (112), high = entry (123);
    if (low >= 0 && high >= 0 && controller >= low && controller <= high)
    {
        for (int k = 0; k < 12; ++k)
        {
            if (entry (112 + k) == controller)
            {
                store.setBlockByte (Block::speakerEQ, k, value);
                break;
            }
        }
        notification = NotifySpeakerEQChanged;
        return true;
    }

    // False tells the caller that this row did not take the controller.
    return false;
}

//==============================================================================
void ZavMidiTransmission::getSpkEQ (unsigned char group)
{
    // The group is masked to seven bits so it fits a data byte, e.g. 0x84 is sent as 0x04.
    queueRequest (makeShortRequest (cmdSpeakerEQ, dirRead, { (juce::uint8) (group & 0x7F) }),
                  [this] (const juce::MidiMessage& m, SendData* d) { return getSpkEQCheck (m, d); });
}

int ZavMidiTransmission::getSpkEQCheck (const juce::MidiMessage& m, const SendData*)
{
    // As the aux EQ read: the reply's group is the one in effect, whatever group was asked.
    const auto* d = m.getRawData();
    if (! isReply (d, m.getRawDataSize(), cmdSpeakerEQ, dirData, 7 + DeviceStateStore::speakerEQSize + 1))
        return -1;

    // The bytes are masked into a local copy first, so the store is held only for the write
    // itself.
    juce::uint8 block[DeviceStateStore::speakerEQSize];
    for (int i = 0; i < DeviceStateStore::speakerEQSize; ++i)
        block[i] = sevenBit (d[7 + i]);

    {
        // Scoped so the store is released before postLater. With no store, or a block the store
        // refuses, the reply counts as unmatched (-1).
        StoreAccess store (*this);
        if (! store || ! store->setBlock (Block::speakerEQ, block, DeviceStateStore::speakerEQSize))
            return -1;
        // Reply byte 6 is the group in effect; it is kept in device-state byte 2.
        rememberEQGroup (*store, d[6], speakerGroupByte);
    }

    postLater (NotifySpeakerEQChanged);
    return 0;
}

void ZavMidiTransmission::setSpkEQ()
{
    // Empty when there is no store or the store block is empty, and then nothing is sent.
    // Otherwise the bytes are padded to speakerEQSize and masked to seven bits.
    auto data = blockForWrite (Block::speakerEQ, DeviceStateStore::speakerEQSize, true);
    if (data.empty())
        return;

    // Every equaliser write goes to group 4.
    data.insert (data.begin(), 4);
    queueRequest (makeFrame (cmdSpeakerEQ, dirWrite, data.data(), (int) data.size()),
                  [this] (const juce::MidiMessage& m, SendData* d) { return setSpkEQCheck (m, d); });
}

int ZavMidiTransmission::setSpkEQCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = m.getRawData();
    if (! isReply (d, m.getRawDataSize(), cmdSpeakerEQ, dirAck, 7))
        return -1;

    // Only an acknowledgement of eight or more bytes is taken to carry the group at byte 6. A
    // 7-byte one updates nothing but is still accepted.
    if (m.getRawDataSize() >= 8)
    {
        StoreAccess store (*this);
        if (store)
            rememberEQGroup (*store, d[6], speakerGroupByte);
    }

    postLater (NotifyDeviceStateChanged);
    return 0;
}

void ZavMidiTransmission::queueSaveAction (juce::uint8 action, int stateByte,
                                           int (ZavMidiTransmission::*matcher) (const juce::MidiMessage&, const SendData*))
{
    // Stays -1 when there is no store, so no save is sent. A negative stored byte likewise sends
    // nothing.
    int group = -1;
    {
        StoreAccess store (*this);
        if (store)
            group = store->getBlockByte (Block::deviceState, stateByte);
    }
    if (group < 0)
        return;

    // E.g. a speaker group byte of 4 sends { actionSaveSpeakerEQ, 4 } and waits for a 7-byte
    // acknowledgement.
    queueRequest (makeShortRequest (cmdAction, dirWrite, { action, (juce::uint8) (group & 0x7F) }), matcher);
}

void ZavMidiTransmission::saveSpkEQ() { queueSaveAction (actionSaveSpeakerEQ, speakerGroupByte, &ZavMidiTransmission::saveSpkEQCheck); }
void ZavMidiTransmission::saveAuxEQ() { queueSaveAction (actionSaveAuxEQ, auxGroupByte, &ZavMidiTransmission::saveAuxEQCheck); }

int ZavMidiTransmission::saveSpkEQCheck (const juce::MidiMessage& m, const SendData*)
{
    return isReply (m.getRawData(), m.getRawDataSize(), cmdAction, dirAck, 7) ? 0 : -1;
}

int ZavMidiTransmission::saveAuxEQCheck (const juce::MidiMessage& m, const SendData*)
{
    return isReply (m.getRawData(), m.getRawDataSize(), cmdAction, dirAck, 7) ? 0 : -1;
}
