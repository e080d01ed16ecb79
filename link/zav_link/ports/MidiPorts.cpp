/*
 * Holds the process-wide back-end choice behind one mutex and creates the system back-end lazily
 * when nothing was chosen. The virtual cable has a slot of its own, so switching to system ports
 * and back reuses the same cable and its plugged devices. The name lookups scan the current
 * back-end's lists by identifier.
 */
#include "MidiPorts.h"
#include "SystemMidiBackend.h"
#include "VirtualCable.h"

namespace dravon
{
namespace
{
struct Choice
{
    std::mutex lock;
    std::shared_ptr<MidiPortBackend> current;
    std::shared_ptr<VirtualCable> cable;
};

Choice& choice()
{
    // Never destroyed: links and ports may outlive static destruction order at exit.
    static auto* c = new Choice();
    return *c;
}

// Linear scan where the first exact identifier match wins; no match gives an empty String.
juce::String findName (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier)
{
    for (auto& d : devices)
        if (d.identifier == identifier)
            return d.name;
    return {};
}
} // namespace

std::shared_ptr<MidiPortBackend> MidiPorts::backend()
{
    auto& c = choice();
    const std::lock_guard<std::mutex> sl (c.lock);
    if (c.current == nullptr)
        c.current = std::make_shared<SystemMidiBackend>();
    return c.current;
}

void MidiPorts::useSystemPorts()
{
    setBackend (nullptr);
}

VirtualCable& MidiPorts::useVirtualCable()
{
    auto& c = choice();
    const std::lock_guard<std::mutex> sl (c.lock);
    if (c.cable == nullptr)
        c.cable = std::make_shared<VirtualCable>();
    c.current = c.cable;
    return *c.cable;
}

void MidiPorts::setBackend (std::shared_ptr<MidiPortBackend> newBackend)
{
    auto& c = choice();
    const std::lock_guard<std::mutex> sl (c.lock);
    // Null falls back to a fresh system back-end instead of leaving no back-end, and the kept
    // cable is left untouched.
    c.current = newBackend != nullptr ? std::move (newBackend) : std::make_shared<SystemMidiBackend>();
}

juce::String MidiPorts::findInputName (const juce::String& identifier)
{
    return findName (getAvailableInputs(), identifier);
}

juce::String MidiPorts::findOutputName (const juce::String& identifier)
{
    return findName (getAvailableOutputs(), identifier);
}
} // namespace dravon
