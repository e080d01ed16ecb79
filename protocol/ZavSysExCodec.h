#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <vector>

// Byte rules and frame helpers of the amplifier's system-exclusive protocol.
//
// Frame: F0 43 58 70 <command> <direction> <data...> F7. Blocks travel either under the 7-bit rule
// (a byte with bit 7 set is sent as its low four bits) or pair-packed (three 7-bit bytes per two
// bytes). The helpers here are pure and do no I/O, so the protocol classes, the tests and the fuzz
// target share them.
namespace dravon::protocol
{
enum Direction : uint8_t
{
    dirRead = 0x00,
    dirWrite = 0x01,
    dirData = 0x02,
    dirAck = 0x03
};

enum Command : uint8_t
{
    cmdIRName = 0x09,
    cmdStoredPreset = 0x0B,
    cmdCurrentPreset = 0x0C,
    cmdModuleLink = 0x0D,
    cmdIRData = 0x10,
    cmdSystemSet = 0x14,
    cmdDeviceState = 0x15,
    cmdIRDelete = 0x16,
    cmdLoop = 0x18,
    cmdDrum = 0x19,
    cmdAuxEQ = 0x1B,
    cmdModuleQuery = 0x5E, // K line: values of a module's controllers
    cmdSticky = 0x5F,      // K line: sticky scene block
    cmdSpeakerEQ = 0x1C,
    cmdTuner = 0x6F,
    cmdAction = 0x75,
    cmdNotification = 0x7E
};

enum Action : uint8_t
{
    actionResetAll = 0x32,
    actionSaveAuxEQ = 0x44,
    actionSaveSpeakerEQ = 0x45
};

constexpr int versionReplyLength = 45;
constexpr int chainImageStart = 89; // current-preset bytes 89..99 hold the module chain
constexpr int irSamplesPerSlot = 2048;
constexpr int irSamplesPerBlock = 32;
constexpr int irBlocksPerSlot = irSamplesPerSlot / irSamplesPerBlock; // 64
constexpr int irLastBlockOffset = irSamplesPerSlot - irSamplesPerBlock; // 2016
constexpr int irTransferBlockBytes = 4 + irSamplesPerBlock * 4;         // 132
constexpr int irNameRecordBytes = 36;
constexpr int irNameBytes = 32;
constexpr int irDataFrameLength = 6 + irTransferBlockBytes / 2 * 3 + 1; // 205
constexpr int irNameReplyLength = 7 + irNameRecordBytes / 2 * 3 + 1;    // 62
constexpr int irNameWriteLength = irNameReplyLength - 1;                // 61

// 7-bit rule: a byte with bit 7 set keeps only its low four bits.
constexpr uint8_t sevenBit (uint8_t b) noexcept { return (b & 0x80) != 0 ? (uint8_t) (b & 0x0F) : b; }

// Pair packing: packs `numBytes` (even) bytes into numBytes / 2 * 3 bytes at `dest`.
void packPairs (const uint8_t* source, int numBytes, uint8_t* dest) noexcept;

// Reverse of packPairs: unpacks `numTriples` triples into numTriples * 2 bytes at `dest`.
void unpackTriples (const uint8_t* source, int numTriples, uint8_t* dest) noexcept;

// The triple of a 16-bit value packed as its little-endian pair (low byte first).
std::array<uint8_t, 3> packU16 (uint16_t value) noexcept;
uint16_t unpackU16 (const uint8_t* triple) noexcept;

// Request framing.
std::vector<uint8_t> makeFrame (uint8_t command, uint8_t direction, const uint8_t* data = nullptr, int numData = 0);
// The 15-byte short request: up to eight data bytes, the rest zero.
std::vector<uint8_t> makeShortRequest (uint8_t command, uint8_t direction, std::initializer_list<uint8_t> data);

// Reply checks. A reply is taken only when it is a whole system-exclusive message (F0 ... F7) with
// the expected command and direction at bytes 4 and 5, and at least `minLength` bytes, so that
// every byte a matcher reads lies before the closing F7.
bool isSysExFrame (const uint8_t* data, int size) noexcept;
bool isReply (const uint8_t* data, int size, uint8_t command, uint8_t direction, int minLength) noexcept;

// Text of a fixed-size field: each non-zero byte one character, zero bytes skipped.
juce::String textSkippingZeros (const uint8_t* data, int size);
// Text of a fixed-size field as UTF-8 up to the first zero byte.
juce::String utf8UpToZero (const uint8_t* data, int maxBytes);
// Text of a fixed-size field as single-byte characters (U+0000..U+00FF) up to the first zero byte.
juce::String latin1UpToZero (const uint8_t* data, int maxBytes);

// Little-endian helpers for the transfer blocks and file records.
uint32_t readU32 (const uint8_t* p) noexcept;
void writeU32 (uint8_t* p, uint32_t value) noexcept;
uint16_t readU16 (const uint8_t* p) noexcept;
void writeU16 (uint8_t* p, uint16_t value) noexcept;
float readFloat (const uint8_t* p) noexcept;
void writeFloat (uint8_t* p, float value) noexcept;
} // namespace dravon::protocol
