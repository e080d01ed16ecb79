// The document window itself while the amplifier is unplugged and plugged in again: its
// not-connected overlay comes back over the editor, and goes once the amp has been read afresh;
// meanwhile the USB icon in the title row takes no clicks.
// Needs an X display: CTest runs *WindowTest* cases under a private Xvfb.
#include "ui/CommonCode.h"
#include "app/MainWindow.h"
#include "app/StandaloneFilterWindow.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"
#include "support/WindowTestSupport.h"

#include <gtest/gtest.h>

using namespace dravon;
using namespace dravon::test;

namespace
{
class UnplugWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (openWindowTestDisplay()) << "no X display: run it through CTest";

        home = std::make_unique<TemporaryConfigHome>();
        amp = std::make_unique<sim::SimulatedAmp> (MidiPorts::useVirtualCable(), sim::ModelCode::J7);

        makeFastPollingLink(); // the window's own link, so the test runs quickly
        window = std::make_unique<StandaloneFilterWindow> ("DRAVONEDITOR", juce::Colours::black);
    }

    void TearDown() override
    {
        window.reset(); // takes the link and the process-wide objects with it
        amp.reset();
        home.reset();
    }

    // A press and release of the left button at a point of the window, as the display delivers them.
    void clickAt (juce::Point<int> point)
    {
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);
        const auto at = point.toFloat();
        const auto now = juce::Time::currentTimeMillis();
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at,
                                juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, now);
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(), 0.0f, 0.0f, now + 50);
        pumpMessages (20);
    }

    bool overlayShown() const { return window->getOverlayBackground().isVisible() && window->getOverlayLabel().isVisible(); }

    std::unique_ptr<TemporaryConfigHome> home;
    std::unique_ptr<sim::SimulatedAmp> amp;
    std::unique_ptr<StandaloneFilterWindow> window;
};

TEST_F (UnplugWindowTest, OverlayReturnsWhenUnpluggedMidReadAndGoesAfterTheFreshRead)
{
    // The read is held at the presets; the cable is pulled while it waits.
    std::atomic<bool> holding { true };
    amp->ignoreNext ([&holding] (const Bytes& m) { return holding.load() && isFrame (m, 0x0B, 0x00); }, 1 << 30);
    ASSERT_TRUE (pumpUntil ([this] { return amp->countReceived (sim::SimulatedAmp::request (0x0B, 0x00)) > 0; }));

    amp->device()->unplug();
    ASSERT_TRUE (pumpUntil ([this] { return ! window->isConnected() && ! ZAV_MIDI_IO_Manager::sharedMidiIO->isInputOpen(); }));
    EXPECT_TRUE (overlayShown());

    holding = false;
    amp->device()->replug();
    ASSERT_TRUE (pumpUntil ([this] { return window->isConnected(); }, 10000)) << "the amp was not read again";
    EXPECT_FALSE (overlayShown());

    // Pulled once more after a complete read: the overlay comes back over the editor.
    amp->device()->unplug();
    ASSERT_TRUE (pumpUntil ([this] { return ! window->isConnected(); }));
    EXPECT_TRUE (overlayShown());
}

// With the amp unplugged, the editor it showed stays behind the overlay; a click on the USB icon
// opens nothing of it, keeps the overlay and leaves the window where it was.
TEST_F (UnplugWindowTest, AClickOnTheUsbIconWhileUnpluggedOpensNothing)
{
    ASSERT_TRUE (pumpUntil ([this] { return window->isConnected(); }, 10000));
    window->setVisible (true);
    amp->device()->unplug();
    ASSERT_TRUE (pumpUntil ([this] { return ! window->isConnected(); }));
    auto* editor = dynamic_cast<ZavMainEditorBase*> (window->getMainWindow()->getMainComponent());
    ASSERT_NE (editor, nullptr) << "the last model's editor stays";
    ASSERT_TRUE (overlayShown());

    const auto where = window->getBounds();
    const auto icon = window->getConnectionIcon().getBounds().getCentre();
    ASSERT_TRUE (window->getConnectionIcon().getBounds().contains (icon));
    for (int click = 0; click < 2; ++click)
    {
        clickAt (icon);
        EXPECT_EQ (editor->getSidePanel (settingPanel), nullptr) << "click " << click;
        EXPECT_FALSE (editor->isAnyPanelOpen()) << "click " << click;
        EXPECT_TRUE (overlayShown()) << "click " << click;
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0) << "click " << click;
        EXPECT_EQ (window->getBounds(), where) << "click " << click;
    }
}
} // namespace
