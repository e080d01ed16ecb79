// This file sees the X headers the framework keeps to itself; it is compiled on its own (outside
// the batches and the precompiled header), so their macros reach no other file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "support/XReadAhead.h"

#include <algorithm>
#include <poll.h>
#include <sys/ioctl.h>

namespace dravon::test
{
namespace
{
::Display* programDisplay()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}

bool connectionReadableWithin (int timeoutMs)
{
    auto* display = programDisplay();
    if (display == nullptr)
        return false;
    pollfd connection { ConnectionNumber (display), POLLIN, 0 };
    return ::poll (&connection, 1, timeoutMs) > 0;
}

int bytesOnConnection()
{
    auto* display = programDisplay();
    int bytes = 0;
    if (display == nullptr || ::ioctl (ConnectionNumber (display), FIONREAD, &bytes) != 0)
        return 0;
    return bytes;
}
} // namespace

const char* nameOf (ReadAheadCall call)
{
    switch (call)
    {
        case ReadAheadCall::pointerQuery:          return "XQueryPointer";
        case ReadAheadCall::checkTypedWindowEvent: return "XCheckTypedWindowEvent";
        case ReadAheadCall::pending:               return "XPending";
        case ReadAheadCall::sync:                  return "XSync";
        case ReadAheadCall::flush:                 return "XFlush";
    }
    return "?";
}

bool awaitUnreadXEvents (int events, int timeoutMs)
{
    // Each core event is 32 bytes on the wire; the server may send a press and its release apart.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (bytesOnConnection() < 32 * events)
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (now >= end)
            return false;
        connectionReadableWithin (std::min<int> (10, (int) (end - now)));
    }
    return true;
}

bool xConnectionReadable() { return connectionReadableWithin (0); }

int xlibQueuedEvents()
{
    auto* display = programDisplay();
    if (display == nullptr)
        return 0;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    return QLength (display);
}

void readAheadWith (ReadAheadCall call, const juce::Component& window)
{
    auto* display = programDisplay();
    auto* peer = window.getPeer();
    if (display == nullptr || peer == nullptr)
        return;
    if (call == ReadAheadCall::pointerQuery)
    {
        juce::Desktop::getMousePosition();
        return;
    }

    const auto windowH = (::Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    auto* x = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    switch (call)
    {
        case ReadAheadCall::checkTypedWindowEvent:
        {
            // A type that never comes: the call reads everything there is while it looks.
            XEvent event;
            x->xCheckTypedWindowEvent (display, windowH, ColormapNotify, &event);
            break;
        }
        case ReadAheadCall::pending:
            x->xPending (display);
            break;
        case ReadAheadCall::sync:
            x->xSync (display, False);
            break;
        case ReadAheadCall::flush:
            // With nothing to send it still reads what has arrived.
            x->xFlush (display);
            break;
        case ReadAheadCall::pointerQuery:
            break;
    }
}
} // namespace dravon::test
