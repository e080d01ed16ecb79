// Quitting with the tuner open: the window's teardown deletes the editor, whose tuner panel
// switches the amp's tuner off, and that frame reaches the amp before the link closes its ports;
// also when the amp answers nothing any more, and without waiting for it.
// Needs an X display: CTest runs *WindowTest* cases under a private Xvfb.
#include "app/MainWindow.h"
#include "app/StandaloneFilterWindow.h"
#include "editors/signalchain/SignalChainEditor.h"
#include "editors/k/KLineEditor.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"
#include "support/WindowTestSupport.h"
#include "tools/devicesim/AmpState.h"
#include "tools/devicesim/SimModel.h"

#include <gtest/gtest.h>

using namespace dravon;
using namespace dravon::test;

namespace
{
// The tuner write: F0 43 58 70 6F 01, the four bytes of the tuner block, four zero bytes, F7.
Bytes tunerWrite (juce::uint8 on, juce::uint8 mode, juce::uint8 pitch, juce::uint8 mute)
{
    return { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x01, on, mode, pitch, mute, 0x00, 0x00, 0x00, 0x00, 0xF7 };
}

juce::Button* tunerButtonOf (juce::Component* editor)
{
    if (auto* e = dynamic_cast<SignalChainEditor*> (editor))
        return e->tunerButton.get();
    if (auto* e = dynamic_cast<KLineEditor*> (editor))
        return e->tunerButton.get();
    return nullptr;
}

class QuitWindowTest : public ::testing::TestWithParam<sim::ModelCode>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (openWindowTestDisplay()) << "no X display: run it through CTest";

        home = std::make_unique<TemporaryConfigHome>();
        sim::SimOptions options;
        options.playTuner = false;
        amp = std::make_unique<sim::SimulatedAmp> (MidiPorts::useVirtualCable(), GetParam(), options);
        // Tuner off, mode 2, A4 index 12, muted.
        amp->withState ([] (sim::AmpState& s) { s.tuner = { 0, 2, 12, 1 }; return 0; });

        makeFastPollingLink();
        window = std::make_unique<StandaloneFilterWindow> ("DRAVONEDITOR", juce::Colours::black);
        ASSERT_TRUE (pumpUntil ([this] { return window->isConnected() && isQuiet(); }, 15000));
    }

    void TearDown() override
    {
        window.reset();
        amp.reset();
        home.reset();
    }

    bool isQuiet() const
    {
        auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        return link != nullptr && link->getNumQueuedMessages() == 0 && amp->isIdle();
    }

    // The editor's tuner button: the panel opens, and the tuner read switches the amp's tuner on.
    void openTuner()
    {
        auto* button = tunerButtonOf (window->getMainWindow()->getMainComponent());
        ASSERT_NE (button, nullptr);
        button->triggerClick();
        ASSERT_TRUE (pumpUntil ([this] { return amp->stateSnapshot().tuner[0] == 1 && isQuiet(); }, 5000));
    }

    // Quits as the application does, then lets the cable hand the amp what it still carries.
    void quit()
    {
        window.reset();
        ASSERT_TRUE (MidiPorts::useVirtualCable().waitUntilDelivered());
    }

    int received (const Bytes& message) const
    {
        return amp->countReceived ([message] (const Bytes& m) { return m == message; });
    }

    std::unique_ptr<TemporaryConfigHome> home;
    std::unique_ptr<sim::SimulatedAmp> amp;
    std::unique_ptr<StandaloneFilterWindow> window;
};

TEST_P (QuitWindowTest, SwitchesTheAmpsTunerOffBeforeTheLinkCloses)
{
    openTuner();
    ASSERT_EQ (received (tunerWrite (1, 2, 12, 1)), 1);

    quit();
    EXPECT_EQ (received (tunerWrite (0, 2, 12, 1)), 1);
    EXPECT_EQ (amp->stateSnapshot().tuner[0], 0);
}

TEST_P (QuitWindowTest, SendsTheTunerOffFrameEvenWhenTheAmpNoLongerAnswers)
{
    openTuner();

    // From now on the amp answers nothing; a read waits at the head of the queue for its reply.
    amp->ignoreNext ([] (const Bytes&) { return true; }, 1 << 30);
    amp->clearTraffic();
    const Bytes systemRead { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x00, 0xF7 };
    ZAV_MIDI_IO_Manager::sharedMidiIO->addOutputMessageFromData (
        systemRead.data(), (int) systemRead.size(), [] (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*) { return -1; },
        {}, false, 60000);
    ASSERT_TRUE (pumpUntil ([&] { return received (systemRead) == 1; }, 5000));

    quit();
    EXPECT_EQ (received (tunerWrite (0, 2, 12, 1)), 1);
    EXPECT_EQ (received (systemRead), 1); // what went out already is not sent again
}

// One model of each tuner panel: the J7 and R6/R9 panel, and the K line's (first framing).
INSTANTIATE_TEST_SUITE_P (Models, QuitWindowTest, ::testing::Values (sim::ModelCode::J7, sim::ModelCode::R9, sim::ModelCode::K3),
                          [] (const auto& info) { return std::string (sim::traitsOf (info.param).codeText); });
} // namespace
