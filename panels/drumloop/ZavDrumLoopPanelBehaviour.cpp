// What the drum and loop panel does: the user's edits, the device's reports, keys and the
// looper display.
#include "panels/drumloop/ZavDrumLoopPanelBase.h"

#include "ui/CommonCode.h"
#include "panels/drumloop/DrumStyles.h"
#include "panels/drumloop/LooperLooks.h"
#include "panels/drumloop/TempoText.h"

using namespace dravon::drumloop;

namespace
{
// Controller-table slots of the drum and looper settings.
enum Slot
{
    // Each slot is an index into the store's controller table; the byte stored there is the MIDI
    // controller number used to send or recognise that setting.
    drumOnSlot = 77,
    styleSlot = 78,
    drumLevelSlot = 79,
    loopLevelSlot = 80,
    looperSlot = 81,
    bassSlot = 104,
    middleSlot = 105,
    trebleSlot = 106,
    autoRecordSlot = 107
};

// Looper button codes on the looper controller.
enum LooperCommand
{
    mainCommand = 1,
    stopCommand = 2,
    clearCommand = 4,
    undoCommand = 8
};

// Byte offsets inside the drum block; bytes 4 and 5 hold the middle and treble levels, reached as
// bassByte + 1 and + 2.
enum DrumByte
{
    drumOnByte = 0,
    styleByte = 1,
    levelByte = 2,
    bassByte = 3,
    // The tempo is split over two 7-bit bytes: high = tempo >> 7, low = tempo & 0x7F.
    tempoHighByte = 6,
    tempoLowByte = 7
};

// Byte offsets inside the loop block; a looper state of 0 is treated as idle throughout the panel.
enum LoopByte
{
    loopLevelByte = 0,
    looperStateByte = 1,
    autoRecordByte = 2
};

// Placement codes handed unchanged to showGlobalTips.
constexpr int tipLeft = 4, tipRight = 8, tipBelow = 2;

// Shows the number as a tip beside the given component through the shared CommonCode instance.
void showTip (juce::Component* target, int value, int placement)
{
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (target, juce::String (value), placement);
}
} // namespace

//==============================================================================
// Store access.

DeviceStateStore* ZavDrumLoopPanelBase::store() const
{
    // A store that exists but is not yet initialised counts as none, so every reader and writer
    // below sees null and does nothing.
    auto* s = traits.store();
    return s != nullptr && s->isInitialised() ? s : nullptr;
}

int ZavDrumLoopPanelBase::drumByte (int index) const
{
    auto* s = store();
    // A negative read is clamped to 0, and without a store every drum byte reads as 0.
    return s != nullptr ? juce::jmax (0, s->getBlockByte (Block::drum, index)) : 0;
}

int ZavDrumLoopPanelBase::loopByte (int index) const
{
    auto* s = store();
    return s != nullptr ? juce::jmax (0, s->getBlockByte (Block::loop, index)) : 0;
}

int ZavDrumLoopPanelBase::controllerAt (int slot) const
{
    auto* s = store();
    // Unlike the block readers this gives -1 without a store and passes a negative table entry on
    // as is; callers treat any negative value as no controller.
    return s != nullptr ? s->getBlockByte (Block::midiCCTable, slot) : -1;
}

void ZavDrumLoopPanelBase::sendController (int slot, int value) const
{
    // Nothing is sent when the slot has no controller or no MIDI link exists; the store is not
    // touched here, so callers write it first.
    const int controller = controllerAt (slot);
    if (controller < 0)
        return;
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        link->addControllerEvent (controller, value);
}

void ZavDrumLoopPanelBase::setButtonImages (juce::ImageButton& button, const char* normal, const char* pressed)
{
    // Normal and pressed pictures only, with no tint; the hover picture is left empty, and the
    // images rescale with the button while keeping their proportions.
    button.setImages (false, true, true,
                      CommonCode::getImageFromMemory (normal), 1.0f, juce::Colours::transparentBlack,
                      {}, 1.0f, juce::Colours::transparentBlack,
                      CommonCode::getImageFromMemory (pressed), 1.0f, juce::Colours::transparentBlack, 0.0f);
}

//==============================================================================
// Clicks on the panel itself, the style menu.

