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
//
// It looks at the desktop windows only while one of them can close: while more than one is
// shown, and for a short while after any click or change of keyboard focus (what opens and
// closes menus and dialogs). An idle program with one window wakes for nothing.
class UncoveredAreaRepainter : private juce::Timer,
                               private juce::MouseListener,
                               private juce::FocusChangeListener
{
public:
    UncoveredAreaRepainter();
    ~UncoveredAreaRepainter() override;

    // Compares the visible desktop windows with the last look and repaints the remaining ones
    // when any has gone; stops looking once a single window is left and nothing has happened
    // for a while. Called by the timer; public for tests.
    void check();

    // Something may open or close a window soon: look again now, and keep looking for a while.
    void wake();

    // True while it is looking at the windows every few milliseconds.
    bool isWatching() const noexcept { return isTimerRunning(); }

private:
    void timerCallback() override { check(); }
    void mouseDown (const juce::MouseEvent&) override { wake(); }
    void mouseUp (const juce::MouseEvent&) override { wake(); }
    void globalFocusChanged (juce::Component*) override { wake(); }

    std::vector<juce::Component::SafePointer<juce::Component>> shown;
    juce::uint32 watchUntil = 0;

    JUCE_DECLARE_NON_COPYABLE (UncoveredAreaRepainter)
};
