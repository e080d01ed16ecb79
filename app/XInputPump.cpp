// This file sees the X headers the framework keeps to itself; it is compiled on its own (outside
// the batches and the precompiled header), so their macros reach no other file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include "app/XInputPump.h"

#include <atomic>
#include <dlfcn.h>
#include <poll.h>

namespace
{
using AfterFunction = int (*) (::Display*);
using SetAfterFunction = AfterFunction (*) (::Display*, AfterFunction);

std::atomic<juce::AsyncUpdater*> watcher { nullptr };

::Display* xDisplay()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}

// Xlib's own entry point, from the library the framework loaded (the program does not link it).
SetAfterFunction findSetAfterFunction()
{
    auto* x11 = ::dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (x11 == nullptr)
        return nullptr;
    auto* entry = reinterpret_cast<SetAfterFunction> (::dlsym (x11, "XSetAfterFunction"));
    ::dlclose (x11); // the framework keeps the library loaded
    return entry;
}

bool eventsQueued (::Display* display)
{
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    return QLength (display) > 0;
}

bool inputWaits (::Display* display)
{
    if (eventsQueued (display))
        return true;
    pollfd connection { ConnectionNumber (display), POLLIN, 0 };
    return ::poll (&connection, 1, 0) > 0;
}

AfterFunction earlierAfterFunction = nullptr;

// Run by Xlib, with the display unlocked, at the end of the calls that run its after-function
// (not every call: the header lists those that read events ahead without it).
int afterXCall (::Display* display)
{
    if (QLength (display) > 0)
        if (auto* target = watcher.load())
            target->triggerAsyncUpdate();
    return earlierAfterFunction != nullptr ? earlierAfterFunction (display) : 0;
}
} // namespace

struct XInputPump::Hook
{
    ::Display* display = nullptr;
    SetAfterFunction setAfterFunction = nullptr;
};

XInputPump::XInputPump (juce::Component& mainWindow)
{
    auto* display = xDisplay();
    auto setAfterFunction = findSetAfterFunction();
    if (display == nullptr || setAfterFunction == nullptr)
        return;

    hook = std::make_unique<Hook>();
    hook->display = display;
    hook->setAfterFunction = setAfterFunction;
    watcher = this;
    earlierAfterFunction = setAfterFunction (display, afterXCall);
    vBlank = std::make_unique<juce::VBlankAttachment> (&mainWindow, [this] { checkQueueOnVBlank(); });
}

XInputPump::~XInputPump()
{
    vBlank.reset();
    if (hook != nullptr && xDisplay() == hook->display) // still open: the framework closes it last
        hook->setAfterFunction (hook->display, earlierAfterFunction);
    earlierAfterFunction = nullptr;
    watcher = nullptr;
    cancelPendingUpdate();
}

void XInputPump::checkQueueOnVBlank()
{
    // Not the handler itself: it may close the very window whose callback this is.
    if (hook != nullptr && xDisplay() == hook->display && eventsQueued (hook->display))
        triggerAsyncUpdate();
}

void XInputPump::handleAsyncUpdate()
{
    auto* display = xDisplay();
    if (hook != nullptr && display == hook->display && inputWaits (display))
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
}
