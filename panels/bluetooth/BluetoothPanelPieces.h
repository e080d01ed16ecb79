#pragma once

#include "ui/ZavButtonLanguage.h"
#include "controls/ZavEQFaderComponent.h"
#include "controls/ZavKnob.h"
#include "controls/ZavToggle.h"
#include "model/store/DeviceStateStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class ZavCustomMenu;

// Construction helpers shared by the sections of the Bluetooth and speaker panels: every piece
// is made visible and added to `parent` at once, so creation order is z-order.
namespace dravon::bluetooth
{
// Embedded pictures of the panels (tools/art/bluetooth_art.py).
namespace pictures
{
inline constexpr const char* bluetoothIcon = "bluetooth_icon_png";
inline constexpr const char* microphoneIcon = "bluetooth_mic_icon_png";
inline constexpr const char* speakerIcon = "bluetooth_speaker_icon_png";
inline constexpr const char* groupButton = "bluetooth_group_eq_png";
inline constexpr const char* dbScale = "bluetooth_db_scale_png";
inline constexpr const char* volumeScale = "bluetooth_volume_scale_png";
inline constexpr const char* ticks = "bluetooth_ticks_png";
inline constexpr const char* speakerOff = "bluetooth_speaker_off_png";
inline constexpr const char* speakerOn = "bluetooth_speaker_on_png";
inline constexpr const char* waveOff = "bluetooth_wave_off_png";
inline constexpr const char* waveOn = "bluetooth_wave_on_png";
inline constexpr const char* powerOff = "bluetooth_power_off_png";
inline constexpr const char* powerOn = "bluetooth_power_on_png";
} // namespace pictures

juce::Image picture (const char* identifier);

// Bytes of an EQ section's block: its wave and speaker switches (0 is on), and the level a
// reset puts a band at.
inline constexpr int waveByte = 12, speakerByte = 13;
inline constexpr int bandResetValue = 50;

enum class TextStyle
{
    title,  // bold, 22
    plain   // 21
};

// A white, read-only label. A named label (non-empty `key`) is re-translated by the language
// manager from its key; an unnamed one keeps `text`.
std::unique_ptr<juce::Label> makeLabel (juce::Component& parent, const juce::String& key, const juce::String& text,
                                        juce::Justification justification, TextStyle style);
std::unique_ptr<juce::ImageComponent> makeImage (juce::Component& parent, const char* identifier);
// A toggle drawing its own off and on pictures.
std::unique_ptr<ZavToggle> makeToggle (juce::Component& parent, juce::Button::Listener& listener,
                                       const char* offPicture, const char* onPicture);
std::unique_ptr<ZavEQFaderComponent> makeFader (juce::Component& parent, ZavEQFaderComponent::Listener& listener);
// A filmstrip knob of range 0..100 that sweeps 30..330 degrees, double-click value 0.
std::unique_ptr<ZavKnob> makeKnob (juce::Component& parent, ZavKnob::Listener& listener);
// The reset or save button ("bluetooth_reset" / "bluetooth_save") in the interface language.
std::unique_ptr<ZavButtonLanguage> makeLanguageButton (juce::Component& parent, juce::Button::Listener& listener,
                                                       const juce::String& baseName);
// An image button showing `identifier` in all three states (none: it draws nothing).
std::unique_ptr<juce::ImageButton> makeImageButton (juce::Component& parent, juce::Button::Listener& listener,
                                                    const char* identifier);
// The group menu's look: plain and bold at 20, white background, black text, grey highlight.
void styleGroupMenu (ZavCustomMenu& menu);

// Shows a knob's value above it.
void showKnobTip (ZavKnob& knob);

class BluetoothDevice;

// Fader k shows byte k of `block` (without notifying anyone); bytes the store lacks are skipped.
void showFaders (const std::vector<ZavEQFaderComponent*>& faders, const BluetoothDevice& device,
                 DeviceStateStore::Block block);
// Stores the reporting fader's value (truncated) as its byte of `block`; false when it is none of
// `faders`.
bool storeFader (const std::vector<ZavEQFaderComponent*>& faders, ZavEQFaderComponent* fader,
                 const BluetoothDevice& device, DeviceStateStore::Block block);

// A toggle stored inverted: 0 while it is on, 1 while it is off.
inline int invertedByteOf (const juce::Button& toggle) { return toggle.getToggleState() ? 0 : 1; }
} // namespace dravon::bluetooth
