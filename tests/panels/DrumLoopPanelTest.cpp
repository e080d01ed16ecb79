// Every model's drum and loop panel against the simulated amp of that model.
#include "DrumLoopPanelTestSupport.h"

#include "ui/CommonCode.h"
#include "ui/EmbeddedFonts.h"
#include "ui/LanguageManager.h"
#include "panels/drumloop/ZavDrumLoopPanels.h"
#include "protocol/ZavMidiTransmissionK5.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
// This drum block is laid out as the device reports it. Its last byte, 100, is what the tempo
// field shows after setDrum, and store byte 7 is where a typed tempo lands.
const std::vector<juce::uint8> drumOn50 { 1, 0, 50, 50, 50, 50, 0, 100 };

// These are the models the loops below visit. K5 in its second framing is tested on its own.
const std::vector<sim::ModelCode> allModels { sim::ModelCode::R6, sim::ModelCode::R9, sim::ModelCode::J4, sim::ModelCode::J7,
                                              sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5_V1 };

class DrumLoopPanelTest : public DrumLoopPanelFixture {};

TEST_F (DrumLoopPanelTest, TypedTempoSendsTheWholeDrumBlockOnEveryModel)
{
    // Bytes 6 to 13 repeat the drum block with the tempo replaced: 1, 0, four times 0x32 (50), 0,
    // then 0x78, which is 120.
    const Bytes expected120 { 0xF0, 0x43, 0x58, 0x70, 0x19, 0x01, 0x01, 0x00, 0x32, 0x32, 0x32, 0x32, 0x00, 0x78, 0xF7 };

    for (auto model : allModels)
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        open (model);
        setDrum (drumOn50);
        EXPECT_EQ (panel->tempoLabel->getText(), "100");

        // Each typed text is paired with the bytes expected at 12 and 13. "abc" ends as 0x28,
        // which is 40, and because it is typed last, the field and store byte 7 read 40
        // afterwards.
        const std::vector<std::pair<const char*, std::pair<juce::uint8, juce::uint8>>> typed {
            { "120", { 0x00, 0x78 } }, { "300", { 0x01, 0x70 } }, { "abc", { 0x00, 0x28 } },
        };
        for (const auto& [text, tail] : typed)
        {
            const auto from = mark();
            // sendNotificationSync runs the label's listeners inside setText, the same way an edit
            // by the user would.
            panel->tempoLabel->setText (text, juce::sendNotificationSync);
            const auto writes = drumWrites (sentSince (from));
            ASSERT_EQ (writes.size(), 1u) << text;
            EXPECT_EQ (writes[0].size(), 15u);
            EXPECT_EQ (writes[0][12], tail.first) << text;
            EXPECT_EQ (writes[0][13], tail.second) << text;
            if (std::string (text) == "120")
                EXPECT_EQ (writes[0], expected120);
        }
        EXPECT_EQ (panel->tempoLabel->getText(), "40");
        EXPECT_EQ (store().getBlockByte (DeviceStateStore::Block::drum, 7), 40);

        // The panel goes first, then the connection, the same order TearDown uses, so the next
        // model starts with neither.
        panel.reset();
        connection.reset();
    }
}

TEST_F (DrumLoopPanelTest, K5InTheSecondFramingWritesSixteenBytes)
{
    open (sim::ModelCode::K5);
    // A protocolVersion other than 1 confirms the transmitter is in the second framing. There the
    // drum write is 16 bytes with a different header instead of 15.
    ASSERT_NE (ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion.load(), 1);
    setDrum (drumOn50);

    const auto from = mark();
    panel->changeBpm (120);
    const auto writes = drumWrites (sentSince (from));
    ASSERT_EQ (writes.size(), 1u);
    EXPECT_EQ (writes[0], (Bytes { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x19, 0x01, 0x01, 0x00, 0x32, 0x32, 0x32, 0x32, 0x00, 0x78, 0xF7 }));
    // With nothing left queued, the write was not kept back for a resend.
    EXPECT_EQ (connection->link().getNumQueuedMessages(), 0); // the amp's acknowledgement ended it
}

