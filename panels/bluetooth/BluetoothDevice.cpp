/*
 * Gives each model one object that knows its store and its protocol requests. The EQ helpers pick
 * the speaker or aux request by kind. The byte helpers go through the store, or give -1 when there
 * is none. deviceFor hands out function-local statics, one per model family. R and J7 reach their
 * protocol singleton directly. The K models go through a policy type whose get() names the
 * protocol; for the K5 it asks the router at each call.
 */
#include "panels/bluetooth/BluetoothDevice.h"

#include "model/catalogue/DeviceIds.h"
#include "model/store/DeviceStateStores.h"
#include "model/store/InitialisedStore.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"

#include <zav_link/zav_link.h>

namespace dravon::bluetooth
{
void BluetoothDevice::readEQ (EQKind kind, int group) const
{
    if (kind == EQKind::speaker)
        getSpkEQ (group);
    else
        getAuxEQ (group);
}

void BluetoothDevice::writeEQ (EQKind kind) const
{
    if (kind == EQKind::speaker)
        setSpkEQ();
    else
        setAuxEQ();
}

void BluetoothDevice::saveEQ (EQKind kind) const
{
    if (kind == EQKind::speaker)
        saveSpkEQ();
    else
        saveAuxEQ();
}

int BluetoothDevice::byte (DeviceStateStore::Block block, int index) const
{
    auto* s = store();
    // -1 here means there is no initialised store. Reads of an index outside the block are left to
    // the store.
    return s != nullptr ? s->getBlockByte (block, index) : -1;
}

void BluetoothDevice::setByte (DeviceStateStore::Block block, int index, int value) const
{
    if (auto* s = store())
        s->setBlockByte (block, index, (juce::uint8) (value & 0xFF));
}

void BluetoothDevice::sendControllerOfEntry (int entry, int value) const
{
    const int controller = controllerAt (entry);
    // A negative result means there is no store or no controller at that entry, so nothing is
    // sent.
    if (controller < 0)
        return;
    // Nothing is queued when the shared MIDI link does not exist.
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addControllerEvent (controller, value);
}

namespace
{
// R6 and R9: the aux and speaker equalisers and their stored groups.
class RDevice final : public BluetoothDevice
{
public:
    DeviceStateStore* store() const override { return initialisedStore<UserData>(); }
    void getDeviceState() const override { protocol().getDeviceState(); }
    void getAuxEQ (int group) const override { protocol().getAuxEQ ((unsigned char) group); }
    // Passes 4, the group number that the panel reads as the equaliser in effect.
    void setAuxEQ() const override { protocol().setAuxEQ (4); }
    void saveAuxEQ() const override { protocol().saveAuxEQ(); }
    void getSpkEQ (int group) const override { protocol().getSpkEQ ((unsigned char) group); }
    void setSpkEQ() const override { protocol().setSpkEQ(); }
    void saveSpkEQ() const override { protocol().saveSpkEQ(); }
    void setSystemSet() const override { protocol().setSystemSet(); }

private:
    static ZavMidiTransmission& protocol() { return *Singleton<ZavMidiTransmission>::GetInstancePtr(); }
};

// J7 has no speaker equaliser and no aux save, so those requests keep the base class's empty
// bodies.
class J7Device final : public BluetoothDevice
{
public:
    DeviceStateStore* store() const override { return initialisedStore<UserDataJ7>(); }
    void getDeviceState() const override { protocol().getDeviceState(); }
    void getAuxEQ (int group) const override { protocol().getAuxEQ ((unsigned char) group); }
    void setAuxEQ() const override { protocol().setAuxEQ (4); }
    void setSystemSet() const override { protocol().setSystemSet(); }

private:
    static ZavMidiTransmissionJ7& protocol() { return *Singleton<ZavMidiTransmissionJ7>::GetInstancePtr(); }
};

// K1, K3 and K5: the protocol object is looked up at every request (for the K5, in the framing
// it is served in at that moment).
template <typename Store, typename ProtocolOf>
class KDevice final : public BluetoothDevice
{
public:
    DeviceStateStore* store() const override { return initialisedStore<Store>(); }
    void getDeviceState() const override { ProtocolOf::get().getDeviceState(); }
    void getAuxEQ (int group) const override { ProtocolOf::get().getAuxEQ ((unsigned char) group); }
    void setAuxEQ() const override { ProtocolOf::get().setAuxEQ (4); }
};

template <typename Protocol>
struct SingletonProtocol
{
    static ZavKProtocolEngine& get() { return *Singleton<Protocol>::GetInstancePtr(); }
};

struct K5Protocol
{
    // Asked at every request, so a change of K5 framing between two calls is followed.
    static ZavKProtocolEngine& get() { return ZavK5Router::protocolInForce(); }
};
} // namespace

const BluetoothDevice* deviceFor (int deviceId)
{
    // The statics hold no state of their own, so they stay valid across model switches; store and
    // protocol are looked up inside each call.
    static const RDevice r;
    static const J7Device j7;
    static const KDevice<UserDataK1, SingletonProtocol<ZavMidiTransmissionK1>> k1;
    static const KDevice<UserDataK3, SingletonProtocol<ZavMidiTransmissionK3>> k3;
    static const KDevice<UserDataK5, K5Protocol> k5;

    // R6 and R9 share one object, and any id not listed here gives null.
    switch (deviceId)
    {
        case DeviceIdR6:
        case DeviceIdR9: return &r;
        case DeviceIdJ7: return &j7;
        case DeviceIdK1: return &k1;
        case DeviceIdK3: return &k3;
        case DeviceIdK5: return &k5;
        default:         return nullptr;
    }
}
} // namespace dravon::bluetooth
