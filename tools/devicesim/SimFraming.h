#pragma once

#include "SimModel.h"
#include "SimBytes.h"

#include <optional>
#include <utility>

// The two framings of the device's system-exclusive messages. The core works in the first
// framing; an amp that speaks the second one translates at its edge:
//   first   F0 43 58 70 <cmd> <dir> <data> F7       (version inquiry F0 43 58 00 F7)
//   second  F0 00 21 7A 70 <cmd> <dir> <data> F7    (version inquiry F0 00 21 7A 00 F7)
namespace dravon::sim
{
bool isSysEx (const Bytes& m) noexcept;
bool hasFirstFramingHeader (const Bytes& m) noexcept;   // F0 43 58 ...
bool hasSecondFramingHeader (const Bytes& m) noexcept;  // F0 00 21 7A ...

// F0 00 21 7A 00 F7.
bool isSecondFramingInquiry (const Bytes& m) noexcept;

// Swaps the two-byte id 43 58 for the three-byte id 00 21 7A (and back). A message without the
// expected id is returned unchanged by toSecondFraming and as nullopt by toFirstFraming.
Bytes toSecondFraming (const Bytes& firstFraming);
std::optional<Bytes> toFirstFraming (const Bytes& secondFraming);

// Command and direction of a device frame in either framing; nullopt for anything else.
std::optional<std::pair<std::uint8_t, std::uint8_t>> commandOf (const Bytes& m) noexcept;

// What a first-framing K5 answers to the second-framing inquiry: six bytes; only the length
// counts for the editor.
Bytes secondInquiryRefusal();
} // namespace dravon::sim
