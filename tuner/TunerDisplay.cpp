/*
 * Shows the amp's tuner panel: note, string and meter pictures, plus mode, display-style, A4 pitch
 * and mute settings. Live readings arrive as notifications for signal, note, string and cents, and
 * update the pictures. A tuner block notification sets the mode, pitch and mute, while the style
 * comes from the current row's local store. tunerParams holds style [0], mode [1], pitch index [2]
 * and mute [3]. Style 0 (flowing) animates meter frames on the timer at a pace set by the cents;
 * otherwise, bar pictures are chosen directly. Menu choices write tunerParams and call
 * tellListeners.
 */
#include "tuner/TunerDisplay.h"

#include "ui/LanguageManager.h"
#include "ui/SharedHeader.h"

using namespace dravon::tuner;

namespace
{
const juce::Colour valueColour { 0xFFAAFFBC };
const juce::Colour rowFillColour { 0xFF333333 };

// The index is the mode value in tunerParams[1]; menu ids are the index plus 1.
const char* const modeKeys[] = { "Tuner Chromatic", "Tuner Guitar Compensated", "Tuner Guitar Standard", "Tuner Bass" };
const char* const styleKeys[] = { "Tuner Flowing Display", "Tuner Standard Display" };
// Indexed by note value, with A as 0, to build picture names.
const char* const noteNames[] = { "A", "Bb", "B", "C", "Cs", "D", "Eb", "E", "F", "Fs", "G", "Gs" };

constexpr int liveValuesGateMs = 50;
constexpr int lowestPitchHz = 430;
// Index 0 is 430 Hz, so index 20 is 450 Hz.
constexpr int pitchChoices = 21; // 430 .. 450 Hz

juce::Image picture (const juce::String& name)
{
    return TunerPicture::named (name);
}

// Shows `image` unless it already shows (then nothing is set and nothing repaints).
void show (juce::ImageComponent& place, const juce::Image& image)
{
    // Compares images first, so repeated readings cause no repaint.
    if (place.getImage() != image)
        place.setImage (image);
}

juce::String pitchText (int index)
{
    // For example, index 10 gives "440Hz".
    return juce::String (index + lowestPitchHz) + "Hz";
}

std::unique_ptr<juce::Label> makeLabel (juce::Component& parent, const juce::String& name, const juce::String& text,
                                        juce::Rectangle<int> bounds, juce::Justification justification)
{
    // The text passes through TRANS; the editor colours are black on transparent, used once a
    // label is editable.
    auto label = std::make_unique<juce::Label> (name, TRANS (text));
    parent.addAndMakeVisible (*label);
    label->setBounds (bounds);
    label->setJustificationType (justification);
    label->setEditable (false, false, false);
    label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    return label;
}

// A row's image button: no pictures, it only catches the clicks over its row.
std::unique_ptr<juce::ImageButton> makeRowButton (juce::Component& parent, juce::Button::Listener& listener,
                                                  juce::Rectangle<int> bounds)
{
    auto button = std::make_unique<juce::ImageButton>();
    parent.addAndMakeVisible (*button);
    button->setButtonText (TRANS ("new button"));
    button->addListener (&listener);
    button->setBounds (bounds);
    return button;
}
} // namespace

