/*
 * Serves model J4 on the shared engine: it points the engine at the J4 user store and maps the
 * 12-byte device-state reply and incoming controllers onto the five-byte J4 device state.
 */
#include "protocol/ZavMidiTransmissionJ4.h"

#include "model/store/UserDataJ4.h"

ZavMidiTransmissionJ4::ZavMidiTransmissionJ4() = default;
ZavMidiTransmissionJ4::~ZavMidiTransmissionJ4() = default;

LocalCacheStore* ZavMidiTransmissionJ4::findStore() const
{
    return existingInstance<UserDataJ4>();
}

void ZavMidiTransmissionJ4::storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const
{
    // Reply bytes 6..10 become the whole device-state block.
    store.setBlock (DeviceStateStore::Block::deviceState, reply + 6, 5);
}

bool ZavMidiTransmissionJ4::applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const
{
    // Controllers of slots 108..110 carry device-state bytes 2..4 (the J4 state has five bytes).
    for (int k = 0; k < 3; ++k)
    {
        if (store.getBlockByte (DeviceStateStore::Block::midiCCTable, 108 + k) == controller)
        {
            // E.g. the controller held at slot 109 writes device-state byte 3; the first matching
            // slot wins.
            store.setBlockByte (DeviceStateStore::Block::deviceState, 2 + k, value);
            notification = 0;
            return true;
        }
    }
    return false;
}
