#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/ZavToggle.h"

#include <functional>

class DeviceStateStore;

// What one model's preset buttons differ in: their number, the system byte that holds one
// enable bit per preset and the device-state byte with the current preset's number.
struct PresetButtonBankTraits
{
    int buttonCount = 7;
    int enableBitsByte = 0x13;    // system block
    int currentPresetByte = 0;    // device-state block
    int presetsPerButton = 1;     // a button stands for this many presets in a row (a K channel: 3)
};

// The values of models R6 and R9, which the J line shares.
const PresetButtonBankTraits& r6r9PresetButtonBankTraits();

// The preset buttons and their edit box. In normal mode the buttons show which presets are
// enabled (a disabled preset's button is disabled) and which is current; with the edit box on
// they show the enable bits as their toggle state, for the user to edit. Sends nothing.
// Message thread only.
class PresetButtonBank
{
public:
    enum class Picture { close, closeChoose, open, openChoose };

    using ImageLookup = std::function<juce::Image (const juce::String& identifier)>;

    struct Controls
    {
        juce::Array<ZavToggle*> buttons; // button k selects preset k
        ZavToggle* editBox = nullptr;
    };

    // `relayout` runs after the pictures changed (the buttons take their pictures' sizes);
    // `images` defaults to CommonCode::getImageFromMemory.
    PresetButtonBank (Controls controls, const PresetButtonBankTraits& traits,
                      std::function<DeviceStateStore*()> store, std::function<void()> relayout,
                      ImageLookup images = {});

    // Brings pictures, enabled state and (in edit mode) toggle states in line with the store.
    void updatePresetState();

    // "Preset_<preset + 1>_<kind>_png".
    static juce::String pictureName (int preset, Picture kind);

    // Index of one of the bank's buttons, -1 for any other.
    int indexOf (const juce::Button* button) const noexcept;
    int getButtonCount() const noexcept { return controls.buttons.size(); }
    const PresetButtonBankTraits& getTraits() const noexcept { return traits; }

    // Edit mode: `previous` with bit k set to the toggle state of button k (other bits kept).
    int enableBitsFromButtons (int previous) const noexcept;

private:
    void setPictures (int k, Picture off, Picture on);

    Controls controls;
    const PresetButtonBankTraits& traits;
    std::function<DeviceStateStore*()> store;
    std::function<void()> relayout;
    ImageLookup images;
};
