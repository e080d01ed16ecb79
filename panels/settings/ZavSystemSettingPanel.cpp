/*
 * Builds, styles, lays out and paints the settings panel shared by every model, driven by a
 * SettingPanelConfig and a SettingPanelBackend. The config's creation order decides which children
 * exist and how they stack. Labels come from the labelSetups table and everything else from a
 * switch; children the config leaves out stay null. The constructor must create children before
 * styling them, and size the panel only after both, so that resized can place each child from
 * config.layout. getChild, toggle, button and label map a Child value back to its member and
 * return nullptr for children that were not made.
 */
#include "panels/settings/ZavSystemSettingPanel.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"

// Construction, styling, layout and painting of the settings panel.

using dravon::settings::Child;

namespace
{
// These colours are used only by paint: the veil over the whole panel, the card, and the config's
// lines and divider.
constexpr juce::uint32 veilColour = 0x70000000;
constexpr juce::uint32 frameColour = 0xFF757575;
constexpr juce::uint32 lineColour = 0xFFDDDDDD;

// Holds one row per label child. bold picks boldFont over plainFont in styleChildren, while name,
// text and justification feed makeLabel.
struct LabelSetup
{
    Child child;
    const char* name; // the translation key; empty for the two value readouts
    const char* text;
    juce::Justification justification;
    bool bold;
};

// createChild and styleChildren both read this table, so a Child listed here is always built as a
// label. Adding a label needs an entry here plus matching cases in createChild's label switch and
// in label().
const LabelSetup labelSetups[] {
    { Child::titleLabel,           "Settings",        "Settings",        juce::Justification::centred,      true },
    { Child::routingModeLabel,     "Routing Mode",    "Routing Mode",    juce::Justification::centredLeft,  true },
    { Child::normalLabel,          "Normal",          "Normal",          juce::Justification::centredLeft,  true },
    { Child::reampLabel,           "Reamp",           "Reamp",           juce::Justification::centredLeft,  true },
    { Child::dryOutLabel,          "Dry Out",         "Dry Out",         juce::Justification::centredLeft,  true },
    { Child::loopbackLabel,        "Loopback",        "Loopback",        juce::Justification::centredLeft,  false },
    { Child::appVersionLabel,      "Version",         "Version",         juce::Justification::centredLeft,  false },
    { Child::firmwareVersionLabel, "Firmware",        "Firmware",        juce::Justification::centredLeft,  false },
    { Child::midiLabel,            "MIDI",            "MIDI",            juce::Justification::centredLeft,  true },
    { Child::midiInputLabel,       "Input",           "Input",           juce::Justification::centredRight, false },
    { Child::midiOutputLabel,      "Output",          "Output",          juce::Justification::centredRight, false },
    { Child::aboutLabel,           "About",           "About   ",        juce::Justification::centredLeft,  true },
    { Child::dryWetLabel,          "Dry/Wet",         "Dry/Wet",         juce::Justification::centred,      false },
    { Child::recordingValueLabel,  "",                "0dB",             juce::Justification::centredLeft,  false },
    { Child::playbackValueLabel,   "",                "0dB",             juce::Justification::centredLeft,  false },
    { Child::usbSettingsLabel,     "USB Settings",    "USB Settings",    juce::Justification::centredLeft,  true },
    { Child::recordingLevelLabel,  "Recording Level", "Recording Level", juce::Justification::centredLeft,  false },
    { Child::playbackLevelLabel,   "Playback Level",  "Playback Level",  juce::Justification::centredLeft,  false },
    { Child::languageLabel,        "Language",        "Language",        juce::Justification::centredLeft,  true },
    { Child::cabSimLabel,          "Cab Sim",         "Cab Sim",         juce::Justification::centredLeft,  false },
    { Child::stickyModeLabel,      "Sticky Mode",     "Sticky Mode",     juce::Justification::centredLeft,  true },
    { Child::stickyOnLabel,        "Sticky On",       "On",              juce::Justification::centredLeft,  false },
    { Child::stickyOffLabel,       "Sticky Off",      "Off",             juce::Justification::centredLeft,  false },
};

// A linear search returning the first entry for child; nullptr tells createChild that the child is
// not a label.
const LabelSetup* findLabelSetup (Child child)
{
    for (const auto& setup : labelSetups)
        if (setup.child == child)
            return &setup;
    return nullptr;
}

juce::Image toggleImage (bool on)
{
    return CommonCode::getImageFromMemory (on ? "UI_Setting_Toggle_On_png" : "UI_Setting_Toggle_Off_png");
}

// Combo boxes report to the panel from the start, and show blank text while nothing is selected.
std::unique_ptr<juce::ComboBox> makeComboBox (juce::ComboBox::Listener* listener)
{
    auto box = std::make_unique<juce::ComboBox>();
    box->setEditableText (false);
    box->setJustificationType (juce::Justification::centredLeft);
    box->setTextWhenNothingSelected ({});
    box->setTextWhenNoChoicesAvailable (juce::translate ("(no choices)"));
    box->addListener (listener);
    return box;
}
} // namespace

