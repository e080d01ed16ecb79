/*
 * Watches chosen USB vendor/product pairs for arrival and departure through libusb hot-plug
 * callbacks and passes each event to registered listeners. The constructor opens a libusb context
 * and starts the thread only when hot-plug is supported. That thread's run loop pumps libusb
 * events in half-second slices, and those events fire the two callbacks below. The callbacks call
 * injectHotPlugEvent, so libusb events and injected test events take the same path into
 * callListeners. Destruction clears the listeners, deregisters the callbacks, wakes and stops the
 * thread, and then closes the context.
 */
#include "ZavLibUSBManager.h"

#include <libusb.h>

namespace juce
{
// Starts null; nothing in this file sets it.
ZavLibUSBManager* ZavLibUSBManager::shardManager = nullptr;

namespace
{
// userData is the manager passed as `this` at registration; the device and event arguments are
// ignored because listeners only learn the event kind.
int LIBUSB_CALL hotplug_callback (libusb_context*, libusb_device*, libusb_hotplug_event, void* userData)
{
    static_cast<ZavLibUSBManager*> (userData)->injectHotPlugEvent (ZavLibUSBManager::HotPlugArrived);
    return 0;   // stay registered
}

int LIBUSB_CALL hotplug_callback_detach (libusb_context*, libusb_device*, libusb_hotplug_event, void* userData)
{
    static_cast<ZavLibUSBManager*> (userData)->injectHotPlugEvent (ZavLibUSBManager::HotPlugLeft);
    return 0;
}
} // namespace

ZavLibUSBManager::ZavLibUSBManager() : Thread ("libusb")
{
    // Without a context or hot-plug support the watcher stays off; everything else still works.
    if (libusb_init (&context) != 0)
        context = nullptr;

    // Fixed after construction, this decides both whether the thread runs and whether addUSBDevice
    // registers any callbacks.
    watching = context != nullptr && libusb_has_capability (LIBUSB_CAP_HAS_HOTPLUG) != 0;

    if (watching)
        startThread();
}

ZavLibUSBManager::~ZavLibUSBManager()
{
    // Flagged first so the run loop leaves after its current handle-events call instead of
    // starting another.
    signalThreadShouldExit();

    {
        const ScopedLock sl (listenersLock);
        // Cleared before the thread stops, so an event libusb still delivers while the loop winds
        // down reaches no listener.
        listeners.clear();
    }

    {
        const ScopedLock sl (devicesLock);
        if (context != nullptr)
        {
            // Only handles flagged as registered are passed back, since a failed registration left
            // its flag false.
            for (auto& d : devices)
            {
                if (d.arrivedRegistered)
                    libusb_hotplug_deregister_callback (context, d.arrivedHandle);
                if (d.leftRegistered)
                    libusb_hotplug_deregister_callback (context, d.leftHandle);
            }
        }
        devices.clear();
    }

    // Wake the event loop instead of waiting out its half-second time-out.
    if (context != nullptr)
        libusb_interrupt_event_handler (context);

    // The thread must be stopped before libusb_exit, because run still uses the context.
    stopThread (1500);

    if (context != nullptr)
        libusb_exit (context);
}

void ZavLibUSBManager::addListener (Listener* listener)
{
    const ScopedLock sl (listenersLock);
    listeners.add (listener);
}

void ZavLibUSBManager::removeListener (Listener* listener)
{
    const ScopedLock sl (listenersLock);
    listeners.removeAllInstancesOf (listener);
}

int ZavLibUSBManager::getNumDevices() const
{
    const ScopedLock sl (devicesLock);
    return devices.size();
}

void ZavLibUSBManager::addUSBDevice (unsigned short vendorId, unsigned short productId)
{
    const ScopedLock sl (devicesLock);

    // A repeated pair returns here, so each pair gets at most one set of callbacks.
    for (auto& d : devices)
        if (d.vendorId == vendorId && d.productId == productId)
            return;

    ZavLibUSB_Device::_USB_DeviceFeature record;
    record.vendorId = vendorId;
    record.productId = productId;

    if (watching)
    {
        libusb_hotplug_callback_handle handle = 0;

        // Devices already present are not reported (flags 0); departure only after arrival.
        if (libusb_hotplug_register_callback (context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED,
                                              (libusb_hotplug_flag) 0, vendorId, productId,
                                              LIBUSB_HOTPLUG_MATCH_ANY, hotplug_callback, this, &handle) == LIBUSB_SUCCESS)
        {
            record.arrivedHandle = handle;
            record.arrivedRegistered = true;

            // The departure callback is tried only after arrival succeeded; if it fails, only
            // arrivedRegistered is true and the destructor deregisters that one alone.
            if (libusb_hotplug_register_callback (context, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
                                                  (libusb_hotplug_flag) 0, vendorId, productId,
                                                  LIBUSB_HOTPLUG_MATCH_ANY, hotplug_callback_detach, this, &handle) == LIBUSB_SUCCESS)
            {
                record.leftHandle = handle;
                record.leftRegistered = true;
            }
        }
    }

    // Recorded even when watching is off or registration failed, so getNumDevices counts every
    // distinct pair asked for.
    devices.add (record);
}

void ZavLibUSBManager::run()
{
    while (! threadShouldExit())
    {
        // Half a second bounds how long the loop takes to notice threadShouldExit when no event or
        // interrupt wakes it.
        timeval timeout { 0, 500000 };
        libusb_handle_events_timeout (context, &timeout);
    }
}

void ZavLibUSBManager::callListeners (HotPlugEvent event)
{
    // Listeners only start and stop timers, so calling them under the lock is cheap, and it keeps
    // a listener that is being removed from being called afterwards.
    const ScopedLock sl (listenersLock);
    for (auto* l : listeners)
        if (l != nullptr)
            l->hotPlugEvent (event);
}

} // namespace juce
