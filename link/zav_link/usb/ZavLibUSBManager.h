#pragma once

struct libusb_context;

namespace juce
{
struct ZavLibUSB_Device
{
    /** One watched vendor/product pair and its hot-plug registrations (0 when not registered). */
    struct _USB_DeviceFeature
    {
        uint16 vendorId = 0;
        uint16 productId = 0;
        int arrivedHandle = 0;
        int leftHandle = 0;
        bool arrivedRegistered = false;
        bool leftRegistered = false;
    };
};

/** Watches for arrival and departure of a few USB devices (by vendor/product id) on its own
    thread "libusb" and tells its listeners. When libusb cannot start or has no hot-plug support
    (as in containers) the watcher stays off; `injectHotPlugEvent` lets tests play an event. */
class ZavLibUSBManager : public Thread
{
public:
    enum HotPlugEvent
    {
        HotPlugNone = 0,
        HotPlugArrived = 1,
        HotPlugLeft = 2
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void hotPlugEvent (HotPlugEvent event) = 0;
    };

    ZavLibUSBManager();
    ~ZavLibUSBManager() override;

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    /** Asks to be told about this device; a pair already registered is ignored. */
    void addUSBDevice (unsigned short vendorId, unsigned short productId);

    /** True when hot-plug events can be reported on this system. */
    bool isWatching() const noexcept { return watching; }

    int getNumDevices() const;

    /** Calls the listeners as a libusb hot-plug callback does (for tests), on the calling thread. */
    void injectHotPlugEvent (HotPlugEvent event) { callListeners (event); }

    /** The one watcher, created by the first link and deleted by it. */
    static ZavLibUSBManager* shardManager;

    void run() override;

private:
    void callListeners (HotPlugEvent event);

    libusb_context* context = nullptr;
    bool watching = false;
    // Two locks: libusb holds its own lock while it calls back (listenersLock) and takes it when
    // callbacks are registered (devicesLock); one lock for both could deadlock.
    mutable CriticalSection devicesLock, listenersLock;
    Array<ZavLibUSB_Device::_USB_DeviceFeature> devices;
    Array<Listener*> listeners;

    JUCE_DECLARE_NON_COPYABLE (ZavLibUSBManager)
};
} // namespace juce
