/*
 * Keeps process-wide services in function-local statics: a count of deferred steps not yet
 * finished, a replaceable step queue, the store-switch lock and a replaceable refusal handler.
 * deferToMessageThread counts a step before handing it over, and the wrapper lowers the count when
 * it finishes, whether the step ran or was skipped. The queue and the handler are copied under
 * their mutex and called after it is released.
 */
#include "protocol/ZavProtocolSupport.h"

#include "protocol/DeferredStepQueue.h"

#include <iostream>
#include <mutex>

namespace dravon::protocol
{
namespace
{
std::atomic<int>& pendingSteps()
{
    static std::atomic<int> count { 0 };
    return count;
}

std::mutex& stepQueueLock()
{
    static std::mutex lock;
    return lock;
}

DeferredStepQueue& stepQueue()
{
    static DeferredStepQueue queue;
    return queue;
}
} // namespace

void setDeferredStepQueue (DeferredStepQueue queue)
{
    const std::lock_guard<std::mutex> sl (stepQueueLock());
    stepQueue() = std::move (queue);
}

juce::CriticalSection& storeSwitchLock()
{
    static juce::CriticalSection lock;
    return lock;
}

void deferToMessageThread (std::shared_ptr<std::atomic<bool>> alive, std::function<void()> step, int delayMs)
{
    // A null step or no message manager returns before anything is counted.
    if (step == nullptr || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return;

    ++pendingSteps();
    auto guarded = [alive = std::move (alive), step = std::move (step)]
    {
        // The destructor lowers the count on every exit from the wrapper, including a skipped
        // step; a null `alive` never skips.
        struct Done { ~Done() { --pendingSteps(); } } done;
        if (alive == nullptr || alive->load())
            step();
    };

    DeferredStepQueue queue;
    {
        const std::lock_guard<std::mutex> sl (stepQueueLock());
        queue = stepQueue();
    }

    // Without a queue a one-shot timer runs the step, and a delay below 1 ms is raised to 1.
    if (queue != nullptr)
        queue (std::move (guarded), delayMs);
    else
        juce::Timer::callAfterDelay (juce::jmax (1, delayMs), std::move (guarded));
}

int pendingDeferredSteps() noexcept
{
    return pendingSteps().load();
}

namespace
{
std::mutex& refusalLock()
{
    static std::mutex lock;
    return lock;
}

RefusalHandler& refusalHandler()
{
    static RefusalHandler handler;
    return handler;
}

void showRefusal (const juce::String& title, const juce::String& message)
{
    std::cerr << title << ": " << message << std::endl;

    // The dialog needs a message manager and at least one display; standard error gets the text
    // either way.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr
        && juce::Desktop::getInstance().getDisplays().displays.size() > 0)
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message);
}
} // namespace

void setRefusalHandler (RefusalHandler handler)
{
    const std::lock_guard<std::mutex> sl (refusalLock());
    refusalHandler() = std::move (handler);
}

void reportRefusal (const juce::String& title, const juce::String& message)
{
    RefusalHandler handler;
    {
        const std::lock_guard<std::mutex> sl (refusalLock());
        handler = refusalHandler();
    }

    if (handler != nullptr)
        handler (title, message);
    else
        showRefusal (title, message);
}
} // namespace dravon::protocol
