#include "ui/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace dravon::BrowserLauncher
{
namespace
{
// "$1" is the address: the shell never reads it as a command.
constexpr const char* openerScript =
    "xdg-open \"$1\" || x-www-browser \"$1\" || firefox \"$1\" || chromium \"$1\" || google-chrome \"$1\"";
} // namespace

pid_t startAndReap (const juce::StringArray& arguments)
{
    if (arguments.isEmpty())
        return -1;

    std::vector<std::string> storage;
    for (const auto& argument : arguments)
        storage.push_back (argument.toStdString());
    std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init (&attributes) != 0)
        return -1;
    // A session of its own, as a program started from the desktop would have.
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    const int failed = posix_spawn (&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy (&attributes);

    if (failed != 0)
        return -1;

    // The opener usually ends within moments (it hands the page to a running browser); a
    // browser started directly may run for hours. Either way someone must collect its status.
    std::thread ([pid]
    {
        int status = 0;
        while (waitpid (pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();

    return pid;
}

bool open (const juce::URL& url)
{
    return startAndReap ({ "/bin/sh", "-c", openerScript, "sh", url.toString (true) }) > 0;
}
} // namespace dravon::BrowserLauncher
