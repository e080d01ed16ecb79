#pragma once

#include <memory>

namespace dravon
{
class VirtualCable;

/*  The MIDI port seam.

    The link, and every menu that lists MIDI ports, list, open and close ports ONLY through
    `MidiPorts`. Two back-ends exist:
      - the system's MIDI ports through JUCE (ALSA on Linux): the default, for a real amplifier;
      - a `VirtualCable` (VirtualCable.h) into which a simulated amplifier or a test's scripted
        device plugs; its ports then appear in the lists like any other port.

    The choice is process-wide and must be made before the link is created:
        dravon::VirtualCable& cable = dravon::MidiPorts::useVirtualCable();
    A link keeps the back-end it was created with, so links can be created one after the other.

    Threads: the lists may be read from any thread. Ports are opened and closed on the message
    thread. An open input delivers on its own thread (JUCE's MIDI thread or the cable's delivery
    thread). The `juce::MidiInput* source` given to MidiInputCallback is the JUCE port object for
    system ports and nullptr for virtual-cable ports.
*/

/** An open input port. Delivers to the callback given when it was opened, between start() and
    stop(). stop() returns only when no delivery is in progress (except when called from inside a
    delivery, on the delivering thread) and none follows. */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual juce::MidiDeviceInfo getDeviceInfo() const = 0;
};

/** An open output port. sendMessageNow may be called from any thread, one at a time. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
    /** Drops messages the port still holds for later sending (none for the virtual cable). */
    virtual void clearAllPendingMessages() {}
    /** Stops the port's own sending thread, if it has one. */
    virtual void stopBackgroundThread() {}
    virtual juce::MidiDeviceInfo getDeviceInfo() const = 0;
};

/** A source of MIDI ports: lists and opens them by identifier. */
class MidiPortBackend
{
public:
    virtual ~MidiPortBackend() = default;

    /** Current MIDI sources (the editor's inputs), in system order. */
    virtual juce::Array<juce::MidiDeviceInfo> getInputs() = 0;
    /** Current MIDI destinations (the editor's outputs), in system order. */
    virtual juce::Array<juce::MidiDeviceInfo> getOutputs() = 0;

    /** Opens the source with exactly this identifier; null when there is none or it fails. */
    virtual std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                                      juce::MidiInputCallback* callback) = 0;
    /** Opens the destination with exactly this identifier; null when there is none or it fails. */
    virtual std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) = 0;
};

/** The process-wide choice of back-end. */
class MidiPorts
{
public:
    /** The current back-end (the system's ports unless another was chosen). */
    static std::shared_ptr<MidiPortBackend> backend();

    /** Chooses the system's MIDI ports (the default). */
    static void useSystemPorts();

    /** Chooses the virtual cable (created on first use, then kept) and returns it. */
    static VirtualCable& useVirtualCable();

    /** Chooses any back-end (for tests); null means the system's ports. */
    static void setBackend (std::shared_ptr<MidiPortBackend> newBackend);

    /** Shortcuts to the current back-end's lists, for port menus and model recognition. */
    static juce::Array<juce::MidiDeviceInfo> getAvailableInputs()  { return backend()->getInputs(); }
    static juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() { return backend()->getOutputs(); }

    /** Name of the source / destination with this identifier, or an empty string. */
    static juce::String findInputName (const juce::String& identifier);
    static juce::String findOutputName (const juce::String& identifier);
};
} // namespace dravon
