/*
 * Runs the JUCE message loop on the calling thread, either for a fixed time or until a condition
 * holds.
 */
#include "MessagePump.h"

#include <juce_events/juce_events.h>

namespace dravon::test
{
void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();
        // Short slices of 2 milliseconds let the condition be checked often; at the time-out it is
        // checked once more.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }
    return true;
}
} // namespace dravon::test
