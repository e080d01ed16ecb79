/*
 * Looks up the R6/R9 store, the catalogue and the MIDI link afresh on each call. A lookup returns
 * null, -1 or an empty record when the store is absent or not yet initialised, and a send is
 * dropped when no link object exists.
 */
#include "editors/MainContentComponentAccess.h"

#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"

#include <zav_link/zav_link.h>

namespace r9editor
{
UserData* store()
{
    if (! Singleton<UserData>::HasInstance())
        return nullptr;
    auto* s = Singleton<UserData>::GetInstancePtr();
    return s->isInitialised() ? s : nullptr;
}

std::function<DeviceStateStore*()> storeGetter()
{
    // Resolves the store when it is called, not when it is made, so a later call sees whichever
    // store exists at that time.
    return []() -> DeviceStateStore* { return store(); };
}

ParameterRowSource rowSource()
{
    return ParameterRowSource::withStore (storeGetter());
}

int deviceId()
{
    return Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID();
}

bool linkOpen()
{
    auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    return link != nullptr && link->isConnected();
}

void sendController (int controller, int value)
{
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addControllerEvent (controller, value);
}

void sendProgramChange (int program)
{
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addProgramChange (program);
}

int controllerAt (int entry)
{
    auto* s = store();
    return s != nullptr ? s->getBlockByte (DeviceStateStore::Block::midiCCTable, entry) : -1;
}

PresetRecord currentPreset()
{
    auto* s = store();
    // A value-initialised record when there is no store.
    return s != nullptr ? s->copyCurrentPreset() : PresetRecord {};
}
} // namespace r9editor
