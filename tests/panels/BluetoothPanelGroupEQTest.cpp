/*
 * Tests the group-EQ panels: the R6 and R9 Bluetooth panels and the R9 speaker panel, each against
 * its simulated amp. The tests cover fader blocks, resets, the group menu, saving, and the R6
 * microphone controls. They also check that reports from the device update the controls without
 * being echoed back, and how clicks are routed on the R9 editor's overlay.
 */
#include "BluetoothPanelTestSupport.h"

#include "editors/r/MainContentComponent.h"

using namespace dravon;
using namespace dravon::test;

// The R6 and R9 Bluetooth panels and the R9 speaker panel against their simulated amps.
namespace bluetooth_panel_group_eq_test
{
// Connects to the given model and opens the chosen panel kind; speakerPanel gives the speaker
// equaliser and the default gives the Bluetooth one.
class GroupEQPanel : public BluetoothPanelFixture
{
protected:
    // Returns the panel's group section; the tests call this only for models whose panel has one.
    bluetooth::GroupEQSection& openPanel (sim::ModelCode model, int deviceId, SidePanelKind kind = bluetoothPanel)
    {
        connect (model);
        open (kind, deviceId);
        return *panel->groupEQ;
    }

};

// Each value change sends one whole 22-byte aux EQ block, and values are truncated, so 33.9 goes
// out as 33.
TEST_F (GroupEQPanel, R6BandFaderSendsOneWholeBlockPerValueChange)
{
    auto& eq = openPanel (sim::ModelCode::R6, DeviceIdR6);
    const auto from = sentCount();
    eq.eqFaders[7]->setValue (33.9f, true);
    eq.eqFaders[7]->setValue (34.0f, true);

    const auto sent = settledSince (from);
    ASSERT_EQ (sent.size(), 2u);
    for (auto& m : sent)
    {
        EXPECT_EQ (m.size(), 22u);
        EXPECT_EQ (commandOf (m), std::make_pair (cmdAuxEQ, dirWrite));
    }
    // Data byte 0 is the group byte, so fader 7's value sits at 1 + 7.
    EXPECT_EQ (dataByte (sent[0], 1 + 7), 33);
    EXPECT_EQ (dataByte (sent[1], 1 + 7), 34);
}

// The R6 resets with twelve control changes for entries 92..103 and never with a block. The first
// eleven go to 50, while the twelfth resends the stored byte 11, which is 42 here.
TEST_F (GroupEQPanel, R6ResetSendsTwelveControlChangesAndNoBlock)
{
    auto& eq = openPanel (sim::ModelCode::R6, DeviceIdR6);
    // Planting 42 in byte 11 shows that reset keeps that byte rather than setting it to 50.
    device().setByte (Block::auxEQ, 11, 42);

    const auto from = sentCount();
    click (*eq.resetButton);
    const auto sent = settledSince (from);

    ASSERT_EQ (sent.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE (isControlChangeOfEntry (sent[(size_t) k], 92 + k, k < 11 ? 50 : 42)) << "change " << k;
    for (auto* f : eq.eqFaders)
        EXPECT_EQ (f->getValue(), 50.0f);
}

// The group menu item is stored as item minus one: item 3 stores 2 in the model's state byte. It
// then sends the group's control change followed by a read of that group's equaliser. The label is
// then filled in from the device's reply. Item 0 means the menu was dismissed and sends nothing.
TEST_F (GroupEQPanel, GroupChoiceStoresSendsTheGroupAndReadsIt)
{
    struct Case { sim::ModelCode model; SidePanelKind kind; int stateByte, entry, command; } cases[] {
        { sim::ModelCode::R6, bluetoothPanel, 1, 82, cmdAuxEQ },
        { sim::ModelCode::R9, speakerPanel, 2, 111, cmdSpeakerEQ },
    };
    for (auto& c : cases)
    {
        auto& eq = openPanel (c.model, c.model == sim::ModelCode::R6 ? DeviceIdR6 : DeviceIdR9, c.kind);

        auto from = sentCount();
        bluetooth::GroupEQSection::menuCallback (0, device(), eq.traits); // dismissed
        EXPECT_TRUE (settledSince (from).empty());

        from = sentCount();
        bluetooth::GroupEQSection::menuCallback (3, device(), eq.traits);
        // Item 3 minus one gives the stored value of 2.
        EXPECT_EQ (byte (Block::deviceState, c.stateByte), 2);
        const auto sent = settledSince (from);
        ASSERT_EQ (sent.size(), 2u);
        EXPECT_TRUE (isControlChangeOfEntry (sent[0], c.entry, 2));
        EXPECT_EQ (commandOf (sent[1]), std::make_pair (c.command, dirRead));
        // Unlike the opening read, which asks for group 4, this read asks for the chosen group, 2.
        EXPECT_EQ (dataByte (sent[1], 0), 2);
        EXPECT_EQ (eq.groupLabel->getText(), "Group3"); // shown from the reply

        // Both are released inside the loop so the next case connects to a fresh amp; TearDown
        // releases the last case's objects.
        made.reset();
        connection.reset();
    }
}

// A stored group of 4 matches no label, so the text set beforehand ("Group2") must survive a
// refresh.
TEST_F (GroupEQPanel, GroupAboveThreeLeavesTheLabel)
{
    auto& eq = openPanel (sim::ModelCode::R9, DeviceIdR9);
    eq.groupLabel->setText ("Group2", juce::dontSendNotification);
    device().setByte (Block::deviceState, 1, 4);
    panel->updateInfo();
    EXPECT_EQ (eq.groupLabel->getText(), "Group2");
}

TEST_F (GroupEQPanel, R9ResetWritesOneBlockKeepingBytesElevenToThirteen)
{
    auto& eq = openPanel (sim::ModelCode::R9, DeviceIdR9);
    device().setByte (Block::auxEQ, 11, 7);
    device().setByte (Block::auxEQ, 12, 0);
    device().setByte (Block::auxEQ, 13, 1);
    const int group = byte (Block::deviceState, 1);

    const auto from = sentCount();
    click (*eq.resetButton);
    const auto sent = settledSince (from);

    ASSERT_EQ (sent.size(), 1u);
    ASSERT_EQ (sent[0].size(), 22u);
    EXPECT_EQ (commandOf (sent[0]), std::make_pair (cmdAuxEQ, dirWrite));
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ (dataByte (sent[0], 1 + k), 50);
    // Aux byte 11 is data byte 12 because of the group byte in front.
    EXPECT_EQ (dataByte (sent[0], 12), 7);
    EXPECT_EQ (dataByte (sent[0], 13), 0);
    EXPECT_EQ (dataByte (sent[0], 14), 1);
    EXPECT_EQ (byte (Block::deviceState, 1), group);
}

// Save sends one action frame, whose trailing fields are the panel's action code (0x44 for
// Bluetooth, 0x45 for speaker) and the selected group, 2.
TEST_F (GroupEQPanel, SaveStoresTheEqualiserInTheSelectedGroup)
{
    struct Case { SidePanelKind kind; int stateByte, action; } cases[] { { bluetoothPanel, 1, 0x44 }, { speakerPanel, 2, 0x45 } };
    for (auto& c : cases)
    {
        auto& eq = openPanel (sim::ModelCode::R9, DeviceIdR9, c.kind);
        device().setByte (Block::deviceState, c.stateByte, 2);

        const auto from = sentCount();
        click (*eq.saveButton);
        const auto sent = settledSince (from);
        ASSERT_EQ (sent.size(), 1u);
        // The whole frame is compared byte for byte, including the six zero bytes and the end
        // byte.
        EXPECT_EQ (sent[0], (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x75, 0x01, (juce::uint8) c.action, 0x02,
                                     0, 0, 0, 0, 0, 0, 0xF7 }));
        made.reset();
        connection.reset();
    }
}

// The speaker panel has no wave toggle. Its faders write the speaker EQ block, and a controller
// from the device (entry 112 + 10) moves fader 10 without anything being sent back.
TEST_F (GroupEQPanel, SpeakerPanelEditsElevenValuesAndShowsTheDevicesReportsWithoutEcho)
{
    auto& eq = openPanel (sim::ModelCode::R9, DeviceIdR9, speakerPanel);
    EXPECT_EQ (eq.btWaveToggle, nullptr);

    auto from = sentCount();
    eq.eqFaders[6]->setValue (62.0f, true);
    auto sent = settledSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (commandOf (sent[0]), std::make_pair (cmdSpeakerEQ, dirWrite));
    EXPECT_EQ (dataByte (sent[0], 1 + 6), 62);

    from = sentCount();
    connection->amp().sendControlChange (device().controllerAt (112 + 10), 23);
    // The controller arrives through the message loop, so the test waits up to 3000 ms for the
    // fader to show it.
    EXPECT_TRUE (pumpUntil ([&] { return eq.eqFaders[10]->getValue() == 23.0f; }, 3000));
    EXPECT_TRUE (settledSince (from).empty());
}

// For speaker group 0, reset sends the curve's twelve values on entries 112..123. The twelfth
// value comes from stored byte 11, which is the 9 planted here. For group 2, the first eleven go
// to 50.
TEST_F (GroupEQPanel, SpeakerResetOfGroupZeroRestoresTheVoicedCurve)
{
    auto& eq = openPanel (sim::ModelCode::R9, DeviceIdR9, speakerPanel);
    device().setByte (Block::deviceState, 2, 0);
    device().setByte (Block::speakerEQ, 11, 9);

    // The last value is the planted byte 11, not a fixed value of the curve.
    const int curve[] { 50, 73, 75, 64, 50, 67, 36, 50, 50, 34, 81, 9 };
    auto from = sentCount();
    click (*eq.resetButton);
    auto sent = settledSince (from);
    ASSERT_EQ (sent.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE (isControlChangeOfEntry (sent[(size_t) k], 112 + k, curve[k])) << "change " << k;

    device().setByte (Block::deviceState, 2, 2);
    from = sentCount();
    click (*eq.resetButton);
    sent = settledSince (from);
    ASSERT_EQ (sent.size(), 12u);
    for (int k = 0; k < 11; ++k)
        EXPECT_TRUE (isControlChangeOfEntry (sent[(size_t) k], 112 + k, 50));
}

// On the R6, the noise gate, sens and decay send control changes on entries 108..110 and store
// their values in device-state bytes 3..5. The level fader and the microphone speaker switch
// instead each write the 29-byte system block.
TEST_F (GroupEQPanel, R6MicrophoneControlsStoreAndSend)
{
    openPanel (sim::ModelCode::R6, DeviceIdR6);
    auto& mic = *panel->microphone;

    auto from = sentCount();
    mic.noiseGateToggle->setToggleState (false, juce::dontSendNotification);
    click (*mic.noiseGateToggle);
    mic.sensKnob->setValue (37.0f, true);
    mic.decayKnob->setValue (64.0f, true);
    auto sent = settledSince (from);
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_TRUE (isControlChangeOfEntry (sent[0], 108, 1));
    EXPECT_TRUE (isControlChangeOfEntry (sent[1], 109, 37));
    EXPECT_TRUE (isControlChangeOfEntry (sent[2], 110, 64));
    EXPECT_EQ (byte (Block::deviceState, 3), 1);
    EXPECT_EQ (byte (Block::deviceState, 4), 37);
    EXPECT_EQ (byte (Block::deviceState, 5), 64);

    from = sentCount();
    mic.micLevelFader->setValue (60, true);
    mic.micSpeakerToggle->setToggleState (false, juce::dontSendNotification);
    click (*mic.micSpeakerToggle);
    sent = settledSince (from);
    ASSERT_EQ (sent.size(), 2u);
    for (auto& m : sent)
    {
        EXPECT_EQ (m.size(), 29u);
        EXPECT_EQ (commandOf (m), std::make_pair (cmdSystem, dirWrite));
    }
    EXPECT_EQ (dataByte (sent[0], 20), 60);
    // The switch stores the inverse of its state, so switching it on writes 0.
    EXPECT_EQ (dataByte (sent[1], 0), 0); // switched on
    // The amp's own state confirms that the level reached system byte 20 on the device itself.
    EXPECT_EQ (connection->amp().stateSnapshot().system[20], 60);
}

TEST_F (GroupEQPanel, R6FollowsTheDevicesMicrophoneControllersWithoutEcho)
{
    openPanel (sim::ModelCode::R6, DeviceIdR6);
    auto& mic = *panel->microphone;

    const auto from = sentCount();
    connection->amp().sendControlChange (device().controllerAt (109), 20);
    connection->amp().sendControlChange (device().controllerAt (108), 64);
    // Both controllers must take effect; the noise gate switches on because 64 arrives on entry
    // 108.
    EXPECT_TRUE (pumpUntil ([&] { return mic.sensKnob->getValue() == 20.0f && mic.noiseGateToggle->getToggleState(); }, 3000));
    EXPECT_TRUE (settledSince (from).empty());

    // The same notification also carries 2-byte IR slot numbers; those are no controller.
    juce::uint8 slot[2] { 5, (juce::uint8) device().controllerAt (109) };
    // This payload's second byte equals the sens controller's number, but two-byte payloads are IR
    // slot numbers, so sens must stay at 20.
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, slot, 2);
    // Pumping lets the notification be delivered before the knob is checked again.
    pumpMessages (20);
    EXPECT_EQ (mic.sensKnob->getValue(), 20.0f);
}

// On the R9 editor, the Bluetooth button shows the panel over the whole editor, 976×794. Clicks
// inside the box reach the box, and the group label passes clicks through to its button. The close
// button covers the dimmed area around the box, and clicking it removes the panel.
TEST_F (GroupEQPanel, ClickOnTheDimmedAreaClosesAndTheBoxKeepsThePanel)
{
    connect (sim::ModelCode::R9);
    auto* editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    click (*editor->bluetoothButton);
    auto* shown = dynamic_cast<bluetooth::BluetoothPanelBase*> (editor->getPanel (bluetoothPanel));
    ASSERT_NE (shown, nullptr);
    ASSERT_EQ (shown->getBounds(), juce::Rectangle<int> (0, 0, 976, 794));

    EXPECT_EQ (shown->panelArea->getBounds(), juce::Rectangle<int> (73, 212, 830, 341));
    EXPECT_EQ (shown->getComponentAt (80, 540), shown->panelArea.get());
    EXPECT_EQ (shown->getComponentAt (shown->groupEQ->groupLabel->getBounds().getCentre()),
               shown->groupEQ->groupButton.get()); // the group name lets clicks through
    // The close button must be what sits at (10, 10), or clicking it would not stand for a click
    // on the dimmed area.
    ASSERT_EQ (shown->getComponentAt (10, 10), shown->closeButton.get());

    click (*shown->closeButton);
    EXPECT_EQ (editor->getPanel (bluetoothPanel), nullptr);
}
} // namespace bluetooth_panel_group_eq_test
