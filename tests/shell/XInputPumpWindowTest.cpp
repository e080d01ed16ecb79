// A click the framework's loop cannot see, because Xlib read it ahead of the loop, still reaches
// the program while the input pump runs, whichever Xlib call read it. Needs an X display of the
// test's own (CTest gives one).
#include <gtest/gtest.h>

#include "app/XInputPump.h"
#include "support/MessagePump.h"
#include "support/RealInput.h"
#include "support/WindowTestSupport.h"
#include "support/XReadAhead.h"

namespace xinputpumptest
{
struct ClickTarget : public juce::Component
{
    ClickTarget()
    {
        setBounds (120, 120, 200, 100);
        setOpaque (true);
        addToDesktop (0);
        setVisible (true);
    }
    ~ClickTarget() override { removeFromDesktop(); }
    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::darkgrey);
        ++paints;
    }
    void mouseUp (const juce::MouseEvent&) override { ++clicks; }
    int clicks = 0;
    int paints = 0;
};

// Three seconds after a window's last paint the framework lets its image go, and that call runs
// Xlib's after-function: each case paints first, so that release cannot hand its click over
// within the case's limit, which lies well under it.
constexpr int clickLimitMs = 1000;

void paintAfresh (ClickTarget& target)
{
    const auto before = target.paints;
    target.repaint();
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return target.paints > before; })) << "the window never painted";
    dravon::test::pumpMessages (100); // the server's word that the paint is done comes back meanwhile
}
} // namespace xinputpumptest

TEST (XInputPumpWindowTest, AClickXlibReadAheadOfTheLoopStillArrives)
{
    using dravon::test::ReadAheadCall;
    ASSERT_TRUE (dravon::test::openWindowTestDisplay()) << "no X display: run it through CTest";
    dravon::test::RealInput input;
    ASSERT_TRUE (input.isAvailable()) << input.whyNot();

    xinputpumptest::ClickTarget target;
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return target.isShowing() && target.getPeer() != nullptr; }));
    const auto centre = target.getScreenBounds().getCentre();
    input.moveTo (centre);
    dravon::test::pumpMessages (200);

    // XQueryPointer runs Xlib's after-function; the others (the framework's finished-paint check,
    // XPending, XSync, XFlush) do not, and only the pump's look at each vertical blank hands their
    // click on.
    XInputPump pump (target);
    int nudge = 0;
    for (const auto call : { ReadAheadCall::pointerQuery, ReadAheadCall::checkTypedWindowEvent,
                             ReadAheadCall::pending, ReadAheadCall::sync, ReadAheadCall::flush })
    {
        SCOPED_TRACE (nameOf (call));
        ASSERT_NO_FATAL_FAILURE (xinputpumptest::paintAfresh (target));
        target.clicks = 0;
        input.clickUnread();
        ASSERT_TRUE (dravon::test::awaitUnreadXEvents (2, 2000)) << "the press and release never reached the connection";

        dravon::test::readAheadWith (call, target);
        // The moment the fault needs: the press and release in Xlib's queue, nothing left on the
        // socket for the loop to wake on.
        const auto queued = dravon::test::xlibQueuedEvents();
        ASSERT_GE (queued, 2) << "the call read too little ahead";
        ASSERT_FALSE (dravon::test::xConnectionReadable()) << "the loop could still see the click";
        std::cout << "[          ] " << nameOf (call) << " read " << queued << " events ahead of the loop" << std::endl;

        const auto start = juce::Time::getMillisecondCounter();
        const bool arrived = dravon::test::pumpUntil ([&] { return target.clicks == 1; }, xinputpumptest::clickLimitMs);
        const auto waited = juce::Time::getMillisecondCounter() - start;
        EXPECT_TRUE (arrived) << "the click waited unread for " << waited << " ms";
        if (arrived)
        {
            std::cout << "[          ] read ahead by " << nameOf (call) << ": the click arrived after " << waited
                      << " ms" << std::endl;
            continue;
        }

        // A click left unread would wait for the next case's: the pointer's move, a new X event on
        // the socket, takes it to the loop, so each case starts with none.
        input.moveTo (centre + juce::Point<int> (0, ++nudge % 2));
        ASSERT_TRUE (dravon::test::pumpUntil ([&] { return target.clicks == 1; }, 2000)) << "the click never arrived";
    }
}
