#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Byte-level helpers of the simulated amplifier: the device's two encodings of 8-bit data inside
// system-exclusive frames, and the upper-case hex text used by the traffic log and the script.
namespace dravon::sim
{
using Bytes = std::vector<std::uint8_t>;

// The device keeps only the low four bits of a block byte with bit 7 set (0x9A travels as 0x0A).
constexpr std::uint8_t sevenBit (std::uint8_t b) noexcept { return (b & 0x80) != 0 ? (b & 0x0F) : b; }

// Pair packing: every byte pair (b0, b1) travels as three 7-bit bytes of v = b0 * 256 + b1.
// `size` must be even; the result has size / 2 * 3 bytes.
Bytes packPairs (const std::uint8_t* data, std::size_t size);

// Unpacks `tripleCount` triples into 2 * tripleCount bytes at `out`.
void unpackPairs (const std::uint8_t* packed, std::size_t tripleCount, std::uint8_t* out);

// "F0 43 58 00 F7": upper-case hex, one space between bytes.
std::string toHex (const Bytes& bytes);

// Parses whitespace-separated one- or two-digit hex bytes; nullopt on anything else or no bytes.
std::optional<Bytes> parseHex (const std::string& text);

// Little-endian helpers for the transfer blocks and name records.
inline void putU16 (std::uint8_t* at, std::uint16_t v) noexcept
{
    at[0] = static_cast<std::uint8_t> (v & 0xFF);
    at[1] = static_cast<std::uint8_t> (v >> 8);
}

inline std::uint16_t getU16 (const std::uint8_t* at) noexcept
{
    return static_cast<std::uint16_t> (at[0] | (at[1] << 8));
}
} // namespace dravon::sim
