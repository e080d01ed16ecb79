/*
 * Keeps the panel's device controls and the device in step through the store. A system change, or
 * a sticky change on models with Cab Sim and Sticky Mode, first takes any snapshot still missing
 * and then reloads the controls from the store. Toggles write their bits under the store's lock
 * and send the whole block at once. Drags only queue values: sendQueued, run by the timer and by
 * OK, writes the newest value of each queue and sends it as a control change or as the system
 * block. Cancel, or a click outside the frame, empties the queues, writes the snapshot back, sends
 * it and closes.
 */
#include "panels/settings/ZavSystemSettingPanel.h"

#include "ui/CommonCode.h"
#include "model/store/DeviceStateStore.h"
#include "panels/settings/ZavMidiSettingPanel.h"

// The device settings of the settings panel: refresh from the store, snapshot, edits, Cancel.

using dravon::settings::Child;
using Block = DeviceStateStore::Block;

// True only when the shared link exists and both its input and its output are open.
bool ZavSystemSettingPanel::linkIsOpen()
{
    auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
    return link != nullptr && link->isInputOpen() && link->isOutputOpen();
}

juce::String ZavSystemSettingPanel::levelText (int value)
{
    // Clamps to 0..100 before scaling: 50 gives p 0.5 and -12 + 12 = 0.0dB, 75 gives 6.0dB, and
    // 130 shows as 12.0dB.
    const auto p = juce::jlimit (0.0f, 1.0f, (float) value / 100.0f);
    return juce::String::formatted ("%.1fdB", (double) (-12.0f + 24.0f * p));
}

bool ZavSystemSettingPanel::hasPendingEdits() const noexcept
{
    return ! (pendingDryWet.isEmpty() && pendingRecordingLevel.isEmpty() && pendingPlaybackLevel.isEmpty());
}

//==============================================================================
void ZavSystemSettingPanel::handleNotification (int id, void*, int)
{
    // The snapshots come first, so Cancel can restore the first values this panel saw before the
    // controls show the new ones.
    if (id == NotifySystemSetChanged || (id == NotifyStickyChanged && config.hasCabSimAndSticky))
    {
        takeSnapshots();
        refresh();
    }
}

void ZavSystemSettingPanel::takeSnapshots()
{
    // Without a store or an open link nothing is kept; a later notification tries again, since
    // each snapshot is taken only while it is still empty.
    auto* store = backend->store();
    if (store == nullptr || ! linkIsOpen())
        return;

    // Only the device's own blocks are worth restoring: a block that has not arrived yet holds
    // the store's initial bytes.
    if (! savedSystem && store->wasReceived (Block::system))
    {
        const auto block = store->copyBlock (Block::system);
        if (block.getSize() >= (size_t) DeviceStateStore::systemSize)
        {
            const auto* b = static_cast<const juce::uint8*> (block.getData());
            // Splits the routing byte into its low nibble and bit 4: 0x11 gives routing 1 (Normal)
            // and loopback 1.
            savedSystem = SystemSnapshot { (juce::uint8) (b[routingByte] & 0x0F), b[dryWetByte], b[playbackByte],
                                           b[recordingByte], (juce::uint8) ((b[routingByte] >> 4) & 1), b[cabSimByte] };
        }
    }

    // A negative byte means the store could not give it, so no sticky snapshot is kept then.
    if (config.hasCabSimAndSticky && ! savedStickyMode && store->wasReceived (Block::sticky))
        if (const auto mode = store->getBlockByte (Block::sticky, 0); mode >= 0)
            savedStickyMode = (juce::uint8) mode;
}

