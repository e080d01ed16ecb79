#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// SIGTERM (a logout, a shutdown, `kill`) and SIGHUP (the terminal or the session gone) quit the
// program as its close button does, with the whole teardown: the amp's tuner switched off, the
// local files saved. The handler itself only writes a byte into a pipe (all a signal handler may
// safely do); the message thread watches the pipe and asks for the quit. SIGINT keeps the
// framework's own handler, which quits through the message loop as well. A signal the program was
// started with ignored (SIGHUP under `nohup`) stays ignored.
//
// One object at a time, made and destroyed on the message thread while the message loop exists;
// its destruction gives the signals back their earlier handlers.
class QuitSignals
{
public:
    explicit QuitSignals (std::function<void()> quit);
    ~QuitSignals();

private:
    void drainAndQuit();

    std::function<void()> quitRequested;
    int readEnd = -1;

    JUCE_DECLARE_NON_COPYABLE (QuitSignals)
};