ZavSystemSettingPanel::ZavSystemSettingPanel (const dravon::settings::SettingPanelConfig& panelConfig,
                                              std::unique_ptr<SettingPanelBackend> panelBackend)
    : config (panelConfig), backend (std::move (panelBackend))
{
    // Registers on the message bus first and starts a timer that ticks every 50 ms.
    juce::ZavMessageManager::getInstance()->addListener (this);
    startTimer (50);

    // createChildren must run before styleChildren. styleChildren dereferences the frame, knob,
    // language box, both level faders, the setting image and the three routing toggles without
    // checks, so every configuration has to create them.
    createChildren();
    styleChildren();

    LanguageManager::GetInstancePtr()->addChildLabel (this);
    // Needs firmwareVersionLabel, appVersionLabel and the backend, so it runs only after the
    // children exist.
    composeVersionTexts();

    // setSize triggers resized, which places every created child from config.layout.
    setSize (config.designSize.x, config.designSize.y);
    updateDeviceList();

    languageBox->clear (juce::dontSendNotification);
    languageBox->addItem (juce::translate ("en"), 1);
    languageBox->addItem (juce::translate ("chs"), 2);
    languageBox->addItem (juce::translate ("cht"), 3);
    // Item ids are 1 to 3, so getType() must return 1, 2 or 3 for the box to show a selection; any
    // other value leaves it blank. No change notification is sent.
    languageBox->setSelectedId (LanguageManager::GetInstancePtr()->getType(), juce::dontSendNotification);

    // Delivered at once: the controls show the store (and the snapshot is taken) before the
    // owner shows the panel.
    juce::ZavMessageManager::postNotification (NotifySystemSetChanged, nullptr, 0);
}

ZavSystemSettingPanel::~ZavSystemSettingPanel()
{
    // Leaves the bus and stops the timer first, so neither can reach the panel while its children
    // are torn down.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    stopTimer();

    LanguageManager::GetInstancePtr()->removeChildLabel (this);

    // Detaches the language box from panelLookAndFeel before the members are destroyed.
    languageBox->setLookAndFeel (nullptr);
    // Removes every child this panel added, in creation order.
    for (auto* child : childOrder)
        removeChildComponent (child);
    // The owning pointers delete the children with the members (no child uses another).
}

void ZavSystemSettingPanel::createChildren()
{
    // creationOrder also fixes the z-order, since each addAndMakeVisible puts the new child in
    // front of the earlier ones.
    for (auto child : dravon::settings::creationOrder (config))
        createChild (child);
}

// Returns a raw pointer, which the caller wraps at once. name becomes the component name, and only
// text goes through translate. The text is white; the editor colours would apply only while
// editing, which setEditable turns off.
juce::Label* ZavSystemSettingPanel::makeLabel (const juce::String& name, const juce::String& text,
                                               juce::Justification justification)
{
    auto* label = new juce::Label (name, juce::translate (text));
    label->setJustificationType (justification);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, juce::Colour (0xFFFFFFFF));
    label->setColour (juce::TextEditor::textColourId, juce::Colour (0xFF000000));
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    return label;
}

