#include "support/RealInput.h"

#include "support/MessagePump.h"

#include <dlfcn.h>

namespace dravon::test
{
namespace
{
// The few Xlib and XTEST entry points used, looked up at run time as the framework does, so the
// test programs need no X headers or libraries at link time.
using Display = void;
using OpenDisplay = Display* (*) (const char*);
using CloseDisplay = int (*) (Display*);
using Sync = int (*) (Display*, int);
using StringToKeysym = unsigned long (*) (const char*);
using KeysymToKeycode = unsigned char (*) (Display*, unsigned long);
using FakeMotion = int (*) (Display*, int, int, int, unsigned long);
using FakeButton = int (*) (Display*, unsigned int, int, unsigned long);
using FakeKey = int (*) (Display*, unsigned int, int, unsigned long);

// Time the program gets to take in each event (the pointer's move, a press, a release).
constexpr int settleMs = 60;
} // namespace

struct RealInput::Connection
{
    Connection()
    {
        x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtst = dlopen ("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (x11 == nullptr || xtst == nullptr)
        {
            reason = "libX11.so.6 or libXtst.so.6 cannot be loaded";
            return;
        }

        openDisplay = (OpenDisplay) dlsym (x11, "XOpenDisplay");
        closeDisplay = (CloseDisplay) dlsym (x11, "XCloseDisplay");
        sync = (Sync) dlsym (x11, "XSync");
        stringToKeysym = (StringToKeysym) dlsym (x11, "XStringToKeysym");
        keysymToKeycode = (KeysymToKeycode) dlsym (x11, "XKeysymToKeycode");
        fakeMotion = (FakeMotion) dlsym (xtst, "XTestFakeMotionEvent");
        fakeButton = (FakeButton) dlsym (xtst, "XTestFakeButtonEvent");
        fakeKey = (FakeKey) dlsym (xtst, "XTestFakeKeyEvent");
        if (! openDisplay || ! closeDisplay || ! sync || ! stringToKeysym || ! keysymToKeycode || ! fakeMotion
            || ! fakeButton || ! fakeKey)
        {
            reason = "an X entry point is missing";
            return;
        }

        // Only into an X server of the test's own, never the user's screen.
        const auto name = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
        if (name.isEmpty() || name != juce::SystemStats::getEnvironmentVariable ("DRAVON_PRIVATE_DISPLAY", {}))
        {
            reason = "DISPLAY \"" + name + "\" is not a private X server: run the case through CTest";
            return;
        }
        display = openDisplay (name.toRawUTF8());
        if (display == nullptr)
            reason = "the X display " + name + " cannot be opened";
    }

    ~Connection()
    {
        if (display != nullptr)
            closeDisplay (display);
        if (xtst != nullptr)
            dlclose (xtst);
        if (x11 != nullptr)
            dlclose (x11);
    }

    // Hands what is queued to the server and waits until it has taken it; then the program reads it.
    void deliver()
    {
        sync (display, 0);
        pumpMessages (settleMs);
    }

    void* x11 = nullptr;
    void* xtst = nullptr;
    Display* display = nullptr;
    juce::String reason;

    OpenDisplay openDisplay = nullptr;
    CloseDisplay closeDisplay = nullptr;
    Sync sync = nullptr;
    StringToKeysym stringToKeysym = nullptr;
    KeysymToKeycode keysymToKeycode = nullptr;
    FakeMotion fakeMotion = nullptr;
    FakeButton fakeButton = nullptr;
    FakeKey fakeKey = nullptr;
};

RealInput::RealInput() : x (std::make_unique<Connection>()) {}
RealInput::~RealInput() = default;

bool RealInput::isAvailable() const noexcept { return x->display != nullptr; }
juce::String RealInput::whyNot() const { return x->reason; }

void RealInput::moveTo (juce::Point<int> screenPoint)
{
    if (! isAvailable())
        return;
    const auto physical = juce::Desktop::getInstance().getDisplays().logicalToPhysical (screenPoint);
    x->fakeMotion (x->display, -1, physical.x, physical.y, 0);
    x->deliver();
}

void RealInput::clickAt (juce::Point<int> screenPoint)
{
    if (! isAvailable())
        return;
    moveTo (screenPoint);
    // Pressed and released at once, as a quick hand (or xdotool) clicks: the program reads both
    // before anything it started on the press has come back from the server.
    x->fakeButton (x->display, 1, 1, 0);
    x->fakeButton (x->display, 1, 0, 0);
    x->deliver();
}

void RealInput::clickUnread()
{
    if (! isAvailable())
        return;
    x->fakeButton (x->display, 1, 1, 0);
    x->fakeButton (x->display, 1, 0, 0);
    x->sync (x->display, 0);
}

void RealInput::click (const juce::Component& target)
{
    clickAt (target.getScreenBounds().getCentre());
}

void RealInput::press (const char* keyName)
{
    if (! isAvailable())
        return;
    const auto code = x->keysymToKeycode (x->display, x->stringToKeysym (keyName));
    jassert (code != 0);
    x->fakeKey (x->display, code, 1, 0);
    x->fakeKey (x->display, code, 0, 0);
    x->deliver();
}

void RealInput::type (const juce::String& text)
{
    for (auto c : text)
        press (juce::String::charToString (c).toRawUTF8());
}
} // namespace dravon::test
