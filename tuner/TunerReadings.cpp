#include "tuner/TunerReadings.h"

namespace dravon::tuner
{
namespace
{
// Half the step length in milliseconds, by |cents| / 2 rounded half up (index 0..25).
constexpr int halfSteps[] = { 255, 255, 255, 230, 205, 183, 163, 146, 130, 116, 103, 92, 82,
                              74, 66, 59, 52, 47, 42, 37, 33, 30, 26, 24, 22, 20 };
} // namespace

int centsFromControllerValue (int value) noexcept
{
    const juce::NormalisableRange<double> controllerRange (0.0, 100.0, 1.0);
    const juce::NormalisableRange<double> centsRange (-50.0, 50.0, 1.0);
    const double proportion = juce::jlimit (0.0, 1.0, controllerRange.convertTo0to1 ((double) value));
    return (int) centsRange.convertFrom0to1 (proportion);
}

int standardBarFor (int cents) noexcept
{
    if (cents >= -inTuneCents && cents <= inTuneCents)
        return 0;

    // Band edges away from the centre: 4..14, 15..26, 27..38, 39 and more.
    const int off = std::abs (cents);
    const int bar = off <= 14 ? 1 : off <= 26 ? 2 : off <= 38 ? 3 : 4;
    return cents < 0 ? -bar : bar;
}

int flowingStepMs (int cents) noexcept
{
    const int index = juce::jmin ((std::abs (cents) + 1) / 2, (int) std::size (halfSteps) - 1);
    return 2 * halfSteps[index];
}

bool FlowingClock::frameDue (juce::int64 now, int stepMs) noexcept
{
    if (lastFrameTime == 0)
        lastFrameTime = now;

    if (lastFrameTime + stepMs >= now)
        return false;

    // To the last step boundary before now, in one go however long the pause was.
    const juce::int64 steps = juce::jmax ((juce::int64) 1, (now - lastFrameTime - 1) / stepMs);
    lastFrameTime += steps * stepMs;
    return true;
}
} // namespace dravon::tuner