void ZavSystemSettingPanel::refresh()
{
    auto* store = backend->store();
    if (store == nullptr)
        return;

    const auto block = store->copyBlock (Block::system); // one consistent copy, under the store's lock
    // A short block leaves every control as it was.
    if (block.getSize() < (size_t) DeviceStateStore::systemSize)
        return;
    const auto* b = static_cast<const juce::uint8*> (block.getData());

    // Loopback starts disabled and only Normal routing (mode 1) enables it again, the same rule
    // chooseRouting keeps.
    loopbackToggle->setEnabled (false);
    dryWetKnob->setValue ((float) b[dryWetByte], false);
    playbackLevelSlider->setVolume (b[playbackByte]);
    recordingLevelSlider->setVolume (b[recordingByte]);
    recordingValueLabel->setText (levelText (recordingLevelSlider->getValue()), juce::dontSendNotification);
    playbackValueLabel->setText (levelText (playbackLevelSlider->getValue()), juce::dontSendNotification);

    // States are set without notification, so a refresh never reaches buttonClicked and never
    // writes or sends anything.
    switch (b[routingByte] & 0x0F)
    {
        case 0: dryOutToggle->setToggleState (true, juce::dontSendNotification); break;
        case 1:
            loopbackToggle->setEnabled (true);
            normalToggle->setToggleState (true, juce::dontSendNotification);
            break;
        case 2: reampToggle->setToggleState (true, juce::dontSendNotification); break;
        default: break; // an unknown mode changes no routing toggle
    }
    // The loopback state follows bit 4 whatever the routing, even while the toggle stays disabled.
    loopbackToggle->setToggleState ((b[routingByte] & 0x10) != 0, juce::dontSendNotification);

    if (config.hasCabSimAndSticky)
    {
        cabSimToggle->setToggleState (b[cabSimByte] != 0, juce::dontSendNotification);
        // A positive sticky byte checks On; zero, or a negative result for a missing byte, checks
        // Off.
        const auto sticky = store->getBlockByte (Block::sticky, 0);
        (sticky > 0 ? stickyOnToggle : stickyOffToggle)->setToggleState (true, juce::dontSendNotification);
    }
}

//==============================================================================
bool ZavSystemSettingPanel::writeSystemBits (int index, juce::uint8 mask, juce::uint8 value)
{
    auto* store = backend->store();
    if (store == nullptr)
        return false;

    // The read and the write happen under one lock, so no other writer can change the byte between
    // them.
    const DeviceStateStore::ScopedLockType sl (store->getLock());
    const auto current = store->getBlockByte (Block::system, index);
    // A negative byte means the store cannot give it, so nothing is written and the caller sends
    // nothing.
    if (current < 0)
        return false;
    // Only the masked bits change: current 0x12, mask 0x0F, value 1 gives (0x12 & 0xF0) | 0x01 =
    // 0x11, keeping loopback set.
    return store->setBlockByte (Block::system, index, (juce::uint8) ((current & ~mask) | (value & mask)));
}

bool ZavSystemSettingPanel::writeStickyMode (juce::uint8 value)
{
    auto* store = backend->store();
    return store != nullptr && store->setBlockByte (Block::sticky, 0, value);
}

void ZavSystemSettingPanel::sendSystemBlock()
{
    // Never send a block the device has not given us: its other bytes would overwrite the
    // device's settings with the store's initial ones.
    if (auto* store = backend->store(); store != nullptr && store->wasReceived (Block::system))
        backend->sendSystemBlock();
}

void ZavSystemSettingPanel::sendStickyBlock()
{
    // The sticky block follows the same rule as the system block.
    if (auto* store = backend->store(); store != nullptr && store->wasReceived (Block::sticky))
        backend->sendStickyBlock();
}

//==============================================================================
void ZavSystemSettingPanel::zavKnobValueChanged (ZavKnob* knob)
{
    if (knob != dryWetKnob.get())
        return;

    // Each knob step queues its value; the hint shows at once, but only the newest queued value
    // reaches the device on the next timer tick.
    const auto v = (int) knob->getValue();
    pendingDryWet.add ((juce::uint8) v);
    showDryWetHint (v);
}

