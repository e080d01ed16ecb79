#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  Hands the X server's input to the windows when the framework's Linux message loop would leave
    it waiting, so a click is acted on whatever the editor is doing.

    That loop hands X events over only when the X connection's socket turns readable. Several
    Xlib calls read every event that has arrived into Xlib's own queue: a call that waits for the
    server's answer (the pointer query the framework makes ten times a second while anything
    listens to the mouse everywhere, XSync when a menu or dialog window is destroyed), a call that
    looks for an event (XCheckTypedWindowEvent, the framework's check for a finished paint,
    XCheckWindowEvent, XCheckMaskEvent, XPending, XEventsQueued) and XFlush, which reads what has
    arrived once it has written. The socket is then empty, and the loop sleeps until the next X
    event arrives, however long that takes: a click on the close button stays unread until the
    pointer moves.

    Two ways take such events to the framework's own X handler, through the message queue:
    - Xlib runs a function of ours (XSetAfterFunction) at the end of most of its calls that make
      a request: XQueryPointer, XMapWindow, XPutImage and the like. Not all of them, and none of
      those that only look at events: XCheckTypedWindowEvent, XCheckWindowEvent, XCheckMaskEvent,
      XPending, XEventsQueued, XSync and XFlush read ahead without running it (libX11 1.8.4).
    - For those, the window's vertical-blank callback, which the framework runs at the display's
      refresh rate whether or not anything is drawn, looks at Xlib's queue: an event read ahead
      by them waits one frame at most. It is the framework's own timer, so an idle editor wakes
      no more often than before.

    This file reaches into the framework's internal event loop header
    (juce_events/native/juce_linux_EventLoopInternal.h) for the X connection's handler, and into
    its X window system for the display: a framework upgrade must check both again.

    Made and destroyed on the message thread, with the program's main window (which outlives it);
    one at a time; does nothing without an X display. */
class XInputPump : private juce::AsyncUpdater
{
public:
    explicit XInputPump (juce::Component& mainWindow);
    ~XInputPump() override;

private:
    void handleAsyncUpdate() override;
    void checkQueueOnVBlank();

    struct Hook;
    std::unique_ptr<Hook> hook;
    std::unique_ptr<juce::VBlankAttachment> vBlank;

    JUCE_DECLARE_NON_COPYABLE (XInputPump)
};
