// Every model's settings panel against its simulated amp through the real link: what opening
// shows and sends, how toggles and drags reach the device, acknowledgements, OK and Cancel.

#include "settings/SettingsTestSupport.h"

namespace dravon::test
{
namespace
{
// Matches only a three-byte message whose status byte is 0xB0, a MIDI control change on channel 1,
// with exactly the given controller number and value; a message of any other length never matches.
bool isControlChange (const Bytes& m, int controller, int value)
{
    return m.size() == 3 && m[0] == 0xB0 && m[1] == controller && m[2] == value;
}
} // namespace

using SettingPanelDevice = SettingsFixture;

TEST_P (SettingPanelDevice, OpeningSendsNothingAndShowsTheStoredSettings)
{
    // The count is taken before the panel opens, so anything the opening itself sends would show
    // up in receivedSince.
    const auto before = receivedCount();
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    pumpMessages (120); // two timer ticks

    // Nothing may go out on opening or on the two ticks after it, while every control below is
    // already filled from what the store holds.
    EXPECT_TRUE (receivedSince (before).empty());
    EXPECT_EQ ((int) panel->getDryWetKnob().getValue(), ampDryWet);
    EXPECT_EQ (panel->getRecordingLevelSlider().getValue(), ampRecording);
    EXPECT_EQ (panel->getPlaybackLevelSlider().getValue(), ampPlayback);
    EXPECT_EQ (panel->label (Child::recordingValueLabel)->getText(), "-4.8dB");
    EXPECT_EQ (panel->label (Child::playbackValueLabel)->getText(), "4.8dB");
    EXPECT_TRUE (panel->toggle (Child::normalToggle)->getToggleState());
    EXPECT_FALSE (panel->toggle (Child::reampToggle)->getToggleState());
    EXPECT_TRUE (panel->toggle (Child::loopbackToggle)->getToggleState());
    EXPECT_TRUE (panel->toggle (Child::loopbackToggle)->isEnabled());
    EXPECT_TRUE (panel->hasSystemSnapshot());
    EXPECT_EQ (panel->label (Child::appVersionLabel)->getText(), "Version:2.4.3.12");
    // The prefix "Firmware:" is 9 characters, so a length above 9 proves some firmware text
    // follows it.
    EXPECT_TRUE (panel->label (Child::firmwareVersionLabel)->getText().startsWith ("Firmware:"));
    EXPECT_GT (panel->label (Child::firmwareVersionLabel)->getText().length(), 9);

    // Only K-line models have the cab-sim and sticky toggles; on the others the panel returns
    // nullptr for the cab-sim child.
    if (GetParam().kLine)
    {
        EXPECT_TRUE (panel->toggle (Child::cabSimToggle)->getToggleState());
        EXPECT_TRUE (panel->toggle (Child::stickyOnToggle)->getToggleState());
        EXPECT_FALSE (panel->toggle (Child::stickyOffToggle)->getToggleState());
        EXPECT_TRUE (panel->hasStickySnapshot());
    }
    else
    {
        EXPECT_EQ (panel->toggle (Child::cabSimToggle), nullptr);
    }
}

TEST_P (SettingPanelDevice, RoutingTogglesWriteTheirBitsAndSendTheWholeBlockAtOnce)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    // Taken after opening, so only frames caused by the click below are counted.
    const auto before = receivedCount();

    // Normal with loopback on, then Reamp: Normal's branch, loopback off, then Reamp.
    click (panel->toggle (Child::reampToggle), panel);
    ASSERT_TRUE (settle());

    const auto sent = receivedSince (before);
    EXPECT_EQ (countFrames (sent, 0x14), 3);
    // Each frame carries the whole 22-byte block after the model's header, plus one more byte,
    // never just the changed byte, so every size depends only on headerLength.
    for (const auto& m : sent)
        EXPECT_EQ (m.size(), (size_t) (GetParam().headerLength + 22 + 1)) << "whole block, in the device's framing";
    const auto system = ampSystem();
    // Byte 17 holds the routing; byte 18, the dry/wet value, must still equal what the amp held at
    // opening.
    EXPECT_EQ (system[17], 0x02) << "Reamp, loopback off";
    EXPECT_EQ (system[18], ampDryWet) << "the other bytes travel as they were";
    // Under Reamp the loopback toggle is both switched off and disabled.
    EXPECT_FALSE (panel->toggle (Child::loopbackToggle)->isEnabled());
    EXPECT_FALSE (panel->toggle (Child::loopbackToggle)->getToggleState());
}

