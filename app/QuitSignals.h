#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// SIGTERM (a logout, a shutdown, `kill`), SIGHUP (the terminal or the session gone) and SIGINT
// (Ctrl+C in the terminal that started it) quit the program as its close button does, with the
// whole teardown: the amp's tuner switched off, the local files saved.
//
// The handler only writes a byte into a pipe (all a signal handler may safely do). A thread of
// ours waits on the pipe and queues the quit as a message for the message thread. A message, and
// not a descriptor the message loop watches: the loop runs its whole message queue before it
// looks at its descriptors again, and while the amp's replies keep that queue full (the
// connection read) a watched descriptor would wait for the end of the read.
//
// The handlers, once installed, stay for the rest of the process: a second signal during the
// teardown belongs to a quit already under way and must not end the process half torn down. A
// signal the program was started with ignored (SIGHUP under `nohup`) stays ignored. Should the
// pipe ever fail to be watched, the signals go back to their default action (they end the program
// at once) and standard error says so, rather than being caught for nothing.
//
// One object at a time, made and destroyed on the message thread while the message loop exists;
// after its destruction the signals are still caught, and nothing more is asked of the program.
class QuitSignals
{
public:
    explicit QuitSignals (std::function<void()> quit);
    ~QuitSignals();

private:
    void watch (const std::weak_ptr<std::function<void()>>& target);

    // What a queued quit reaches; gone with the object, so a late message does nothing.
    std::shared_ptr<std::function<void()>> quitRequested;
    std::atomic<bool> stopping { false };
    std::thread watcher;

    JUCE_DECLARE_NON_COPYABLE (QuitSignals)
};
