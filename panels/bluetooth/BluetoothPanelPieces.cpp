/*
 * Builds the single pieces of the Bluetooth panels and moves equaliser values between faders and
 * the device store. Each maker creates a piece, adds it visible to the parent, wires the listener,
 * applies its look and returns it; the caller keeps ownership while the parent only shows it.
 * showFaders and storeFader map a fader to a byte by its index in the vector, so the vector's
 * order decides which byte each fader reads and writes.
 */
#include "panels/bluetooth/BluetoothPanelPieces.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"
#include "controls/ControlImages.h"
#include "controls/ZavCustomMenu.h"
#include "panels/bluetooth/BluetoothDevice.h"

namespace dravon::bluetooth
{
juce::Image picture (const char* identifier)
{
    return CommonCode::getImageFromMemory (identifier);
}

std::unique_ptr<juce::Label> makeLabel (juce::Component& parent, const juce::String& key, const juce::String& text,
                                        juce::Justification justification, TextStyle style)
{
    // The key becomes the component name, which is what the language manager goes by for named
    // labels.
    auto label = std::make_unique<juce::Label> (key, text);
    parent.addAndMakeVisible (label.get());
    label->setJustificationType (justification);
    // Neither a click nor a double-click opens an editor, so the text editor colours below only
    // apply if editing is enabled later.
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));

    // This file's copies of the shared fonts; the language manager gives named labels its own.
    if (style == TextStyle::title)
        label->setFont (fontBold.withHeight (22.0f).boldened());
    else
        label->setFont (fontPlain.withHeight (21.0f));
    return label;
}

std::unique_ptr<juce::ImageComponent> makeImage (juce::Component& parent, const char* identifier)
{
    auto image = std::make_unique<juce::ImageComponent>();
    parent.addAndMakeVisible (image.get());
    image->setImage (picture (identifier), juce::RectanglePlacement::centred);
    return image;
}

std::unique_ptr<ZavToggle> makeToggle (juce::Component& parent, juce::Button::Listener& listener,
                                       const char* offPicture, const char* onPicture)
{
    auto toggle = std::make_unique<ZavToggle>();
    parent.addAndMakeVisible (toggle.get());
    toggle->addListener (&listener);
    toggle->setDrawType (ZavToggle::drawFromImages);
    toggle->setImages (picture (offPicture), picture (onPicture));
    return toggle;
}

std::unique_ptr<ZavEQFaderComponent> makeFader (juce::Component& parent, ZavEQFaderComponent::Listener& listener)
{
    auto fader = std::make_unique<ZavEQFaderComponent>();
    parent.addAndMakeVisible (fader.get());
    fader->addListener (&listener);
    return fader;
}

std::unique_ptr<ZavKnob> makeKnob (juce::Component& parent, ZavKnob::Listener& listener)
{
    auto knob = std::make_unique<ZavKnob>();
    parent.addAndMakeVisible (knob.get());
    knob->setDisplayMode (2);
    knob->setDragMode (0);
    // The angles run from 7π/6 to 17π/6 radians, a sweep of 5π/3, that is 300 degrees.
    knob->setRotaryParameters (30.0f, 330.0f, juce::MathConstants<float>::pi * 7.0f / 6.0f,
                               juce::MathConstants<float>::pi * 17.0f / 6.0f);
    knob->setDoubleClickValue (0.0f);
    // Whole steps from 0 to 100, so the knob only ever holds integer values.
    knob->setRange (0.0, 100.0, 1.0);
    knob->setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripLarge));
    knob->addListener (&listener);
    return knob;
}

std::unique_ptr<ZavButtonLanguage> makeLanguageButton (juce::Component& parent, juce::Button::Listener& listener,
                                                       const juce::String& baseName)
{
    auto button = std::make_unique<ZavButtonLanguage>();
    parent.addAndMakeVisible (button.get());
    button->addListener (&listener);
    // Three images are named from the base plus _n, _o and _d, e.g. bluetooth_reset_n, and the
    // language manager's suffix selects the variant for the interface language.
    button->setImages (baseName + "_n", baseName + "_o", baseName + "_d",
                       Singleton<LanguageManager>::GetInstancePtr()->getImageSuffix());
    return button;
}

std::unique_ptr<juce::ImageButton> makeImageButton (juce::Component& parent, juce::Button::Listener& listener,
                                                    const char* identifier)
{
    auto button = std::make_unique<juce::ImageButton> (juce::translate ("new button"));
    parent.addAndMakeVisible (button.get());
    button->addListener (&listener);
    const auto image = identifier != nullptr ? picture (identifier) : juce::Image();
    const auto clear = juce::Colour (0x00000000);
    // The same image serves normal, over and down with clear overlays; it rescales with the button
    // keeping its proportions, and an alpha threshold of 0 makes the whole bounds clickable, so a
    // button without an image still catches clicks.
    button->setImages (false, true, true, image, 1.0f, clear, image, 1.0f, clear, image, 1.0f, clear, 0.0f);
    return button;
}

void styleGroupMenu (ZavCustomMenu& custom)
{
    auto& look = custom.getLook();
    look.setFont (fontPlain, fontBold, 20);
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
    look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF000000));
    look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));
}

void showFaders (const std::vector<ZavEQFaderComponent*>& faders, const BluetoothDevice& device,
                 DeviceStateStore::Block block)
{
    for (size_t k = 0; k < faders.size(); ++k)
    {
        // The store reports a byte it lacks as a negative value, and such a fader keeps what it
        // showed. Example: bytes 50 and -1 set fader 0 to 50 and leave fader 1 unchanged.
        const int value = device.byte (block, (int) k);
        if (value >= 0)
            faders[k]->setValue ((float) value, false);
    }
}

bool storeFader (const std::vector<ZavEQFaderComponent*>& faders, ZavEQFaderComponent* fader,
                 const BluetoothDevice& device, DeviceStateStore::Block block)
{
    const auto found = std::find (faders.begin(), faders.end(), fader);
    if (fader == nullptr || found == faders.end())
        return false;
    // The fader's index in `faders` is the byte number; a value of 62.7 is stored as 62.
    device.setByte (block, (int) (found - faders.begin()), (int) fader->getValue());
    return true;
}

void showKnobTip (ZavKnob& knob)
{
    // The tip is attached to the knob itself and shows its current value converted straight to a
    // string.
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (&knob, juce::String (knob.getValue()), 1);
}
} // namespace dravon::bluetooth
