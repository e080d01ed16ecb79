/*
 * Tests ZavKnob through its public members and mouse handlers. The cases cover value setting with
 * limiting and step snapping, the filmstrip frame for each value, linear and rotary dragging, the
 * wheel, double click and enter while disabled, and snapshots of three filmstrip sizes. Most cases
 * use the OwnerKnob fixture, which configures a knob as its owners do and attaches a KnobListener
 * that counts changes and enters. Each press ignores its first drag event, so drags send a press,
 * then a drag at the same point, then the real move.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/ControlImages.h"
#include "controls/ZavKnob.h"

using controls_test::mouseAt;

namespace zav_knob_tests
{
struct KnobListener : ZavKnob::Listener
{
    // changes and values grow together on every value notification, and enters counts mouse-enter
    // notifications.
    int changes = 0, enters = 0;
    std::vector<float> values;
    void zavKnobValueChanged (ZavKnob* k) override { ++changes; values.push_back (k->getValue()); }
    void zavKnobMouseEnter (ZavKnob*) override { ++enters; }
};

// A knob set up the way every owner does it: filmstrip, linear drag, 30..330 degrees, 0..100.
struct OwnerKnob : ::testing::Test
{
    ZavKnob knob;
    KnobListener listener;

    void SetUp() override
    {
        knob.setDisplayMode (2);
        knob.setDragMode (0);
        const float pi = juce::MathConstants<float>::pi;
        knob.setRotaryParameters (30.0f, 330.0f, 7.0f * pi / 6.0f, 17.0f * pi / 6.0f);
        knob.setRange (0.0, 100.0, 1.0);
        knob.setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripLarge));
        knob.addListener (&listener);
        // The drag cases start at (30, 30), inside these 72 by 73 bounds.
        knob.setBounds (0, 0, 72, 73);
    }

    void drag (float fromX, float fromY, float toX, float toY)
    {
        knob.mouseDown (mouseAt (knob, fromX, fromY));
        knob.mouseDrag (mouseAt (knob, fromX, fromY)); // the first drag event is ignored
        knob.mouseDrag (mouseAt (knob, toX, toY));
    }
};

TEST (ZavKnobDefaults, MatchTheConstructionValues)
{
    ZavKnob knob;
    EXPECT_EQ (knob.getValue(), 0.0f);
    EXPECT_EQ (knob.range.start, 0.0);
    // A fresh knob's range is 0..99; the fixture widens it to 0..100.
    EXPECT_EQ (knob.range.end, 99.0);
    EXPECT_EQ (knob.dragMode, 1);
    EXPECT_EQ (knob.displayMode, 1);
    EXPECT_EQ (knob.filmstripColumns, 12);
    EXPECT_TRUE (knob.getRotatingImage().isVisible());
}

TEST_F (OwnerKnob, SetValueSnapsLimitsAndNotifiesOnlyWhenAsked)
{
    struct Case { float in; bool notify; float expected; int calls; };
    // Values are limited to 0..100 and rounded to the step of 1, with 42.5 going up to 43. A
    // notified call counts one change even when the value is already 42.
    const Case cases[] = {
        { 150.0f, false, 100.0f, 0 }, { 42.4f, true, 42.0f, 1 }, { 42.0f, true, 42.0f, 1 },
        { -3.0f, false, 0.0f, 0 },    { 42.5f, false, 43.0f, 0 }, { 99.6f, true, 100.0f, 1 },
    };
    for (const auto& c : cases)
    {
        listener.changes = 0;
        knob.setValue (c.in, c.notify);
        EXPECT_EQ (knob.getValue(), c.expected) << c.in;
        EXPECT_EQ (listener.changes, c.calls) << c.in;
    }
}

TEST_F (OwnerKnob, FilmstripFrameFollowsTheValue)
{
    struct Case { float value; int frame; };
    // The fixture's frame numbers are pinned for each value and are not a plain offset: 1 gives
    // 11, but 7 gives 18.
    for (const auto& c : { Case { 0, 10 }, Case { 50, 60 }, Case { 100, 110 }, Case { 1, 11 }, Case { 7, 18 } })
    {
        knob.setValue (c.value, false);
        EXPECT_EQ (knob.getFilmstripFrame(), c.frame) << c.value;
    }
}

TEST (ZavKnobFilmstrip, FullTurnShowsTheFirstFrame)
{
    ZavKnob knob;
    knob.setRange (0.0, 100.0, 1.0);
    // Without the fixture's rotary settings, the top of the range shows frame 0.
    knob.setValue (100.0f, false);
    EXPECT_EQ (knob.getFilmstripFrame(), 0);
}

TEST_F (OwnerKnob, FirstDragEventAfterAPressNeverMovesTheValue)
{
    knob.mouseDown (mouseAt (knob, 10, 10));
    // This first drag after the press is ignored, although the pointer moved 100 pixels.
    knob.mouseDrag (mouseAt (knob, 110, 10));
    EXPECT_EQ (knob.getValue(), 0.0f);
    EXPECT_EQ (listener.changes, 0);
    // The repeated event then counts from the press at x 10: 100 of the 200 pixels covers half the
    // range, giving 50.
    knob.mouseDrag (mouseAt (knob, 110, 10));
    EXPECT_EQ (knob.getValue(), 50.0f);
    EXPECT_EQ (listener.changes, 1);
}

TEST_F (OwnerKnob, LinearDragCoversTheRangeIn200Pixels)
{
    struct Case { float start, dx, dy, expected; };
    // The change is (dx - dy) / 200 of the range, limited to 0..100. Right 100 and down 100
    // cancel, right 100 and up 100 give the full 100, and right 10 from 20 gives 25.
    const Case cases[] = {
        { 0, 200, 0, 100 }, { 0, 0, -200, 100 }, { 0, 100, 100, 0 }, { 50, 100, 100, 50 },
        { 0, 100, -100, 100 }, { 100, -300, 0, 0 }, { 20, 10, 0, 25 }, { 0, -10, 0, 0 },
    };
    for (const auto& c : cases)
    {
        knob.setValue (c.start, false);
        drag (30, 30, 30 + c.dx, 30 + c.dy);
        EXPECT_EQ (knob.getValue(), c.expected) << c.start << " " << c.dx << " " << c.dy;
    }
}

TEST_F (OwnerKnob, EveryDragEventNotifiesEvenWithoutChange)
{
    knob.mouseDown (mouseAt (knob, 30, 30));
    for (int i = 0; i < 4; ++i)
        knob.mouseDrag (mouseAt (knob, 30, 30));
    // The first of the four drag events is ignored, and each of the other three notifies although
    // the value never moves.
    EXPECT_EQ (listener.changes, 3);
}

TEST_F (OwnerKnob, WheelMovesAtLeastOneStepPerEvent)
{
    struct Case { float start, dx, dy, expected; };
    // A small wheel movement still steps once, so 0.1 up gives 51. A purely horizontal 0.5 leaves
    // 50, and 2.5 gives 53. At either end the value stays put, yet every event notifies once.
    const Case cases[] = {
        { 50, 0, 0.1f, 51 }, { 50, 0, -0.1f, 49 }, { 50, 0.5f, 0, 50 }, { 50, 0, 2.5f, 53 },
        { 100, 0, 1, 100 },  { 0, 0, -1, 0 },
    };
    for (const auto& c : cases)
    {
        knob.setValue (c.start, false);
        listener.changes = 0;
        knob.mouseWheelMove (mouseAt (knob, 5, 5), controls_test::wheel (c.dx, c.dy));
        EXPECT_EQ (knob.getValue(), c.expected) << c.dy;
        EXPECT_EQ (listener.changes, 1);
    }
}

TEST_F (OwnerKnob, DisabledKnobIgnoresDragsButTakesWheelDoubleClickAndEnter)
{
    juce::Component parent;
    parent.addAndMakeVisible (knob);
    // Disabling the parent disables the knob, because JUCE's isEnabled checks the parent chain.
    parent.setEnabled (false);
    knob.setDoubleClickValue (50.0f);
    knob.setValue (10.0f, false);
    listener.changes = 0;

    // Enabled, this 200-pixel drag would cover the whole range.
    drag (30, 30, 230, 30);
    EXPECT_EQ (knob.getValue(), 10.0f);
    EXPECT_EQ (listener.changes, 0);

    knob.mouseWheelMove (mouseAt (knob, 5, 5), controls_test::wheel (0, 1));
    EXPECT_EQ (knob.getValue(), 11.0f);
    knob.mouseDoubleClick (mouseAt (knob, 5, 5, 2));
    EXPECT_EQ (knob.getValue(), 50.0f);
    knob.mouseEnter (mouseAt (knob, 5, 5));
    EXPECT_EQ (listener.enters, 1);
    // The wheel and the double click are the two changes; the drag added none.
    EXPECT_EQ (listener.changes, 2);
}

TEST_F (OwnerKnob, DoubleClickValueIsLimitedToTheRangeAndApplied)
{
    // Setting the double-click value limits it to 100 and also applies it at once, with one
    // notification.
    knob.setDoubleClickValue (250.0f);
    EXPECT_EQ (knob.doubleClickValue, 100.0);
    EXPECT_EQ (knob.getValue(), 100.0f);
    EXPECT_EQ (listener.changes, 1);
}

TEST (ZavKnobRotary, NearTheCentreNothingChangesAndTheGapCannotBeCrossed)
{
    ZavKnob knob;
    knob.setRange (0.0, 100.0, 1.0);
    const float pi = juce::MathConstants<float>::pi;
    knob.setRotaryParameters (30.0f, 330.0f, 7.0f * pi / 6.0f, 17.0f * pi / 6.0f);
    knob.setBounds (0, 0, 100, 100);
    KnobListener listener;
    knob.addListener (&listener);

    // The knob keeps its default drag mode 1 here and is dragged around its centre at (50, 50).
    knob.mouseDown (mouseAt (knob, 50, 50));
    knob.mouseDrag (mouseAt (knob, 50, 50, 1, false));
    knob.mouseDrag (mouseAt (knob, 52, 52, 1, false)); // within 5 pixels of the centre
    EXPECT_EQ (listener.changes, 0);

    knob.mouseDrag (mouseAt (knob, 50, 0, 1, false)); // straight up: the middle of the arc
    EXPECT_EQ (knob.getValue(), 50.0f);

    // Sweep clockwise past the end of the arc and on through the gap at the bottom.
    for (float deg = 0.0f; deg <= 200.0f; deg += 10.0f)
    {
        // Points on a circle of radius 40, clockwise from straight up in 10-degree steps.
        const float a = juce::degreesToRadians (deg);
        knob.mouseDrag (mouseAt (knob, 50 + 40 * std::sin (a), 50 - 40 * std::cos (a)));
    }
    // Past the end of the arc the value stays at 100 instead of jumping across the gap to 0.
    EXPECT_EQ (knob.getValue(), 100.0f);
}

TEST_F (OwnerKnob, SnapshotsOfTheFilmstrip)
{
    for (float v : { 0.0f, 50.0f, 100.0f })
    {
        knob.setValue (v, false);
        controls_test::saveOnPanel (knob, "knob_large_" + juce::String ((int) v));
    }
    ZavKnob small;
    small.setDisplayMode (2);
    // The small and medium knobs get 0 for both angle arguments.
    small.setRotaryParameters (30.0f, 330.0f, 0.0f, 0.0f);
    small.setRange (0.0, 100.0, 1.0);
    small.setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripSmall));
    small.setBounds (0, 0, 60, 60);
    small.setValue (25.0f, false);
    controls_test::saveOnPanel (small, "knob_small_25");
    ZavKnob medium;
    medium.setDisplayMode (2);
    medium.setRotaryParameters (30.0f, 330.0f, 0.0f, 0.0f);
    medium.setRange (0.0, 100.0, 1.0);
    medium.setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripMedium));
    medium.setBounds (0, 0, 106, 106);
    medium.setValue (75.0f, false);
    controls_test::saveOnPanel (medium, "knob_medium_75");
    EXPECT_TRUE (ControlImages::get (ControlImages::knobFilmstripMedium).isValid());
    // The sizes of the large and small filmstrip images are pinned.
    EXPECT_EQ (ControlImages::get (ControlImages::knobFilmstripLarge).getWidth(), 2100);
    EXPECT_EQ (ControlImages::get (ControlImages::knobFilmstripSmall).getHeight(), 600);
}

TEST (ZavKnobRange, EmptyRangeAndWideArcsDrawNothingHarmful)
{
    ZavKnob knob;
    knob.setDisplayMode (2);
    // The empty range 10..10 limits any value to 10.
    knob.setRange (10.0, 10.0, 1.0);
    knob.setFilmstripImage (ControlImages::get (ControlImages::knobFilmstripSmall));
    knob.setBounds (0, 0, 60, 60);
    knob.setValue (50.0f, false);
    EXPECT_EQ (knob.getValue(), 10.0f);
    // Arcs reaching beyond a full turn in both directions must still draw a valid snapshot.
    knob.setRotaryParameters (-400.0f, 900.0f, 0.0f, 1.0f);
    EXPECT_TRUE (knob.createComponentSnapshot (knob.getLocalBounds()).isValid());
}
} // namespace zav_knob_tests
