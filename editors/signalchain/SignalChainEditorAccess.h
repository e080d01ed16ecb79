#pragma once

#include "editors/ParameterRowSource.h"

#include <functional>

class DeviceStateStore;
class LocalCacheStore;
class ZavProtocolEngine;

// How a signal-chain editor reaches its model's store and protocol object. Every lookup is made
// anew: the store is remade at each model switch. (The link and the catalogue's device id are
// every editor's: EditorLink.)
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

private:
    StoreGetter getStore;
    ProtocolGetter getProtocol;
};
