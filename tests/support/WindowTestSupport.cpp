/*
 * Readies the process for tests that open real windows, and installs a MIDI link that polls
 * quickly. The X error handler can only be installed after the display is open, because the
 * display is what loads the X library.
 */
#include "support/WindowTestSupport.h"

#include "app/KelpieApplication.h"
#include "ui/LanguageManager.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zav_link/zav_link.h>

#include <dlfcn.h>

namespace dravon::test
{
namespace
{
void installQuietXErrorHandler()
{
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);
    if (auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NOLOAD))
        if (auto set = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
            set ([] (void*, void*) { return 0; });
}
} // namespace

bool openWindowTestDisplay()
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return false;

    LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
    KelpieApplication::installDefaultLook();
    juce::ignoreUnused (juce::Desktop::getInstance().getDisplays()); // opens the X display
    installQuietXErrorHandler();
    return true;
}

// Replaces the shared link object, so it must run before the window that uses that link is built.
void makeFastPollingLink()
{
    juce::ZAV_MIDI_IO::_TimerDelayParams delays;
    delays.pollInterval = 5;
    delays.pollStartDelay = 0;
    delays.pollWindow = 60000;
    ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);
}
} // namespace dravon::test
