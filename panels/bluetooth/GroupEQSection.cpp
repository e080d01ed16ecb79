/*
 * Builds and drives one eleven-band equaliser section on a host panel. The constructor creates the
 * children, layout places them by fractions of the panel size, and updateInfo copies the group,
 * toggles and fader values from the device store into them. The host passes fader and button
 * events to faderChanged and buttonClicked, which return false for controls that belong elsewhere.
 * Edits go into the traits' block bytes first and are then sent, either as one EQ block write or
 * as one control change per entry. The group menu's callback is static and keeps only the device
 * and traits.
 */
#include "panels/bluetooth/GroupEQSection.h"

namespace dravon::bluetooth
{
namespace
{
// Left edges of the faders as fractions of the panel width. Index k is band k, the same as
// bandNames[k] and byte k of the block.
constexpr std::array<float, GroupEQSection::bandCount> faderX { 0.1429f, 0.2133f, 0.2837f, 0.3541f, 0.4245f, 0.4949f,
                                                                0.5663f, 0.6367f, 0.7071f, 0.7775f, 0.848f };
// The tick strips sit between neighbouring faders, so there is one fewer of them than there are
// bands.
constexpr std::array<float, GroupEQSection::bandCount - 1> ticksX { 0.198f, 0.2694f, 0.3388f, 0.4092f, 0.4796f,
                                                                    0.551f, 0.6214f, 0.6918f, 0.7622f, 0.8327f };
constexpr std::array<float, GroupEQSection::bandCount> labelX { 0.1275f, 0.198f, 0.2694f, 0.3398f, 0.4102f, 0.4806f,
                                                                0.552f, 0.6224f, 0.6939f, 0.7643f, 0.8347f };
// Captions go through juce::translate. Index 0 is the "Vol" fader and the rest are frequency
// bands.
constexpr std::array<const char*, GroupEQSection::bandCount> bandNames { "Vol", "31.25", "62.5", "125", "250", "500",
                                                                         "1K", "2K", "4K", "8K", "16K" };
// The loudspeaker's own curve, restored by a reset of group 0.
constexpr std::array<int, GroupEQSection::bandCount> voicedCurve { 50, 73, 75, 64, 50, 67, 36, 50, 50, 34, 81 };

// Indices into traits.rowY. The order must match the row order documented on GroupEQTraits::rowY,
// or controls land on the wrong row.
enum Row { titleRow, iconRow, groupRow, faderRow, scaleRow, ticksRow, labelRow };
} // namespace

// traits and device are kept as references, so the objects passed in must outlive this section.
GroupEQSection::GroupEQSection (juce::Component& panel, const BluetoothDevice& d, const GroupEQTraits& t,
                                juce::Button::Listener& buttons, ZavEQFaderComponent::Listener& faderListener)
    : traits (t), device (d)
{
    btTitleLabel = makeLabel (panel, t.titleKey, juce::translate (t.titleKey), juce::Justification::centredLeft, TextStyle::title);
    btIcon = makeImage (panel, t.titleIcon);
    groupButton = makeImageButton (panel, buttons, pictures::groupButton);
    groupLabel = makeLabel (panel, {}, juce::translate ("Group1"), juce::Justification::centred, TextStyle::plain);
    groupLabel->setInterceptsMouseClicks (false, false); // a click on the name opens the menu

    for (auto& fader : faders)
    {
        fader = makeFader (panel, faderListener);
        // eqFaders holds non-owning pointers in band order alongside the owning array, so that the
        // shared helpers showFaders and storeFader can take a vector.
        eqFaders.push_back (fader.get());
    }
    eqScale = makeImage (panel, pictures::dbScale);
    for (auto& strip : faderTicks)
        strip = makeImage (panel, pictures::ticks);
    for (size_t k = 0; k < eqLabels.size(); ++k)
        eqLabels[k] = makeLabel (panel, {}, juce::translate (bandNames[k]), juce::Justification::centred, TextStyle::plain);

    // Without hasToggles both toggle pointers stay null. updateInfo and buttonClicked rely on
    // that.
    if (t.hasToggles)
    {
        btWaveToggle = makeToggle (panel, buttons, pictures::waveOff, pictures::waveOn);
        btSpeakerToggle = makeToggle (panel, buttons, pictures::speakerOff, pictures::speakerOn);
    }
    resetButton = makeLanguageButton (panel, buttons, "bluetooth_reset");
    saveButton = makeLanguageButton (panel, buttons, "bluetooth_save");
    styleGroupMenu (groupMenu);
}

void GroupEQSection::layout (int width, int height)
{
    const auto& y = traits.rowY;
    // Each rule is a left edge, a row top taken from traits.rowY, and a size. For example, fader
    // 0's left edge is 0.1429 of the width and its top is rowY[faderRow] of the height.
    auto put = [width, height] (juce::Component* c, const Rule& rule) { placeOn (c, rule, width, height); };

    put (btTitleLabel.get(), at (fr (0.1347f), fr (y[titleRow]), fr (0.1704f), fr (0.0352f)));
    put (btIcon.get(), at (fr (0.0939f), fr (y[iconRow]), fr (0.0347f), fr (0.0443f)));
    put (groupButton.get(), at (fr (0.3112f), fr (y[groupRow]), fr (0.1531f), fr (0.0521f)));
    put (groupLabel.get(), at (fr (0.351f), fr (y[groupRow]), fr (0.1102f), fr (0.0521f)));
    for (size_t k = 0; k < faders.size(); ++k)
    {
        put (faders[k].get(), at (fr (faderX[k]), fr (y[faderRow]), fr (0.0306f), fr (0.2604f)));
        faders[k]->setValue (faders[k]->getValue(), false); // the thumb follows the new height
    }
    put (eqScale.get(), at (fr (0.1092f), fr (y[scaleRow]), fr (0.0306f), fr (0.2526f)));
    for (size_t k = 0; k < faderTicks.size(); ++k)
        put (faderTicks[k].get(), at (fr (ticksX[k]), fr (y[ticksRow]), fr (0.0102f), fr (0.2383f)));
    for (size_t k = 0; k < eqLabels.size(); ++k)
        put (eqLabels[k].get(), at (fr (labelX[k]), fr (y[labelRow]), fr (0.0602f), fr (0.03f)));
    // For sections without toggles these two pointers are null.
    put (btWaveToggle.get(), at (fr (0.5f), fr (y[groupRow]), fr (0.0867f), fr (0.0521f)));
    put (btSpeakerToggle.get(), at (fr (0.6f), fr (y[groupRow]), fr (0.0867f), fr (0.0521f)));
    // Reset and save keep a fixed 85 x 40 pixel size, while their positions scale with the panel.
    put (resetButton.get(), at (fr (0.7f), fr (y[groupRow]), px (85), px (40)));
    put (saveButton.get(), at (fr (0.8f), fr (y[groupRow]), px (85), px (40)));
}

void GroupEQSection::updateInfo()
{
    // Only groups 0..3 are shown. For example, a stored 2 gives "Group3". Any other stored value
    // leaves the label as it was.
    const int group = device.byte (DeviceStateStore::Block::deviceState, traits.groupStateByte);
    if (juce::isPositiveAndBelow (group, 4))
        groupLabel->setText ("Group" + juce::String (group + 1), juce::dontSendNotification);

    if (btWaveToggle != nullptr)
    {
        // A stored 0 shows the toggle as on, so the bytes are kept inverted relative to the toggle
        // state.
        btWaveToggle->setToggleState (device.byte (traits.block, waveByte) == 0, juce::dontSendNotification);
        btSpeakerToggle->setToggleState (device.byte (traits.block, speakerByte) == 0, juce::dontSendNotification);
    }

    showFaders (eqFaders, device, traits.block);
}

// When storeFader reports false, nothing is sent and the host can offer the fader to another
// section. Otherwise the stored block goes out through writeEQ.
bool GroupEQSection::faderChanged (ZavEQFaderComponent* fader)
{
    if (! storeFader (eqFaders, fader, device, traits.block))
        return false;
    device.writeEQ (traits.kind);
    return true;
}

bool GroupEQSection::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return false;

