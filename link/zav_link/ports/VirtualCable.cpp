/*
 * Simulates MIDI ports inside the process. Each plugged VirtualDevice shows up in the cable's
 * lists under identifiers built from its number and plug generation. Editor-to-device messages go
 * straight to the device's receiver on the sending thread, while device-to-editor messages are
 * queued and handed to the started editor input by one delivery thread. One cable mutex guards
 * plug state, generations, the queue and port state. Stop and forget wait for a running delivery,
 * and a replug bumps the generation, which orphans older ports and queued messages.
 */
#include "VirtualCable.h"

namespace dravon
{
//==============================================================================
// The editor's side of a device's ports.

class VirtualDevice::InputPort : public MidiInputPort
{
public:
    InputPort (VirtualCable& c, VirtualDevice& d, int gen, juce::MidiInputCallback* cb)
        : cable (c), device (&d), generation (gen), callback (cb),
          info (d.inputName, d.identifierFor (true, gen))
    {
    }

    ~InputPort() override
    {
        // Stopping first means the delivery thread is done with this port before the device's
        // pointer to it is cleared and the object is freed.
        stop();
        {
            const std::lock_guard<std::mutex> sl (cable.lock);
            // The device may already be forgotten, leaving device null, or a later input may hold
            // the slot; the slot is cleared only if it still points here.
            if (device != nullptr && device->editorInput == this)
                device->editorInput = nullptr;
        }
    }

    void start() override
    {
        VirtualDevice* told = nullptr;
        {
            const std::lock_guard<std::mutex> sl (cable.lock);
            // Refuses after an unplug or a replug since opening, and a second start is a no-op;
            // the last input started takes the device's slot.
            if (! started && device != nullptr && device->plugged && device->generation == generation)
            {
                started = true;
                device->editorInput = this;
                told = device;
            }
        }
        // The listener is told outside the cable lock, so it may call back into the cable.
        if (told != nullptr)
            told->tellPortListener (true, true);
    }

    void stop() override
    {
        VirtualDevice* told = nullptr;
        {
            const std::lock_guard<std::mutex> sl (cable.lock);
            if (started && device != nullptr)
                told = device;
            started = false;
        }
        // Unless called from inside a delivery on the delivery thread, this returns after any
        // running delivery, and no later delivery enters the callback because started is now false
        // under the lock.
        cable.waitForDeliveryInProgress();
        if (told != nullptr)
            told->tellPortListener (true, false);
    }

    juce::MidiDeviceInfo getDeviceInfo() const override { return info; }

    VirtualCable& cable;
    VirtualDevice* device;     // cleared (under the cable's lock) when the device goes away
    const int generation;
    juce::MidiInputCallback* const callback;
    const juce::MidiDeviceInfo info;
    bool started = false;      // guarded by the cable's lock
};

class VirtualDevice::OutputPort : public MidiOutputPort
{
public:
    // Holds the device weakly so an open output does not keep a dropped device alive, and each
    // open output adds to the count that isEditorOutputOpen reads.
    OutputPort (std::weak_ptr<VirtualDevice> d, int gen, juce::MidiDeviceInfo i)
        : device (std::move (d)), generation (gen), info (std::move (i))
    {
        if (auto dev = device.lock())
        {
            {
                const std::lock_guard<std::mutex> sl (dev->cable.lock);
                ++dev->editorOutputs;
            }
            dev->tellPortListener (false, true);
        }
    }

    ~OutputPort() override
    {
        if (auto dev = device.lock())
        {
            {
                const std::lock_guard<std::mutex> sl (dev->cable.lock);
                --dev->editorOutputs;
            }
            dev->tellPortListener (false, false);
        }
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        if (auto dev = device.lock())
            dev->deliverFromEditor (message, generation);
    }

