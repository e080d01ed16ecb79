/*
 * Sets up the shared horizontal fader as the settings volume control and passes each change it
 * reports on to this control's own listeners.
 */
#include "controls/ZavSettingVolumeComponent.h"

#include "controls/ZavListenerWalk.h"

namespace
{
const ZavHorizontalFader::Style volumeStyle {
    { "UI_Fader_Horizontal_Thumb_N_png", "UI_Fader_Horizontal_Thumb_O_png", "UI_Fader_Horizontal_Thumb_D_png" },
    nullptr, ZavHorizontalFader::Style::Track::bar, juce::Colour (0xFFDDDDDD), 0.2778f, 0.4444f,
    false, true, 100.0f
};
} // namespace

ZavSettingVolumeComponent::ZavSettingVolumeComponent() : ZavHorizontalFader (volumeStyle) {}

void ZavSettingVolumeComponent::notifyValueChanged()
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.volumeValueChanged (this); });
}
