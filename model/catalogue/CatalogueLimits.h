#pragma once

// Bounds for numbers read from a catalogue text. The largest parameter block of any preset has
// 12 bytes and a preset's type byte carries at most 0xBF; anything beyond these bounds would
// only serve to index outside the preset or to allocate without limit.
namespace catalogue_limits
{
inline constexpr int maxElementSlots = 32;
inline constexpr int minTypeNumber = 0;
inline constexpr int maxTypeNumber = 0xBF;

inline constexpr bool isValidTypeNumber (int type) noexcept
{
    return type >= minTypeNumber && type <= maxTypeNumber;
}

inline constexpr bool isValidOffset (int offset) noexcept
{
    return offset >= 0 && offset < maxElementSlots;
}
} // namespace catalogue_limits
