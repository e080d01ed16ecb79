#pragma once

#include "MidiPorts.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <atomic>
#include <vector>

namespace dravon
{
class VirtualCable;

/*  A virtual MIDI device plugged into a VirtualCable: the far end of the link, held by the
    simulated amplifier or a test's scripted device.

    Port names are seen from the editor: `inputName` is the source the editor opens as its MIDI
    input (device -> editor), `outputName` the destination it opens as its output (editor ->
    device). While plugged, both appear in the cable's port lists with fresh identifiers; every
    plug (and replug) gives new identifiers, as a re-enumerated USB device does, and ports the
    editor opened on an earlier plug stay dead.

    Threads:
    - the receiver is called on the editor's sending thread, inside the send, once per message;
      keep it short and never call into the link from it (sendToEditor is fine);
    - sendToEditor may be called from any thread (the receiver included): messages are delivered
      to the editor's open input, in order, on the cable's delivery thread; messages sent while
      the editor has no started input on this device, or while unplugged, are dropped;
    - the port listener is called on the thread that opens or closes the editor's port (the
      message thread);
    - setReceiver / setPortListener and the destructor wait for a call in progress, so a far end
      can destroy its state right after. Destroying the device unplugs it.

    Lifetime: destroy devices before their cable (the cable of MidiPorts::useVirtualCable() lives
    for the whole process).
*/
class VirtualDevice
{
public:
    using Receiver = std::function<void (const juce::MidiMessage&)>;
    using PortListener = std::function<void (bool editorInput, bool open)>;

    ~VirtualDevice();

    /** Called with every message the editor sends to this device. */
    void setReceiver (Receiver receiver);

    /** Told when the editor opens (true) or closes (false) its input or output on this device. */
    void setPortListener (PortListener listener);

    /** Queues a message for the editor. */
    void sendToEditor (const juce::MidiMessage& message);

    /** Makes the device's ports vanish from the lists / reappear with new identifiers. */
    void unplug();
    void replug();
    bool isPlugged() const;

    juce::String getInputName() const  { return inputName; }
    juce::String getOutputName() const { return outputName; }

    /** The identifiers of the current plug; empty while unplugged. */
    juce::String getInputIdentifier() const;
    juce::String getOutputIdentifier() const;

    /** True while the editor has this plug's input (started) / output open. */
    bool isEditorInputOpen() const;
    bool isEditorOutputOpen() const;

private:
    friend class VirtualCable;
    class InputPort;
    class OutputPort;

    VirtualDevice (VirtualCable& cable, int number, juce::String inputName, juce::String outputName);

    juce::String identifierFor (bool input, int generation) const;
    void deliverFromEditor (const juce::MidiMessage& message, int generation);
    void tellPortListener (bool editorInput, bool open);

    VirtualCable& cable;
    const int number;
    const juce::String inputName, outputName;

    // Guarded by the cable's lock.
    bool plugged = true;
    int generation = 0;
    InputPort* editorInput = nullptr;
    int editorOutputs = 0;

    std::recursive_mutex receiverLock;
    Receiver receiver;
    std::recursive_mutex portListenerLock;
    PortListener portListener;
};

/*  A back-end of virtual ports (see MidiPorts.h). Plug devices into it; the link then finds them
    by name in its polls like system ports. The cable owns one delivery thread.

        auto& cable  = dravon::MidiPorts::useVirtualCable();
        auto  device = cable.plug ("ZAV QTA-R9", "ZAV QTA-R9");
        device->setReceiver ([] (const juce::MidiMessage& m) { ... });
        device->sendToEditor (juce::MidiMessage::controllerEvent (1, 7, 100));
*/
class VirtualCable : public MidiPortBackend
{
public:
    VirtualCable();
    ~VirtualCable() override;

    /** Plugs a new device in; it stays plugged until unplugged or destroyed. */
    std::shared_ptr<VirtualDevice> plug (const juce::String& inputName, const juce::String& outputName);

    /** Waits until every message queued for the editor so far has been delivered (or dropped);
        returns false on time-out. Not to be called from the delivery thread. */
    bool waitUntilDelivered (int timeoutMilliseconds = 5000);

    // MidiPortBackend
    juce::Array<juce::MidiDeviceInfo> getInputs() override;
    juce::Array<juce::MidiDeviceInfo> getOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

private:
    friend class VirtualDevice;

    struct Pending
    {
        VirtualDevice* device;
        int generation;
        juce::MidiMessage message;
    };

    void queueForEditor (VirtualDevice& device, const juce::MidiMessage& message);
    void forget (VirtualDevice& device);
    void deliveryLoop();
    bool onDeliveryThread() const;
    void waitForDeliveryInProgress();

    std::shared_ptr<VirtualDevice> findPlugged (const juce::String& identifier, bool input, int& generation);

    std::mutex lock;                       // devices, their plug state, the queue
    std::condition_variable queueChanged;
    std::vector<std::weak_ptr<VirtualDevice>> devices;
    std::deque<Pending> queue;
    bool delivering = false;               // a message is being handed to the editor
    juce::uint64 deliverySerial = 0;
    bool quit = false;
    int nextNumber = 1;

    std::atomic<std::thread::id> deliveryThreadId {};
    std::thread deliveryThread;
};
} // namespace dravon
