#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

// Opens web pages in the desktop's browser. The framework's own way starts a shell it never
// waits for, which stays behind as a defunct child until the program ends (at once when no
// browser is installed). Here every helper process is waited for on a thread of its own, and
// the address reaches the shell as an argument, never as part of its command text.
namespace dravon::BrowserLauncher
{
// Starts the desktop's opener for `url` (xdg-open, then the usual browsers). Returns false when
// no process could be started; a browser that is missing shows nothing.
bool open (const juce::URL& url);

// Starts `arguments` (program path first) in a session of its own and reaps it when it ends.
// Returns its process id, or -1 when it could not be started.
pid_t startAndReap (const juce::StringArray& arguments);
} // namespace dravon::BrowserLauncher
