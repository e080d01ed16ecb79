/*
 * Holds the process-wide notification bus behind an atomic pointer that is created on first use
 * under a mutex. The static post functions broadcast named or numbered notifications to the
 * listeners through the inherited call().
 */
#include "ZavMessageManager.h"

namespace juce
{
std::atomic<ZavMessageManager*> ZavMessageManager::manager { nullptr };

namespace
{
std::mutex& creationLock()
{
    static std::mutex m;
    return m;
}
} // namespace

ZavMessageManager* ZavMessageManager::getInstance()
{
    if (auto* existing = manager.load())
        return existing;

    const std::lock_guard<std::mutex> sl (creationLock());
    // Checked again under the lock, because two threads that both saw null would otherwise each
    // create a bus.
    if (manager.load() == nullptr)
        manager = new ZavMessageManager();
    return manager.load();
}

void ZavMessageManager::deleteInstance()
{
    const std::lock_guard<std::mutex> sl (creationLock());
    delete manager.exchange (nullptr);
}

void ZavMessageManager::postNotification (juce::String name, void* data, int size)
{
    getInstance()->call ([&] (ZavMessageManagerListener& l)
    {
        // Each listener receives its own copy of the name.
        l.handleNotification (juce::String (name), data, size);
    });
}

void ZavMessageManager::postNotification (int id, void* data, int size)
{
    getInstance()->call ([&] (ZavMessageManagerListener& l) { l.handleNotification (id, data, size); });
}
} // namespace juce
