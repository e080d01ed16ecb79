/*
 * Recognises and converts the amp's two system-exclusive framings by their fixed header bytes; the
 * core always works in the first framing and converts at the edge.
 */
#include "SimFraming.h"

namespace dravon::sim
{
bool isSysEx (const Bytes& m) noexcept
{
    return m.size() >= 2 && m.front() == 0xF0 && m.back() == 0xF7;
}

bool hasFirstFramingHeader (const Bytes& m) noexcept
{
    return isSysEx (m) && m.size() >= 5 && m[1] == 0x43 && m[2] == 0x58;
}

bool hasSecondFramingHeader (const Bytes& m) noexcept
{
    return isSysEx (m) && m.size() >= 6 && m[1] == 0x00 && m[2] == 0x21 && m[3] == 0x7A;
}

bool isSecondFramingInquiry (const Bytes& m) noexcept
{
    return m == Bytes { 0xF0, 0x00, 0x21, 0x7A, 0x00, 0xF7 };
}

Bytes toSecondFraming (const Bytes& m)
{
    if (! hasFirstFramingHeader (m))
        return m;
    Bytes out { 0xF0, 0x00, 0x21, 0x7A };
    // Everything from the command marker on is kept: F0 43 58 70 01 02 F7 becomes F0 00 21 7A 70
    // 01 02 F7.
    out.insert (out.end(), m.begin() + 3, m.end());
    return out;
}

std::optional<Bytes> toFirstFraming (const Bytes& m)
{
    if (! hasSecondFramingHeader (m))
        return std::nullopt;
    Bytes out { 0xF0, 0x43, 0x58 };
    out.insert (out.end(), m.begin() + 4, m.end());
    return out;
}

std::optional<std::pair<std::uint8_t, std::uint8_t>> commandOf (const Bytes& m) noexcept
{
    // Only frames with the 70 marker carry a command; a version inquiry such as F0 43 58 00 F7
    // gives nullopt.
    if (hasFirstFramingHeader (m) && m.size() >= 7 && m[3] == 0x70)
        return std::make_pair (m[4], m[5]);
    if (hasSecondFramingHeader (m) && m.size() >= 8 && m[4] == 0x70)
        return std::make_pair (m[5], m[6]);
    return std::nullopt;
}

Bytes secondInquiryRefusal()
{
    return { 0xF0, 0x00, 0x21, 0x7A, 0x00, 0xF7 };
}
} // namespace dravon::sim