    juce::MidiDeviceInfo getDeviceInfo() const override { return info; }

private:
    std::weak_ptr<VirtualDevice> device;
    const int generation;
    const juce::MidiDeviceInfo info;
};

//==============================================================================
VirtualDevice::VirtualDevice (VirtualCable& c, int n, juce::String in, juce::String out)
    : cable (c), number (n), inputName (std::move (in)), outputName (std::move (out))
{
}

// Forgetting unplugs the device, drops its queued messages, detaches the editor input and waits
// for a running delivery. Clearing the callbacks under their own locks then waits for a receiver
// or listener call in progress on another thread.
VirtualDevice::~VirtualDevice()
{
    cable.forget (*this);
    setReceiver ({});
    setPortListener ({});
}

void VirtualDevice::setReceiver (Receiver r)
{
    // The lock is recursive because a receiver may replace itself from inside its own call, which
    // holds this lock.
    const std::lock_guard<std::recursive_mutex> sl (receiverLock);
    receiver = std::move (r);
}

void VirtualDevice::setPortListener (PortListener l)
{
    const std::lock_guard<std::recursive_mutex> sl (portListenerLock);
    portListener = std::move (l);
}

void VirtualDevice::sendToEditor (const juce::MidiMessage& message)
{
    cable.queueForEditor (*this, message);
}

// The generation is kept, so deliveries are refused until a replug, which bumps it and leaves
// ports opened earlier unable to deliver.
void VirtualDevice::unplug()
{
    const std::lock_guard<std::mutex> sl (cable.lock);
    plugged = false;
}

void VirtualDevice::replug()
{
    // A replug on a plugged device does nothing. For example, if device 3 is at generation 0 and
    // lists virtual:3.0:in, then after an unplug and a replug it lists virtual:3.1:in.
    const std::lock_guard<std::mutex> sl (cable.lock);
    if (! plugged)
    {
        plugged = true;
        ++generation;
    }
}

bool VirtualDevice::isPlugged() const
{
    const std::lock_guard<std::mutex> sl (cable.lock);
    return plugged;
}

juce::String VirtualDevice::getInputIdentifier() const
{
    const std::lock_guard<std::mutex> sl (cable.lock);
    return plugged ? identifierFor (true, generation) : juce::String();
}

juce::String VirtualDevice::getOutputIdentifier() const
{
    const std::lock_guard<std::mutex> sl (cable.lock);
    return plugged ? identifierFor (false, generation) : juce::String();
}

bool VirtualDevice::isEditorInputOpen() const
{
    const std::lock_guard<std::mutex> sl (cable.lock);
    // Only an input started on the current plug counts; a port from an earlier generation does
    // not.
    return plugged && editorInput != nullptr && editorInput->started && editorInput->generation == generation;
}

bool VirtualDevice::isEditorOutputOpen() const
{
    const std::lock_guard<std::mutex> sl (cable.lock);
    // Outputs are counted whatever generation they were opened on.
    return plugged && editorOutputs > 0;
}

juce::String VirtualDevice::identifierFor (bool input, int gen) const
{
    return "virtual:" + juce::String (number) + "." + juce::String (gen) + (input ? ":in" : ":out");
}

// The plug check is made under the cable lock, and that lock is released before the receiver runs,
// so the receiver can queue a reply through sendToEditor, which takes the cable lock.
void VirtualDevice::deliverFromEditor (const juce::MidiMessage& message, int gen)
{
    {
        const std::lock_guard<std::mutex> sl (cable.lock);
        if (! plugged || generation != gen)
            return;
    }

    const std::lock_guard<std::recursive_mutex> sl (receiverLock);
    if (receiver)
        receiver (message);
}

void VirtualDevice::tellPortListener (bool editorInput, bool open)
{
    const std::lock_guard<std::recursive_mutex> sl (portListenerLock);
    if (portListener)
        portListener (editorInput, open);
}

//==============================================================================
VirtualCable::VirtualCable()
{
    deliveryThread = std::thread ([this] { deliveryLoop(); });
}

VirtualCable::~VirtualCable()
{
    {
        const std::lock_guard<std::mutex> sl (lock);
        // quit is set under the lock so the loop's predicate sees it, and the loop then returns
        // without delivering messages still queued.
        quit = true;
    }
    queueChanged.notify_all();
    deliveryThread.join();
}

std::shared_ptr<VirtualDevice> VirtualCable::plug (const juce::String& inputName, const juce::String& outputName)
{
    const std::lock_guard<std::mutex> sl (lock);
    // Device numbers come from a counter bumped on each plug. The cable keeps only a weak
    // reference, and dropping the returned owner unplugs the device through its destructor.
    std::shared_ptr<VirtualDevice> device (new VirtualDevice (*this, nextNumber++, inputName, outputName));
    devices.push_back (device);
    return device;
}

bool VirtualCable::waitUntilDelivered (int timeoutMilliseconds)
{
    std::unique_lock<std::mutex> sl (lock);
    // Returns true once nothing is queued and no delivery runs, or false on timeout.
    return queueChanged.wait_for (sl, std::chrono::milliseconds (timeoutMilliseconds),
                                  [this] { return queue.empty() && ! delivering; });
}

juce::Array<juce::MidiDeviceInfo> VirtualCable::getInputs()
{
    juce::Array<juce::MidiDeviceInfo> result;
    const std::lock_guard<std::mutex> sl (lock);
    for (auto& weak : devices)
        if (auto d = weak.lock(); d != nullptr && d->plugged)
            result.add ({ d->inputName, d->identifierFor (true, d->generation) });
    return result;
}

juce::Array<juce::MidiDeviceInfo> VirtualCable::getOutputs()
{
    juce::Array<juce::MidiDeviceInfo> result;
    const std::lock_guard<std::mutex> sl (lock);
    for (auto& weak : devices)
        if (auto d = weak.lock(); d != nullptr && d->plugged)
            result.add ({ d->outputName, d->identifierFor (false, d->generation) });
    return result;
}

// Only the current generation's identifier matches, so an identifier from before a replug finds
// nothing; gen returns the generation the port opens on.
std::shared_ptr<VirtualDevice> VirtualCable::findPlugged (const juce::String& identifier, bool input, int& gen)
{
    const std::lock_guard<std::mutex> sl (lock);
    for (auto& weak : devices)
    {
        if (auto d = weak.lock(); d != nullptr && d->plugged
                                   && d->identifierFor (input, d->generation) == identifier)
        {
            gen = d->generation;
            return d;
        }
    }
    return {};
}

std::unique_ptr<MidiInputPort> VirtualCable::openInput (const juce::String& identifier,
                                                        juce::MidiInputCallback* callback)
{
    int gen = 0;
    if (identifier.isEmpty() || callback == nullptr)
        return {};
    if (auto d = findPlugged (identifier, true, gen))
        return std::make_unique<VirtualDevice::InputPort> (*this, *d, gen, callback);
    return {};
}

std::unique_ptr<MidiOutputPort> VirtualCable::openOutput (const juce::String& identifier)
{
    int gen = 0;
    if (identifier.isEmpty())
        return {};
    if (auto d = findPlugged (identifier, false, gen))
        return std::make_unique<VirtualDevice::OutputPort> (d, gen, juce::MidiDeviceInfo (d->outputName, identifier));
    return {};
}

// Messages from an unplugged device are dropped, and the others are stamped with the current
// generation so that a replug before delivery discards them.
void VirtualCable::queueForEditor (VirtualDevice& device, const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> sl (lock);
        if (! device.plugged)
            return;
        queue.push_back ({ &device, device.generation, message });
    }
    queueChanged.notify_all();
}

