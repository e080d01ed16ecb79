/*
 * Binds the microphone fader to its Style: a black line at 42 % of the height, a bar reaching the
 * thumb's centre and the range 0..40. setValue and double-clicks can notify the listeners.
 */
#include "controls/ZavMicFaderComponent.h"

#include "controls/ZavListenerWalk.h"

namespace
{
const ZavHorizontalFader::Style micFaderStyle {
    { "UI_Fader_Mic_Thumb_N_png", "UI_Fader_Mic_Thumb_O_png", "UI_Fader_Mic_Thumb_D_png" },
    nullptr, ZavHorizontalFader::Style::Track::bar, juce::Colours::black, 0.42f, 0.1818f,
    true, false, 40.0f
};
} // namespace

ZavMicFaderComponent::ZavMicFaderComponent() : ZavHorizontalFader (micFaderStyle)
{
    // Puts the thumb at the left end; no listener can be registered yet.
    setValue (0, false);
}

void ZavMicFaderComponent::setValue (int v, bool sendNotification)
{
    showValue (v);
    if (sendNotification)
        notifyValueChanged();
}

void ZavMicFaderComponent::mouseDoubleClick (const juce::MouseEvent&)
{
    // The float default is truncated to a whole value, and the listeners are told even if the
    // fader already shows it.
    setValue ((int) defaultValue, true);
}

void ZavMicFaderComponent::notifyValueChanged()
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.micFaderValueChanged (this); });
}