void ZavSystemSettingPanel::zavKnobMouseEnter (ZavKnob* knob)
{
    if (knob == dryWetKnob.get() && config.dryWetHintTranslated)
        showDryWetHint ((int) knob->getValue());
}

void ZavSystemSettingPanel::showDryWetHint (int value)
{
    // Only the two words are translated: the colon, the value, the comma and the blank stay.
    const auto hint = config.dryWetHintTranslated
                          ? juce::translate ("Current") + juce::String::formatted (":%d, ", value) + juce::translate ("Double Click to Recall")
                          : juce::String::formatted ("Current:%d, Double Click to Recall", value);
    CommonCode::GetInstancePtr()->showGlobalTips (dryWetKnob.get(), hint, 2);
}

void ZavSystemSettingPanel::volumeValueChanged (ZavSettingVolumeComponent* fader)
{
    juce::Label* readout = nullptr;
    juce::Array<juce::uint8>* queue = nullptr;
    if (fader == recordingLevelSlider.get())     { readout = recordingValueLabel.get(); queue = &pendingRecordingLevel; }
    else if (fader == playbackLevelSlider.get()) { readout = playbackValueLabel.get(); queue = &pendingPlaybackLevel; }
    else return;

    // The readout follows every step at once, while the device gets only the newest queued value.
    const auto v = fader->getValue();
    readout->setText (levelText (v), juce::dontSendNotification);
    queue->add ((juce::uint8) v);
}

void ZavSystemSettingPanel::timerCallback()
{
    sendQueued();
}

void ZavSystemSettingPanel::sendQueued()
{
    // Each Drag holds a reference to a member queue, so clearing it here empties the panel's own
    // queue.
    struct Drag
    {
        juce::Array<juce::uint8>& queue;
        int byte;
        int slot;
    };
    Drag drags[] { { pendingDryWet, dryWetByte, dryWetSlot },
                   { pendingRecordingLevel, recordingByte, recordingSlot },
                   { pendingPlaybackLevel, playbackByte, playbackSlot } };

    for (auto& drag : drags)
    {
        if (drag.queue.isEmpty())
            continue;

        // Only the newest value counts: a drag that queued 40, 41, 43 sends 43 once and drops the
        // rest, and the queue's storage is released.
        const auto value = drag.queue.getLast();
        drag.queue.clearQuick();
        drag.queue.minimiseStorageOverheads();
        // Without the byte in the store nothing is sent for this control.
        if (! writeSystemBits (drag.byte, 0xFF, value))
            continue;

        // The backend picks the path: a control change on the controller bound to the control's
        // slot (86, 87 or 89), or the whole system block.
        if (backend->sendsDragsAsControlChanges())
        {
            auto* store = backend->store();
            // A missing store or table byte gives -1, and then no event is sent although the store
            // already holds the new value.
            const auto controller = store != nullptr ? store->getBlockByte (Block::midiCCTable, drag.slot) : -1;
            auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
            if (controller >= 0 && link != nullptr)
                link->addControllerEvent (controller, value);
        }
        else
        {
            sendSystemBlock();
        }
    }
}

//==============================================================================
void ZavSystemSettingPanel::chooseRouting (int mode, bool loopbackAllowed)
{
    // For Dry Out and Reamp, clearing loopback notifies synchronously, so buttonClicked writes bit
    // 4 as 0 before the routing nibble changes.
    loopbackToggle->setEnabled (loopbackAllowed);
    if (! loopbackAllowed)
        loopbackToggle->setToggleState (false, juce::sendNotificationSync); // a loopback click runs first

    // Only the routing nibble (mask 0x0F) is written; bit 4 keeps what the step above left.
    if (writeSystemBits (routingByte, 0x0F, (juce::uint8) mode))
        sendSystemBlock();
}

