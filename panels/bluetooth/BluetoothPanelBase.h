#pragma once

#include "panels/bluetooth/FourBandEQSection.h"
#include "panels/bluetooth/GroupEQSection.h"
#include "panels/bluetooth/MicrophoneSection.h"

#include <zav_link/zav_link.h>

namespace dravon::bluetooth
{
// Everything a Bluetooth or speaker panel of one model is made of.
struct BluetoothPanelTraits
{
    int deviceId;
    int width, height;              // size at construction (the editor then gives its own)
    Rule box;                       // the painted grey box
    Rule panelArea;                 // the click catcher over the box
    const MicrophoneTraits* microphone = nullptr;
    const GroupEQTraits* groupEQ = nullptr;
    const FourBandEQLayout* fourBandEQ = nullptr;
};

/*  A side panel over a main editor: dims it, draws a grey box and holds the sections its model
    has (microphone, eleven-band group equaliser or four-band equaliser). A click on the dimmed
    area closes it through the editor on screen; a click inside the box does nothing.

    The panel keeps no copy of device values: an edit goes into the model's store and is sent at
    once; the controls are refreshed from the store (on the equaliser's read notification) without
    notifying their listeners, so a refresh never sends anything.

    On opening it reads the device state and the equaliser in effect (group 4).
*/
class BluetoothPanelBase : public juce::Component,
                           public juce::ZavMessageManagerListener,
                           public ZavMicFaderComponent::Listener,
                           public ZavEQFaderComponent::Listener,
                           public ZavKnob::Listener,
                           public juce::Button::Listener
{
public:
    ~BluetoothPanelBase() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void handleNotification (int id, void* data, int size) override;
    void micFaderValueChanged (ZavMicFaderComponent*) override;
    void zavEQFaderValueChanged (ZavEQFaderComponent*) override;
    void zavKnobValueChanged (ZavKnob*) override;
    void zavKnobMouseEnter (ZavKnob*) override;
    void buttonClicked (juce::Button*) override;

    // Every control from the store; sends nothing.
    void updateInfo();

    const BluetoothPanelTraits& getTraits() const noexcept { return traits; }

    std::unique_ptr<juce::ImageButton> closeButton;
    std::unique_ptr<juce::Component> panelArea;
    std::unique_ptr<MicrophoneSection> microphone;
    std::unique_ptr<GroupEQSection> groupEQ;
    std::unique_ptr<FourBandEQSection> fourBandEQ;

protected:
    explicit BluetoothPanelBase (const BluetoothPanelTraits& traits);

private:
    int refreshNotification() const noexcept;

    const BluetoothPanelTraits& traits;
    const BluetoothDevice& device;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BluetoothPanelBase)
};
} // namespace dravon::bluetooth
