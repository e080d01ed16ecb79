#pragma once

#include <juce_events/juce_events.h>

/*  Hands the X server's input to the windows when the framework's Linux message loop would leave
    it waiting, so a click is acted on whatever the editor is doing.

    That loop hands X events over only when the X connection's socket turns readable. An Xlib call
    that waits for the server's answer (a paint's completion check, the pointer query the
    framework makes ten times a second) reads every event that came before the answer into Xlib's
    own queue; the socket is then empty, and the loop sleeps until the next X event arrives,
    however long that takes: a click on the close button stays unread until the pointer moves.

    Xlib calls a function of ours after each of its calls; when one has left events in Xlib's
    queue, the framework's own X handler is asked to take them, through the message queue.

    Made and destroyed on the message thread; one at a time; does nothing without an X display. */
class XInputPump : private juce::AsyncUpdater
{
public:
    XInputPump();
    ~XInputPump() override;

private:
    void handleAsyncUpdate() override;

    struct Hook;
    std::unique_ptr<Hook> hook;

    JUCE_DECLARE_NON_COPYABLE (XInputPump)
};