void ZavSystemSettingPanel::createChild (Child which)
{
    juce::Component* made = nullptr;

    if (const auto* setup = findLabelSetup (which))
    {
        // Every Child with a table entry needs a case below that moves the label into its member.
        std::unique_ptr<juce::Label> label (makeLabel (setup->name, setup->text, setup->justification));
        made = label.get();
        switch (which)
        {
            case Child::titleLabel:           titleLabel = std::move (label); break;
            case Child::routingModeLabel:     routingModeLabel = std::move (label); break;
            case Child::normalLabel:          normalLabel = std::move (label); break;
            case Child::reampLabel:           reampLabel = std::move (label); break;
            case Child::dryOutLabel:          dryOutLabel = std::move (label); break;
            case Child::loopbackLabel:        loopbackLabel = std::move (label); break;
            case Child::appVersionLabel:      appVersionLabel = std::move (label); break;
            case Child::firmwareVersionLabel: firmwareVersionLabel = std::move (label); break;
            case Child::midiLabel:            midiLabel = std::move (label); break;
            case Child::midiInputLabel:       midiInputLabel = std::move (label); break;
            case Child::midiOutputLabel:      midiOutputLabel = std::move (label); break;
            case Child::aboutLabel:           aboutLabel = std::move (label); break;
            case Child::dryWetLabel:          dryWetLabel = std::move (label); break;
            case Child::recordingValueLabel:  recordingValueLabel = std::move (label); break;
            case Child::playbackValueLabel:   playbackValueLabel = std::move (label); break;
            case Child::usbSettingsLabel:     usbSettingsLabel = std::move (label); break;
            case Child::recordingLevelLabel:  recordingLevelLabel = std::move (label); break;
            case Child::playbackLevelLabel:   playbackLevelLabel = std::move (label); break;
            case Child::languageLabel:        languageLabel = std::move (label); break;
            case Child::cabSimLabel:          cabSimLabel = std::move (label); break;
            case Child::stickyModeLabel:      stickyModeLabel = std::move (label); break;
            case Child::stickyOnLabel:        stickyOnLabel = std::move (label); break;
            case Child::stickyOffLabel:       stickyOffLabel = std::move (label); break;
            default: jassertfalse; break;
        }
    }
    else
    {
        switch (which)
        {
            case Child::frame:           frameComponent = std::make_unique<juce::Component>(); made = frameComponent.get(); break;
            case Child::settingImage:    settingImage = std::make_unique<ZavImageLanguage>(); made = settingImage.get(); break;
            case Child::reampToggle:     reampToggle = std::make_unique<ZavToggle>(); made = reampToggle.get(); break;
            case Child::normalToggle:    normalToggle = std::make_unique<ZavToggle>(); made = normalToggle.get(); break;
            case Child::dryOutToggle:    dryOutToggle = std::make_unique<ZavToggle>(); made = dryOutToggle.get(); break;
            case Child::loopbackToggle:  loopbackToggle = std::make_unique<ZavToggle>(); made = loopbackToggle.get(); break;
            case Child::cabSimToggle:    cabSimToggle = std::make_unique<ZavToggle>(); made = cabSimToggle.get(); break;
            case Child::stickyOffToggle: stickyOffToggle = std::make_unique<ZavToggle>(); made = stickyOffToggle.get(); break;
            case Child::stickyOnToggle:  stickyOnToggle = std::make_unique<ZavToggle>(); made = stickyOnToggle.get(); break;
            // The resend button gets the panel as its listener but no images.
            case Child::resendButton:
                resendButton = std::make_unique<juce::ImageButton>();
                resendButton->addListener (this);
                made = resendButton.get();
                break;
            case Child::midiInputBox:    midiInputBox = makeComboBox (this); made = midiInputBox.get(); break;
            case Child::midiOutputBox:   midiOutputBox = makeComboBox (this); made = midiOutputBox.get(); break;
            case Child::languageBox:     languageBox = makeComboBox (this); made = languageBox.get(); break;
            case Child::dryWetKnob:      dryWetKnob = std::make_unique<ZavKnob>(); made = dryWetKnob.get(); break;
            case Child::recordingLevelSlider: recordingLevelSlider = std::make_unique<ZavSettingVolumeComponent>(); made = recordingLevelSlider.get(); break;
            case Child::playbackLevelSlider:  playbackLevelSlider = std::make_unique<ZavSettingVolumeComponent>(); made = playbackLevelSlider.get(); break;
            case Child::refreshButton:   refreshButton = std::make_unique<ZavButtonLanguage>(); made = refreshButton.get(); break;
            case Child::listButton:      listButton = std::make_unique<ZavButtonLanguage>(); made = listButton.get(); break;
            case Child::cancelButton:    cancelButton = std::make_unique<ZavButtonLanguage>(); made = cancelButton.get(); break;
            case Child::okButton:        okButton = std::make_unique<ZavButtonLanguage>(); made = okButton.get(); break;
            default: jassertfalse; break;
        }
    }

    // made stays null when the non-label switch has no case for which; nothing is added or
    // recorded then.
    if (made != nullptr)
    {
        addAndMakeVisible (made);
        // childOrder lists what this panel added, so the destructor can remove it.
        childOrder.push_back (made);
    }
}

