#pragma once

#include "MidiPorts.h"

namespace dravon
{
/** The system's MIDI ports through JUCE's MidiInput / MidiOutput (ALSA on Linux). */
class SystemMidiBackend : public MidiPortBackend
{
public:
    juce::Array<juce::MidiDeviceInfo> getInputs() override;
    juce::Array<juce::MidiDeviceInfo> getOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;
};
} // namespace dravon
