#pragma once

#include <juce_graphics/juce_graphics.h>

// The eight window scales of the scale menu (index 1..8 = 80 % .. 150 %). The height offsets
// correct the title row, which keeps its size while the content scales.
namespace dravon::WindowScale
{
inline constexpr int count = 8;
inline constexpr int defaultIndex = 3; // 100 %

struct Step
{
    float factor;
    const char* text;
    int heightOffset;
};

inline constexpr Step steps[count] {
    { 0.8f, "80%", 9 },   { 0.9f, "90%", 5 },   { 1.0f, "100%", 0 },  { 1.1f, "110%", 0 },
    { 1.2f, "120%", -4 }, { 1.3f, "130%", -9 }, { 1.4f, "140%", -13 }, { 1.5f, "150%", -17 }
};

inline bool isValid (int index) noexcept { return index >= 1 && index <= count; }
inline float factor (int index) noexcept { return isValid (index) ? steps[index - 1].factor : 1.0f; }
inline int heightOffset (int index) noexcept { return isValid (index) ? steps[index - 1].heightOffset : 0; }

// Window size at a scale index, from the window's size at 100 % (title row included).
inline juce::Point<int> windowSize (int index, int baseWidth, int baseHeight) noexcept
{
    const auto f = factor (index);
    return { (int) ((float) baseWidth * f), (int) ((float) baseHeight * f + (float) heightOffset (index)) };
}
} // namespace dravon::WindowScale