void ZavSystemSettingPanel::buttonClicked (juce::Button* b)
{
    if (b == resendButton.get())
    {
        sendSystemBlock();
    }
    else if (b == stickyOnToggle.get())
    {
        // On and Off are two toggles for one byte: checking On writes 1, checking Off writes 0,
        // and unchecking either writes the other value.
        if (writeStickyMode (stickyOnToggle->getToggleState() ? 1 : 0))
            sendStickyBlock();
    }
    else if (b == stickyOffToggle.get())
    {
        if (writeStickyMode (stickyOffToggle->getToggleState() ? 0 : 1))
            sendStickyBlock();
    }
    else if (b == cancelButton.get())
    {
        logicCancel();
        close(); // deletes this panel
    }
    else if (b == okButton.get())
    {
        sendQueued(); // the last drag of the final 50 ms is kept, not lost
        close();      // deletes this panel
    }
    else if (b == refreshButton.get())
    {
        updateDeviceList();
    }
    else if (b == listButton.get())
    {
        openControllerList();
        // The system block is sent as the store holds it, once the controller list is on screen.
        sendSystemBlock();
    }
    else if (b == reampToggle.get())    chooseRouting (2, false);
    else if (b == normalToggle.get())   chooseRouting (1, true);
    else if (b == dryOutToggle.get())   chooseRouting (0, false);
    else if (b == loopbackToggle.get())
    {
        // Only bit 4 is written, so the routing nibble stays.
        if (writeSystemBits (routingByte, 0x10, loopbackToggle->getToggleState() ? 0x10 : 0))
            sendSystemBlock();
    }
    else if (b == cabSimToggle.get())
    {
        // Cab Sim takes the whole byte: 1 for on, 0 for off.
        if (writeSystemBits (cabSimByte, 0xFF, cabSimToggle->getToggleState() ? 1 : 0))
            sendSystemBlock();
    }
}

void ZavSystemSettingPanel::openControllerList()
{
    auto* common = CommonCode::GetInstancePtr();
    auto* editor = common->parentComponent.getComponent();
    // Without the editor the list has no size to take, so it is not opened.
    if (editor == nullptr)
        return;

    auto list = std::make_unique<ZavMidiSettingPanel>();
    list->setSize (editor->getWidth(), editor->getHeight());
    common->showTopPanel (std::move (list));
}

//==============================================================================
void ZavSystemSettingPanel::logicCancel()
{
    // Whatever still waits in the queues would overwrite the restored values.
    pendingDryWet.clear();
    pendingRecordingLevel.clear();
    pendingPlaybackLevel.clear();

    // Without a system snapshot the store keeps its current values and nothing is sent.
    if (savedSystem)
    {
        const auto& s = *savedSystem;
        // Routing and loopback share one byte and are restored by two masked writes: routing 1 and
        // loopback 1 write 0x01 into the low nibble, then 0x10 into bit 4, giving 0x11.
        writeSystemBits (routingByte, 0x0F, s.routing);
        writeSystemBits (dryWetByte, 0xFF, s.dryWet);
        writeSystemBits (routingByte, 0x10, (juce::uint8) (s.loopback << 4));
        writeSystemBits (playbackByte, 0xFF, s.playback);
        writeSystemBits (recordingByte, 0xFF, s.recording);
        // Cab Sim is restored only on models that have it.
        if (config.hasCabSimAndSticky)
            writeSystemBits (cabSimByte, 0xFF, s.cabSim);
        sendSystemBlock();
    }

    // The sticky block is sent only when the restoring write succeeded.
    if (savedStickyMode && writeStickyMode (*savedStickyMode))
        sendStickyBlock();
}

void ZavSystemSettingPanel::close()
{
    CommonCode::GetInstancePtr()->closeSecondPanel();
}

void ZavSystemSettingPanel::mouseUp (const juce::MouseEvent& e)
{
    // In this panel's coordinates, a mouse-up inside the frame keeps the panel, and any other one
    // counts as Cancel.
    const auto p = e.getEventRelativeTo (this).getPosition();
    if (frameComponent->getBounds().contains (p))
        return;

    logicCancel();
    close(); // deletes this panel
}
