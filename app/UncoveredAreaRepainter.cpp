#include "app/UncoveredAreaRepainter.h"

#include <algorithm>

namespace
{
// Short enough to look immediate.
constexpr int checkIntervalMs = 30;
// After a click or a focus change: long enough for a menu or dialog the click opens to show.
constexpr juce::uint32 watchAfterWakeMs = 1000;

std::vector<juce::Component*> visibleDesktopWindows()
{
    std::vector<juce::Component*> windows;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent (i); c != nullptr && c->isVisible())
            windows.push_back (c);
    return windows;
}
} // namespace

UncoveredAreaRepainter::UncoveredAreaRepainter()
{
    auto& desktop = juce::Desktop::getInstance();
    desktop.addGlobalMouseListener (this);
    desktop.addFocusChangeListener (this);
    wake();
}

UncoveredAreaRepainter::~UncoveredAreaRepainter()
{
    stopTimer();
    auto& desktop = juce::Desktop::getInstance();
    desktop.removeFocusChangeListener (this);
    desktop.removeGlobalMouseListener (this);
}

void UncoveredAreaRepainter::wake()
{
    watchUntil = juce::Time::getMillisecondCounter() + watchAfterWakeMs;
    check();
    if (! isTimerRunning())
        startTimer (checkIntervalMs);
}

void UncoveredAreaRepainter::check()
{
    const auto now = visibleDesktopWindows();

    bool anyGone = false;
    for (const auto& previous : shown)
        if (previous == nullptr || std::find (now.begin(), now.end(), previous.getComponent()) == now.end())
            anyGone = true;

    if (anyGone)
        for (auto* window : now)
            window->repaint();

    shown.assign (now.begin(), now.end());

    // A single window cannot uncover anything until something opens another one.
    const bool quiet = (juce::int32) (juce::Time::getMillisecondCounter() - watchUntil) >= 0;
    if (now.size() <= 1 && ! anyGone && quiet)
        stopTimer();
}