TunerDisplay::TunerDisplay (const TunerDisplayLayout& l, const TunerLine& modelLine)
    : layout (l), line (modelLine), clock ([] { return juce::Time::currentTimeMillis(); })
{
    // Registers for the tuner notifications handled in handleNotification.
    juce::ZavMessageManager::getInstance()->addListener (this);

    for (auto* place : { &tunerBackground, &meterImage, &noteImage, &stringImage })
    {
        *place = std::make_unique<TunerPicture>();
        addAndMakeVisible (place->get());
    }

    muteToggle = std::make_unique<ZavToggle>();
    addAndMakeVisible (*muteToggle);
    muteToggle->setBounds (layout.mute);

    const auto left = juce::Justification::centredLeft;
    const auto centred = juce::Justification::centred;
    centLabel = makeLabel (*this, {}, "0cent", layout.centLabel, centred);
    modeTitleLabel = makeLabel (*this, "Tuner Tuning Mode", "Tuning Mode:", layout.modeTitle, left);
    displayTitleLabel = makeLabel (*this, "Tuner Tuning Display", "Tuning Display:", layout.displayTitle, left);
    pitchTitleLabel = makeLabel (*this, "Tuner A4", "A4:", layout.pitchTitle, left);
    modeButton = makeRowButton (*this, *this, layout.modeButton);
    displayButton = makeRowButton (*this, *this, layout.displayButton);
    modeLabel = makeLabel (*this, "Tuner Chromatic", "Chromatic", layout.modeValue, centred);
    displayLabel = makeLabel (*this, "Tuner Flowing Display", "Flowing Display", layout.displayValue, centred);
    centInputLabel = makeLabel (*this, {}, "50", layout.centInput, centred);
    pitchButton = makeRowButton (*this, *this, layout.pitchButton);
    pitchLabel = makeLabel (*this, {}, "440Hz", layout.pitchValue, centred);

    for (auto* value : { modeLabel.get(), displayLabel.get(), centInputLabel.get(), pitchLabel.get() })
        value->setColour (juce::Label::textColourId, valueColour);
    // The hidden cents input takes a typed value and keeps it when it loses the focus.
    centInputLabel->setEditable (true, true, false);
    centInputLabel->addListener (this);

    // The size is set after the children exist, so resized places the pictures.
    setSize (layout.width, layout.height);

    fontBold.setHeight (23.0f);
    fontPlain.setHeight (18.0f);
    centLabel->setFont (fontBold);
    centInputLabel->setFont (fontBold);
    for (auto* label : { modeTitleLabel.get(), displayTitleLabel.get(), pitchTitleLabel.get(), pitchLabel.get(),
                         modeLabel.get(), displayLabel.get() })
        label->setFont (fontPlain);

    // A click on a value reaches the row's button under it.
    for (auto* value : { modeLabel.get(), displayLabel.get(), pitchLabel.get() })
        value->setInterceptsMouseClicks (false, false);

    // Both cents labels stay hidden; the cents input still feeds updateCCTuner_Cent through
    // labelTextChanged.
    centLabel->setVisible (false);
    centInputLabel->setVisible (false);

    muteToggle->addListener (this);
    muteToggle->setDrawType (ZavToggle::drawFromImages);
    muteToggle->setImages (picture ("Tuner_Mute_Off"), picture ("Tuner_Mute_On"));
    muteToggle->setSize (layout.mute.getWidth(), layout.mute.getHeight());

    meterImage->setImage (idlePicture());
    tunerBackground->setImage (picture ("Tuner_Bezel"));

    auto* language = Singleton<LanguageManager>::GetInstancePtr();
    auto& look = tunerMenu.getLook();
    // Non-English languages use the SY fonts at size 15 instead of 18.
    if (language->getType() == LanguageEnglish)
        look.setFont (fontPlain, fontBold, 18);
    else
        look.setFont (fontPlainSY, fontBoldSY, 15);
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEFFFFFF));
    look.setColour (juce::PopupMenu::textColourId, juce::Colours::black);
    look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFACACAC));

    language->addChildLabel (this);

    // The timer starts at once so the flowing meter can animate.
    startTimer (tickMs);

    // Readings that were under way when the panel opened are not shown.
    juce::Timer::callAfterDelay (liveValuesGateMs, [self = juce::Component::SafePointer<TunerDisplay> (this)]
    {
        if (self != nullptr)
            self->ignoreLiveValues = false;
    });
}

TunerDisplay::~TunerDisplay()
{
    stopTimer();
    // The bus may already be gone at shutdown; the display is removed only when it still exists.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    Singleton<LanguageManager>::GetInstancePtr()->removeChildLabel (this);

    tunerBackground.reset();
    meterImage.reset();
    noteImage.reset();
    stringImage.reset();
    muteToggle.reset();
    centLabel.reset();
    modeTitleLabel.reset();
    displayTitleLabel.reset();
    pitchTitleLabel.reset();
    modeButton.reset();
    displayButton.reset();
    modeLabel.reset();
    displayLabel.reset();
    centInputLabel.reset();
    pitchButton.reset();
    pitchLabel.reset();
}

