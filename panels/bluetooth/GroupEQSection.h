#pragma once

#include "controls/ZavCustomMenu.h"
#include "panels/bluetooth/BluetoothDevice.h"
#include "panels/bluetooth/BluetoothPanelLayout.h"
#include "panels/bluetooth/BluetoothPanelPieces.h"

#include <array>
#include <memory>
#include <vector>

namespace dravon::bluetooth
{
// What the eleven-band equalisers differ in: the R6 and R9 Bluetooth input, the R9 loudspeaker.
struct GroupEQTraits
{
    EQKind kind;
    DeviceStateStore::Block block;
    int groupStateByte;       // device-state byte of the selected group
    int groupEntry;           // controller-table entry of the group choice
    const char* menuItemText; // menu items are this text plus 1..4
    const char* titleKey;
    const char* titleIcon;
    bool hasToggles;          // the wave (byte 12) and speaker (byte 13) toggles

    enum class Reset
    {
        controlChanges, // one control change per byte 0..11, from entry resetFirstEntry on
        wholeBlock      // one block write
    };
    Reset reset;
    int resetFirstEntry;
    bool voicedResetCurve;    // group 0 resets to the cabinet's voiced curve, others flat

    // Top of each row as a fraction of the panel height: title, icon, group row (menu button,
    // toggles, reset, save), faders, scale, tick strips, band names.
    std::array<float, 7> rowY;
};

// The eleven-band equaliser with its group menu, toggles, reset and save. Byte k (0..10) of the
// traits' block is fader k; the group lives in the device-state block.
class GroupEQSection
{
public:
    static constexpr int bandCount = 11;

    GroupEQSection (juce::Component& panel, const BluetoothDevice& device, const GroupEQTraits& traits,
                    juce::Button::Listener& buttons, ZavEQFaderComponent::Listener& faders);

    void layout (int width, int height);
    // Group label, toggles and faders from the store, without notifying anyone.
    void updateInfo();

    bool faderChanged (ZavEQFaderComponent* fader);
    bool buttonClicked (juce::Button* button);

    // The group menu's result (1..4 for "Group1".."Group4", 0 when dismissed): stores the group,
    // tells the device and reads that group. Needs no panel, so a choice made after the panel
    // closed still takes effect.
    static void menuCallback (int result, const BluetoothDevice& device, const GroupEQTraits& traits);

    const GroupEQTraits& traits;

    ZavCustomMenu groupMenu { 5 };
    std::vector<ZavEQFaderComponent*> eqFaders; // fader k edits byte k
    std::unique_ptr<juce::Label> btTitleLabel;
    std::unique_ptr<juce::ImageComponent> btIcon;
    std::unique_ptr<juce::ImageButton> groupButton;
    std::unique_ptr<juce::Label> groupLabel;
    std::array<std::unique_ptr<ZavEQFaderComponent>, bandCount> faders;
    std::unique_ptr<juce::ImageComponent> eqScale;
    std::array<std::unique_ptr<juce::ImageComponent>, bandCount - 1> faderTicks;
    std::array<std::unique_ptr<juce::Label>, bandCount> eqLabels;
    std::unique_ptr<ZavToggle> btWaveToggle;    // with hasToggles only
    std::unique_ptr<ZavToggle> btSpeakerToggle; // with hasToggles only
    std::unique_ptr<ZavButtonLanguage> resetButton;
    std::unique_ptr<ZavButtonLanguage> saveButton;

private:
    void showGroupMenu();
    void reset();

    const BluetoothDevice& device;
};
} // namespace dravon::bluetooth