TEST_F (DrumLoopPanelTest, AnUnacknowledgedDrumWriteIsSentAgainUntilTheDeviceAnswers)
{
    open (sim::ModelCode::K3);
    setDrum (drumOn50);
    // The amp drops the next drum-write request, so the first write goes unanswered.
    connection->amp().ignoreNext (sim::SimulatedAmp::request (0x19, 0x01));

    const auto from = mark();
    const auto start = juce::Time::getMillisecondCounter();
    panel->changeBpm (120);
    const auto writes = drumWrites (sentSince (from));
    EXPECT_EQ (writes.size(), 2u);
    // The resend comes at least 900 ms after the change, and it is byte for byte the first write.
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 900u);
    EXPECT_EQ (writes.front(), writes.back());
    EXPECT_EQ (connection->link().getNumQueuedMessages(), 0);
}

TEST_F (DrumLoopPanelTest, AutoRecordWritesTheLoopBlockInTheK5Framing)
{
    for (auto model : { sim::ModelCode::K5_V1, sim::ModelCode::K5 })
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        open (model);
        // Loop byte 0 is the level, 20, which shows up as 0x14 in the frame. Byte 2 is the
        // auto-record setting and starts at 0.
        setLoop ({ 20, 0, 0, 0 });
        ASSERT_NE (panel->autoRecordToggle, nullptr);
        EXPECT_FALSE (panel->autoRecordToggle->getToggleState());

        const auto from = mark();
        clickToggle (*panel->autoRecordToggle);
        const auto sent = sentSince (from);
        ASSERT_EQ (sent.size(), 1u);
        const Bytes first { 0xF0, 0x43, 0x58, 0x70, 0x18, 0x01, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
        const Bytes second { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x18, 0x01, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
        // Only the header differs between the framings. Both carry the loop block 0x14, 0, 1, 0
        // followed by zero padding.
        EXPECT_EQ (sent[0], model == sim::ModelCode::K5 ? second : first);
        // The setting must be on both in the editor's store and in the simulated amp's own state.
        EXPECT_EQ (store().getBlockByte (DeviceStateStore::Block::loop, 2), 1);
        EXPECT_EQ (connection->amp().stateSnapshot().loop[2], 1);

        panel.reset();
        connection.reset();
    }
}

TEST_F (DrumLoopPanelTest, AutoRecordOnK1K3AndR9AndNoneOnTheOthers)
{
    const Bytes on { 0xF0, 0x43, 0x58, 0x70, 0x18, 0x01, 0x32, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
    for (auto model : allModels)
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        open (model);
        setLoop ({ 50, 0, 0, 0 });
        // Only K1, K3, R9 and K5_V1 have the toggle; of the rest, J7 alone has an autoRecordLabel.
        const bool hasSwitch = model == sim::ModelCode::K1 || model == sim::ModelCode::K3 || model == sim::ModelCode::R9
                            || model == sim::ModelCode::K5_V1;
        ASSERT_EQ (panel->autoRecordToggle != nullptr, hasSwitch);
        EXPECT_EQ (panel->autoRecordLabel != nullptr, model == sim::ModelCode::J7);

        if (hasSwitch)
        {
            // The R9 panel places the switch two pixels lower than the K-line panels.
            EXPECT_EQ (panel->autoRecordToggle->getBounds(), juce::Rectangle<int> (690, model == sim::ModelCode::R9 ? 175 : 173, 230, 20));
            const auto from = mark();
            clickToggle (*panel->autoRecordToggle);
            EXPECT_EQ (sentSince (from), std::vector<Bytes> { on });

            // The device's auto-record controller shows the stored setting and sends nothing.
            store().setBlockByte (DeviceStateStore::Block::loop, 2, 0);
            // Controller 107 goes in the upper byte and value 0 in the lower. Posted as four
            // bytes, this is the control-change form of NotifyDeviceCC, and the toggle must follow
            // the stored 0.
            juce::uint32 word = (107u << 8) | 0u;
            const auto quiet = mark();
            juce::ZavMessageManager::postNotification (NotifyDeviceCC, &word, 4);
            EXPECT_FALSE (panel->autoRecordToggle->getToggleState());
            EXPECT_TRUE (sentSince (quiet).empty());
        }
        panel.reset();
        connection.reset();
    }
}

//==============================================================================
// Controls to controllers.

TEST_F (DrumLoopPanelTest, StyleKnobFaderAndDrumSwitchSendTheirControllers)
{
    open (sim::ModelCode::J7);
    setDrum (drumOn50);
    setLoop ({ 20, 0, 0, 0 });

    auto from = mark();
    // Menu item 35 sends controller 0x4E with 0x22, one less than the item id, and the label shows
    // that style's name.
    ZavDrumLoopPanelBase::menuCallback (35, panel->getTraits());
    auto sent = sentSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isControlChange (sent[0], 0x4E, 0x22));
    EXPECT_EQ (panel->styleLabel->getText(), "01 Blues Jazz");

    from = mark();
    // Item 0 means the menu was dismissed, so no controller goes out.
    ZavDrumLoopPanelBase::menuCallback (0, panel->getTraits()); // dismissed
    EXPECT_TRUE (sentSince (from).empty());

    from = mark();
    // The knob value 37 goes out as 0x25 on controller 0x68 and is also kept in drum byte 3.
    panel->bassKnob->setValue (37.0f, true);
    sent = sentSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isControlChange (sent[0], 0x68, 0x25));
    EXPECT_EQ (store().getBlockByte (DeviceStateStore::Block::drum, 3), 37);

    from = mark();
    // The fader's handler is called by hand after setValue. The value 25 goes out as 0x19 on
    // controller 0x50 and lands in loop byte 0.
    panel->loopLevelFader->setValue (25);
    panel->irFaderValueChanged (panel->loopLevelFader.get());
    sent = sentSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isControlChange (sent[0], 0x50, 0x19));
    EXPECT_EQ (store().getBlockByte (DeviceStateStore::Block::loop, 0), 25);

    from = mark();
    // The drum starts on (byte 0 is 1), so the click sends 0 and the button changes to its play
    // picture.
    panel->buttonClicked (panel->drumOnButton.get());
    sent = sentSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isControlChange (sent[0], 0x4D, 0x00));
    EXPECT_EQ (panel->drumOnButton->getNormalImage(), CommonCode::getImageFromMemory ("UI_Drum_Button_Play_N_png"));
}

