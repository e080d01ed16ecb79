/*
 * Turns a forwarded control-change payload into a controller and a value, then pushes that value
 * into whichever of an editor's knobs, switches and choice button carry the controller number as
 * their component id, showing or hiding the shared bubble tip along the way.
 */
#include "editors/DeviceValueDisplay.h"

#include "ui/CommonCode.h"
#include "controls/ZavKnob.h"
#include "controls/ZavPlistButton.h"
#include "controls/ZavToggle.h"

#include <cstring>

namespace DeviceValueDisplay
{
bool decode (const void* data, int size, int& controller, int& value)
{
    if (data == nullptr || size != (int) sizeof (juce::uint32))
        return false;

    // The payload is copied in host byte order; bits 8–15 are the controller and bits 0–7 the
    // value, so 0x00001B40 gives controller 27 and value 64.
    juce::uint32 payload = 0;
    std::memcpy (&payload, data, sizeof (payload));
    controller = (int) ((payload >> 8) & 0xFF);
    value = (int) (payload & 0xFF);
    return true;
}

juce::Array<ZavKnob*> show (int controller, int value, const juce::Array<ZavKnob*>& knobs,
                            std::initializer_list<ZavToggle*> switches, ZavPlistButton& choice,
                            bool panelOpen)
{
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    const auto id = juce::String (controller);
    juce::Array<ZavKnob*> moved;

    for (auto* knob : knobs)
    {
        if (knob->getComponentID() != id)
            continue;

        knob->setValue ((float) value, false);
        if (! panelOpen && knob->isVisible())
            common->showGlobalTips (knob, juce::String (value), juce::BubbleComponent::below);
        else
            common->hideGlobalTips();
        moved.add (knob);
    }

    for (auto* toggle : switches)
    {
        if (toggle->isVisible() && toggle->getComponentID() == id)
        {
            // Any nonzero value turns the switch on.
            toggle->setToggleState (value != 0, juce::dontSendNotification);
            common->hideGlobalTips();
        }
    }

    if (choice.isVisible() && choice.getComponentID() == id)
    {
        // The value is narrowed to short and taken as the choice index.
        choice.setIndex ((short) value);
        common->hideGlobalTips();
    }

    return moved;
}
} // namespace DeviceValueDisplay
