/*
 * A vertical equaliser-band fader. setValue and double-clicks show a value through
 * ZavVerticalFader, and changes reach the listeners through callControlListeners, newest listener
 * first.
 */
#include "controls/ZavEQFaderComponent.h"

#include "controls/ZavListenerWalk.h"

ZavEQFaderComponent::ZavEQFaderComponent()
    : ZavVerticalFader ({ "UI_Fader_EQ_Thumb_png", "UI_Fader_EQ_Thumb_png", "UI_Fader_EQ_Thumb_png" }, 0.2f)
{
}

void ZavEQFaderComponent::setValue (float v, bool sendNotification)
{
    showValue (v);
    if (sendNotification)
        notifyValueChanged();
}

void ZavEQFaderComponent::mouseDoubleClick (const juce::MouseEvent&)
{
    // Double-clicking notifies the listeners even when the value is already the default.
    setValue (defaultValue, true);
}

void ZavEQFaderComponent::notifyValueChanged()
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.zavEQFaderValueChanged (this); });
}
