/*
 * Defines the R6 and J7 layout records and the microphone section that builds, places and updates
 * the microphone controls for either one. The constructor chooses a level knob or a level fader
 * and adds the reverb send according to the traits. layout places each control by its traits rule,
 * and updateInfo reads the store without notifications. The handlers write the store first and
 * then send either a control change for one controller-table entry or the whole system block
 * through setSystemSet. followController applies control changes coming from the device to the
 * matching control.
 */
#include "panels/bluetooth/MicrophoneSection.h"

namespace dravon::bluetooth
{
namespace
{
using Block = DeviceStateStore::Block;

// Byte positions in the system block. The switch byte is stored inverted relative to the toggle.
constexpr int switchByte = 0, levelByte = 20;              // system block
// Controller-table entries. The actual controller number comes from device.controllerAt(entry).
constexpr int noiseGateEntry = 108, sensEntry = 109, decayEntry = 110, reverbSendEntry = 111;
// Used only by followController, and only when the level is a knob.
constexpr int levelEntry = 84;
} // namespace

// Fields follow MicrophoneTraits in order: fader level, no reverb send, noise gate, sens and decay
// bytes 3, 4 and 5, and reverb byte -1. Then come the rules title, icon, speaker toggle, noise
// gate toggle and label, sens and decay knobs and labels, level control and label, the three fader
// marks, and two empty reverb rules.
const MicrophoneTraits r6Microphone {
    false, false, 3, 4, 5, -1,
    at (fr (0.1347f), fr (0.2253f), fr (0.2f), fr (0.0352f)),
    at (fr (0.0939f), fr (0.22f), fr (0.0347f), fr (0.0443f)),
    at (fr (0.8225f), fr (0.2188f), fr (0.0867f), fr (0.0521f)),
    at (fr (0.6449f), fr (0.2266f), px (25), px (25)),
    at (fr (0.6786f), fr (0.2279f), fr (0.1204f), fr (0.03f)),
    centredX (fr (0.6694f), fr (0.263f), px (60), px (60)),
    centredX (fr (0.7561f), fr (0.2617f), px (60), px (60)),
    at (fr (0.6194f), fr (0.3451f), fr (0.1f), fr (0.03f)),
    at (fr (0.7051f), fr (0.3451f), fr (0.1f), fr (0.03f)),
    at (fr (0.1878f), fr (0.2825f), fr (0.4082f), fr (0.0573f)),
    at (fr (0.0643f), fr (0.2943f), fr (0.1204f), fr (0.03f)),
    at (fr (0.1541f), fr (0.3451f), fr (0.1f), fr (0.03f)),
    at (fr (0.3429f), fr (0.3451f), fr (0.1f), fr (0.03f)),
    at (fr (0.5265f), fr (0.3451f), fr (0.1f), fr (0.03f)),
    {}, {}
};

// Knob level and reverb send, with device-state bytes 2 to 5. The three fader-mark rules are empty
// because no fader is built, and the last two rules place the reverb knob and its caption.
const MicrophoneTraits j7Microphone {
    true, true, 2, 3, 4, 5,
    at (fr (0.2592f), fr (0.2253f), fr (0.2f), fr (0.0352f)),
    at (fr (0.2184f), fr (0.22f), fr (0.0347f), fr (0.0443f)),
    at (fr (0.5051f), fr (0.2188f), fr (0.0867f), fr (0.0521f)),
    at (fr (0.6163f), fr (0.2266f), px (25), px (25)),
    at (fr (0.65f), fr (0.2279f), fr (0.1204f), fr (0.03f)),
    centredX (fr (0.6245f), fr (0.276f), px (60), px (60)),
    centredX (fr (0.7398f), fr (0.2747f), px (60), px (60)),
    centredX (fr (0.6245f), fr (0.3581f), fr (0.1f), fr (0.03f)),
    centredX (fr (0.7408f), fr (0.3581f), fr (0.1f), fr (0.03f)),
    centredX (fr (0.2949f), fr (0.276f), px (60), px (60)),
    centredX (fr (0.2954f), fr (0.3581f), fr (0.1296f), fr (0.03f)),
    {}, {}, {},
    centredX (fr (0.4102f), fr (0.276f), px (60), px (60)),
    centredX (fr (0.4097f), fr (0.3581f), fr (0.1296f), fr (0.03f))
};

// device and traits are kept as references, so the objects passed in must outlive this section.
MicrophoneSection::MicrophoneSection (juce::Component& panel, const BluetoothDevice& d, const MicrophoneTraits& t,
                                      juce::Button::Listener& buttons, ZavKnob::Listener& knobs,
                                      ZavMicFaderComponent::Listener& micFaders)
    : device (d), traits (t)
{
    const auto centred = juce::Justification::centred;
    micTitleLabel = makeLabel (panel, "Microphone Settings", juce::translate ("Microphone Settings"),
                               juce::Justification::centredLeft, TextStyle::title);
    micIcon = makeImage (panel, pictures::microphoneIcon);

    if (t.levelIsKnob)
    {
        micLevelKnob = makeKnob (panel, knobs);
        micLevelLabel = makeLabel (panel, "MicLevel", juce::translate ("MicLevel"), centred, TextStyle::plain);
    }
    else
    {
        micLevelLabel = makeLabel (panel, "Mic Level", juce::translate ("Mic Level:"), juce::Justification::centredRight,
                                   TextStyle::plain);
        // The fader runs from 0 to 100 in steps of 1. It starts at 0 until updateInfo shows the
        // stored level.
        micLevelFader = std::make_unique<ZavMicFaderComponent>();
        panel.addAndMakeVisible (micLevelFader.get());
        micLevelFader->defaultValue = 50.0f;
        micLevelFader->setRange (0.0f, 100.0f, 1.0f);
        micLevelFader->setValue (0, false);
        micLevelFader->addListener (&micFaders);
        micMinLabel = makeLabel (panel, {}, juce::translate ("-12dB"), centred, TextStyle::plain);
        micMidLabel = makeLabel (panel, {}, juce::translate ("0dB"), centred, TextStyle::plain);
        micMaxLabel = makeLabel (panel, {}, juce::translate ("12dB"), centred, TextStyle::plain);
    }

    micSpeakerToggle = makeToggle (panel, buttons, pictures::speakerOff, pictures::speakerOn);
    noiseGateToggle = makeToggle (panel, buttons, pictures::powerOff, pictures::powerOn);
    noiseGateLabel = makeLabel (panel, "Noise Gate", juce::translate ("Noise Gate"), juce::Justification::centredLeft,
                                TextStyle::plain);
    sensKnob = makeKnob (panel, knobs);
    decayKnob = makeKnob (panel, knobs);
    sensLabel = makeLabel (panel, "Sens", juce::translate ("Sens"), centred, TextStyle::plain);
    decayLabel = makeLabel (panel, "Decay", juce::translate ("Decay"), centred, TextStyle::plain);

    // Without hasReverbSend both reverb pointers stay null, and the checks in updateInfo and
    // followController skip them.
    if (t.hasReverbSend)
    {
        revSendKnob = makeKnob (panel, knobs);
        revSendLabel = makeLabel (panel, "RevSend", juce::translate ("Rev.Send"), centred, TextStyle::plain);
    }
}

void MicrophoneSection::layout (int width, int height)
{
    // Controls not built for this model are null here, and their rules are empty.
    auto put = [width, height] (juce::Component* c, const Rule& rule) { placeOn (c, rule, width, height); };

    put (micTitleLabel.get(), traits.title);
    put (micIcon.get(), traits.icon);
    put (micLevelLabel.get(), traits.levelLabel);
    put (micLevelKnob.get(), traits.levelControl);
    if (micLevelFader != nullptr)
    {
        put (micLevelFader.get(), traits.levelControl);
        // After a resize the thumb limits are recomputed, and the current value is set again so
        // that the thumb moves to the new track.
        micLevelFader->updateThumbLimits();
        micLevelFader->setValue (micLevelFader->getValue(), false);
    }
    put (micMinLabel.get(), traits.minLabel);
    put (micMidLabel.get(), traits.midLabel);
    put (micMaxLabel.get(), traits.maxLabel);
    put (micSpeakerToggle.get(), traits.speakerToggle);
    put (noiseGateToggle.get(), traits.noiseGateToggle);
    put (noiseGateLabel.get(), traits.noiseGateLabel);
    put (sensKnob.get(), traits.sensKnob);
    put (decayKnob.get(), traits.decayKnob);
    put (sensLabel.get(), traits.sensLabel);
    put (decayLabel.get(), traits.decayLabel);
    put (revSendKnob.get(), traits.reverbSendKnob);
    put (revSendLabel.get(), traits.reverbSendLabel);
}

void MicrophoneSection::updateInfo()
{
    // A negative stored value or an absent knob leaves the control as it was.
    auto show = [] (ZavKnob* knob, int value)
    {
        if (knob != nullptr && value >= 0)
            knob->setValue ((float) value, false);
    };

    // The level byte is read once and shown on whichever level control this model has.
    const int level = device.byte (Block::system, levelByte);
    if (micLevelFader != nullptr && level >= 0)
        micLevelFader->setValue (level, false);
    show (micLevelKnob.get(), level);
    show (revSendKnob.get(), device.byte (Block::deviceState, traits.reverbSendByte));
    // The switch byte is inverted: a stored 0 shows the toggle as on. The noise gate below shows
    // on for any positive byte.
    micSpeakerToggle->setToggleState (device.byte (Block::system, switchByte) == 0, juce::dontSendNotification);
    noiseGateToggle->setToggleState (device.byte (Block::deviceState, traits.noiseGateByte) > 0, juce::dontSendNotification);
    show (sensKnob.get(), device.byte (Block::deviceState, traits.sensByte));
    show (decayKnob.get(), device.byte (Block::deviceState, traits.decayByte));
}

// Shared by the level knob and the level fader. The byte is stored first, because setSystemSet
// sends the whole system block as stored.
void MicrophoneSection::sendLevel (int value)
{
    device.setByte (Block::system, levelByte, value);
    device.setSystemSet();
}

// Returns false for null or foreign knobs. refresh is only ever set to true, never cleared, so the
// caller must start it at false. Sens and decay are stored and sent as control changes. Level and
// reverb send also ask the caller to show the panel again.
bool MicrophoneSection::knobChanged (ZavKnob* knob, bool& refresh)
{
    if (knob == nullptr)
        return false;

    const int value = (int) knob->getValue();
    if (knob == sensKnob.get())
    {
        device.setByte (Block::deviceState, traits.sensByte, value);
        device.sendControllerOfEntry (sensEntry, value);
    }
    else if (knob == decayKnob.get())
    {
        device.setByte (Block::deviceState, traits.decayByte, value);
        device.sendControllerOfEntry (decayEntry, value);
    }
    else if (knob == micLevelKnob.get())
    {
        sendLevel (value);
        refresh = true;
    }
    else if (knob == revSendKnob.get())
    {
        device.setByte (Block::deviceState, traits.reverbSendByte, value);
        device.sendControllerOfEntry (reverbSendEntry, value);
        refresh = true;
    }
    else
        return false;

    // The value tip appears only for knobs this section handled.
    showKnobTip (*knob);
    return true;
}

bool MicrophoneSection::micFaderChanged (ZavMicFaderComponent* fader)
{
    if (fader == nullptr || fader != micLevelFader.get())
        return false;
    sendLevel (fader->getValue());
    return true;
}

bool MicrophoneSection::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return false;

