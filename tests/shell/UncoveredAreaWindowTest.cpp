// The repainter looks at the desktop windows only while one of them can close, and repaints
// what a closed window of ours leaves uncovered. Needs an X display (tests/gui runs these under Xvfb).
#include <gtest/gtest.h>

#include "app/UncoveredAreaRepainter.h"
#include "support/MessagePump.h"
#include "support/WindowTestSupport.h"

using dravon::test::pumpUntil;

namespace
{
// Counts its paints, so that a test sees the repaint reach the window.
struct CountingWindow : public juce::Component
{
    CountingWindow (int x, int y, int w, int h)
    {
        setBounds (x, y, w, h);
        setOpaque (true);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
    }
    ~CountingWindow() override { removeFromDesktop(); }
    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::darkgrey);
        ++paints;
    }
    int paints = 0;
};

class UncoveredAreaWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (dravon::test::openWindowTestDisplay()) << "no X display: run it through CTest";
    }
};

TEST_F (UncoveredAreaWindowTest, AnIdleProgramWithOneWindowIsNotPolled)
{
    CountingWindow main (40, 40, 300, 200);
    UncoveredAreaRepainter repainter;
    EXPECT_TRUE (repainter.isWatching()); // just started: a menu may be on its way

    EXPECT_TRUE (pumpUntil ([&] { return ! repainter.isWatching(); }, 5000));
}

TEST_F (UncoveredAreaWindowTest, AWindowThatClosesWhileWatchedGetsTheOthersRepainted)
{
    CountingWindow main (40, 40, 300, 200);
    UncoveredAreaRepainter repainter;
    ASSERT_TRUE (pumpUntil ([&] { return ! repainter.isWatching(); }, 5000));

    // A click opens a menu over the window: watched while it is open, however long.
    repainter.wake();
    auto menu = std::make_unique<CountingWindow> (80, 80, 100, 100);
    repainter.check();
    const auto openedAt = juce::Time::getMillisecondCounter();
    pumpUntil ([&] { return juce::Time::getMillisecondCounter() - openedAt > 1500; }, 3000);
    EXPECT_TRUE (repainter.isWatching());

    ASSERT_TRUE (pumpUntil ([&] { return main.paints > 0; }));
    const int paintsBefore = main.paints;
    menu.reset();
    EXPECT_TRUE (pumpUntil ([&] { return main.paints > paintsBefore; }));
    // With the menu gone, nothing is left to watch.
    EXPECT_TRUE (pumpUntil ([&] { return ! repainter.isWatching(); }, 5000));
}

TEST_F (UncoveredAreaWindowTest, AClickStartsWatchingAgain)
{
    CountingWindow main (40, 40, 300, 200);
    UncoveredAreaRepainter repainter;
    ASSERT_TRUE (pumpUntil ([&] { return ! repainter.isWatching(); }, 5000));

    // A press and release on the window, as the display delivers them.
    auto* peer = main.getPeer();
    ASSERT_NE (peer, nullptr);
    const auto now = juce::Time::currentTimeMillis();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, { 10.0f, 10.0f },
                            juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, now);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, { 10.0f, 10.0f },
                            juce::ModifierKeys(), 0.0f, 0.0f, now + 20);
    EXPECT_TRUE (repainter.isWatching());
    EXPECT_TRUE (pumpUntil ([&] { return ! repainter.isWatching(); }, 5000));
}
} // namespace
