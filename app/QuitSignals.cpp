#include "app/QuitSignals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace
{
constexpr std::array<int, 3> quitSignals { SIGTERM, SIGHUP, SIGINT };
constexpr std::array<const char*, quitSignals.size()> quitSignalNames { "SIGTERM", "SIGHUP", "SIGINT" };

// The pipe between the handler and the watching thread. It is made once and never closed: a
// handler running on another thread may be about to write to it at any moment, and a closed
// descriptor's number could by then belong to some other file.
struct WakePipe
{
    int readEnd = -1;
    std::atomic<int> writeEnd { -1 };
};
static_assert (std::atomic<int>::is_always_lock_free, "the handler reads it");

WakePipe wakePipe;

// The signals whose handler is ours (one ignored from the start is not).
std::array<bool, quitSignals.size()> handled {};

extern "C" void onQuitSignal (int)
{
    const int savedErrno = errno;
    const char byte = 1;
    const int end = wakePipe.writeEnd.load();
    if (end >= 0)
        (void) ::write (end, &byte, 1); // a full pipe already holds a quit request
    errno = savedErrno;
}

// Makes the pipe and installs the handlers, once per process. False when there is no pipe: the
// signals then keep their default and end the program at once.
bool installOnce()
{
    static const bool installed = []
    {
        int ends[2];
        if (::pipe2 (ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        wakePipe.readEnd = ends[0];
        wakePipe.writeEnd = ends[1];

        struct sigaction action {};
        action.sa_handler = onQuitSignal;
        sigemptyset (&action.sa_mask);
        action.sa_flags = SA_RESTART; // other threads' system calls go on as if nothing happened
        for (std::size_t i = 0; i < quitSignals.size(); ++i)
        {
            // A signal ignored from the start stays ignored (`nohup` asks that of SIGHUP).
            struct sigaction earlier {};
            if (::sigaction (quitSignals[i], nullptr, &earlier) == 0 && earlier.sa_handler != SIG_IGN)
                handled[i] = ::sigaction (quitSignals[i], &action, nullptr) == 0;
        }
        return true;
    }();
    return installed;
}

// When the pipe can no longer be watched, a caught signal would ask for nothing: the signals that
// were ours go back to their default action, which ends the program at once, and standard error
// says why and which (one ignored from the start stays ignored and goes unnamed). It says so
// first: once a signal is back, the next one ends the program.
void giveSignalsBackToTheSystem (int error)
{
    std::string names;
    std::size_t count = 0;
    for (std::size_t i = 0; i < quitSignals.size(); ++i)
        if (handled[i])
            names += std::string (count++ == 0 ? "" : ", ") + quitSignalNames[i];
    if (const auto lastComma = names.rfind (", "); lastComma != std::string::npos)
        names.replace (lastComma, 2, " and ");

    const std::string consequence = count == 0 ? std::string()
                                  : "; " + names + (count == 1 ? " ends" : " end") + " the program at once from now on";
    std::fprintf (stderr, "DravonEditor: the quit signals can no longer be watched (%s)%s.\n",
                  std::strerror (error), consequence.c_str());

    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset (&defaultAction.sa_mask);
    for (std::size_t i = 0; i < quitSignals.size(); ++i)
        if (handled[i])
            ::sigaction (quitSignals[i], &defaultAction, nullptr);
}

// Empties the pipe; true when it held anything.
bool drainPipe()
{
    char bytes[64];
    bool any = false;
    while (::read (wakePipe.readEnd, bytes, sizeof (bytes)) > 0)
        any = true;
    return any;
}
} // namespace

QuitSignals::QuitSignals (std::function<void()> quit)
    : quitRequested (std::make_shared<std::function<void()>> (std::move (quit)))
{
    if (! installOnce())
        return;

    drainPipe(); // bytes an earlier watcher left behind ask for nothing now
    watcher = std::thread ([this, target = std::weak_ptr<std::function<void()>> (quitRequested)]
                           { watch (target); });
}

QuitSignals::~QuitSignals()
{
    quitRequested.reset();
    if (! watcher.joinable())
        return;

    stopping = true;
    const char byte = 0;
    (void) ::write (wakePipe.writeEnd.load(), &byte, 1); // a full pipe wakes the thread as well
    watcher.join();
}

void QuitSignals::watch (const std::weak_ptr<std::function<void()>>& target)
{
    bool asked = false;
    for (;;)
    {
        pollfd pipe { wakePipe.readEnd, POLLIN, 0 };
        if (::poll (&pipe, 1, -1) < 0 && errno != EINTR)
        {
            if (! stopping)
                giveSignalsBackToTheSystem (errno);
            return;
        }
        const bool signalled = drainPipe();
        if (stopping)
            return;
        if (! signalled || asked)
            continue; // one quit is enough; later signals only ask for it again

        asked = true;
        juce::MessageManager::callAsync ([target]
        {
            if (auto quit = target.lock())
                (*quit)();
        });
    }
}
