/*
 * Drives the program's five fader controls with synthetic mouse events and setter calls, then
 * checks thumb geometry, values and listener notifications. Vertical faders map the thumb's height
 * to 0..100, and horizontal faders map the thumb's x to their range; the worked cases show both
 * directions truncating. One Listeners object counts notifications from every fader type, and the
 * shared tip singleton is cleared or checked after pointer tests. A snapshot test writes review
 * pictures through ControlTestSupport, and the last tests probe broken values and a listener that
 * deletes its fader during a drag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ControlTestSupport.h"
#include "ui/CommonCode.h"
#include "controls/ZavEQFaderComponent.h"
#include "controls/ZavFaderComponent.h"
#include "controls/ZavIRFaderComponent.h"
#include "controls/ZavMicFaderComponent.h"
#include "controls/ZavSettingVolumeComponent.h"

using controls_test::mouseAt;

namespace
{
// Implements all five listener interfaces over one counter, so a single object can count
// notifications from faders of different types in the same case.
struct Listeners : ZavFaderComponent::Listener, ZavEQFaderComponent::Listener, ZavIRFaderComponent::Listener,
                   ZavMicFaderComponent::Listener, ZavSettingVolumeComponent::Listener
{
    int calls = 0;
    void zavFaderValueChanged (ZavFaderComponent*) override { ++calls; }
    void zavEQFaderValueChanged (ZavEQFaderComponent*) override { ++calls; }
    void irFaderValueChanged (ZavIRFaderComponent*) override { ++calls; }
    void micFaderValueChanged (ZavMicFaderComponent*) override { ++calls; }
    void volumeValueChanged (ZavSettingVolumeComponent*) override { ++calls; }
};

// Press on the thumb's centre, then drag to y.
template <typename Fader>
void dragVertically (Fader& f, int y)
{
    // The press must land on the thumb, because a press beside it moves nothing; for a 30 by 47
    // thumb at the top the integer centre is (15, 23).
    const auto centre = f.thumb->getBounds().getCentre();
    f.mouseDown (mouseAt (f, (float) centre.x, (float) centre.y));
    f.mouseDrag (mouseAt (f, (float) centre.x, (float) y));
}

// Same as dragVertically but along x; for a 20 by 18 thumb at the left the press lands at (10, 9).
template <typename Fader>
void dragHorizontally (Fader& f, int x)
{
    const auto centre = f.thumb->getBounds().getCentre();
    f.mouseDown (mouseAt (f, (float) centre.x, (float) centre.y));
    f.mouseDrag (mouseAt (f, (float) x, (float) centre.y));
}
} // namespace

TEST (VerticalFaders, ConstructionGeometry)
{
    ZavFaderComponent patch;
    ZavEQFaderComponent eq;
    // Both fader types are viewed through their shared ZavVerticalFader base, so one loop checks
    // the common geometry.
    for (ZavVerticalFader* f : { (ZavVerticalFader*) &patch, (ZavVerticalFader*) &eq })
    {
        EXPECT_EQ (f->getWidth(), 30);
        EXPECT_EQ (f->getHeight(), 235);
        EXPECT_EQ (f->thumb->getBounds(), juce::Rectangle<int> (0, 0, 30, 47));
        // 188 is the 235 height minus the 47 thumb height, which is the lowest top edge the thumb
        // can take.
        EXPECT_EQ (f->maxY, 188.0f);
        EXPECT_EQ (f->getValue(), 0.0f);
    }
    EXPECT_EQ (eq.defaultValue, 50.0f);
}

TEST (VerticalFaders, EQSetValuePlacesTheThumbWithoutNotifying)
{
    ZavEQFaderComponent eq;
    Listeners l;
    eq.addListener (&l);
    eq.setValue (50.0f, false);
    // 50 of 100 places the thumb halfway down the 188-pixel travel: (100 - 50) / 100 * 188 = 94.
    EXPECT_EQ (eq.thumb->getY(), 94);
    EXPECT_EQ (l.calls, 0);
    eq.setValue (33.3f, true); // kept exactly, notified
    EXPECT_EQ (eq.getValue(), 33.3f);
    EXPECT_EQ (l.calls, 1);
}

TEST (VerticalFaders, DragMapsThumbPositionToWholeValues)
{
    struct Case { int pointerY; float expected; };
    // The thumb moves by pointerY minus the press at 23 and stays within 0..188, and the value is
    // 100 minus the truncated percentage of travel: pointer 60 gives thumb 37, 37 / 188 * 100 =
    // 19.68, truncated to 19, so value 81; pointer 117 gives thumb 94 and value 50.
    const Case cases[] = { { 0, 100 }, { 23, 100 }, { 211, 0 }, { 400, 0 }, { 117, 50 }, { 60, 81 } };
    for (const auto& c : cases)
    {
        ZavEQFaderComponent eq;
        ZavFaderComponent patch;
        Listeners l;
        eq.addListener (&l);
        patch.addListener (&l);
        dragVertically (eq, c.pointerY);
        dragVertically (patch, c.pointerY);
        EXPECT_EQ (eq.getValue(), c.expected) << c.pointerY;
        EXPECT_EQ (patch.getValue(), c.expected) << c.pointerY;
        // Each case runs one drag per fader, and each drag event notifies, so there are two calls
        // per case.
        EXPECT_EQ (l.calls, 2);
    }
    // Hides the shared tip after the drags, so the singleton keeps no tip from this test.
    CommonCode::GetInstancePtr()->hideGlobalTips();
}

TEST (VerticalFaders, EveryDragEventNotifiesAndAPressBesideTheThumbMovesNothing)
{
    ZavEQFaderComponent eq;
    Listeners l;
    eq.addListener (&l);
    // The press at y 20 falls inside the thumb at 0..47, and both drag events notify even though
    // the pointer has not moved.
    eq.mouseDown (mouseAt (eq, 15, 20));
    eq.mouseDrag (mouseAt (eq, 15, 20));
    eq.mouseDrag (mouseAt (eq, 15, 20));
    EXPECT_EQ (l.calls, 2);

    eq.setValue (50.0f, false);
    l.calls = 0;
    eq.mouseDown (mouseAt (eq, 15, 5)); // thumb is at 94..141
    // A press outside the thumb starts no drag, so the drag that follows neither moves the thumb
    // nor notifies.
    eq.mouseDrag (mouseAt (eq, 15, 200));
    EXPECT_EQ (eq.thumb->getY(), 94);
    EXPECT_EQ (l.calls, 0);
}

TEST (VerticalFaders, EQDoubleClickRestoresFifty)
{
    ZavEQFaderComponent eq;
    Listeners l;
    eq.addListener (&l);
    eq.setValue (10.0f, false);
    // The double click at (2, 2) is far from the thumb, which sits near y 169 for value 10. It
    // still restores 50, moves the thumb to 94 and notifies once.
    eq.mouseDoubleClick (mouseAt (eq, 2, 2, 2));
    EXPECT_EQ (eq.getValue(), 50.0f);
    EXPECT_EQ (eq.thumb->getY(), 94);
    EXPECT_EQ (l.calls, 1);
}

TEST (VerticalFaders, HoverReDerivesTheValueFromTheThumbWithoutNotifying)
{
    ZavFaderComponent patch;
    Listeners l;
    patch.addListener (&l);
    // setValue 50.5 places the thumb at (100 - 50.5) / 100 * 188 = 93.06 without truncating, and
    // the hover then derives the value back from that position.
    patch.setValue (50.5f);
    patch.mouseMove (mouseAt (patch, 15, 200));
    EXPECT_EQ (patch.getValue(), 51.0f); // thumb at 93.06: 100 - truncate(49.5)
    EXPECT_EQ (l.calls, 0);
    // Leaving the fader must leave no shared tip showing.
    patch.mouseExit (mouseAt (patch, 40, 200));
    EXPECT_EQ (CommonCode::GetInstancePtr()->getCurrentTip(), nullptr);
}

TEST (VerticalFaders, ResizePutsTheThumbBackAtTheTop)
{
    ZavFaderComponent patch;
    patch.setValue (0.0f);
    // Value 0 puts the thumb at maxY, which is 188.
    EXPECT_EQ (patch.thumb->getY(), 188);
    patch.setSize (29, 258);
    // After a resize the thumb restarts at the top with a new height of 52, whatever the value
    // was.
    EXPECT_EQ (patch.thumb->getY(), 0);
    EXPECT_EQ (patch.thumb->getHeight(), 52);
    patch.setValue (0.0f);
    // The new lowest position is 258 - 52 = 206, so the travel follows the new size.
    EXPECT_EQ (patch.thumb->getY(), 206);
}

TEST (VerticalFaders, PatchLevelTipTexts)
{
    struct Case { float value; const char* text; };
    // The level is linear at 12 dB per 50 steps either side of 50: 62 gives (62 - 50) / 50 * 12 =
    // 2.88, shown as +2.9 dB, and 49 gives -0.24, shown as -0.2 dB.
    for (const auto& c : { Case { 50, "+0.0 dB" }, Case { 0, "-12.0 dB" }, Case { 100, "+12.0 dB" }, Case { 62, "+2.9 dB" },
                           Case { 49, "-0.2 dB" } })
        EXPECT_EQ (ZavFaderComponent::levelText (c.value), juce::String (c.text));
}

TEST (HorizontalFaders, ConstructionGeometry)
{
    ZavIRFaderComponent ir;
    ZavMicFaderComponent mic;
    ZavSettingVolumeComponent volume;
    EXPECT_EQ (ir.thumb->getBounds(), juce::Rectangle<int> (0, 0, 20, 18));
    EXPECT_EQ (mic.thumb->getBounds(), juce::Rectangle<int> (0, 0, 20, 18));
    EXPECT_EQ (volume.thumb->getBounds(), juce::Rectangle<int> (0, 0, 19, 18));
    // Both tracks end at pixel 280: 260 plus the 20-pixel thumb for the IR and mic faders, and 261
    // plus 19 for the volume.
    EXPECT_EQ (ir.maxX, 260.0f);
    EXPECT_EQ (mic.maxX, 260.0f);
    EXPECT_EQ (volume.maxX, 261.0f);
    EXPECT_EQ (ir.range.end, 40.0f);
    EXPECT_EQ (volume.range.end, 100.0f);
}

TEST (HorizontalFaders, DragTruncatesAndSnapsTheThumb)
{
    struct Case { int pointerX; int irValue; int irThumbX; int volumeValue; int volumeThumbX; };
    // The thumb moves by the pointer's offset from the press at its centre. The value is the
    // truncated share of the range, and the thumb then snaps to that value, also truncated. For
    // pointer 110 the IR thumb goes to 100, 100 / 260 * 40 = 15.38 truncates to 15, and 15 / 40 *
    // 260 = 97.5 puts it at 97. The volume thumb goes to 101, giving 38 and then 99.18, so 99.
    const Case cases[] = {
        { 10, 0, 0, 0, 0 },       { 0, 0, 0, 0, 0 },         { 270, 40, 260, 100, 261 },
        { 400, 40, 260, 100, 261 }, { 110, 15, 97, 38, 99 }, { 140, 20, 130, 50, 130 },
    };
    for (const auto& c : cases)
    {
        ZavIRFaderComponent ir;
        ZavSettingVolumeComponent volume;
        Listeners l;
        ir.addListener (&l);
        volume.addListener (&l);
        dragHorizontally (ir, c.pointerX);
        dragHorizontally (volume, c.pointerX);
        EXPECT_EQ (ir.getValue(), c.irValue) << c.pointerX;
        EXPECT_EQ (ir.thumb->getX(), c.irThumbX) << c.pointerX;
        EXPECT_EQ (volume.getValue(), c.volumeValue) << c.pointerX;
        EXPECT_EQ (volume.thumb->getX(), c.volumeThumbX) << c.pointerX;
        EXPECT_EQ (l.calls, 2);
    }
}

TEST (HorizontalFaders, SettersPlaceTheThumbAndOnlyTheMicFaderNotifies)
{
    ZavIRFaderComponent ir;
    ZavMicFaderComponent mic;
    ZavSettingVolumeComponent volume;
    Listeners l;
    ir.addListener (&l);
    mic.addListener (&l);
    volume.addListener (&l);

    // setVolume 50 gives 50 / 100 * 261 = 130.5, truncated to 130.
    volume.setVolume (50, true);
    EXPECT_EQ (volume.thumb->getX(), 130);
    ir.setValue (20, true);
    EXPECT_EQ (ir.thumb->getX(), 130);
    ir.setValue (99, true); // not limited, the thumb stays on the track
    EXPECT_EQ (ir.getValue(), 99);
    EXPECT_EQ (ir.thumb->getX(), 260);
    // Neither setVolume nor the IR setValue notified, even with true passed.
    EXPECT_EQ (l.calls, 0);

    // Only the mic fader's setter notifies when asked to.
    mic.setValue (10, true);
    EXPECT_EQ (l.calls, 1);
}

TEST (HorizontalFaders, MicDoubleClickWithTheWiderRange)
{
    ZavMicFaderComponent mic;
    Listeners l;
    mic.addListener (&l);
    // With the range 0..100 the double click restores the midpoint 50, and the thumb goes to 50 /
    // 100 * 260 = 130.
    mic.setRange (0.0f, 100.0f, 1.0f);
    mic.mouseDoubleClick (mouseAt (mic, 250, 9, 2));
    EXPECT_EQ (mic.getValue(), 50);
    EXPECT_EQ (mic.thumb->getX(), 130);
    EXPECT_EQ (l.calls, 1);
}

TEST (HorizontalFaders, EveryDragEventNotifiesAndAPressBesideTheThumbMovesNothing)
{
    ZavIRFaderComponent ir;
    Listeners l;
    ir.addListener (&l);
    // The press at x 10 is on the thumb. Dragging 1 and 2 pixels leaves the value at truncate(2 /
    // 260 * 40) = 0, yet each drag event notifies.
    ir.mouseDown (mouseAt (ir, 10, 9));
    ir.mouseDrag (mouseAt (ir, 11, 9));
    ir.mouseDrag (mouseAt (ir, 12, 9));
    EXPECT_EQ (l.calls, 2);
    EXPECT_EQ (ir.getValue(), 0);

    l.calls = 0;
    // A press at x 200 misses the thumb at 0..20, so the drag that follows does nothing.
    ir.mouseDown (mouseAt (ir, 200, 9));
    ir.mouseDrag (mouseAt (ir, 250, 9));
    EXPECT_EQ (l.calls, 0);
    EXPECT_EQ (ir.thumb->getX(), 0);
}

TEST (ControlSnapshots, Faders)
{
    // Each fader at the value kept for review and at another one: the pictures have twice the
    // fader's size and differ, because the thumb (or the level) moved.
    const auto check = [] (juce::Component& fader, const juce::String& name, const std::function<void (int)>& set,
                           int shown, int other)
    {
        // The other value is shown first, so the review picture is saved last and the fader is
        // left at the shown value.
        set (other);
        const auto moved = controls_test::saveOnPanel (fader, name + "_moved");
        set (shown);
        const auto picture = controls_test::saveOnPanel (fader, name);
        // saveOnPanel snapshots at scale 2, so the picture has twice the fader's local size.
        EXPECT_EQ (picture.getBounds(), (fader.getLocalBounds() * 2)) << name;
        // More than 20 pixels must differ between the two pictures, beyond the default channel
        // tolerance of 8.
        EXPECT_GT (controls_test::differingPixels (picture, moved), 20) << name << ": the value shows nowhere";
    };

    ZavFaderComponent patch;
    check (patch, "fader_patch_62", [&] (int v) { patch.setValue ((float) v); }, 62, 10);
    ZavEQFaderComponent eq;
    check (eq, "fader_eq_50", [&] (int v) { eq.setValue ((float) v, false); }, 50, 90);
    ZavIRFaderComponent ir;
    check (ir, "fader_ir_25", [&] (int v) { ir.setValue (v, false); }, 25, 75);
    ZavMicFaderComponent mic;
    mic.setRange (0.0f, 100.0f, 1.0f);
    check (mic, "fader_mic_70", [&] (int v) { mic.setValue (v, false); }, 70, 20);
    ZavSettingVolumeComponent volume;
    check (volume, "fader_volume_40", [&] (int v) { volume.setVolume (v, false); }, 40, 90);
}

TEST (Faders, OutOfRangeAndBrokenValuesAreShownWithoutHarm)
{
    ZavEQFaderComponent eq;
    // Values above and below the range, and non-finite ones, are placed, and the value the hover
    // derives back from the thumb must be finite each time.
    for (float v : { 150.0f, -20.0f, 1.0e30f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        eq.setValue (v, false);
        eq.mouseMove (mouseAt (eq, 40, 5)); // re-derives the value from the thumb
        EXPECT_TRUE (std::isfinite (eq.getValue()));
    }
    eq.maxY = eq.minY; // a fader no taller than its thumb
    eq.setValue (30.0f, false);
    eq.mouseMove (mouseAt (eq, 40, 5));
    // With no travel, the value derived from the thumb is 100, whatever was set.
    EXPECT_EQ (eq.getValue(), 100.0f);

    ZavIRFaderComponent ir;
    // An empty range of 5..5 still places the thumb, at the start of the track.
    ir.setRange (5.0f, 5.0f, 1.0f);
    ir.setValue (5, false);
    EXPECT_EQ (ir.thumb->getX(), 0);
}

TEST (HorizontalFaders, AListenerMayDeleteTheFaderDuringADrag)
{
    struct Deleter : ZavIRFaderComponent::Listener
    {
        // The fader is owned here, so the listener can destroy it from inside its own
        // notification.
        std::unique_ptr<ZavIRFaderComponent> owned = std::make_unique<ZavIRFaderComponent>();
        void irFaderValueChanged (ZavIRFaderComponent*) override { owned.reset(); }
    } deleter;
    auto* fader = deleter.owned.get();
    fader->addListener (&deleter);
    // The drag event's notification deletes the fader; the test expects the drag to finish and
    // owned to be empty afterwards.
    dragHorizontally (*fader, 100);
    EXPECT_EQ (deleter.owned, nullptr);
}
