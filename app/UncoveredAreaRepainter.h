#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Repaints the program's windows as soon as one of its own windows (a pop-up menu, a file
// dialog, an alert) closes or hides.
//
// Why it is needed: when the framework destroys a window on X11 it waits for the server
// (XSync), and that round trip moves the Expose events of the windows underneath from the
// connection into Xlib's own queue. The framework's event loop only wakes when the connection
// has unread bytes, so those events wait there until some other event arrives (the next mouse
// move), and meanwhile the uncovered area keeps showing the closed window. A window of another
// program is not affected: its Expose events arrive on the connection and wake the loop.
class UncoveredAreaRepainter : private juce::Timer
{
public:
    UncoveredAreaRepainter();
    ~UncoveredAreaRepainter() override;

    // Compares the visible desktop windows with the last look and repaints the remaining ones
    // when any has gone. Called by the timer; public for tests.
    void check();

private:
    void timerCallback() override { check(); }

    std::vector<juce::Component::SafePointer<juce::Component>> shown;

    JUCE_DECLARE_NON_COPYABLE (UncoveredAreaRepainter)
};