    if (button == micSpeakerToggle.get())
    {
        // The inverted toggle state goes into system byte 0, and then the whole system block is
        // sent.
        device.setByte (Block::system, switchByte, invertedByteOf (*button));
        device.setSystemSet();
    }
    else if (button == noiseGateToggle.get())
    {
        // The noise gate is stored as 1 or 0, and the same value is sent as its entry's control
        // change.
        const int on = button->getToggleState() ? 1 : 0;
        device.setByte (Block::deviceState, traits.noiseGateByte, on);
        device.sendControllerOfEntry (noiseGateEntry, on);
    }
    else
        return false;
    return true;
}

// Each branch looks up the controller number currently mapped to an entry and compares it. Level
// and reverb send are checked only when their knobs exist, so no null knob is touched. A level
// fader is not updated from here.
void MicrophoneSection::followController (int controller, int value)
{
    // The first entry holding the controller decides.
    if (controller == device.controllerAt (noiseGateEntry))
        noiseGateToggle->setToggleState (value != 0, juce::dontSendNotification);
    else if (controller == device.controllerAt (sensEntry))
        sensKnob->setValue ((float) value, false);
    else if (controller == device.controllerAt (decayEntry))
        decayKnob->setValue ((float) value, false);
    else if (traits.levelIsKnob && controller == device.controllerAt (levelEntry))
        micLevelKnob->setValue ((float) value, false);
    else if (traits.hasReverbSend && controller == device.controllerAt (reverbSendEntry))
        revSendKnob->setValue ((float) value, false);
}
} // namespace dravon::bluetooth
