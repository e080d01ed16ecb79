#include "app/QuitSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{
constexpr std::array<int, 2> quitSignals { SIGTERM, SIGHUP };

// The pipe's end the handler writes to; -1 while no object watches.
volatile sig_atomic_t wakeWriteEnd = -1;
struct sigaction earlierActions[quitSignals.size()];
bool handled[quitSignals.size()] {};

extern "C" void onQuitSignal (int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (wakeWriteEnd >= 0)
        (void) ::write (wakeWriteEnd, &byte, 1); // a full pipe already holds a quit request
    errno = savedErrno;
}
} // namespace

QuitSignals::QuitSignals (std::function<void()> quit) : quitRequested (std::move (quit))
{
    int ends[2];
    if (::pipe2 (ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default: they end the program at once, as before

    readEnd = ends[0];
    wakeWriteEnd = ends[1];
    juce::LinuxEventLoop::registerFdCallback (readEnd, [this] (int) { drainAndQuit(); });

    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESTART; // other threads' system calls go on as if nothing happened
    for (size_t i = 0; i < quitSignals.size(); ++i)
    {
        // A signal ignored from the start stays ignored (`nohup` asks that of SIGHUP).
        handled[i] = ::sigaction (quitSignals[i], nullptr, &earlierActions[i]) == 0
                     && earlierActions[i].sa_handler != SIG_IGN
                     && ::sigaction (quitSignals[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    for (size_t i = 0; i < quitSignals.size(); ++i)
        if (std::exchange (handled[i], false))
            ::sigaction (quitSignals[i], &earlierActions[i], nullptr);

    if (readEnd < 0)
        return;

    juce::LinuxEventLoop::unregisterFdCallback (readEnd);
    const int writeEnd = wakeWriteEnd;
    wakeWriteEnd = -1;
    ::close (writeEnd);
    ::close (readEnd);
}

void QuitSignals::drainAndQuit()
{
    char bytes[64];
    while (::read (readEnd, bytes, sizeof (bytes)) > 0)
    {
    }
    quitRequested();
}
