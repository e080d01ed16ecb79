/*
 * Serves model J7 on the shared engine: it points the engine at the J7 user store and maps the
 * 13-byte device-state reply and incoming controllers onto the J7 device state.
 */
#include "protocol/ZavMidiTransmissionJ7.h"

#include "model/store/UserDataJ7.h"

ZavMidiTransmissionJ7::ZavMidiTransmissionJ7() = default;
ZavMidiTransmissionJ7::~ZavMidiTransmissionJ7() = default;

LocalCacheStore* ZavMidiTransmissionJ7::findStore() const
{
    return existingInstance<UserDataJ7>();
}

void ZavMidiTransmissionJ7::storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const
{
    // Reply bytes 6..11 become the six device-state bytes.
    store.setBlock (DeviceStateStore::Block::deviceState, reply + 6, 6);
}

bool ZavMidiTransmissionJ7::applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const
{
    // Controllers of slots 108..111 carry device-state bytes 2..5.
    for (int k = 0; k < 4; ++k)
    {
        if (store.getBlockByte (DeviceStateStore::Block::midiCCTable, 108 + k) == controller)
        {
            // E.g. the controller held at slot 111 writes device-state byte 5; a controller listed
            // twice reaches only the lower slot.
            store.setBlockByte (DeviceStateStore::Block::deviceState, 2 + k, value);
            notification = 0;
            return true;
        }
    }
    return false;
}
