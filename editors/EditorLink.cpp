/*
 * Thin wrappers over the shared MIDI link and the model catalogue: each call looks the singleton
 * up anew, and the send calls do nothing while no link object exists.
 */
#include "editors/EditorLink.h"

#include "model/catalogue/ModelerConfig.h"

#include <zav_link/zav_link.h>

namespace EditorLink
{
bool isOpen()
{
    auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    // Needs both a link object and an open connection.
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

int deviceId()
{
    return Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID();
}
} // namespace EditorLink
