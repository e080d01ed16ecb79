#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace dravon::test
{
// Xlib calls that read the events waiting on the program's X connection into Xlib's own queue,
// where the framework's message loop, which watches the connection's socket, does not see them.
enum class ReadAheadCall
{
    pointerQuery,          // XQueryPointer, as the framework's pointer position does
    checkTypedWindowEvent, // XCheckTypedWindowEvent on a window, as its finished-paint check does
    pending,               // XPending
    sync,                  // XSync, as its window destruction does
    flush                  // XFlush, as its answer to the window manager's ping does
};

const char* nameOf (ReadAheadCall call);

// Waits (up to timeoutMs) until the program's X connection holds at least that many unread events.
bool awaitUnreadXEvents (int events, int timeoutMs);
// Makes the call on the program's own X connection; `window` is a component on the desktop.
void readAheadWith (ReadAheadCall call, const juce::Component& window);
// Events in Xlib's queue, and whether the connection's socket still has anything to read.
int xlibQueuedEvents();
bool xConnectionReadable();
} // namespace dravon::test