using KLineSettingPanel = SettingsFixture;

TEST_P (KLineSettingPanel, CabSimAndStickySendTheirBlocks)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    // before is reset between the two clicks so each click's frames are counted alone.
    auto before = receivedCount();

    click (panel->toggle (Child::cabSimToggle), panel);
    ASSERT_TRUE (settle());
    EXPECT_EQ (countFrames (receivedSince (before), 0x14), 1);
    // Cab sim was on at opening, so one click turns it off and byte 4 of the amp's block reads 0.
    EXPECT_EQ (ampSystem()[4], 0);

    before = receivedCount();
    click (panel->toggle (Child::stickyOffToggle), panel);
    ASSERT_TRUE (settle());
    const auto sent = receivedSince (before);
    EXPECT_EQ (countFrames (sent, 0x5F), 2) << "the toggle that goes off reports its click too";
    // The sticky setting travels only in 0x5F frames, each header plus 8 bytes plus one, never in
    // the system block.
    EXPECT_EQ (countFrames (sent, 0x14), 0);
    EXPECT_EQ (ampStickyMode(), 0);
    for (const auto& m : sent)
        EXPECT_EQ (m.size(), (size_t) (GetParam().headerLength + 8 + 1));
}

TEST_P (SettingPanelDevice, DragsSendOnlyTheNewestValueAtTheTimerTick)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    const bool kLine = GetParam().kLine;
    if (kLine) // the controller number comes from the store's table, not from the slot
        store()->setBlockByte (DeviceStateStore::Block::midiCCTable, ZavSystemSettingPanel::dryWetSlot, 100);

    // The four setValue calls notify like drag steps; the edit is only queued, so nothing leaves
    // before the timer, and then only the last value, 23.
    const auto before = receivedCount();
    for (float v : { 20.0f, 21.0f, 22.0f, 23.0f })
        panel->getDryWetKnob().setValue (v, true);
    EXPECT_TRUE (receivedSince (before).empty()) << "nothing before the tick";
    // pumpUntil waits up to 1000 ms for the queued edit to be flushed; settle must then succeed
    // before the amp's bytes are read.
    ASSERT_TRUE (pumpUntil ([&] { return ! panel->hasPendingEdits(); }, 1000));
    ASSERT_TRUE (settle());

    const auto sent = receivedSince (before);
    // The store takes the newest value whatever the model's transport.
    EXPECT_EQ (store()->getBlockByte (DeviceStateStore::Block::system, ZavSystemSettingPanel::dryWetByte), 23);
    if (kLine)
    {
        // K-line models send the change as a single control change on the table's controller, 100,
        // with value 23, instead of a block frame.
        ASSERT_EQ (sent.size(), 1u);
        EXPECT_TRUE (isControlChange (sent[0], 100, 23));
    }
    else
    {
        // Other models send one 0x14 block frame with 23 in byte 18; the three earlier values
        // never leave.
        EXPECT_EQ (countFrames (sent, 0x14), 1);
        EXPECT_EQ (sent.size(), 1u);
        EXPECT_EQ (ampSystem()[18], 23);
    }
    EXPECT_EQ ((int) panel->getDryWetKnob().getValue(), 23);
}

TEST_P (SettingPanelDevice, LevelDragsGoOutAsTheModelSends)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    const auto before = receivedCount();

    auto& fader = panel->getRecordingLevelSlider();
    fader.setVolume (64);
    panel->volumeValueChanged (&fader); // what a drag step reports
    // The label updates before the timer: 64 is 14 steps above 50, and at 0.24 dB a step, the rate
    // the LevelTexts cases fit, that is 3.36, shown as 3.4dB.
    EXPECT_EQ (panel->label (Child::recordingValueLabel)->getText(), "3.4dB");
    ASSERT_TRUE (pumpUntil ([&] { return ! panel->hasPendingEdits(); }, 1000));
    ASSERT_TRUE (settle());

    const auto sent = receivedSince (before);
    // Exactly one message goes out for every model; on K-line it is a control change, and the amp
    // still shows its effect in byte 15, the recording level.
    ASSERT_EQ (sent.size(), 1u);
    if (GetParam().kLine)
        EXPECT_TRUE (isControlChange (sent[0], 86, 64)); // B0 56 40 with the default table
    EXPECT_EQ (ampSystem()[15], 64);
}

