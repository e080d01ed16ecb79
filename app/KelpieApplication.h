#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/CommonCode.h"

class StandaloneFilterWindow;
class CustomLookAndFeel;
class QuitSignals;
class XInputPump;

// The application object: picks the interface language from the locale, makes the embedded
// fonts the default faces, and owns the one document window (whose destructor tears the rest
// of the program down).
class KelpieApplication : public juce::JUCEApplication
{
public:
    KelpieApplication();
    ~KelpieApplication() override;

    const juce::String getApplicationName() override { return "DRAVONEDITOR"; }
    const juce::String getApplicationVersion() override { return CommonCode::applicationVersion; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override {}
    void systemRequestedQuit() override;
    void anotherInstanceStarted (const juce::String&) override {}

    StandaloneFilterWindow* getWindow() const noexcept { return window.get(); }

    // Installs the program's look as the default look (embedded faces for the Latin and CJK
    // families, and a CJK-capable default sans-serif face). Tests call it too.
    static void installDefaultLook();

    // Freed pictures go back to the system at once. The allocator serves blocks from 256 KB up
    // (a decoded picture, an editor's cached drawings) straight from the system, but by default it
    // raises that bound to the largest such block freed so far: after the first model switch every
    // later picture would sit in the heap, and the pages of freed ones would stay with the process.
    static void returnFreedPicturesToSystem();

    // A failed save of the settings, the parameter memory or the IR cache is shown in a warning
    // box on the message thread, as a refused file is; once the program is quitting, it goes to
    // standard error only.
    static void reportFailedSaves();

protected:
    // Deletes the window (and with it the link and the singletons); for subclasses that must
    // release something after the window is gone.
    void closeWindow();

    // Runs in initialise once the X display is known to open, right before the window (and with
    // it the link) is made.
    virtual void beforeFirstWindow() {}

private:
    // Without an X display: says so on standard error and quits with status 1.
    bool quitWithoutDisplay();

    std::unique_ptr<StandaloneFilterWindow> window;
    std::unique_ptr<XInputPump> xInput;       // input Xlib read ahead of the loop still arrives; goes before the window
    std::unique_ptr<QuitSignals> quitSignals; // SIGTERM, SIGHUP and SIGINT quit as the close button does
};
