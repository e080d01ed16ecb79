/*
 * Resolves a model's store and protocol object through the getters given at construction, calling
 * them anew on every lookup so a store remade at a model switch is found; a store not yet
 * initialised is given out as null.
 */
#include "editors/signalchain/SignalChainEditorAccess.h"

#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolEngine.h"

SignalChainEditorAccess::SignalChainEditorAccess (StoreGetter storeGetter, ProtocolGetter protocolGetter)
    : getStore (std::move (storeGetter)), getProtocol (std::move (protocolGetter))
{
}

LocalCacheStore* SignalChainEditorAccess::store() const
{
    auto* s = getStore != nullptr ? getStore() : nullptr;
    return s != nullptr && s->isInitialised() ? s : nullptr;
}

std::function<DeviceStateStore*()> SignalChainEditorAccess::storeGetter() const
{
    // Captures the getter, not a store pointer, so each later call looks up and checks the store
    // again.
    return [getter = getStore]() -> DeviceStateStore*
    {
        auto* s = getter != nullptr ? getter() : nullptr;
        return s != nullptr && s->isInitialised() ? s : nullptr;
    };
}

ParameterRowSource SignalChainEditorAccess::rowSource() const
{
    return ParameterRowSource::withStore (storeGetter());
}

ZavProtocolEngine& SignalChainEditorAccess::protocol() const
{
    return *getProtocol();
}
