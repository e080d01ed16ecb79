#pragma once

#include "model/store/DeviceStateStore.h"

/*  What a Bluetooth or speaker panel needs of its model: the device-state store and the requests
    of the model's protocol object. One object per model (see deviceFor); each lookup is made
    anew, since the store and the protocol objects are remade when another model connects.

    The byte helpers go through the store's checked, locked operations, so the panels never read
    a block while the MIDI input thread writes it, and an index outside a block reads as -1 and
    writes nothing.
*/
namespace dravon::bluetooth
{
enum class EQKind
{
    aux,     // the Bluetooth (aux) input's equaliser
    speaker  // the loudspeaker equaliser (R9)
};

class BluetoothDevice
{
public:
    virtual ~BluetoothDevice() = default;

    // The model's store once it is initialised, else null.
    virtual DeviceStateStore* store() const = 0;

    virtual void getDeviceState() const = 0;
    virtual void getAuxEQ (int group) const = 0;
    virtual void setAuxEQ() const = 0;
    virtual void saveAuxEQ() const {}
    virtual void getSpkEQ (int) const {}
    virtual void setSpkEQ() const {}
    virtual void saveSpkEQ() const {}
    virtual void setSystemSet() const {}

    void readEQ (EQKind kind, int group) const;
    void writeEQ (EQKind kind) const;
    void saveEQ (EQKind kind) const;

    int byte (DeviceStateStore::Block block, int index) const;
    void setByte (DeviceStateStore::Block block, int index, int value) const;
    // Queues a control change on the controller held at controller-table entry `entry`; nothing
    // without a store.
    void sendControllerOfEntry (int entry, int value) const;
    // The controller number held at `entry`, -1 without a store.
    int controllerAt (int entry) const { return byte (DeviceStateStore::Block::midiCCTable, entry); }
};

// The device access of a model (by device id); null for a model without Bluetooth panels.
const BluetoothDevice* deviceFor (int deviceId);
} // namespace dravon::bluetooth