    if (button == groupButton.get())
        showGroupMenu();
    else if (button == resetButton.get())
        reset();
    else if (button == saveButton.get())
        device.saveEQ (traits.kind);
    else if (button == btWaveToggle.get() || button == btSpeakerToggle.get())
    {
        // The clicked toggle's inverted state goes into waveByte or speakerByte, and then the
        // whole EQ block is sent.
        device.setByte (traits.block, button == btWaveToggle.get() ? waveByte : speakerByte, invertedByteOf (*button));
        device.writeEQ (traits.kind);
    }
    else
        return false;
    return true;
}

void GroupEQSection::showGroupMenu()
{
    const int group = device.byte (DeviceStateStore::Block::deviceState, traits.groupStateByte);

    // The menu is cleared so that repeated openings don't add items twice. Ids run from 1 to 4
    // because a result of 0 means dismissed. For example, stored group 1 ticks item 2.
    groupMenu.clear();
    for (int id = 1; id <= 4; ++id)
        groupMenu.addItem (id, traits.menuItemText + juce::String (id), true, group == id - 1);

    // The lambda captures pointers to the device and traits instead of this, so a late result
    // never touches this section's members. The device and traits themselves must still be alive
    // when the menu returns.
    const auto* d = &device;
    const auto* t = &traits;
    groupMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (groupButton.get()),
                             [d, t] (int result) { menuCallback (result, *d, *t); });
}

void GroupEQSection::menuCallback (int result, const BluetoothDevice& d, const GroupEQTraits& t)
{
    if (result < 1 || result > 4)
        return;
    const int chosen = result - 1;
    // The choice is stored, then sent as the group entry's control change, and then that group's
    // EQ is requested from the device.
    d.setByte (DeviceStateStore::Block::deviceState, t.groupStateByte, chosen);
    d.sendControllerOfEntry (t.groupEntry, chosen);
    d.readEQ (t.kind, chosen);
}

void GroupEQSection::reset()
{
    // The voiced curve applies only when the traits allow it and the current group is 0. Every
    // other case resets each band to bandResetValue.
    const bool voiced = traits.voicedResetCurve
                        && device.byte (DeviceStateStore::Block::deviceState, traits.groupStateByte) == 0;

    for (int k = 0; k < bandCount; ++k)
        eqFaders[(size_t) k]->setValue ((float) (voiced ? voicedCurve[(size_t) k] : bandResetValue), false);
    // The bytes are read back from the faders after they have been set, so the store matches what
    // the faders show.
    for (int k = 0; k < bandCount; ++k)
        device.setByte (traits.block, k, (int) eqFaders[(size_t) k]->getValue());

    if (traits.reset == GroupEQTraits::Reset::wholeBlock)
    {
        device.writeEQ (traits.kind);
        return;
    }

    // The bands and byte 11 (no control of its own: it goes out as stored).
    for (int k = 0; k <= bandCount; ++k)
        device.sendControllerOfEntry (traits.resetFirstEntry + k, juce::jmax (0, device.byte (traits.block, k)));
}
} // namespace dravon::bluetooth
