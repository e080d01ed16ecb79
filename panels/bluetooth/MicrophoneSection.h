#pragma once

#include "controls/ZavMicFaderComponent.h"
#include "panels/bluetooth/BluetoothDevice.h"
#include "panels/bluetooth/BluetoothPanelLayout.h"
#include "panels/bluetooth/BluetoothPanelPieces.h"

#include <memory>

namespace dravon::bluetooth
{
// What the R6 and J7 microphone sections differ in.
struct MicrophoneTraits
{
    bool levelIsKnob;      // J7: a knob captioned "MicLevel"; R6: a fader with dB marks
    bool hasReverbSend;    // J7: the "Rev.Send" knob
    int noiseGateByte;     // device-state bytes
    int sensByte;
    int decayByte;
    int reverbSendByte;

    Rule title, icon, speakerToggle, noiseGateToggle, noiseGateLabel;
    Rule sensKnob, decayKnob, sensLabel, decayLabel;
    Rule levelControl, levelLabel;
    Rule minLabel, midLabel, maxLabel;        // fader only
    Rule reverbSendKnob, reverbSendLabel;     // J7 only
};

extern const MicrophoneTraits r6Microphone;
extern const MicrophoneTraits j7Microphone;

/*  The microphone input: switch (system byte 0, stored inverted), level (system byte 20), noise
    gate, sensitivity and decay (device-state bytes and control changes of entries 108..110), and
    on the J7 the reverb send (entry 111). The level goes out as the whole system block.
*/
class MicrophoneSection
{
public:
    MicrophoneSection (juce::Component& panel, const BluetoothDevice& device, const MicrophoneTraits& traits,
                       juce::Button::Listener& buttons, ZavKnob::Listener& knobs, ZavMicFaderComponent::Listener& micFaders);

    void layout (int width, int height);
    void updateInfo();

    // Each returns true when the control is one of this section's; `refresh` is set when the
    // whole panel must be shown again from the store.
    bool knobChanged (ZavKnob* knob, bool& refresh);
    bool micFaderChanged (ZavMicFaderComponent* fader);
    bool buttonClicked (juce::Button* button);
    // A control change the device sent (already stored by the protocol).
    void followController (int controller, int value);

    std::unique_ptr<juce::Label> micTitleLabel;
    std::unique_ptr<juce::ImageComponent> micIcon;
    std::unique_ptr<juce::Label> micLevelLabel;
    std::unique_ptr<ZavMicFaderComponent> micLevelFader; // R6
    std::unique_ptr<ZavKnob> micLevelKnob;               // J7
    std::unique_ptr<juce::Label> micMinLabel, micMidLabel, micMaxLabel;
    std::unique_ptr<ZavToggle> micSpeakerToggle;
    std::unique_ptr<ZavToggle> noiseGateToggle;
    std::unique_ptr<juce::Label> noiseGateLabel;
    std::unique_ptr<ZavKnob> sensKnob, decayKnob;
    std::unique_ptr<juce::Label> sensLabel, decayLabel;
    std::unique_ptr<ZavKnob> revSendKnob;                // J7
    std::unique_ptr<juce::Label> revSendLabel;

private:
    void sendLevel (int value);

    const BluetoothDevice& device;
    const MicrophoneTraits& traits;
};
} // namespace dravon::bluetooth
