// A click the framework's loop cannot see, because Xlib read it ahead of the loop, still reaches
// the program while the input pump runs. Needs an X display of the test's own (CTest gives one).
#include <gtest/gtest.h>

#include "app/XInputPump.h"
#include "support/MessagePump.h"
#include "support/RealInput.h"
#include "support/WindowTestSupport.h"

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
    ASSERT_TRUE (dravon::test::openWindowTestDisplay()) << "no X display: run it through CTest";
    dravon::test::RealInput input;
    ASSERT_TRUE (input.isAvailable()) << input.whyNot();

    xinputpumptest::ClickTarget target;
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return target.isShowing() && target.getPeer() != nullptr; }));
    input.moveTo (target.getScreenBounds().getCentre());
    ASSERT_EQ (target.clicks, 0);

    XInputPump pump;
    input.clickUnread();
    // A call that waits for the server's answer, as a paint's completion check or a pointer
    // query does: the click came in before the answer, so Xlib reads it into its own queue while
    // it waits, and the connection is quiet again as far as the loop can tell.
    juce::Desktop::getMousePosition();

    EXPECT_TRUE (dravon::test::pumpUntil ([&] { return target.clicks == 1; }, 3000))
        << "the click waits unread for the next X event";
}
