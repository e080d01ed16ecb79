/*
 * Builds and recognises K-line system-exclusive messages for a framing given by its id bytes.
 * Every builder starts from headerOf (F0 then the id), and the parsers test positions derived from
 * the id's length. The two framings are static objects made once and then shared. isFirmwareTooOld
 * reads the firmware level as decimal digits.
 */
#include "protocol/ZavKFraming.h"

namespace dravon::protocol
{
namespace
{
std::vector<uint8_t> headerOf (const std::vector<uint8_t>& id)
{
    std::vector<uint8_t> m;
    m.reserve (id.size() + 1);
    m.push_back (0xF0);
    for (auto b : id)
        m.push_back (b);
    return m;
}
} // namespace

std::vector<uint8_t> KFraming::inquiry() const
{
    auto m = headerOf (id);
    m.push_back (0x00);
    m.push_back (0xF7);
    return m;
}

std::vector<uint8_t> KFraming::frame (uint8_t command, uint8_t direction, const uint8_t* data, int numData) const
{
    auto m = headerOf (id);
    m.push_back (0x70);
    m.push_back (command);
    m.push_back (direction);
    // A null data pointer sends no data bytes, whatever numData says.
    for (int i = 0; data != nullptr && i < numData; ++i)
        m.push_back (data[i]);
    m.push_back (0xF7);
    return m;
}

std::vector<uint8_t> KFraming::shortRequest (uint8_t command, uint8_t direction, std::initializer_list<uint8_t> data) const
{
    // Bytes beyond the eighth are dropped and missing ones stay zero, so {5} sends 05 00 00 00 00
    // 00 00 00.
    uint8_t body[8] = {};
    int i = 0;
    for (auto b : data)
        if (i < 8)
            body[i++] = b;
    return frame (command, direction, body, 8);
}

bool KFraming::isReply (const uint8_t* data, int size, uint8_t command, uint8_t direction, int minLength) const noexcept
{
    // The size must reach at least one data byte: in the first framing dataAt is 6, so a reply
    // needs 7 bytes even when minLength is lower.
    if (! isSysExFrame (data, size) || size < juce::jmax (dataAt() + 1, minLength))
        return false;

    return data[commandAt()] == command && data[directionAt()] == direction;
}

bool KFraming::isNotice (const uint8_t* data, int size) const noexcept
{
    // Unlike isReply, this does not check the F0 and F7 ends.
    return data != nullptr && size == noticeLength()
        && data[commandAt()] == cmdNotification && data[directionAt()] == dirData;
}

const KFraming& KFraming::first()
{
    static const KFraming framing { { 0x43, 0x58 }, 45 };
    return framing;
}

const KFraming& KFraming::second()
{
    static const KFraming framing { { 0x00, 0x21, 0x7A }, 46 };
    return framing;
}

bool isFirmwareTooOld (uint8_t level)
{
    // Level 12 gives "12": major 1, minor 2, not too old. Level 5 gives major 5 and minor 0. Only
    // level 0 gives major 0 and minor 0.
    const auto digits = juce::String ((int) level);
    const int major = digits[0] - '0';
    const int minor = digits.length() > 1 ? digits[1] - '0' : 0;
    return major < 1 && minor < 3;
}
} // namespace dravon::protocol