void ZavDrumLoopPanelBase::mouseUp (const juce::MouseEvent& e)
{
    const auto at = e.getEventRelativeTo (this).getPosition();
    // A click on the style caption opens the menu, one outside the content area closes the panel,
    // and one inside the content area but off the caption does nothing.
    if (styleLabel->getBounds().contains (at))
        openStyleMenu();
    else if (! contentArea->getBounds().contains (at))
        Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel(); // deletes this panel: nothing may follow
}

void ZavDrumLoopPanelBase::openStyleMenu()
{
    const int current = drumByte (styleByte);
    styleMenu.clear();
    for (const auto& genre : genres())
    {
        juce::PopupMenu submenu;
        // Item ids are style + 1 because a popup result of 0 means the menu was dismissed;
        // menuCallback takes the offset off again.
        for (int style = genre.firstStyle; style < genre.firstStyle + genre.styleCount; ++style)
            submenu.addItem (style + 1, styleName (style), true, style == current);
        styleMenu.addSubMenu (genre.name, submenu, true);
    }

    // The choice is stored and sent even when the panel has closed meanwhile. A click in the menu
    // gives its own window the keyboard focus; the panel takes it back at once, or the program's
    // window, told late that it has the focus again, would hand it to the control that held it
    // before the menu and take it from the tempo field the user clicks next.
    const auto* modelTraits = &traits;
    // The SafePointer turns null if the panel is deleted before the menu returns, so the focus
    // call is skipped while the choice is still applied.
    const juce::Component::SafePointer<ZavDrumLoopPanelBase> panel (this);
    styleMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (styleLabel.get()),
                             [modelTraits, panel] (int result)
                             {
                                 if (panel != nullptr)
                                     panel->holdKeyboardFocus();
                                 // menuCallback is static and needs no panel: it reaches the store
                                 // only through the Traits pointer.
                                 menuCallback (result, *modelTraits);
                             });
}

void ZavDrumLoopPanelBase::menuCallback (int result, const Traits& modelTraits)
{
    // 0 (dismissed) or any negative result changes nothing.
    if (result < 1)
        return;

    // Removes the id offset: id 5 selects style 4.
    const int style = result - 1;
    auto* s = modelTraits.store();
    if (s == nullptr || ! s->isInitialised())
        return;

    // The store takes the new style even when no controller or MIDI link exists to send it.
    s->setBlockByte (Block::drum, styleByte, (juce::uint8) style);
    const int controller = s->getBlockByte (Block::midiCCTable, styleSlot);
    if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get(); link != nullptr && controller >= 0)
        link->addControllerEvent (controller, style);

    // handleNotification answers this with refresh(), so open drum and loop panels redraw from the
    // store.
    juce::ZavMessageManager::postNotification (NotifyDrumLoopChanged, nullptr, 0);
}

//==============================================================================
// Tempo.

void ZavDrumLoopPanelBase::labelTextChanged (juce::Label* label)
{
    if (label == tempoLabel.get())
        changeBpm (leadingInteger (tempoLabel->getText()));
}

void ZavDrumLoopPanelBase::changeBpm (int bpm)
{
    const int tempo = clampTempo (bpm);
    // The field always shows the clamped tempo, so an out-of-range entry is corrected on screen
    // even when there is no store to write.
    tempoLabel->setText (juce::String (tempo), juce::dontSendNotification);

    auto* s = store();
    if (s == nullptr)
        return;

    // The tempo and the block that carries it are taken together, so the block sent is one the
    // store really held (the device's reports land in the same block from the MIDI thread).
    DrumBytes drum {};
    {
        const DeviceStateStore::ScopedLockType lock (s->getLock());
        // Tempo 200 is stored as high byte 1 and low byte 72.
        s->setBlockByte (Block::drum, tempoHighByte, (juce::uint8) (tempo >> 7));
        s->setBlockByte (Block::drum, tempoLowByte, (juce::uint8) (tempo & 0x7F));
        const auto copy = s->copyBlock (Block::drum);
        // At most the array's size is copied; if the store's block is shorter, the rest of drum
        // stays 0.
        std::copy_n (static_cast<const juce::uint8*> (copy.getData()), juce::jmin (drum.size(), copy.getSize()), drum.begin());
    }
    // The model's writer runs outside the lock, on the copy taken under it.
    traits.writeDrum (drum);
}