TEST_F (DrumLoopPanelTest, KeysStepTheTempoWhileIdleAndSpaceWorksTheLooper)
{
    for (auto model : { sim::ModelCode::R9, sim::ModelCode::R6 })
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        open (model);
        // The tempo starts at 120 here, so the up key gives 121, which is 0x79 in byte 13.
        setDrum ({ 1, 0, 50, 50, 50, 50, 0, 120 });
        setLoop ({ 20, 0, 0, 0 });

        auto from = mark();
        pressKey (juce::KeyPress::upKey);
        auto writes = drumWrites (sentSince (from));
        ASSERT_EQ (writes.size(), 1u);
        EXPECT_EQ (writes[0][13], 0x79);
        EXPECT_EQ (panel->tempoLabel->getText(), "121");

        // Space while idle: the drum block again, then the looper's main command.
        from = mark();
        pressKey (juce::KeyPress::spaceKey);
        auto sent = sentSince (from);
        ASSERT_EQ (sent.size(), 2u);
        EXPECT_TRUE (isDrumWrite (sent[0]));
        EXPECT_TRUE (isControlChange (sent[1], 0x51, 0x01));

        // The amp started recording; space now only works the looper.
        ASSERT_EQ (store().getBlockByte (DeviceStateStore::Block::loop, 1), 1);
        from = mark();
        pressKey (juce::KeyPress::spaceKey);
        sent = sentSince (from);
        ASSERT_EQ (sent.size(), 1u);
        EXPECT_TRUE (isControlChange (sent[0], 0x51, 0x01));

        panel.reset();
        connection.reset();
    }
}

TEST_F (DrumLoopPanelTest, TapTempoMeasuresTheGapOnItsOwnClock)
{
    // A fake clock starts at 1,000,000 ms and the panel's tap timing reads it, so every gap below
    // is exact.
    juce::int64 now = 1000000;
    ZavDrumLoopPanelBase::ScopedClock clock ([&now] { return now; });
    open (sim::ModelCode::K1);
    setDrum (drumOn50);

    const auto tapAfter = [this, &now] (juce::int64 gapMs) {
        now += gapMs;
        const auto from = mark();
        panel->buttonClicked (panel->tapButton.get());
        return drumWrites (sentSince (from));
    };

    // With no earlier tap to measure from, the panel writes 40.
    auto writes = tapAfter (0); // the first tap after opening
    ASSERT_EQ (writes.size(), 1u);
    EXPECT_EQ (writes[0][13], 40);

    // 60000 / 500 gives 120.
    writes = tapAfter (500);
    ASSERT_EQ (writes.size(), 1u);
    EXPECT_EQ (writes[0][13], 120);
    EXPECT_EQ (panel->tempoLabel->getText(), "120");

    EXPECT_TRUE (tapAfter (500).empty()); // the same tempo again: the field does not change

    // 60000 / 700 is about 85.7, and the field shows 85.
    writes = tapAfter (700);
    ASSERT_EQ (writes.size(), 1u);
    EXPECT_EQ (panel->tempoLabel->getText(), "85");

    // 60000 / 2000 is 30, yet the field shows 40.
    writes = tapAfter (2000);
    ASSERT_EQ (writes.size(), 1u);
    EXPECT_EQ (panel->tempoLabel->getText(), "40");
}

