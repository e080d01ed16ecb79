#pragma once

#include <juce_core/juce_core.h>

// What the tuner displays make of the device's live readings: the deviation in cents of a cents
// controller value, the bar of the Standard display for a deviation, and the step length and
// clock of the Flowing display's animation.
namespace dravon::tuner
{
constexpr int noteCount = 12;   // note letters A, B flat, B, C, C sharp, D, E flat, E, F, F sharp, G, G sharp
constexpr int stringCount = 6;
constexpr int bassMode = 3;     // tuning mode whose fifth string is shown as L
constexpr int inTuneCents = 3;  // within this many cents the note counts as in tune

// Cents controller value (0..100, 50 in tune) to the deviation shown, -50..+50. The value is
// mapped through the controller's and the display's ranges in double precision and truncated,
// so 28, 57 and 58 give -21, 6 and 7; values above 100 give +50.
int centsFromControllerValue (int value) noexcept;

// The Standard display's meter for a deviation: -4..-1 the flat bars (-4 the widest),
// 0 in tune, 1..4 the sharp bars (4 the widest).
int standardBarFor (int cents) noexcept;

// Length in milliseconds of one step of the Flowing animation at a deviation: the further off,
// the faster the diamonds flow (510 ms at 4 cents down to 40 ms at 49 or 50).
int flowingStepMs (int cents) noexcept;

// The step clock of the Flowing animation. It is measured against the wall clock, not by
// counting ticks, so late or restarted ticks never change the speed; however many steps were
// due at a tick, one frame is drawn.
class FlowingClock
{
public:
    // True when a frame is due at `now` for steps of `stepMs`; the clock then moves to the last
    // step boundary before `now`. The first call only starts the clock.
    bool frameDue (juce::int64 now, int stepMs) noexcept;

    juce::int64 getLastFrameTime() const noexcept { return lastFrameTime; }

private:
    juce::int64 lastFrameTime = 0; // 0: not started
};
} // namespace dravon::tuner
