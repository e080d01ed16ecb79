#include "editors/signalchain/SignalChainEditorAccess.h"

#include "model/catalogue/ModelerConfig.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolEngine.h"

#include <zav_link/zav_link.h>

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

int SignalChainEditorAccess::deviceId()
{
    return Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID();
}

bool SignalChainEditorAccess::linkOpen()
{
    auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    return link != nullptr && link->isConnected();
}

void SignalChainEditorAccess::sendController (int controller, int value)
{
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addControllerEvent (controller, value);
}

void SignalChainEditorAccess::sendProgramChange (int program)
{
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addProgramChange (program);
}

int SignalChainEditorAccess::controllerAt (int entry) const
{
    auto* s = store();
    return s != nullptr ? s->getBlockByte (DeviceStateStore::Block::midiCCTable, entry) : -1;
}

PresetRecord SignalChainEditorAccess::currentPreset() const
{
    auto* s = store();
    return s != nullptr ? s->copyCurrentPreset() : PresetRecord {};
}
