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
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }
    void mouseUp (const juce::MouseEvent&) override { ++clicks; }
    int clicks = 0;
};
} // namespace xinputpumptest

TEST (XInputPumpWindowTest, AClickXlibReadAheadOfTheLoopStillArrives)
{
    using dravon::test::ReadAheadCall;
    ASSERT_TRUE (dravon::test::openWindowTestDisplay()) << "no X display: run it through CTest";
    dravon::test::RealInput input;
    ASSERT_TRUE (input.isAvailable()) << input.whyNot();

    xinputpumptest::ClickTarget target;
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return target.isShowing() && target.getPeer() != nullptr; }));
    input.moveTo (target.getScreenBounds().getCentre());
    dravon::test::pumpMessages (200);

    // Calls that send a request or wait for an answer run Xlib's after-function; the others
    // (the framework's finished-paint check, XPending, XSync) do not.
    XInputPump pump (target);
    for (const auto call : { ReadAheadCall::pointerQuery, ReadAheadCall::checkTypedWindowEvent,
                             ReadAheadCall::pending, ReadAheadCall::sync })
    {
        SCOPED_TRACE (nameOf (call));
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
        EXPECT_TRUE (dravon::test::pumpUntil ([&] { return target.clicks == 1; }, 3000))
            << "the click waits unread for the next X event";
        std::cout << "[          ] read ahead by " << nameOf (call) << ": the click arrived after "
                  << juce::Time::getMillisecondCounter() - start << " ms" << std::endl;
    }
}
