/*
 * Binds the drum and loop level fader to its Style: a stretched track picture, a bar ending at the
 * thumb's left edge, a resizable thumb and the range 0..40. Drags reach the listeners newest
 * first.
 */
#include "controls/ZavIRFaderComponent.h"

#include "controls/ZavListenerWalk.h"

namespace
{
const ZavHorizontalFader::Style irFaderStyle {
    { "UI_Fader_Horizontal_Thumb_N_png", "UI_Fader_Horizontal_Thumb_O_png", "UI_Fader_Horizontal_Thumb_D_png" },
    "UI_Fader_Horizontal_Track_png", ZavHorizontalFader::Style::Track::picture, {}, 0.0f, 0.0f,
    false, false, 40.0f
};
} // namespace

ZavIRFaderComponent::ZavIRFaderComponent() : ZavHorizontalFader (irFaderStyle) {}

void ZavIRFaderComponent::notifyValueChanged()
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.irFaderValueChanged (this); });
}