void ZavDrumLoopPanelBase::tap()
{
    const auto now = nowMs();
    const auto previous = lastTapMs;
    // The stamp is taken before any branch, so the next tap always measures from this one.
    lastTapMs = now;

    // The first tap has nothing to measure against: the slowest tempo, as after a long pause.
    if (! previous.has_value())
    {
        changeBpm (minTempo);
        return;
    }

    // The field reports the text only when it changed; then labelTextChanged sends the tempo.
    tempoLabel->setText (tapTempoText (now - *previous), juce::sendNotificationSync);
}

//==============================================================================
// Knobs, fader, buttons.

void ZavDrumLoopPanelBase::zavKnobValueChanged (ZavKnob* knob)
{
    // The knob's float value is truncated to an int before it is shown, stored and sent.
    const int value = (int) knob->getValue();
    showTip (knob, value, tipLeft);

    // Each knob maps to its drum-block byte and its controller slot; middle and treble use bytes 4
    // and 5 after bass at 3.
    const std::array<std::pair<ZavKnob*, std::pair<int, int>>, 4> targets { {
        { drumLevelKnob.get(), { levelByte, drumLevelSlot } },
        { bassKnob.get(), { bassByte, bassSlot } },
        { middleKnob.get(), { bassByte + 1, middleSlot } },
        { trebleKnob.get(), { bassByte + 2, trebleSlot } },
    } };
    for (const auto& [target, where] : targets)
    {
        if (target != knob)
            continue;
        // Without a store neither the write nor the send happens, since the controller lookup also
        // needs the store.
        if (auto* s = store())
            s->setBlockByte (Block::drum, where.first, (juce::uint8) value);
        sendController (where.second, value);
        // A knob not in the table gets only its tip.
        return;
    }
}

void ZavDrumLoopPanelBase::irFaderValueChanged (ZavIRFaderComponent* fader)
{
    if (fader != loopLevelFader.get())
        return;

    const int value = fader->getValue();
    if (auto* s = store())
        s->setBlockByte (Block::loop, loopLevelByte, (juce::uint8) value);
    sendController (loopLevelSlot, value);
    // The loop level is stored and sent like the knobs, but its tip appears below the fader.
    showTip (fader, value, tipBelow);
}

void ZavDrumLoopPanelBase::buttonClicked (juce::Button* button)
{
    if (button == drumOnButton.get())
    {
        // Toggles from the stored byte, not the button: any non-zero byte counts as on and becomes
        // 0, and 0 becomes 1.
        const int on = drumByte (drumOnByte) == 0 ? 1 : 0;
        if (auto* s = store())
            s->setBlockByte (Block::drum, drumOnByte, (juce::uint8) on);
        sendController (drumOnSlot, on);
        // The play or pause picture follows the byte just written.
        updateDrumEnable();
    }
    else if (button == loopMainButton.get())   sendController (looperSlot, mainCommand);
    else if (button == loopStopButton.get())   sendController (looperSlot, stopCommand);
    else if (button == loopClearButton.get())  sendController (looperSlot, clearCommand);
    else if (button == loopUndoButton.get())   sendController (looperSlot, undoCommand);
    else if (button == autoRecordToggle.get() && autoRecordToggle != nullptr)
    {
        auto* s = store();
        // Models whose Traits has no loop writer ignore the toggle, leaving its byte unwritten.
        if (s == nullptr || traits.writeLoop == nullptr)
            return;

        LoopBytes loop {};
        {
            const DeviceStateStore::ScopedLockType lock (s->getLock());
            // The toggle's new state is stored as 1 or 0 and the whole loop block is copied under
            // the same lock, as for the tempo.
            s->setBlockByte (Block::loop, autoRecordByte, autoRecordToggle->getToggleState() ? 1 : 0);
            const auto copy = s->copyBlock (Block::loop);
            std::copy_n (static_cast<const juce::uint8*> (copy.getData()), juce::jmin (loop.size(), copy.getSize()), loop.begin());
        }
        // The write runs outside the lock, on the copy.
        traits.writeLoop (loop);
    }
    else if (button == tapButton.get())
    {
        tap();
    }
}