void VirtualCable::forget (VirtualDevice& device)
{
    {
        const std::lock_guard<std::mutex> sl (lock);
        device.plugged = false;
        // The wait below covers a delivery already taken off the queue, which this erase cannot
        // reach.
        queue.erase (std::remove_if (queue.begin(), queue.end(),
                                     [&] (const Pending& p) { return p.device == &device; }),
                     queue.end());
        if (device.editorInput != nullptr)
            device.editorInput->device = nullptr;
        device.editorInput = nullptr;
    }
    waitForDeliveryInProgress();
}

bool VirtualCable::onDeliveryThread() const
{
    return std::this_thread::get_id() == deliveryThreadId.load();
}

void VirtualCable::waitForDeliveryInProgress()
{
    // On the delivery thread this wait would block on its own delivery, so the call returns at
    // once.
    if (onDeliveryThread())
        return;

    std::unique_lock<std::mutex> sl (lock);
    // This waits for the delivery running now, not for the queue to drain: a changed serial means
    // that delivery ended, even if another has started.
    const auto inProgress = deliverySerial;
    queueChanged.wait (sl, [&] { return ! delivering || deliverySerial != inProgress; });
}

void VirtualCable::deliveryLoop()
{
    deliveryThreadId = std::this_thread::get_id();
    juce::Thread::setCurrentThreadName ("VirtualCable");

    std::unique_lock<std::mutex> sl (lock);

    for (;;)
    {
        queueChanged.wait (sl, [this] { return quit || ! queue.empty(); });
        if (quit)
            return;

        auto item = std::move (queue.front());
        queue.pop_front();

        // Only the plug the message was sent on, and only to a started input. Whoever stops the
        // input or forgets the device waits for this delivery to end, so both stay valid.
        juce::MidiInputCallback* callback = nullptr;
        auto* port = item.device->editorInput;
        if (item.device->plugged && item.device->generation == item.generation
            && port != nullptr && port->started && port->generation == item.generation)
            callback = port->callback;

        // Both are set before unlocking, so a stop or forget that takes the lock afterwards sees
        // this delivery and waits for it.
        delivering = true;
        ++deliverySerial;
        sl.unlock();

        // The callback runs without the lock, so it may stop the input or queue more messages.
        if (callback != nullptr)
            callback->handleIncomingMidiMessage (nullptr, item.message);

        sl.lock();
        delivering = false;
        queueChanged.notify_all();
    }
}
} // namespace dravon