//==============================================================================
// The looper display follows the device.

TEST_F (DrumLoopPanelTest, TheLooperDisplayWaitsForTheDevice)
{
    open (sim::ModelCode::R9);
    setLoop ({ 20, 0, 0, 0 });
    EXPECT_FALSE (panel->loopClearButton->isEnabled());
    // Every reply from the amp now arrives 300 ms late, so the panel can be checked between the
    // command and the device's report.
    connection->amp().setReplyDelay (300);

    const auto from = mark();
    panel->buttonClicked (panel->loopMainButton.get());
    // This waits only for the command to leave the editor, not for the reply.
    ASSERT_TRUE (pumpUntil ([&] { return connection->sentByEditor().size() > from; }));
    EXPECT_TRUE (isControlChange (connection->sentByEditor().back(), 0x51, 0x01));
    EXPECT_FALSE (panel->loopClearButton->isEnabled()); // nothing changes before the report
    EXPECT_TRUE (panel->tapButton->isEnabled());

    // After settling, the delayed report sets loop byte 1 to 1, recording. That disables stop,
    // drum, tap and auto record and starts the blinking.
    ASSERT_TRUE (connection->settle());
    pumpMessages (5);
    EXPECT_EQ (store().getBlockByte (DeviceStateStore::Block::loop, 1), 1);
    EXPECT_TRUE (panel->loopClearButton->isEnabled());
    EXPECT_FALSE (panel->loopStopButton->isEnabled());
    EXPECT_FALSE (panel->drumOnButton->isEnabled());
    EXPECT_FALSE (panel->tapButton->isEnabled());
    EXPECT_FALSE (panel->autoRecordToggle->isEnabled());
    EXPECT_TRUE (panel->isBlinking());
}

TEST_F (DrumLoopPanelTest, PlayReportedByTheDeviceBlinksTheMainButton)
{
    open (sim::ModelCode::K3);
    setLoop ({ 20, 0, 0, 0 });

    // Controller 81 with value 2 comes from the amp itself, not from the panel, and the panel
    // shows it as PLAY.
    connection->amp().sendControlChange (81, 2);
    ASSERT_TRUE (connection->settle());
    pumpMessages (5);
    EXPECT_EQ (panel->loopMainLabel->getText(), "PLAY");
    EXPECT_TRUE (panel->loopStopButton->isEnabled());
    EXPECT_TRUE (panel->loopClearButton->isEnabled());
    EXPECT_FALSE (panel->loopUndoButton->isEnabled());
    EXPECT_TRUE (panel->drumOnButton->isEnabled());
    EXPECT_FALSE (panel->tempoLabel->isEditableOnSingleClick());
    ASSERT_TRUE (panel->isBlinking());

    const auto lit = CommonCode::getImageFromMemory ("UI_Loop_Button_Play_N_png");
    const auto dark = CommonCode::getImageFromMemory ("UI_Loop_Button_Play_D_png");
    EXPECT_EQ (panel->loopMainButton->getNormalImage(), lit);
    // Each picture must appear within 2 s, so the button has to alternate between the lit and the
    // dark play pictures.
    EXPECT_TRUE (pumpUntil ([&] { return panel->loopMainButton->getNormalImage() == dark; }, 2000));
    EXPECT_TRUE (pumpUntil ([&] { return panel->loopMainButton->getNormalImage() == lit; }, 2000));

    // Clear: idle again, steady.
    connection->amp().sendControlChange (81, 0);
    ASSERT_TRUE (connection->settle());
    pumpMessages (5);
    EXPECT_FALSE (panel->isBlinking());
    EXPECT_EQ (panel->loopMainButton->getNormalImage(), CommonCode::getImageFromMemory ("UI_Loop_Button_Rec_N_png"));
    EXPECT_TRUE (panel->tempoLabel->isEditableOnSingleClick());
}