void TunerDisplay::paint (juce::Graphics& g)
{
    g.setColour (rowFillColour);
    for (const auto& fill : layout.rowFills)
        g.fillRect (fill);
}

void TunerDisplay::resized()
{
    tunerBackground->setBounds (layout.background);
    meterImage->setBounds (layout.meter);
    noteImage->setBounds (layout.note);
    stringImage->setBounds (layout.string);
}

juce::Image TunerDisplay::noNoteImage()
{
    return picture ("Tuner_Note_None");
}

juce::Image TunerDisplay::idlePicture() { return picture ("Tuner_Meter_Idle"); }
juce::Image TunerDisplay::inTunePicture() { return picture ("Tuner_Meter_InTune"); }
juce::Image TunerDisplay::bassLowStringPicture() { return picture ("Tuner_String_L"); }

// Indices are 0-based and picture names 1-based: index 0 gives "Tuner_Flow_Flat_1"; an
// out-of-range index gives an empty image.
juce::Image TunerDisplay::flatFramePicture (int index)
{
    return juce::isPositiveAndBelow (index, flowFrameCount) ? picture ("Tuner_Flow_Flat_" + juce::String (index + 1)) : juce::Image();
}

juce::Image TunerDisplay::sharpFramePicture (int index)
{
    return juce::isPositiveAndBelow (index, flowFrameCount) ? picture ("Tuner_Flow_Sharp_" + juce::String (index + 1)) : juce::Image();
}

juce::Image TunerDisplay::notePicture (int note)
{
    // For example, note 7 gives "Tuner_Note_E".
    return juce::isPositiveAndBelow (note, noteCount) ? picture (juce::String ("Tuner_Note_") + noteNames[note]) : juce::Image();
}

juce::Image TunerDisplay::stringPicture (int string)
{
    return juce::isPositiveAndBelow (string, stringCount) ? picture ("Tuner_String_" + juce::String (string + 1)) : juce::Image();
}

juce::Image TunerDisplay::barImage (int bar)
{
    // Only -4..-1 and 1..4 have pictures: -3 gives "Tuner_Bar_Flat_3", while 0 and anything beyond
    // 4 give an empty image.
    if (bar == 0 || std::abs (bar) > 4)
        return {};
    return picture (juce::String (bar < 0 ? "Tuner_Bar_Flat_" : "Tuner_Bar_Sharp_") + juce::String (std::abs (bar)));
}

DeviceStateStore& TunerDisplay::styleStore() const
{
    // The style setting is kept per row of the model line, not taken from the device.
    return line.currentRow().store();
}

//==============================================================================
// Live readings.

void TunerDisplay::handleNotification (int id, void* data, int)
{
    if (data == nullptr)
        return;
    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (id == NotifyTunerChanged)
    {
        applyTunerBlock (bytes);
        return;
    }

    // Only ids from signal to cents are live values, each carrying its value in the first byte.
    if (id < NotifyTunerSignal || id > NotifyTunerCents || ignoreLiveValues)
        return;

    const auto value = bytes[0];
    switch (id)
    {
        case NotifyTunerSignal:
            if (value == 0)
            {
                // Only the display is cleared: noteIndex, stringNumber and centControlValue keep
                // their values, so the reading can show again.
                hasSignal = 0;
                currentCent = 0;
                show (*noteImage, noNoteImage());
                show (*meterImage, idlePicture());
                show (*stringImage, {});
            }
            else
            {
                // The signal is back: the last note, string and deviation show again.
                hasSignal = value;
                show (*noteImage, notePicture (noteIndex));
                updateCCTuner_Number (stringNumber);
                updateCCTuner_Cent ((juce::uint8) (centControlValue & 0xFF));
            }
            break;

        case NotifyTunerNote:
            // A note outside the note table is ignored and the last note stays.
            if (value < noteCount)
            {
                noteIndex = value;
                show (*noteImage, notePicture (value));
            }
            break;

        case NotifyTunerString: updateCCTuner_Number (value); break;
        case NotifyTunerCents:  updateCCTuner_Cent (value); break;
        default: break;
    }
}