//==============================================================================
// Notifications.

void ZavDrumLoopPanelBase::handleNotification (int id, void* data, int size)
{
    if (id == NotifyDrumLoopChanged)
    {
        refresh();
    }
    else if (id == NotifyDeviceCC)
    {
        // A control change carries four bytes; the two-byte form (an IR cache slot) is no
        // control change and is not read.
        if (data == nullptr || size != (int) sizeof (juce::uint32))
            return;
        juce::uint32 word = 0;
        std::memcpy (&word, data, sizeof (word));
        // The controller number sits in bits 8 to 15 and the value in bits 0 to 7 of the word as
        // copied in native byte order: 0x4A7F gives controller 74, value 127; higher bits are
        // ignored.
        deviceController ((int) ((word >> 8) & 0xFF), (int) (word & 0xFF));
    }
    else if (id == NotifyKeyPressed)
    {
        // A payload shorter than an int is dropped; extra bytes are ignored.
        if (data == nullptr || size < (int) sizeof (int))
            return;
        int keyCode = 0;
        std::memcpy (&keyCode, data, sizeof (keyCode));
        handleKey (keyCode);
    }
}

void ZavDrumLoopPanelBase::showStyleName()
{
    styleLabel->setText (styleName (drumByte (styleByte)), juce::dontSendNotification);
}

void ZavDrumLoopPanelBase::refresh()
{
    showStyleName();
    // Recombines the two 7-bit tempo bytes: 1 and 72 show as 200.
    tempoLabel->setText (juce::String ((drumByte (tempoHighByte) << 7) | drumByte (tempoLowByte)), juce::dontSendNotification);

    const std::array<ZavKnob*, 3> tones { bassKnob.get(), middleKnob.get(), trebleKnob.get() };
    // Tone values are noted before the update so that only knobs the refresh actually moved show a
    // tip; the level knob and fader never show one here.
    std::array<float, 3> before {};
    for (size_t i = 0; i < tones.size(); ++i)
        before[i] = tones[i]->getValue();

    drumLevelKnob->setValue ((float) drumByte (levelByte), false);
    for (size_t i = 0; i < tones.size(); ++i)
        tones[i]->setValue ((float) drumByte (bassByte + (int) i), false);

    for (size_t i = 0; i < tones.size(); ++i)
    {
        const int now = drumByte (bassByte + (int) i);
        if ((float) now != before[i])
            showTip (tones[i], now, tipLeft);
    }

    loopLevelFader->setValue (loopByte (loopLevelByte));
    if (autoRecordToggle != nullptr)
        autoRecordToggle->setToggleState (loopByte (autoRecordByte) != 0, juce::dontSendNotification);

    // Called last so the drum switch picture and the looper display match the bytes just shown.
    updateDrumEnable();
    updateLoopState();
}

void ZavDrumLoopPanelBase::deviceController (int controller, int value)
{
    // controllerAt gives -1 without a store and the decoded controller is never negative, so with
    // no store nothing matches.
    const auto is = [this, controller] (int slot) { return controllerAt (slot) == controller; };

    // The first slot that holds the controller acts; the looper state is tested before its level.
    if (is (drumOnSlot))           updateDrumEnable();
    else if (is (styleSlot))       showStyleName();
    else if (is (drumLevelSlot))   { drumLevelKnob->setValue ((float) value, false); showTip (drumLevelKnob.get(), value, tipLeft); }
    else if (is (looperSlot))      updateLoopState();
    else if (is (loopLevelSlot))   { loopLevelFader->setValue (loopByte (loopLevelByte)); showTip (loopLevelFader.get(), value, tipRight); }
    else if (is (bassSlot))        { bassKnob->setValue ((float) value, false); showTip (bassKnob.get(), value, tipRight); }
    else if (is (middleSlot))      { middleKnob->setValue ((float) value, false); showTip (middleKnob.get(), value, tipRight); }
    else if (is (trebleSlot))      { trebleKnob->setValue ((float) value, false); showTip (trebleKnob.get(), value, tipRight); }
    else if (is (autoRecordSlot) && autoRecordToggle != nullptr)
        autoRecordToggle->setToggleState (loopByte (autoRecordByte) != 0, juce::dontSendNotification);
}

