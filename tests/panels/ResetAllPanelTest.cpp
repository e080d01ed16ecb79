// The reset-all panels against the simulated amps through the real link: the request bytes, one
// request per panel, the acknowledgement that re-reads and closes, replies that are not it, and
// the request's lifetime once its panel is gone.
#include "PresetPanelTestSupport.h"

#include "editors/r/MainContentComponent.h"
#include "protocol/ZavMidiTransmissionK5.h"

using namespace dravon;
using namespace dravon::test;

namespace reset_all_panel_test
{
const Bytes firstFramingReset { 0xF0, 0x43, 0x58, 0x70, 0x75, 0x01, 0x32, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
const Bytes secondFramingReset { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x75, 0x01, 0x32, 0, 0, 0, 0, 0, 0, 0, 0xF7 };

Bytes resetReply (juce::uint8 direction)
{
    return { 0xF0, 0x43, 0x58, 0x70, 0x75, direction, 0x32, 0, 0, 0, 0, 0, 0, 0, 0xF7 };
}

class ResetAllPanel : public PresetPanelFixture
{
protected:
    std::vector<Bytes> resetRequests() const { return received (0x75, 0x01); }
    int rereadsOfAllPresets() const { return (int) received (0x0A, 0x00).size() + (int) received (0x0B, 0x00).size(); }
};

TEST_F (ResetAllPanel, R9EditorButtonOpensThePanelAndOKResetsOnceThenTheReplyClosesIt)
{
    connection = std::make_unique<ConnectedEditor> (sim::ModelCode::R9);
    ASSERT_TRUE (connection->waitForConnection());
    auto* editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    connection->amp().clearTraffic();

    press (*editor->resetAllButton);
    pumpMessages (5);
    auto* panel = dynamic_cast<ZavAllPresetResetPanel*> (editor->getPanel (allPresetResetPanel));
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getBounds().getWidth(), 976);
    EXPECT_EQ (panel->getBounds().getHeight(), 794);

    // The amp holds its answer back a while, so the panel can be seen waiting.
    connection->amp().setReplyDelay (300);
    NotificationRecorder notes;
    press (panel->getOkButton());
    pumpMessages (5);
    EXPECT_FALSE (panel->getOkButton().isEnabled());
    press (panel->getOkButton()); // disabled: nothing more
    pumpMessages (50);
    ASSERT_EQ (resetRequests().size(), 1u);
    EXPECT_EQ (resetRequests()[0], firstFramingReset);
    EXPECT_NE (editor->getPanel (allPresetResetPanel), nullptr);
    connection->amp().setReplyDelay (0); // the re-reads that follow go at full speed

    ASSERT_TRUE (pumpUntil ([&] { return editor->getPanel (allPresetResetPanel) == nullptr; }, 5000));
    EXPECT_GE (notes.count (NotifyPresetStateChanged), 1);
    ASSERT_TRUE (connection->settle());
    EXPECT_GT (rereadsOfAllPresets(), 0);
    EXPECT_EQ (resetRequests().size(), 1u);
}

TEST_F (ResetAllPanel, J7ResetWaitsLongAndTakesOnlyTheAcknowledgement)
{
    connect (sim::ModelCode::J7, 976, 794);
    auto& amp = connection->amp();
    amp.ignoreNext (sim::SimulatedAmp::request (0x75, 0x01));

    auto& panel = host->open<ZavAllPresetResetPanelJ7>();
    press (panel.getOkButton());

    // Unanswered, it is not sent again within the usual second: its wait is far longer.
    pumpMessages (1500);
    ASSERT_EQ (resetRequests().size(), 1u);
    EXPECT_EQ (resetRequests()[0], firstFramingReset);

    // 75 with any other direction is not the answer, nor is the other framing's acknowledgement.
    amp.injectRaw (resetReply (0x02));
    amp.injectRaw ({ 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x75, 0x03, 0x32, 0xF7 });
    pumpMessages (50);
    EXPECT_NE (host->getPanel(), nullptr);
    EXPECT_EQ (rereadsOfAllPresets(), 0);

    // Only bytes 4 and 5 are looked at: the shortest 75 03 is the answer.
    amp.injectRaw ({ 0xF0, 0x43, 0x58, 0x70, 0x75, 0x03, 0xF7 });
    ASSERT_TRUE (pumpUntil ([&] { return host->getPanel() == nullptr; }));
    ASSERT_TRUE (connection->settle());
    EXPECT_GT (rereadsOfAllPresets(), 0);
}

TEST_F (ResetAllPanel, ALateReplyRereadsButClosesOnlyItsOwnPanel)
{
    connect (sim::ModelCode::R9, 976, 794);
    auto& amp = connection->amp();
    amp.ignoreNext (sim::SimulatedAmp::request (0x75, 0x01));

    auto& panel = host->open<ZavAllPresetResetPanel>();
    press (panel.getOkButton());
    pumpMessages (20);
    press (panel.getCancelButton()); // closes the reset panel
    ASSERT_EQ (host->getPanel(), nullptr);

    host->open<ZavPresetExportPanel>();
    const int closesBefore = host->closes;
    NotificationRecorder notes;
    amp.injectRaw (resetReply (0x03));
    ASSERT_TRUE (pumpUntil ([&] { return notes.count (NotifyPresetStateChanged) > 0; }));
    pumpMessages (20);

    EXPECT_EQ (notes.count (NotifyPresetStateChanged), 1);
    EXPECT_NE (host->getPanel(), nullptr) << "the export panel opened since must stay";
    EXPECT_EQ (host->closes, closesBefore);
    ASSERT_TRUE (connection->settle());
    EXPECT_GT (rereadsOfAllPresets(), 0);
}

TEST_F (ResetAllPanel, ARequestWhosePanelIsGoneIsNotSentAgain)
{
    connect (sim::ModelCode::R9, 976, 794);
    auto& amp = connection->amp();
    amp.ignoreNext (sim::SimulatedAmp::request (0x75, 0x01), 10);

    // The link side of it, with a short wait so the resends come within the test.
    auto open = std::make_shared<std::atomic<bool>> (true);
    auto entry = std::make_unique<juce::ZAV_MIDI_IO::SendData>();
    entry->midiMessage = juce::MidiMessage (firstFramingReset.data(), (int) firstFramingReset.size(), 0.0);
    entry->checkCallback = [] (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*) { return -1; };
    entry->resendWanted = [open] { return open->load(); };
    entry->waitTime = 100;
    connection->link().addOutputMessage (entry.release(), true);

    ASSERT_TRUE (pumpUntil ([&] { return resetRequests().size() >= 2; }, 3000)); // resent while wanted
    open->store (false);
    ASSERT_TRUE (pumpUntil ([&] { return connection->link().getNumQueuedMessages() == 0; }, 3000));
    const auto sent = resetRequests().size();
    pumpMessages (400);
    EXPECT_EQ (resetRequests().size(), sent);

    // The panel clears its flag when it goes, and the queue moves on to later requests.
    auto& panel = host->open<ZavAllPresetResetPanel>();
    press (panel.getOkButton());
    pumpMessages (20);
    press (panel.getBackgroundButton());
    EXPECT_EQ (host->getPanel(), nullptr);
}

TEST_F (ResetAllPanel, K5SendsInTheFramingItsAmpSpeaks)
{
    const struct { sim::ModelCode model; const Bytes& frame; } cases[] {
        { sim::ModelCode::K5, secondFramingReset },
        { sim::ModelCode::K5_V1, firstFramingReset },
    };

    for (const auto& c : cases)
    {
        connect (c.model, 976, 440);
        auto& panel = host->open<ZavAllPresetResetPanelK5>();
        NotificationRecorder notes;
        press (panel.getOkButton());

        ASSERT_TRUE (pumpUntil ([&] { return host->getPanel() == nullptr; })) << (int) c.model;
        ASSERT_EQ (resetRequests().size(), 1u);
        EXPECT_EQ (resetRequests()[0], c.frame);
        EXPECT_EQ (notes.count (NotifyPresetStateChanged), 1);
        ASSERT_TRUE (connection->settle());
        EXPECT_GT ((int) received (0x5F, 0x00).size(), 0) << "the K line re-reads its sticky block";
        TearDown();
    }
}

TEST_F (ResetAllPanel, ClicksInsideTheBoxKeepItOpenAndTheBackgroundClosesIt)
{
    connect (sim::ModelCode::K1, 976, 440);
    auto& panel = host->open<ZavAllPresetResetPanelK1>();
    // The box takes the clicks inside it, so they never reach the background button.
    const auto insideBox = panel.getBody().getBounds().getBottomLeft().translated (5, -5);
    EXPECT_EQ (panel.getComponentAt (insideBox), &panel.getBody());
    EXPECT_EQ (panel.getComponentAt (juce::Point<int> (5, 5)), &panel.getBackgroundButton());

    press (panel.getBackgroundButton());
    EXPECT_EQ (host->getPanel(), nullptr);
    pumpMessages (20);
    EXPECT_TRUE (resetRequests().empty());
}
} // namespace reset_all_panel_test
