#pragma once

#include "panels/bluetooth/BluetoothDevice.h"
#include "panels/bluetooth/BluetoothPanelLayout.h"
#include "panels/bluetooth/BluetoothPanelPieces.h"

#include <array>
#include <memory>
#include <vector>

namespace dravon::bluetooth
{
// Where the four-band equaliser's pieces go on the J7 panel and on the K panels.
struct FourBandEQLayout
{
    Rule title, icon;
    std::array<Rule, 4> faders;
    Rule volumeScale;
    std::array<Rule, 3> ticks;
    std::array<Rule, 4> labels;
    Rule waveToggle, speakerToggle, resetButton, eqScale;
    bool placesResetButton; // false: the reset button keeps the place it was built at
};

// The Bluetooth input's equaliser of the J7 and K panels: Volume, Bass, Middle and Treble (aux
// EQ bytes 0..3), the wave (byte 12) and speaker (byte 13) toggles and a reset that sends the
// four values as control changes. Bytes 4..11 are left as the store holds them.
class FourBandEQSection
{
public:
    static constexpr int bandCount = 4;

    FourBandEQSection (juce::Component& panel, const BluetoothDevice& device, const FourBandEQLayout& layout,
                       juce::Button::Listener& buttons, ZavEQFaderComponent::Listener& faders);

    // The reset button, which the J7 panel stacks above its other pieces.
    void makeResetButton (juce::Component& panel, juce::Button::Listener& buttons);
    // The right-hand scale, the J7 panel's topmost piece.
    void makeEQScale (juce::Component& panel);

    void layout (int width, int height);
    void updateInfo();

    bool faderChanged (ZavEQFaderComponent* fader);
    bool buttonClicked (juce::Button* button);

    std::vector<ZavEQFaderComponent*> eqFaders; // Volume, Bass, Middle, Treble
    std::unique_ptr<juce::Label> btTitleLabel;
    std::unique_ptr<juce::ImageComponent> btIcon;
    std::array<std::unique_ptr<ZavEQFaderComponent>, bandCount> faders;
    std::unique_ptr<juce::ImageComponent> volumeScale;
    std::array<std::unique_ptr<juce::ImageComponent>, bandCount - 1> faderTicks;
    std::array<std::unique_ptr<juce::Label>, bandCount> bandLabels;
    std::unique_ptr<ZavToggle> btWaveToggle;
    std::unique_ptr<ZavToggle> btSpeakerToggle;
    std::unique_ptr<ZavButtonLanguage> resetButton;
    std::unique_ptr<juce::ImageComponent> eqScale;

private:
    const BluetoothDevice& device;
    const FourBandEQLayout& rules;
};

extern const FourBandEQLayout j7FourBandLayout;
extern const FourBandEQLayout kFourBandLayout;
} // namespace dravon::bluetooth