void TunerDisplay::applyTunerBlock (const juce::uint8* block)
{
    // block[0] is not used; the style comes from the local store, and the other three bytes come
    // from the device.
    tunerParams[0] = styleStore().userConfig;
    tunerParams[1] = block[1];
    tunerParams[2] = block[2];
    tunerParams[3] = block[3];
    updateParameter();
}

void TunerDisplay::updateCCTuner_Number (juce::uint8 number)
{
    // 0 and anything above stringCount are ignored.
    if (number == 0 || number > stringCount)
        return;

    stringNumber = number;
    if (tunerParams[1] == bassMode)
    {
        // In bass mode, strings 1 to 4 use the string pictures and 5 uses the low-string picture;
        // 6 leaves the picture as it was.
        if (number <= 4)
            show (*stringImage, stringPicture (number - 1));
        else if (number == 5)
            show (*stringImage, bassLowStringPicture());
        return;
    }
    show (*stringImage, stringPicture (number - 1));
}

void TunerDisplay::updateCCTuner_Cent (juce::uint8 value)
{
    currentCent = centsFromControllerValue (value);
    // The raw value is kept so a returning signal or a style change can replay it.
    centControlValue = value;

    // In the standard style the meter is set at once and the timer plays no part.
    if (tunerParams[0] != 0)
    {
        const int bar = standardBarFor (currentCent);
        show (*meterImage, bar == 0 ? inTunePicture() : barImage (bar));
        return;
    }

    // Within the in-tune band the animation stops; outside it, startTimer restarts the flowing
    // ticks.
    if (std::abs (currentCent) <= inTuneCents)
    {
        stopTimer();
        show (*meterImage, inTunePicture());
    }
    else
    {
        startTimer (tickMs);
    }
}

void TunerDisplay::timerCallback()
{
    if (tunerParams[0] != 0)
        return;

    // The step time depends on the cents, so the frames advance at a pace set by the deviation.
    if (flowingClock.frameDue (clock(), flowingStepMs (currentCent)))
        showFlowingFrame();
}

void TunerDisplay::showFlowingFrame()
{
    // Inside the in-tune band nothing changes here, and updateCCTuner_Cent has already shown the
    // in-tune picture.
    if (hasSignal == 0)
    {
        show (*meterImage, idlePicture());
    }
    else if (currentCent > inTuneCents)
    {
        show (*meterImage, sharpFramePicture (sharpFrameIndex));
        // Flat and sharp have separate counters that wrap at flowFrameCount, so each side resumes
        // where it stopped.
        sharpFrameIndex = (juce::uint8) ((sharpFrameIndex + 1) % flowFrameCount);
    }
    else if (currentCent < -inTuneCents)
    {
        show (*meterImage, flatFramePicture (flatFrameIndex));
        flatFrameIndex = (juce::uint8) ((flatFrameIndex + 1) % flowFrameCount);
    }
}

void TunerDisplay::closeTuner()
{
    stopTimer();
    show (*noteImage, {});
    show (*stringImage, {});
    show (*meterImage, idlePicture());
}

void TunerDisplay::labelTextChanged (juce::Label* label)
{
    if (label != centInputLabel.get())
        return;

    // Values are clamped to 0..100; for example, " 130" becomes 100. The text is rewritten without
    // notification, so this handler does not run again.
    const int value = juce::jlimit (0, 100, label->getText().trimStart().getIntValue());
    label->setText (juce::String (value), juce::dontSendNotification);
    updateCCTuner_Cent ((juce::uint8) value);
}

//==============================================================================
// Settings.