void ZavSystemSettingPanel::styleChildren()
{
    // This file's own copies of the shared fonts; labels keep copies of what they were given.
    boldFont = fontBold;
    // The sizes come from the config, so each model can use its own bold and plain heights.
    boldFont.setHeight (config.boldHeight);
    plainFont = fontPlain;
    plainFont.setHeight (config.plainHeight);
    // Labels the config did not create return nullptr and are skipped.
    for (const auto& setup : labelSetups)
        if (auto* l = label (setup.child))
            l->setFont (setup.bold ? boldFont : plainFont);

    frameComponent->setInterceptsMouseClicks (false, false);

    const auto off = toggleImage (false);
    const auto on = toggleImage (true);
    for (auto* t : { reampToggle.get(), normalToggle.get(), dryOutToggle.get(), loopbackToggle.get(),
                     cabSimToggle.get(), stickyOnToggle.get(), stickyOffToggle.get() })
    {
        // Optional toggles absent from this configuration are skipped.
        if (t == nullptr)
            continue;
        t->setDrawType (ZavToggle::drawFromImages);
        // Every toggle draws the same off and on pictures, loaded once above.
        t->setImages (off, on);
        t->addListener (this);
    }
    // The routing toggles share radio group 1, so turning one on turns the other two off. These
    // three are not null-checked.
    for (auto* t : { reampToggle.get(), normalToggle.get(), dryOutToggle.get() })
        t->setRadioGroupId (1);
    // Sticky on and off form group 2; stickyOffToggle is assumed to exist whenever stickyOnToggle
    // does.
    if (stickyOnToggle != nullptr)
    {
        stickyOnToggle->setRadioGroupId (2);
        stickyOffToggle->setRadioGroupId (2);
    }

    dryWetKnob->setDisplayMode (ZavKnob::filmstripFrames);
    dryWetKnob->setDragMode (ZavKnob::linearDrag);
    constexpr float pi = juce::MathConstants<float>::pi;
    dryWetKnob->setRotaryParameters (30.0f, 330.0f, pi * 7.0f / 6.0f, pi * 17.0f / 6.0f);
    // Values run from 0 to 100 in whole steps.
    dryWetKnob->setRange (0.0, 100.0, 1.0);
    dryWetKnob->setDoubleClickValue (50.0f); // sets 50; the panel does not listen yet
    dryWetKnob->setFilmstripImage (CommonCode::getImageFromMemory ("UI_Knob_Filmstrip_Small_png"));
    dryWetKnob->addListener (this);
    recordingLevelSlider->addListener (this);
    playbackLevelSlider->addListener (this);

    languageBox->setLookAndFeel (&panelLookAndFeel);

    const auto suffix = LanguageManager::GetInstancePtr()->getImageSuffix();
    settingImage->setImage ("Setting_Image2_1", suffix);
    // Fixed bounds are applied only when the config gives them; otherwise resized places the image
    // if config.layout lists it.
    if (config.settingImageBounds)
        settingImage->setBounds (*config.settingImageBounds);

    // Each base name gets the _N, _O and _D endings, with the language suffix passed alongside;
    // for example, UI_Button_List gives UI_Button_List_N. Buttons this configuration lacks are
    // null and are skipped.
    const std::pair<ZavButtonLanguage*, const char*> buttons[] {
        { refreshButton.get(), "UI_Button_Refresh" }, { listButton.get(), "UI_Button_List" },
        { cancelButton.get(), "UI_Button_Cancel" }, { okButton.get(), "UI_Button_OK" } };
    for (const auto& [b, base] : buttons)
    {
        if (b == nullptr)
            continue;
        b->addListener (this);
        const juce::String name (base);
        b->setImages (name + "_N", name + "_O", name + "_D", suffix);
    }
}

void ZavSystemSettingPanel::composeVersionTexts()
{
    // Only the prefix is translated. For example, the firmware label reads the translated
    // "Firmware", a colon, and then the backend's version string as it is.
    firmwareVersionLabel->setText (juce::translate ("Firmware") + ":" + backend->firmwareVersion(), juce::dontSendNotification);
    appVersionLabel->setText (juce::translate ("Version") + ":" + CommonCode::applicationVersion, juce::dontSendNotification);
}

//==============================================================================
void ZavSystemSettingPanel::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colour (veilColour));

    g.setColour (juce::Colour (frameColour));
    // The card and lines are computed from the config and the current size. The divider is a fixed
    // rectangle, drawn only when the config has one.
    g.fillRoundedRectangle (dravon::settings::cardBounds (config, w, h), 10.0f);

    g.setColour (juce::Colour (lineColour));
    for (const auto& line : config.lines)
        g.fillRect (dravon::settings::lineBounds (line, w, h));
    if (config.divider)
        g.fillRect (*config.divider);
}

