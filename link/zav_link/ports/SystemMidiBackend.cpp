/*
 * Adapts JUCE's MidiInput and MidiOutput to the port interfaces. The lists come straight from
 * JUCE. Opening first checks the identifier against a fresh system list, then wraps the opened
 * JUCE device in a port object that owns it. Each wrapper forwards its calls one to one, and the
 * input wrapper also stops its device when it is destroyed.
 */
#include "SystemMidiBackend.h"

namespace dravon
{
namespace
{
// Exact match against a freshly fetched list, so a port that is no longer listed since a menu was
// built is refused at open time.
bool listed (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier)
{
    for (auto& d : devices)
        if (d.identifier == identifier)
            return true;
    return false;
}

class SystemInputPort : public MidiInputPort
{
public:
    explicit SystemInputPort (std::unique_ptr<juce::MidiInput> in) : input (std::move (in)) {}
    // Delivery to the callback is stopped before the owned MidiInput is released together with the
    // wrapper.
    ~SystemInputPort() override { input->stop(); }

    void start() override { input->start(); }
    void stop() override { input->stop(); }
    juce::MidiDeviceInfo getDeviceInfo() const override { return input->getDeviceInfo(); }

private:
    std::unique_ptr<juce::MidiInput> input;
};

class SystemOutputPort : public MidiOutputPort
{
public:
    explicit SystemOutputPort (std::unique_ptr<juce::MidiOutput> out) : output (std::move (out)) {}

    void sendMessageNow (const juce::MidiMessage& m) override { output->sendMessageNow (m); }
    void clearAllPendingMessages() override { output->clearAllPendingMessages(); }
    void stopBackgroundThread() override { output->stopBackgroundThread(); }
    juce::MidiDeviceInfo getDeviceInfo() const override { return output->getDeviceInfo(); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};
} // namespace

juce::Array<juce::MidiDeviceInfo> SystemMidiBackend::getInputs()  { return juce::MidiInput::getAvailableDevices(); }
juce::Array<juce::MidiDeviceInfo> SystemMidiBackend::getOutputs() { return juce::MidiOutput::getAvailableDevices(); }

std::unique_ptr<MidiInputPort> SystemMidiBackend::openInput (const juce::String& identifier,
                                                             juce::MidiInputCallback* callback)
{
    // Only identifiers the system lists right now: JUCE would otherwise create a fresh port.
    if (identifier.isEmpty() || ! listed (getInputs(), identifier))
        return {};

    if (auto in = juce::MidiInput::openDevice (identifier, callback))
        return std::make_unique<SystemInputPort> (std::move (in));
    return {};
}

std::unique_ptr<MidiOutputPort> SystemMidiBackend::openOutput (const juce::String& identifier)
{
    if (identifier.isEmpty() || ! listed (getOutputs(), identifier))
        return {};

    // A listed port can still fail to open, and the null result then reaches the caller unchanged.
    if (auto out = juce::MidiOutput::openDevice (identifier))
        return std::make_unique<SystemOutputPort> (std::move (out));
    return {};
}
} // namespace dravon
