#include "app/QuitRequest.h"

#include <zav_link/zav_link.h>

namespace dravon
{
void requestQuit()
{
    // At once, not when the loop has stopped: the loop only stops once its queue is empty, and
    // the replies to the rest of a read would keep filling it.
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->beginShutDown();
    juce::JUCEApplicationBase::quit();
}
} // namespace dravon
