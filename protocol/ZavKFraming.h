#pragma once

#include "protocol/ZavSysExCodec.h"

#include <vector>

// The two framings in which the K line speaks the same command set:
//   first   F0 43 58 70 <command> <direction> <data> F7        inquiry F0 43 58 00 F7, reply 45 bytes
//   second  F0 00 21 7A 70 <command> <direction> <data> F7     inquiry F0 00 21 7A 00 F7, reply 46 bytes
// Every position from the command on is one byte later in the second framing. K1, K3 and a K5
// that answers the second inquiry with six bytes use the first; other K5s the second.
namespace dravon::protocol
{
struct KFraming
{
    std::vector<uint8_t> id;      // bytes after F0: 43 58, or 00 21 7A
    int versionReplyLength = 45;

    int commandAt() const noexcept { return 1 + (int) id.size() + 1; } // after F0, the id and 70
    int directionAt() const noexcept { return commandAt() + 1; }
    int dataAt() const noexcept { return commandAt() + 2; }
    int noticeLength() const noexcept { return dataAt() + 9; }          // 15 or 16 bytes
    int versionTextAt() const noexcept { return 1 + (int) id.size() + 1; } // 4 or 5
    int firmwareAt() const noexcept { return versionTextAt() + 24; }      // 28 or 29
    int deviceNameAt() const noexcept { return versionTextAt() + 32; }    // 36 or 37

    std::vector<uint8_t> inquiry() const;
    // F0 <id> 70 <command> <direction> <data> F7.
    std::vector<uint8_t> frame (uint8_t command, uint8_t direction, const uint8_t* data = nullptr, int numData = 0) const;
    // The short request: eight data bytes, the given ones first, the rest zero.
    std::vector<uint8_t> shortRequest (uint8_t command, uint8_t direction, std::initializer_list<uint8_t> data) const;

    // A whole system-exclusive message (F0 ... F7) with the command and direction at this
    // framing's positions, at least `minLength` bytes long. The bytes before the command are not
    // tested: the positions alone keep the framings apart (no command byte is 70, 02 or 03).
    bool isReply (const uint8_t* data, int size, uint8_t command, uint8_t direction, int minLength) const noexcept;
    // The device's own notice of a changed block: exactly noticeLength() bytes with 7E 02 at this
    // framing's command and direction positions. Nothing else is tested: the device's notices
    // need not carry the header of its requests and replies.
    bool isNotice (const uint8_t* data, int size) const noexcept;

    static const KFraming& first();
    static const KFraming& second();
};

// Firmware level byte of a version reply: too old when its first decimal digit is below 1 and
// its second (0 when absent) below 3, which only level 0 is.
bool isFirmwareTooOld (uint8_t level);
} // namespace dravon::protocol