void TunerDisplay::buttonClicked (juce::Button* button)
{
    if (button == modeButton.get())
        showMenu (Menu::mode, *modeButton);
    else if (button == displayButton.get())
        showMenu (Menu::style, *displayButton);
    else if (button == pitchButton.get())
        showMenu (Menu::pitch, *pitchButton);
    else if (button == muteToggle.get())
    {
        // Only the mute goes out to listeners here; the labels already follow the toggle.
        tunerParams[3] = muteToggle->getToggleState() ? 1 : 0;
        tellListeners();
    }
}

void TunerDisplay::fillMenu (Menu menu)
{
    tunerMenu.clear();
    switch (menu)
    {
        // Menu ids are the mode plus 1, so a dismissed menu's 0 cannot be mistaken for chromatic;
        // the current mode is ticked.
        case Menu::mode:
            // Chromatic, then the two guitar modes standard first, then Bass where the line has it.
            for (const int id : { 1, 3, 2, 4 })
                if (id != 4 || line.offersBassMode)
                    tunerMenu.addItem (id, TRANS (modeKeys[id - 1]), true, tunerParams[1] == id - 1);
            break;

        case Menu::style:
            for (const int id : { 1, 2 })
                tunerMenu.addItem (id, TRANS (styleKeys[id - 1]), true, tunerParams[0] == id - 1);
            break;

        case Menu::pitch:
            // The pitch ids are the frequencies themselves, for example 440.
            for (int i = 0; i < pitchChoices; ++i)
                tunerMenu.addItem (lowestPitchHz + i, pitchText (i), true, tunerParams[2] == i);
            break;
    }
}

void TunerDisplay::showMenu (Menu menu, juce::Button& target)
{
    fillMenu (menu);
    auto* callback = menu == Menu::mode ? &modeSelectCallback : menu == Menu::style ? &displaySelectCallback : &pitchSelectCallback;
    tunerMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&target),
                             juce::ModalCallbackFunction::forComponent (callback, this));
}

void TunerDisplay::modeSelectCallback (int result, TunerDisplay* display)
{
    // A dismissed menu returns 0 and changes nothing.
    if (result <= 0 || display == nullptr)
        return;

    display->tunerParams[1] = (juce::uint8) (result - 1);
    // The string place shows only in the guitar and bass modes, and starts empty after a choice.
    display->stringImage->setVisible (display->tunerParams[1] != 0);
    display->stringImage->setImage ({});
    display->updateParameter();
    display->tellListeners();
}

void TunerDisplay::displaySelectCallback (int result, TunerDisplay* display)
{
    if (result <= 0 || display == nullptr)
        return;

    display->tunerParams[0] = (juce::uint8) (result - 1);
    display->updateParameter();
    // With a signal present, the last cents value is redrawn in the new style.
    if (display->hasSignal != 0)
        display->updateCCTuner_Cent ((juce::uint8) (display->centControlValue & 0xFF));

    auto& store = display->styleStore();
    store.userConfig = display->tunerParams[0];
    // The style is saved to the row's store, so applyTunerBlock restores it later.
    store.saveLocalUserConfig();
}

void TunerDisplay::pitchSelectCallback (int result, TunerDisplay* display)
{
    if (result <= 0 || display == nullptr)
        return;

    // The frequency minus 430 gives the index; for example, 442 gives 12.
    display->tunerParams[2] = (juce::uint8) (result - lowestPitchHz);
    display->pitchLabel->setText (pitchText (display->tunerParams[2]), juce::dontSendNotification);
    display->tellListeners();
}

void TunerDisplay::updateParameter()
{
    muteToggle->setToggleState (tunerParams[3] != 0, juce::dontSendNotification);
    pitchLabel->setText (pitchText (tunerParams[2]), juce::dontSendNotification);
    // A mode or style outside the key tables leaves its label as it was.
    if (tunerParams[1] < (int) std::size (modeKeys))
        modeLabel->setText (TRANS (modeKeys[tunerParams[1]]), juce::dontSendNotification);
    if (tunerParams[0] < (int) std::size (styleKeys))
        displayLabel->setText (TRANS (styleKeys[tunerParams[0]]), juce::dontSendNotification);
}
