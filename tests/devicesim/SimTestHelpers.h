/*
 * Small builders the simulator tests share: hex text to bytes, framed requests, bounded slices,
 * and a core built from a model's factory state whose answers to one message are collected.
 */
#pragma once

#include "tools/devicesim/AmpCore.h"

#include <string>

namespace dravon::sim::test
{
inline Bytes hex (const char* text)
{
    // Text that does not parse gives empty bytes.
    return parseHex (text).value_or (Bytes {});
}

inline Bytes request (std::uint8_t command, std::uint8_t direction, Bytes data = {})
{
    return AmpCore::frame (command, direction, data);
}

// A 15-byte request: command, direction, up to eight data bytes, zero padded.
inline Bytes shortRequest (std::uint8_t command, std::uint8_t direction, Bytes data = {})
{
    // Longer data is cut to eight bytes.
    data.resize (8, 0);
    return request (command, direction, data);
}

inline Bytes slice (const Bytes& b, std::size_t from, std::size_t count)
{
    // A range past the end gives empty bytes, so a short reply fails its comparison instead of
    // being read beyond its end.
    if (from + count > b.size())
        return {};
    return Bytes (b.begin() + static_cast<long> (from), b.begin() + static_cast<long> (from + count));
}

template <typename Container>
Bytes asBytes (const Container& c)
{
    return Bytes (c.begin(), c.end());
}

inline AmpCore makeCore (ModelCode code, bool withUserIRs = true)
{
    return AmpCore (traitsOf (code), makeFactoryState (traitsOf (code), withUserIRs));
}

inline std::vector<Bytes> send (AmpCore& core, const Bytes& message)
{
    std::vector<Bytes> out;
    core.receive (message, out);
    return out;
}
} // namespace dravon::sim::test