TEST_F (DrumLoopPanelTest, WithAutoRecordTheLooperWaitsThenRecords)
{
    open (sim::ModelCode::K1);
    // The simulated amp is forced idle first, so the main button starts from idle.
    connection->amp().withState ([] (sim::AmpState& s) { s.loop[1] = 0; return 0; });
    setLoop ({ 20, 0, 0, 0 });
    // Auto record is switched on through the panel and settled, so the amp holds the setting
    // before the main button is pressed.
    clickToggle (*panel->autoRecordToggle);
    ASSERT_TRUE (connection->settle());

    panel->buttonClicked (panel->loopMainButton.get());
    // With auto record on, the press waits instead of recording at once.
    ASSERT_TRUE (pumpUntil ([&] { return panel->loopMainLabel->getText() == "WAIT REC"; }));
    EXPECT_EQ (panel->loopMainButton->getNormalImage(), CommonCode::getImageFromMemory ("UI_Loop_Square_WaitRec_png"));
    EXPECT_FALSE (panel->drumOnButton->isEnabled());

    // The amp starts recording by itself once it hears the guitar.
    ASSERT_TRUE (pumpUntil ([&] { return store().getBlockByte (DeviceStateStore::Block::loop, 1) == 1; }, 5000));
    pumpMessages (5);
    EXPECT_EQ (panel->loopMainLabel->getText(), "REC");
    EXPECT_TRUE (panel->isBlinking());
}

TEST_F (DrumLoopPanelTest, RecordingAndWaitingLockTheDrumSwitchOnEveryModel)
{
    for (auto model : { sim::ModelCode::R6, sim::ModelCode::J4, sim::ModelCode::K5_V1 })
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        open (model);
        // States 1 and 9 disable the drum switch, and only state 0 leaves the tempo editable on a
        // single click.
        for (int state : { 0, 1, 2, 3, 4, 9, 0x12, 0x22, 0x15 })
        {
            setLoop ({ 20, (juce::uint8) state, 0, 0 });
            EXPECT_EQ (panel->drumOnButton->isEnabled(), state != 1 && state != 9) << state;
            EXPECT_EQ (panel->tempoLabel->isEditableOnSingleClick(), state == 0) << state;
            // R6 and J4 tap in every state; the others only while idle.
            EXPECT_EQ (panel->tapButton->isEnabled(), model != sim::ModelCode::K5_V1 || state == 0) << state;
        }
        panel.reset();
        connection.reset();
    }
}

TEST_F (DrumLoopPanelTest, TheDevicesLoopReportShowsLevelStateAndAutoRecord)
{
    open (sim::ModelCode::R9);
    setLoop ({ 50, 0, 0, 0 });

    // The report carries level 0x14 (20), state 2 and auto record 1, in the same order as the loop
    // block.
    connection->amp().sendNotification (0x18, 0x03, { 0x14, 0x02, 0x01, 0x00 });
    ASSERT_TRUE (connection->settle());
    pumpMessages (5);
    EXPECT_EQ (panel->loopLevelFader->getValue(), 20);
    EXPECT_EQ (panel->loopMainLabel->getText(), "PLAY");
    EXPECT_TRUE (panel->autoRecordToggle->getToggleState());
}

TEST_F (DrumLoopPanelTest, DeviceReportsAreShownWithoutBeingSentBack)
{
    open (sim::ModelCode::J7);
    setDrum (drumOn50);

    const auto from = mark();
    // 104 is 0x68, the bass knob's controller, so 77 must reach the knob.
    connection->amp().sendControlChange (104, 77);
    connection->amp().sendControlChange (78, 70); // a style the table does not have
    ASSERT_TRUE (connection->settle());
    pumpMessages (5);
    EXPECT_EQ ((int) panel->bassKnob->getValue(), 77);
    EXPECT_TRUE (panel->styleLabel->getText().isEmpty());

    // The two-byte form of the notification is an IR cache slot, not a control change.
    juce::uint16 slot = (79u << 8) | 12u;
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &slot, 2);
    // The knob keeps drumOn50's 50, so the slot was not taken for controller 79.
    EXPECT_EQ ((int) panel->drumLevelKnob->getValue(), 50);

    // Nothing the amp reported is echoed back to it.
    EXPECT_TRUE (sentSince (from).empty());
}

