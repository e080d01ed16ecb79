#pragma once

#include "editors/ParameterRowSource.h"
#include "model/store/StoreRecords.h"

#include <functional>

class DeviceStateStore;
class LocalCacheStore;
class ZavProtocolEngine;

// How a signal-chain editor reaches its model's store, protocol object, the catalogue and the
// link. Every lookup is made anew: the store and the catalogue are remade at each model switch.
class SignalChainEditorAccess
{
public:
    using StoreGetter = std::function<LocalCacheStore*()>;
    using ProtocolGetter = std::function<ZavProtocolEngine*()>;

    SignalChainEditorAccess (StoreGetter storeGetter, ProtocolGetter protocolGetter);

    // The model's store once it is initialised, else null (never creates one).
    LocalCacheStore* store() const;
    std::function<DeviceStateStore*()> storeGetter() const;
    ParameterRowSource rowSource() const;
    ZavProtocolEngine& protocol() const;

    // The catalogue's device id (-1 when no model is recognised).
    static int deviceId();

    // Both MIDI ports of the link are open.
    static bool linkOpen();
    // Queued on channel 1; the link drops them while no device is connected.
    static void sendController (int controller, int value);
    static void sendProgramChange (int program);

    // Controller number in controller-table entry `entry`, -1 without a store or such an entry.
    int controllerAt (int entry) const;
    // Copy of the current preset (all zero without a store).
    PresetRecord currentPreset() const;

private:
    StoreGetter getStore;
    ProtocolGetter getProtocol;
};
