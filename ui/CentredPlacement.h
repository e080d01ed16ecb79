#pragma once

#include <juce_graphics/juce_graphics.h>

namespace dravon
{
// A child centred on (fx, fy) of the area with size (fw, fh), all as fractions of the area's size,
// rounded the way the panels lay themselves out (halves by integer division).
inline juce::Rectangle<int> centredIn (juce::Rectangle<int> area, float fx, float fy, float fw, float fh)
{
    const auto W = (float) area.getWidth();
    const auto H = (float) area.getHeight();
    const auto w = juce::roundToInt (fw * W);
    const auto h = juce::roundToInt (fh * H);
    return { area.getX() + juce::roundToInt (fx * W) - w / 2, area.getY() + juce::roundToInt (fy * H) - h / 2, w, h };
}
} // namespace dravon