TEST_F (DrumLoopPanelTest, J4CaptionsStayInEnglishExceptWhereItTranslates)
{
    open (sim::ModelCode::J4);
    // Only PLAY and UNDO have translations. In state 2 neither caption is translated, in state 4
    // both are, and in state 0x12 only UNDO is.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings ("language: test\n\"PLAY\" = \"P-t\"\n\"UNDO\" = \"U-t\"\n", false));
    setLoop ({ 20, 2, 0, 0 });
    EXPECT_EQ (panel->loopMainLabel->getText(), "PLAY");
    EXPECT_EQ (panel->loopUndoLabel->getText(), "UNDO");
    setLoop ({ 20, 4, 0, 0 });
    EXPECT_EQ (panel->loopMainLabel->getText(), "P-t");
    EXPECT_EQ (panel->loopUndoLabel->getText(), "U-t");
    setLoop ({ 20, 0x12, 0, 0 });
    EXPECT_EQ (panel->loopMainLabel->getText(), "PLAY");
    EXPECT_EQ (panel->loopUndoLabel->getText(), "U-t");
    // The mappings are removed so later tests read English.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
}

TEST_F (DrumLoopPanelTest, InChineseTheVisibleLooperCaptionsTakeTheChineseFace)
{
    auto* languages = LanguageManager::GetInstancePtr();
    // The language is set before each panel is built. These panels are made without any
    // connection.
    languages->setType (LanguageSimplifiedChinese);
    for (auto model : { sim::ModelCode::R9, sim::ModelCode::K3, sim::ModelCode::R6 })
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        auto made = panels::makeDrumLoopPanel (deviceIdOf (model));
        auto* p = dynamic_cast<ZavDrumLoopPanelBase*> (made.get());
        ASSERT_NE (p, nullptr);
        // R6 has no visible looper, so its captions keep the default face and its level title
        // stays "LEVEL:".
        const bool visibleLooper = model != sim::ModelCode::R6;
        EXPECT_EQ (p->loopStopLabel->getFont().getTypefaceName() == dravon::EmbeddedFonts::cjkFamily, visibleLooper);
        EXPECT_EQ (p->loopStopLabel->getText(), juce::String::fromUTF8 ("停止"));
        EXPECT_EQ (p->tapButton->suffix, "_CN_png");
        EXPECT_EQ (languages->isRegistered (p->loopTitleLabel.get()), visibleLooper);
        // "LEVEL" has the table's word for volume; "LEVEL:" has no entry and stays as written.
        EXPECT_EQ (p->loopLevelTitleLabel->getText(), visibleLooper ? juce::String::fromUTF8 ("音量") : juce::String ("LEVEL:"));
        if (p->autoRecordToggle != nullptr)
            EXPECT_EQ (p->autoRecordToggle->getBounds().getWidth(), 230);
    }
    languages->setType (LanguageEnglish);
}

TEST_F (DrumLoopPanelTest, PanelsTakeTheirModelsSizeAndKeepTheTapButton)
{
    for (auto model : allModels)
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        auto made = panels::makeDrumLoopPanel (deviceIdOf (model));
        ASSERT_NE (made, nullptr);
        const bool kLine = model == sim::ModelCode::K1 || model == sim::ModelCode::K3 || model == sim::ModelCode::K5_V1;
        // The factory sizes every panel 980 wide: 440 high for K1, K3 and K5, 768 for the rest.
        // The panel is then resized to the editor's slot before the layout checks.
        EXPECT_EQ (made->getBounds(), juce::Rectangle<int> (0, 0, 980, kLine ? 440 : 768));
        made->setSize (976, kLine ? 440 : 794);
        auto* p = dynamic_cast<ZavDrumLoopPanelBase*> (made.get());
        ASSERT_NE (p, nullptr);
        // After the resize, the tap button has the same bounds on every model.
        EXPECT_EQ (p->tapButton->getBounds(), juce::Rectangle<int> (754, 40, 50, 20));
        EXPECT_EQ (p->contentArea->getHeight(), kLine ? 346 : (model == sim::ModelCode::R6 || model == sim::ModelCode::J4 ? 159 : 358));
    }
    // A device with no model gets no panel at all.
    EXPECT_EQ (panels::makeDrumLoopPanel (DeviceIdNone), nullptr);
}
} // namespace
