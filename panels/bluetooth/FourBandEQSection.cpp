/*
 * Builds, places and drives the four-band Bluetooth equaliser of the J7 and K panels. The
 * constructor creates the title, icon, faders, scales, labels and toggles on the panel in that
 * stacking order; the panel adds the reset button and the right-hand scale later through
 * makeResetButton and makeEQScale, and until then both stay null, which layout tolerates. Edits go
 * from the controls into aux EQ bytes of the store and are sent at once, while updateInfo reads
 * the bytes back without notifying.
 */
#include "panels/bluetooth/FourBandEQSection.h"

namespace dravon::bluetooth
{
namespace
{
// Each key names its label and is also the text translated for it; index k matches fader k and aux
// EQ byte k.
constexpr std::array<const char*, FourBandEQSection::bandCount> bandKeys { "Volume", "Bass", "Middle", "Treble" };
// A reset sends band k as entry 92 + k: Volume 92, Bass 93, Middle 94, Treble 95.
constexpr int firstResetEntry = 92;
} // namespace

// The J7 rules are all fractions of the panel except the reset button's fixed 85 by 40 size, and
// its reset button is placed again on every layout.
const FourBandEQLayout j7FourBandLayout {
    at (fr (0.2592f), fr (0.4167f), fr (0.1704f), fr (0.0352f)),
    at (fr (0.2184f), fr (0.4128f), fr (0.0347f), fr (0.0443f)),
    { at (fr (0.3867f), fr (0.4805f), fr (0.0306f), fr (0.2604f)),
      at (fr (0.4571f), fr (0.4805f), fr (0.0306f), fr (0.2604f)),
      at (fr (0.5276f), fr (0.4805f), fr (0.0306f), fr (0.2604f)),
      at (fr (0.598f), fr (0.4805f), fr (0.0306f), fr (0.2604f)) },
    at (fr (0.3531f), fr (0.4896f), fr (0.0306f), fr (0.2526f)),
    { at (fr (0.4418f), fr (0.4974f), fr (0.0102f), fr (0.2383f)),
      at (fr (0.5133f), fr (0.4974f), fr (0.0102f), fr (0.2383f)),
      at (fr (0.5827f), fr (0.4974f), fr (0.0102f), fr (0.2383f)) },
    { at (fr (0.3714f), fr (0.7396f), fr (0.0602f), fr (0.03f)),
      at (fr (0.4418f), fr (0.7396f), fr (0.0602f), fr (0.03f)),
      at (fr (0.5133f), fr (0.7396f), fr (0.0602f), fr (0.03f)),
      at (fr (0.5837f), fr (0.7396f), fr (0.0602f), fr (0.03f)) },
    at (fr (0.4714f), fr (0.4102f), fr (0.0867f), fr (0.0521f)),
    at (fr (0.5714f), fr (0.4102f), fr (0.0867f), fr (0.0521f)),
    at (fr (0.6714f), fr (0.4102f), px (85), px (40)),
    at (fr (0.6347f), fr (0.4896f), fr (0.0306f), fr (0.2526f)),
    true
};

// The K rules fix heights and some positions in pixels; with placesResetButton false, the reset
// rule is used only once, in makeResetButton.
const FourBandEQLayout kFourBandLayout {
    at (fr (0.2888f), fr (0.1523f), fr (0.1704f), px (27)),
    at (fr (0.2429f), fr (0.1432f), fr (0.0347f), px (34)),
    { at (fr (0.4643f), fr (0.2636f), fr (0.0306f), px (200)),
      at (fr (0.5347f), fr (0.2636f), fr (0.0306f), px (200)),
      at (fr (0.6051f), fr (0.2636f), fr (0.0306f), px (200)),
      at (fr (0.6755f), fr (0.2636f), fr (0.0306f), px (200)) },
    at (fr (0.4306f), fr (0.2727f), fr (0.0306f), px (194)),
    { at (fr (0.5194f), fr (0.2818f), fr (0.0102f), px (183)),
      at (fr (0.5908f), fr (0.2818f), fr (0.0102f), px (183)),
      at (fr (0.6602f), fr (0.2818f), fr (0.0102f), px (183)) },
    { at (fr (0.449f), fr (0.7205f), fr (0.0602f), px (23)),
      at (fr (0.5194f), fr (0.7205f), fr (0.0602f), px (23)),
      at (fr (0.5908f), fr (0.7205f), fr (0.0602f), px (23)),
      at (fr (0.6612f), fr (0.7205f), fr (0.0602f), px (23)) },
    at (px (278), px (260), fr (0.0867f), px (40)),
    at (px (278), px (140), fr (0.0867f), px (40)),
    at (px (278), px (200), px (85), px (40)),
    at (fr (0.7133f), fr (0.2727f), fr (0.0306f), px (194)),
    false
};

FourBandEQSection::FourBandEQSection (juce::Component& panel, const BluetoothDevice& d, const FourBandEQLayout& l,
                                      juce::Button::Listener& buttons, ZavEQFaderComponent::Listener& faderListener)
    : device (d), rules (l)
{
    btTitleLabel = makeLabel (panel, "Bluetooth Settings", juce::translate ("Bluetooth Settings"),
                              juce::Justification::centredLeft, TextStyle::title);
    btIcon = makeImage (panel, pictures::bluetoothIcon);
    for (auto& fader : faders)
    {
        fader = makeFader (panel, faderListener);
        // eqFaders is filled in band order, which fixes the fader-to-byte mapping that showFaders
        // and storeFader use.
        eqFaders.push_back (fader.get());
    }
    volumeScale = makeImage (panel, pictures::volumeScale);
    for (auto& strip : faderTicks)
        strip = makeImage (panel, pictures::ticks);
    for (size_t k = 0; k < bandLabels.size(); ++k)
        bandLabels[k] = makeLabel (panel, bandKeys[k], juce::translate (bandKeys[k]), juce::Justification::centred, TextStyle::plain);
    btWaveToggle = makeToggle (panel, buttons, pictures::waveOff, pictures::waveOn);
    btSpeakerToggle = makeToggle (panel, buttons, pictures::speakerOff, pictures::speakerOn);
}

void FourBandEQSection::makeResetButton (juce::Component& panel, juce::Button::Listener& buttons)
{
    resetButton = makeLanguageButton (panel, buttons, "bluetooth_reset");
    // Where the layout does not place it, it keeps the place it is built at.
    resetButton->setBounds (place (rules.resetButton, panel.getWidth(), panel.getHeight()));
}

void FourBandEQSection::makeEQScale (juce::Component& panel)
{
    eqScale = makeImage (panel, pictures::dbScale);
}

void FourBandEQSection::layout (int width, int height)
{
    auto put = [width, height] (juce::Component* c, const Rule& rule) { placeOn (c, rule, width, height); };

    put (btTitleLabel.get(), rules.title);
    put (btIcon.get(), rules.icon);
    for (size_t k = 0; k < faders.size(); ++k)
    {
        put (faders[k].get(), rules.faders[k]);
        faders[k]->setValue (faders[k]->getValue(), false); // the thumb follows the new height
    }
    put (volumeScale.get(), rules.volumeScale);
    for (size_t k = 0; k < faderTicks.size(); ++k)
        put (faderTicks[k].get(), rules.ticks[k]);
    for (size_t k = 0; k < bandLabels.size(); ++k)
        put (bandLabels[k].get(), rules.labels[k]);
    put (btWaveToggle.get(), rules.waveToggle);
    put (btSpeakerToggle.get(), rules.speakerToggle);
    // On a K panel the reset button stays where makeResetButton put it, even after a resize.
    if (rules.placesResetButton)
        put (resetButton.get(), rules.resetButton);
    put (eqScale.get(), rules.eqScale);
}

void FourBandEQSection::updateInfo()
{
    // A toggle shows on only for a stored 0; any other value, including a negative one for a
    // missing byte, shows it off.
    btWaveToggle->setToggleState (device.byte (DeviceStateStore::Block::auxEQ, waveByte) == 0, juce::dontSendNotification);
    btSpeakerToggle->setToggleState (device.byte (DeviceStateStore::Block::auxEQ, speakerByte) == 0, juce::dontSendNotification);
    showFaders (eqFaders, device, DeviceStateStore::Block::auxEQ);
}

bool FourBandEQSection::faderChanged (ZavEQFaderComponent* fader)
{
    if (! storeFader (eqFaders, fader, device, DeviceStateStore::Block::auxEQ))
        return false;
    // The aux EQ is sent only after the byte is stored, so the send carries the new value.
    device.setAuxEQ();
    return true;
}

bool FourBandEQSection::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return false;

    // Both toggles share one path: the wave toggle writes byte 12 and the speaker toggle byte 13,
    // each inverted so that on stores 0.
    if (button == btWaveToggle.get() || button == btSpeakerToggle.get())
    {
        device.setByte (DeviceStateStore::Block::auxEQ, button == btWaveToggle.get() ? waveByte : speakerByte,
                        invertedByteOf (*button));
        device.setAuxEQ();
        return true;
    }

    if (button != resetButton.get())
        return false;

    // Faders are set to 50 without notifying, so no fader listener sends a value partway through
    // the reset.
    for (auto* fader : eqFaders)
        fader->setValue ((float) bandResetValue, false);
    for (int k = 0; k < bandCount; ++k)
        device.setByte (DeviceStateStore::Block::auxEQ, k, (int) eqFaders[(size_t) k]->getValue());
    // Each band goes out as its own control change instead of through setAuxEQ, and jmax sends 0
    // in place of a negative reading; the wave and speaker bytes are left as they are.
    for (int k = 0; k < bandCount; ++k)
        device.sendControllerOfEntry (firstResetEntry + k, juce::jmax (0, device.byte (DeviceStateStore::Block::auxEQ, k)));
    return true;
}
} // namespace dravon::bluetooth