void ZavDrumLoopPanelBase::handleKey (int keyCode)
{
    // While the looper is idle every key sends the tempo again, the arrows a step up or down.
    if (loopByte (looperStateByte) == 0)
    {
        // Up adds 1, down subtracts 1, other keys add 0; the number comes from the field's text,
        // and changeBpm clamps it and writes it.
        const int step = keyCode == juce::KeyPress::upKey ? 1 : keyCode == juce::KeyPress::downKey ? -1 : 0;
        changeBpm (leadingInteger (tempoLabel->getText()) + step);
    }

    // Space works the looper's main button in every state (also where the looper is off-screen).
    if (keyCode == juce::KeyPress::spaceKey)
        loopMainButton->triggerClick();
}

//==============================================================================
// Drum switch and looper display.

void ZavDrumLoopPanelBase::updateDrumEnable()
{
    // Pause pictures while the drum byte is on, play pictures while it is off.
    if (drumByte (drumOnByte) != 0)
        setButtonImages (*drumOnButton, "UI_Drum_Button_Pause_N_png", "UI_Drum_Button_Pause_D_png");
    else
        setButtonImages (*drumOnButton, "UI_Drum_Button_Play_N_png", "UI_Drum_Button_Play_D_png");
}

void ZavDrumLoopPanelBase::updateLoopState()
{
    // Any running blink stops first; the timer restarts below only if the new state's look blinks.
    stopTimer();
    const int state = loopByte (looperStateByte);
    const bool idle = state == 0;

    // Only models whose Traits locks the tap disable it outside idle; the R6 and J4 rows keep it
    // on in every state.
    if (traits.tapOnlyWhenIdle)
        tapButton->setEnabled (idle);
    // The tempo field can be edited by single or double click, and takes keyboard focus, only
    // while idle; losing focus keeps the typed text.
    tempoLabel->setEditable (idle, idle, false);
    tempoLabel->setWantsKeyboardFocus (idle);
    if (autoRecordToggle != nullptr)
        autoRecordToggle->setEnabled (idle);
    drumOnButton->setEnabled (! locksDrumSwitch (state));

    const auto caption = [this] (const char* text, bool translatedWhenPartly) {
        return traits.partlyTranslatedCaptions && ! translatedWhenPartly ? juce::String (text) : juce::translate (text);
    };

    // States without a look leave the looper buttons and captions as they were.
    if (const auto look = looperLookFor (state))
    {
        const std::array<juce::ImageButton*, 4> buttons { loopMainButton.get(), loopStopButton.get(), loopClearButton.get(), loopUndoButton.get() };
        for (size_t i = 0; i < buttons.size(); ++i)
            setLooperImages (*buttons[i], look->buttons[i].normal, look->buttons[i].pressed);
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setEnabled (look->buttons[i].enabled);
        loopMainLabel->setText (caption (look->mainCaption, look->partlyTranslatedMain), juce::dontSendNotification);
        loopUndoLabel->setText (caption (look->undoCaption, look->partlyTranslatedUndo), juce::dontSendNotification);

        if (look->blinks)
        {
            // The blink starts in the look's chosen phase, and timerCallback flips it on each
            // tick.
            blinkPhase = look->firstBlinkLit;
            startTimer (blinkIntervalMs);
        }
    }

    // The undo offer is applied after the look, so where a state has both, its picture and caption
    // replace the look's undo ones; its caption is always translated.
    if (const auto offer = undoOfferFor (state))
    {
        setLooperImages (*loopUndoButton, offer->look.normal, offer->look.pressed);
        loopUndoLabel->setText (juce::translate (offer->caption), juce::dontSendNotification);
    }
}

void ZavDrumLoopPanelBase::timerCallback()
{
    // The state is read on each tick: the lit phase shows pair[0], the dark phase pair[1], and
    // pressed is always pair[1]; a state with no blink pair leaves the picture alone.
    if (const auto pair = blinkPairFor (loopByte (looperStateByte)))
        setLooperImages (*loopMainButton, blinkPhase ? (*pair)[0] : (*pair)[1], (*pair)[1]);
    // The phase flips even when no pair was found.
    blinkPhase = ! blinkPhase;
}