TEST_P (SettingPanelDevice, TheAcknowledgementRefreshesThePanelAndSendsNothingBack)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    const auto before = receivedCount();
    connection->amp().setReplyDelay (150); // the acknowledgements come after the change below

    click (panel->toggle (Child::dryOutToggle), panel); // the frames are built now, before the next line
    // Writing the store directly, not through the panel, makes 33 a value the knob can only show
    // if the panel refreshes from the store.
    store()->setBlockByte (DeviceStateStore::Block::system, ZavSystemSettingPanel::dryWetByte, 33);
    ASSERT_TRUE (settle());
    pumpMessages (120);

    EXPECT_EQ ((int) panel->getDryWetKnob().getValue(), 33) << "refreshed from the store after the acknowledgement";
    const auto sent = receivedSince (before);
    // Every received message must be a 0x14 frame.
    EXPECT_EQ (countFrames (sent, 0x14), (int) sent.size());
    EXPECT_EQ (sent.size(), 3u) << "Normal, loopback off, Dry Out; nothing after the acknowledgements";
}

TEST_P (SettingPanelDevice, CancelRestoresTheSettingsFoundAtOpening)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);

    // Changes that reach the amp before Cancel: routing, a playback level of 5 and, on K-line, cab
    // sim and sticky mode.
    click (panel->toggle (Child::reampToggle), panel);
    panel->getPlaybackLevelSlider().setVolume (5);
    panel->volumeValueChanged (&panel->getPlaybackLevelSlider());
    if (GetParam().kLine)
    {
        click (panel->toggle (Child::cabSimToggle), panel);
        click (panel->toggle (Child::stickyOffToggle), panel);
    }
    ASSERT_TRUE (pumpUntil ([&] { return ! panel->hasPendingEdits(); }, 1000));
    ASSERT_TRUE (settle());
    // These asserts prove the changes reached the amp, so the opening values checked after Cancel
    // can only come from the restore.
    ASSERT_EQ (ampSystem()[17], 0x02);
    ASSERT_EQ (ampSystem()[16], 5);

    // A drag just before Cancel is dropped, not sent over the restored value.
    panel->getDryWetKnob().setValue (3.0f, true);
    click (panel->button (Child::cancelButton), panel);
    // The panel is gone at once, before any message is pumped.
    EXPECT_EQ (openedPanel(), nullptr) << "Cancel closes the panel";
    ASSERT_TRUE (settle());
    pumpMessages (120);

    // Byte 15 is the recording level, 16 playback, 17 routing and 18 dry/wet; each must be back to
    // what the amp held at opening, and on K-line so must byte 4 and the sticky mode.
    const auto system = ampSystem();
    EXPECT_EQ (system[15], ampRecording);
    EXPECT_EQ (system[16], ampPlayback);
    EXPECT_EQ (system[17], ampRouting);
    EXPECT_EQ (system[18], ampDryWet);
    if (GetParam().kLine)
    {
        EXPECT_EQ (system[4], ampCabSim);
        EXPECT_EQ (ampStickyMode(), ampSticky);
    }
}

TEST_P (SettingPanelDevice, OkSendsTheLastDragAndClosesWithoutRestoring)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);

    // No settle between these calls, so the drag to 61 is still queued when OK is clicked and OK
    // must send it before closing.
    click (panel->toggle (Child::reampToggle), panel);
    panel->getDryWetKnob().setValue (61.0f, true);
    click (panel->button (Child::okButton), panel); // within the same 50 ms
    EXPECT_EQ (openedPanel(), nullptr);
    ASSERT_TRUE (settle());

    EXPECT_EQ (ampSystem()[18], 61) << "the newest drag is not lost";
    EXPECT_EQ (ampSystem()[17], 0x02) << "OK keeps what was sent";
}

