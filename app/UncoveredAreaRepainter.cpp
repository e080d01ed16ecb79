#include "app/UncoveredAreaRepainter.h"

#include <algorithm>

namespace
{
// Short enough to look immediate, long enough to cost nothing while idle.
constexpr int checkIntervalMs = 30;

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
    check();
    startTimer (checkIntervalMs);
}

UncoveredAreaRepainter::~UncoveredAreaRepainter()
{
    stopTimer();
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
}
