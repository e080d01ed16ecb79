/*
 * Builds a Bluetooth or speaker panel from a traits record. Each section (microphone, grouped EQ,
 * four-band EQ) is made only when the traits provide it, and layout, refresh and input events are
 * passed to whichever sections exist. The panel listens on the message bus: the EQ-changed notice
 * for its kind refreshes every section, and a 4-byte device control-change word drives the
 * microphone. Construction ends by requesting the device state and the equaliser in effect, whose
 * answers arrive later as notifications.
 */
#include "panels/bluetooth/BluetoothPanelBase.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "model/catalogue/DeviceIds.h"

namespace dravon::bluetooth
{
namespace
{
// Panels are made only for models that have them (see BluetoothPanelFactory.cpp).
const BluetoothDevice& deviceOf (const BluetoothPanelTraits& traits)
{
    const auto* device = deviceFor (traits.deviceId);
    jassert (device != nullptr);
    // In a release build a missing device falls back to the R9 object instead of dereferencing
    // null; a debug build stops at the assertion.
    return device != nullptr ? *device : *deviceFor (DeviceIdR9);
}

// Byte 0 holds the value and byte 1 the controller. Controller 7 with value 100 arrives as 100, 7,
// which is why handleNotification passes word[1] and then word[0].
constexpr int deviceCCPayloadSize = 4; // little-endian (controller << 8) | value
} // namespace

BluetoothPanelBase::BluetoothPanelBase (const BluetoothPanelTraits& t) : traits (t), device (deviceOf (t))
{
    closeButton = makeImageButton (*this, *this, nullptr);
    panelArea = std::make_unique<juce::Component>();
    addAndMakeVisible (panelArea.get());

    if (t.microphone != nullptr)
        microphone = std::make_unique<MicrophoneSection> (*this, device, *t.microphone, *this, *this, *this);
    if (t.groupEQ != nullptr)
        groupEQ = std::make_unique<GroupEQSection> (*this, device, *t.groupEQ, *this, *this);
    if (t.fourBandEQ != nullptr)
        fourBandEQ = std::make_unique<FourBandEQSection> (*this, device, *t.fourBandEQ, *this, *this);

    setSize (t.width, t.height);
    // setSize may already have run resized before the reset button and scale existed, so resized
    // is called again to place them.
    if (fourBandEQ != nullptr)
    {
        fourBandEQ->makeResetButton (*this, *this);
        fourBandEQ->makeEQScale (*this);
        resized();
    }

    // Listening starts before the requests below are sent, so their answers reach this panel.
    juce::ZavMessageManager::getInstance()->addListener (this);

    device.getDeviceState();
    if (groupEQ != nullptr)
        device.readEQ (groupEQ->traits.kind, 4); // 4: the equaliser in effect
    else
        device.getAuxEQ (4);

    Singleton<LanguageManager>::GetInstancePtr()->addChildLabel (this);
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
}

BluetoothPanelBase::~BluetoothPanelBase()
{
    // The bus may already be gone at shutdown, so it is loaded and checked before removal.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    if (Singleton<LanguageManager>::HasInstance())
        Singleton<LanguageManager>::GetInstancePtr()->removeChildLabel (this);
}

void BluetoothPanelBase::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x70000000));
    g.setColour (juce::Colour (0xFF757575));
    g.fillRoundedRectangle (place (traits.box, getWidth(), getHeight()).toFloat(), 5.0f);
}

void BluetoothPanelBase::resized()
{
    const int w = getWidth(), h = getHeight();
    closeButton->setBounds (getLocalBounds());
    panelArea->setBounds (place (traits.panelArea, w, h));
    if (microphone != nullptr)
        microphone->layout (w, h);
    if (groupEQ != nullptr)
        groupEQ->layout (w, h);
    if (fourBandEQ != nullptr)
        fourBandEQ->layout (w, h);
}

int BluetoothPanelBase::refreshNotification() const noexcept
{
    // A speaker grouped EQ refreshes on the speaker notice. Every other panel, including one
    // without a grouped EQ, refreshes on the aux notice.
    return groupEQ != nullptr && groupEQ->traits.kind == EQKind::speaker ? NotifySpeakerEQChanged : NotifyAuxEQChanged;
}

void BluetoothPanelBase::handleNotification (int id, void* data, int size)
{
    if (id == refreshNotification())
    {
        updateInfo();
        return;
    }

    // Only the 4-byte word of a device control change; the same id also carries 2-byte IR slots.
    if (id == NotifyDeviceCC && microphone != nullptr && data != nullptr && size == deviceCCPayloadSize)
    {
        const auto* word = static_cast<const juce::uint8*> (data);
        microphone->followController (word[1], word[0]);
    }
}

void BluetoothPanelBase::updateInfo()
{
    if (groupEQ != nullptr)
        groupEQ->updateInfo();
    if (fourBandEQ != nullptr)
        fourBandEQ->updateInfo();
    if (microphone != nullptr)
        microphone->updateInfo();
}

void BluetoothPanelBase::micFaderValueChanged (ZavMicFaderComponent* fader)
{
    if (microphone != nullptr && microphone->micFaderChanged (fader))
        updateInfo();
}

void BluetoothPanelBase::zavEQFaderValueChanged (ZavEQFaderComponent* fader)
{
    // The grouped EQ has first claim on a fader. The four-band EQ is asked only when the grouped
    // EQ does not own it.
    if (groupEQ != nullptr && groupEQ->faderChanged (fader))
        return;
    if (fourBandEQ != nullptr)
        fourBandEQ->faderChanged (fader);
}

void BluetoothPanelBase::zavKnobValueChanged (ZavKnob* knob)
{
    bool refresh = false;
    // knobChanged sets refresh. The panel refreshes only when the microphone handled the knob and
    // asked for it.
    if (microphone != nullptr && microphone->knobChanged (knob, refresh) && refresh)
        updateInfo();
}

void BluetoothPanelBase::zavKnobMouseEnter (ZavKnob* knob)
{
    if (knob != nullptr)
        showKnobTip (*knob);
}

void BluetoothPanelBase::buttonClicked (juce::Button* button)
{
    if (button == closeButton.get())
    {
        // The editor deletes this panel during the call: nothing of it may be touched after.
        Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel();
        return;
    }

    // Each section claims only its own buttons. The first one that handles the click ends the
    // search, and the microphone is asked last.
    if (groupEQ != nullptr && groupEQ->buttonClicked (button))
        return;
    if (fourBandEQ != nullptr && fourBandEQ->buttonClicked (button))
        return;
    if (microphone != nullptr)
        microphone->buttonClicked (button);
}
} // namespace dravon::bluetooth