TEST_P (SettingPanelDevice, AClickOutsideTheFrameCancelsAndOneInsideDoesNot)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    // The Reamp change is sent first, so a close that cancels has something to restore.
    click (panel->toggle (Child::reampToggle), panel);
    ASSERT_TRUE (settle());

    const auto frame = panel->getChild (Child::frame)->getBounds();
    // Builds a mouse-up at the given point in the panel's own coordinates, with the panel as both
    // event and originating component, and hands it straight to mouseUp without any real pointer.
    const auto release = [panel] (juce::Point<int> at)
    {
        const auto now = juce::Time::getCurrentTime();
        const auto p = at.toFloat();
        panel->mouseUp (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, {}, 0, 0, 0, 0, 0,
                                          panel, panel, now, p, now, 1, false));
    };

    // getTopLeft is the frame's first pixel, while juce::Rectangle::getRight is one past its last
    // column, so the second point lies just outside the frame, five pixels below its top.
    release (frame.getTopLeft());
    ASSERT_EQ (openedPanel(), panel) << "the frame's top-left pixel is inside";
    release ({ frame.getRight(), frame.getY() + 5 });
    EXPECT_EQ (openedPanel(), nullptr);
    ASSERT_TRUE (settle());
    // The outside click acts as Cancel: routing is back to its opening value.
    EXPECT_EQ (ampSystem()[17], ampRouting);
}

// Runs every SettingPanelDevice test once for each entry of settingsModels, named by modelName.
INSTANTIATE_TEST_SUITE_P (EveryModel, SettingPanelDevice, ::testing::ValuesIn (settingsModels), modelName);
// Only entries 4 to 7 of settingsModels run the cab-sim and sticky test, which needs those
// toggles.
INSTANTIATE_TEST_SUITE_P (KLine, KLineSettingPanel,
                          ::testing::Values (settingsModels[4], settingsModels[5], settingsModels[6], settingsModels[7]),
                          modelName);

//==============================================================================
// Opening the panel before the device's settings have arrived.
class SettingPanelBeforeSettings : public SettingsFixture
{
protected:
    // A reply delay of 3000 ms holds back the device's answers; SetUp waits up to 10 s for the
    // editor alone, so each test begins before the system block arrives.
    void SetUp() override
    {
        // Slow replies: the editor exists (it is built at recognition) well before the settings.
        sim::SimOptions slow;
        slow.replyDelayMs = 3000;
        connect (false, slow);
        ASSERT_TRUE (pumpUntil ([this] { return editor() != nullptr; }, 10000));
    }
};

TEST_P (SettingPanelBeforeSettings, CancelWithoutASnapshotSendsNothing)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    // Confirms the slow replies are still pending; without that the checks below would prove
    // nothing.
    ASSERT_FALSE (store()->wasReceived (DeviceStateStore::Block::system));
    EXPECT_FALSE (panel->hasSystemSnapshot()) << "no snapshot of a block the device has not sent";

    const auto before = receivedCount();
    // With no snapshot there is nothing to restore, so Cancel must send neither 0x14 nor 0x5F
    // frames.
    click (panel->button (Child::cancelButton), panel);
    EXPECT_EQ (openedPanel(), nullptr);
    pumpMessages (60);
    EXPECT_EQ (countFrames (receivedSince (before), 0x14), 0);
    EXPECT_EQ (countFrames (receivedSince (before), 0x5F), 0);
}

TEST_P (SettingPanelBeforeSettings, TheSnapshotWaitsForTheDevicesBlock)
{
    auto* panel = openPanel();
    ASSERT_NE (panel, nullptr);
    const auto before = receivedCount();
    click (panel->toggle (Child::reampToggle), panel); // on the store's initial bytes: not sent
    EXPECT_EQ (countFrames (receivedSince (before), 0x14), 0);

    // Dropping the delay to 0 lets the pending replies through; up to 15 s is allowed for the
    // system block to arrive.
    connection->amp().setReplyDelay (0);
    ASSERT_TRUE (pumpUntil ([this] { return store()->wasReceived (DeviceStateStore::Block::system); }, 15000));
    ASSERT_TRUE (settle());
    // The panel, already open, takes its snapshot once the block arrives.
    EXPECT_TRUE (panel->hasSystemSnapshot());
    EXPECT_EQ ((int) panel->getDryWetKnob().getValue(), ampDryWet);

    // This Reamp click is sent; Cancel must then put back the bytes of the snapshot taken when the
    // block arrived.
    click (panel->toggle (Child::reampToggle), panel);
    click (panel->button (Child::cancelButton), panel);
    ASSERT_TRUE (settle());
    EXPECT_EQ (ampSystem()[17], ampRouting) << "Cancel restores the device's values, not zeros";
    EXPECT_EQ (ampSystem()[18], ampDryWet);
}

// Models whose editors are built at once, well inside the amp's reply delay.
INSTANTIATE_TEST_SUITE_P (SomeModels, SettingPanelBeforeSettings,
                          ::testing::Values (settingsModels[2], settingsModels[4], settingsModels[6]),
                          modelName);
} // namespace dravon::test
