/*
 * Keeps a row of preset toggle buttons in step with the store. updatePresetState reads the enable
 * bits from the system block and the current preset number from the device-state block. From these
 * it picks each button's off and on pictures, whether the button is enabled and, in edit mode, its
 * toggle state, and then asks the owner to lay out again. enableBitsFromButtons goes the other way
 * and folds the toggle states back into the enable byte.
 */
#include "editors/PresetButtonBank.h"

#include "ui/CommonCode.h"
#include "model/store/DeviceStateStore.h"

const PresetButtonBankTraits& r6r9PresetButtonBankTraits()
{
    // Aggregate order: 7 buttons, enable bits in system byte 0x13, current preset in device-state
    // byte 0; presetsPerButton keeps its default of 1.
    static const PresetButtonBankTraits traits { 7, 0x13, 0 };
    return traits;
}

PresetButtonBank::PresetButtonBank (Controls c, const PresetButtonBankTraits& t,
                                    std::function<DeviceStateStore*()> s, std::function<void()> r,
                                    ImageLookup i)
    : controls (std::move (c)), traits (t), store (std::move (s)), relayout (std::move (r)),
      images (i ? std::move (i) : ImageLookup (&CommonCode::getImageFromMemory))
{
}

juce::String PresetButtonBank::pictureName (int preset, Picture kind)
{
    // The order must match the Picture enum, which indexes this array; e.g. preset 0 with
    // openChoose gives "Preset_1_Open_Choose_png".
    static const char* const kinds[] = { "Close", "Close_Choose", "Open", "Open_Choose" };
    return "Preset_" + juce::String (preset + 1) + "_" + kinds[(int) kind] + "_png";
}

int PresetButtonBank::indexOf (const juce::Button* button) const noexcept
{
    for (int k = 0; k < controls.buttons.size(); ++k)
        if (controls.buttons.getUnchecked (k) == button)
            return k;
    return -1;
}

int PresetButtonBank::enableBitsFromButtons (int previous) const noexcept
{
    // Only the low byte is kept. Example: previous 0x1F5 starts as 0xF5; buttons 0 off, 1 on and 2
    // on give 0xF4, then 0xF6, then 0xF6 again.
    int bits = previous & 0xFF;

    // One byte holds eight enable bits, so buttons past the eighth never change the result.
    for (int k = 0; k < juce::jmin (controls.buttons.size(), 8); ++k)
    {
        if (controls.buttons.getUnchecked (k)->getToggleState())
            bits |= 1 << k;
        else
            bits &= ~(1 << k);
    }

    return bits;
}

void PresetButtonBank::setPictures (int k, Picture off, Picture on)
{
    controls.buttons.getUnchecked (k)->setImages (images (pictureName (k, off)), images (pictureName (k, on)));
}

void PresetButtonBank::updatePresetState()
{
    const int count = controls.buttons.size();

    // Every button is enabled first, so a button disabled by an earlier normal-mode pass can be
    // clicked again; normal mode then disables only the buttons whose bit is clear.
    for (auto* button : controls.buttons)
        button->setEnabled (true);

    auto* s = store ? store() : nullptr;
    // A negative result from the store counts as no preset enabled.
    const int bits = s != nullptr ? juce::jmax (0, s->getBlockByte (DeviceStateStore::Block::system, traits.enableBitsByte)) : 0;
    // Without a store this is -1, which fails the range test below, so no button is marked
    // current.
    const int current = s != nullptr ? s->getBlockByte (DeviceStateStore::Block::deviceState, traits.currentPresetByte) : -1;
    // A button past the eighth has no bit and counts as disabled.
    const auto enabled = [bits] (int k) { return k < 8 && (bits & (1 << k)) != 0; };

    if (controls.editBox != nullptr && controls.editBox->getToggleState())
    {
        for (int k = 0; k < count; ++k)
            setPictures (k, Picture::open, Picture::openChoose);

        // Without a notification, showing the bits does not run the click handler.
        for (int k = 0; k < count; ++k)
            controls.buttons.getUnchecked (k)->setToggleState (enabled (k), juce::dontSendNotification);
    }
    else
    {
        for (int k = 0; k < count; ++k)
        {
            if (enabled (k))
            {
                setPictures (k, Picture::closeChoose, Picture::closeChoose);
            }
            else
            {
                controls.buttons.getUnchecked (k)->setEnabled (false);
                setPictures (k, Picture::close, Picture::close);
            }
        }

        // A number from the device past the last button's presets marks none as current.
        const int perButton = juce::jmax (1, traits.presetsPerButton);
        // Example: three presets per button, four buttons, current 7 lies below 12 and marks
        // button 2. A current preset whose button is disabled still shows Open, but the button
        // stays disabled.
        if (juce::isPositiveAndBelow (current, count * perButton))
        {
            const int button = current / perButton;
            const auto kind = enabled (button) ? Picture::openChoose : Picture::open;
            setPictures (button, kind, kind);
        }
    }

    // Runs in both modes, after every picture is set.
    if (relayout)
        relayout();
}
