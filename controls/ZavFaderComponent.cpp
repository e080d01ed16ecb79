/*
 * The patch level fader stores each value derived from the thumb and shows it as dB text in the
 * shared CommonCode tip, placed to the left of the fader; pointerLeft hides that tip again.
 */
#include "controls/ZavFaderComponent.h"

#include "ui/CommonCode.h"
#include "ui/ZavTipsComponent.h"
#include "controls/ZavListenerWalk.h"

namespace
{
constexpr int tipLeftOfComponent = 4; // juce::BubbleComponent::left
}

ZavFaderComponent::ZavFaderComponent()
    : ZavVerticalFader ({ "UI_Fader_Patch_Thumb_N_png", "UI_Fader_Patch_Thumb_O_png", "UI_Fader_Patch_Thumb_D_png" },
                        0.2016f)
{
}

ZavFaderComponent::~ZavFaderComponent()
{
    // A level tip must not outlive the fader it points at.
    auto* common = CommonCode::GetInstancePtr();
    if (auto* tip = common->getCurrentTip(); tip != nullptr && tip->getTargetComponent() == this)
        common->hideGlobalTips();
}

juce::String ZavFaderComponent::levelText (float v)
{
    // The cast to int truncates before scaling, so v = 75.9 gives 25 / 50 * 12 = +6.0 dB, and v =
    // 0 gives -12.0 dB.
    const auto dB = (float) (((double) ((int) v - 50) / 50.0) * 12.0);
    return juce::String::formatted (dB >= 0.0f ? "+%.1f dB" : "%.1f dB", (double) dB);
}

void ZavFaderComponent::updateCurrentValue()
{
    value = valueOfThumbPosition();
    CommonCode::GetInstancePtr()->showGlobalTips (this, levelText (value), tipLeftOfComponent);
}

void ZavFaderComponent::pointerLeft()
{
    // This hides whatever tip is shown, not only one that this fader opened.
    CommonCode::GetInstancePtr()->hideGlobalTips();
}

void ZavFaderComponent::notifyValueChanged()
{
    callControlListeners (*this, listeners, [this] (Listener& l) { l.zavFaderValueChanged (this); });
}
