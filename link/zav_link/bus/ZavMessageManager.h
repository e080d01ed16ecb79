#pragma once

#include "ListenerManager.h"
#include "ZavNotifications.h"

namespace juce
{
/** Receiver of bus notifications. Register in the constructor, remove in the destructor. */
class ZavMessageManagerListener
{
public:
    virtual ~ZavMessageManagerListener() = default;

    /** A named notification (see ZavNotificationName). */
    virtual void handleNotification (juce::String name, void* data, int size)
    {
        juce::ignoreUnused (name, data, size);
    }

    /** A numbered notification (see ZavNotificationId). */
    virtual void handleNotification (int id, void* data, int size) = 0;
};

/** The process-wide notification bus: synchronous broadcast, in registration order, on the
    posting thread. Listeners may add, remove and post from inside a handler; a listener removed
    during a delivery is not called afterwards and no other listener is skipped. */
class ZavMessageManager : public ListenerManager<ZavMessageManagerListener>
{
public:
    /** The bus, created on first use. */
    static ZavMessageManager* getInstance();

    /** Deletes the bus (shut-down); listeners still registered are not told. */
    static void deleteInstance();

    void addListener (ZavMessageManagerListener* listener) { add (listener); }

    static void postNotification (juce::String name, void* data, int size);
    static void postNotification (int id, void* data, int size);

    /** The instance holder; null until first use and after deleteInstance(). */
    static std::atomic<ZavMessageManager*> manager;

private:
    ZavMessageManager() = default;
};
} // namespace juce
