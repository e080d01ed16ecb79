#include "app/KelpieApplication.h"

#include "ui/EmbeddedFonts.h"
#include "ui/LanguageManager.h"
#include "ui/LocaleLanguage.h"
#include "app/QuitRequest.h"
#include "app/QuitSignals.h"
#include "app/StandaloneFilterWindow.h"
#include "app/XDisplayCheck.h"
#include "app/XInputPump.h"
#include "ui/CustomLookAndFeel.h"
#include "model/store/SaveFailureReport.h"
#include "protocol/ZavProtocolSupport.h"

#include <iostream>

#if defined (__GLIBC__)
 #include <malloc.h>
#endif

KelpieApplication::KelpieApplication() = default;

KelpieApplication::~KelpieApplication()
{
    closeWindow();
}

void KelpieApplication::closeWindow()
{
    xInput.reset(); // it watches the window
    window.reset();
}

void KelpieApplication::systemRequestedQuit()
{
    dravon::requestQuit();
}

void KelpieApplication::installDefaultLook()
{
    // One look for the whole run; it must outlive every component, so it is never deleted.
    static auto* look = new CustomLookAndFeel();
    juce::LookAndFeel::setDefaultLookAndFeel (look);
    // Chinese texts drawn in the default face get glyphs: the default sans-serif resolves to the
    // embedded CJK family (which also has Latin letters).
    look->setDefaultSansSerifTypefaceName (dravon::EmbeddedFonts::cjkFamily);
}

void KelpieApplication::returnFreedPicturesToSystem()
{
   #if defined (__GLIBC__)
    mallopt (M_MMAP_THRESHOLD, 256 * 1024); // a fixed bound: no longer raised by the allocator
   #endif
}

void KelpieApplication::reportFailedSaves()
{
    SaveFailureReport::setReporter ([] (const juce::String& title, const juce::String& message)
    {
        auto* messages = juce::MessageManager::getInstanceWithoutCreating();
        if (messages == nullptr || messages->hasStopMessageBeenSent())
        {
            SaveFailureReport::writeToStandardError (title, message);
            return;
        }
        juce::MessageManager::callAsync ([title, message] { dravon::protocol::reportRefusal (title, message); });
    });
}

bool KelpieApplication::quitWithoutDisplay()
{
    const auto problem = dravon::xDisplayProblem();
    if (problem.isEmpty())
        return false;
    std::cerr << problem << std::endl;
    setApplicationReturnValue (1);
    quit();
    return true;
}

void KelpieApplication::initialise (const juce::String&)
{
    // Before anything is made or written: without a display the first window would crash.
    if (quitWithoutDisplay())
        return;

    returnFreedPicturesToSystem();
    reportFailedSaves();
    LanguageManager::GetInstancePtr()->setType (dravon::languageFromEnvironment());
    installDefaultLook();

    const auto background = juce::LookAndFeel::getDefaultLookAndFeel()
                                .findColour (juce::ResizableWindow::backgroundColourId);
    closeWindow(); // an earlier window goes first
    beforeFirstWindow();
    window = std::make_unique<StandaloneFilterWindow> (getApplicationName(), background);

    xInput = std::make_unique<XInputPump> (*window);
    quitSignals = std::make_unique<QuitSignals> ([this] { systemRequestedQuit(); });
}