void ZavSystemSettingPanel::resized()
{
    const int w = getWidth(), h = getHeight();
    // Children are placed in config.layout order, which is independent of creation order.
    for (const auto& placement : config.layout)
    {
        auto* child = getChild (placement.child);
        // Placements for children this configuration did not create are skipped.
        if (child == nullptr)
            continue;
        child->setBounds (dravon::settings::place (placement, w, h));

        // A level fader's travel follows its new width; the thumb moves to its value, silently.
        if (auto* fader = dynamic_cast<ZavSettingVolumeComponent*> (child))
        {
            // The travel runs from 0 to the fader's width less the thumb's width; for example, a
            // 200-pixel fader with a 20-pixel thumb gets 0 to 180.
            fader->thumbPosition = fader->thumb->getPosition().toFloat();
            fader->minX = 0.0f;
            fader->maxX = (float) (fader->getWidth() - fader->thumb->getWidth());
            fader->setVolume (fader->getValue());
        }
    }
}

//==============================================================================
juce::Component* ZavSystemSettingPanel::getChild (Child which) const
{
    // Non-label children are handled by this switch, and every other value falls through to
    // label(), which returns nullptr for anything unknown. Children that were not created come
    // back null as well.
    switch (which)
    {
        case Child::frame:                return frameComponent.get();
        case Child::settingImage:         return settingImage.get();
        case Child::reampToggle:          return reampToggle.get();
        case Child::normalToggle:         return normalToggle.get();
        case Child::dryOutToggle:         return dryOutToggle.get();
        case Child::loopbackToggle:       return loopbackToggle.get();
        case Child::cabSimToggle:         return cabSimToggle.get();
        case Child::stickyOffToggle:      return stickyOffToggle.get();
        case Child::stickyOnToggle:       return stickyOnToggle.get();
        case Child::resendButton:         return resendButton.get();
        case Child::midiInputBox:         return midiInputBox.get();
        case Child::midiOutputBox:        return midiOutputBox.get();
        case Child::languageBox:          return languageBox.get();
        case Child::dryWetKnob:           return dryWetKnob.get();
        case Child::recordingLevelSlider: return recordingLevelSlider.get();
        case Child::playbackLevelSlider:  return playbackLevelSlider.get();
        case Child::refreshButton:        return refreshButton.get();
        case Child::listButton:           return listButton.get();
        case Child::cancelButton:         return cancelButton.get();
        case Child::okButton:             return okButton.get();
        default:                          return label (which);
    }
}

ZavToggle* ZavSystemSettingPanel::toggle (Child which) const
{
    // Returns nullptr when the child is missing or is not a ZavToggle; toggle(Child::titleLabel)
    // gives nullptr because a Label is not one.
    return dynamic_cast<ZavToggle*> (getChild (which));
}

juce::Button* ZavSystemSettingPanel::button (Child which) const
{
    // Works the same way for buttons: nullptr when the child is missing or is not a juce::Button,
    // as for any label.
    return dynamic_cast<juce::Button*> (getChild (which));
}

juce::Label* ZavSystemSettingPanel::label (Child which) const
{
    // Mirrors the label cases of createChild and must list every Child that has an entry in
    // labelSetups.
    switch (which)
    {
        case Child::titleLabel:           return titleLabel.get();
        case Child::routingModeLabel:     return routingModeLabel.get();
        case Child::normalLabel:          return normalLabel.get();
        case Child::reampLabel:           return reampLabel.get();
        case Child::dryOutLabel:          return dryOutLabel.get();
        case Child::loopbackLabel:        return loopbackLabel.get();
        case Child::appVersionLabel:      return appVersionLabel.get();
        case Child::firmwareVersionLabel: return firmwareVersionLabel.get();
        case Child::midiLabel:            return midiLabel.get();
        case Child::midiInputLabel:       return midiInputLabel.get();
        case Child::midiOutputLabel:      return midiOutputLabel.get();
        case Child::aboutLabel:           return aboutLabel.get();
        case Child::dryWetLabel:          return dryWetLabel.get();
        case Child::recordingValueLabel:  return recordingValueLabel.get();
        case Child::playbackValueLabel:   return playbackValueLabel.get();
        case Child::usbSettingsLabel:     return usbSettingsLabel.get();
        case Child::recordingLevelLabel:  return recordingLevelLabel.get();
        case Child::playbackLevelLabel:   return playbackLevelLabel.get();
        case Child::languageLabel:        return languageLabel.get();
        case Child::cabSimLabel:          return cabSimLabel.get();
        case Child::stickyModeLabel:      return stickyModeLabel.get();
        case Child::stickyOnLabel:        return stickyOnLabel.get();
        case Child::stickyOffLabel:       return stickyOffLabel.get();
        default:                          return nullptr;
    }
}
