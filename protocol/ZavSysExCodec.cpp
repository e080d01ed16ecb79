/*
 * Pure byte conversions for the amplifier's messages: pair packing of 8-bit data into 7-bit bytes
 * and back, 16-bit values as packed triples, frame building and reply checks handed to
 * KFraming::first(), and readers for fixed-field text and little-endian numbers.
 */
#include "protocol/ZavSysExCodec.h"

#include "protocol/ZavKFraming.h"

#include <cstring>

namespace dravon::protocol
{
// Each byte pair is read big-endian as 16 bits and split into 2, 7 and 7 bits: 0xFF 0xFF becomes
// 03 7F 7F. An odd last byte is ignored.
void packPairs (const uint8_t* source, int numBytes, uint8_t* dest) noexcept
{
    for (int i = 0; i + 1 < numBytes; i += 2)
    {
        const unsigned v = ((unsigned) source[i] << 8) | source[i + 1];
        *dest++ = (uint8_t) (v >> 14);
        *dest++ = (uint8_t) ((v >> 7) & 0x7F);
        *dest++ = (uint8_t) (v & 0x7F);
    }
}

void unpackTriples (const uint8_t* source, int numTriples, uint8_t* dest) noexcept
{
    for (int i = 0; i < numTriples; ++i)
    {
        // The byte masks drop any bits above the 16 that the three fields rebuild.
        const unsigned v = ((unsigned) source[0] << 14) | ((unsigned) source[1] << 7) | source[2];
        *dest++ = (uint8_t) ((v >> 8) & 0xFF);
        *dest++ = (uint8_t) (v & 0xFF);
        source += 3;
    }
}

std::array<uint8_t, 3> packU16 (uint16_t value) noexcept
{
    // Low byte first: 0x1234 becomes the pair 34 12 and the triple 00 68 12, and unpackU16
    // rebuilds 0x1234 from that triple.
    const uint8_t pair[2] = { (uint8_t) (value & 0xFF), (uint8_t) (value >> 8) };
    std::array<uint8_t, 3> triple {};
    packPairs (pair, 2, triple.data());
    return triple;
}

uint16_t unpackU16 (const uint8_t* triple) noexcept
{
    uint8_t pair[2];
    unpackTriples (triple, 1, pair);
    return (uint16_t) (pair[0] | (pair[1] << 8));
}

std::vector<uint8_t> makeFrame (uint8_t command, uint8_t direction, const uint8_t* data, int numData)
{
    return KFraming::first().frame (command, direction, data, numData);
}

std::vector<uint8_t> makeShortRequest (uint8_t command, uint8_t direction, std::initializer_list<uint8_t> data)
{
    return KFraming::first().shortRequest (command, direction, data);
}

bool isSysExFrame (const uint8_t* data, int size) noexcept
{
    // Only the first and last bytes are checked; the body is not scanned for other F0 or F7 bytes.
    return data != nullptr && size >= 2 && data[0] == 0xF0 && data[size - 1] == 0xF7;
}

bool isReply (const uint8_t* data, int size, uint8_t command, uint8_t direction, int minLength) noexcept
{
    return KFraming::first().isReply (data, size, command, direction, minLength);
}

// Unlike latin1UpToZero, a zero byte does not end the text: the bytes A, 0, B give AB.
juce::String textSkippingZeros (const uint8_t* data, int size)
{
    juce::String text;
    for (int i = 0; i < size; ++i)
        if (data[i] != 0)
            text += juce::String::charToString ((juce::juce_wchar) data[i]);
    return text;
}

juce::String utf8UpToZero (const uint8_t* data, int maxBytes)
{
    int length = 0;
    // Without a zero byte, all maxBytes bytes are decoded.
    while (length < maxBytes && data[length] != 0)
        ++length;
    return juce::String::fromUTF8 (reinterpret_cast<const char*> (data), length);
}

juce::String latin1UpToZero (const uint8_t* data, int maxBytes)
{
    juce::String text;
    for (int i = 0; i < maxBytes && data[i] != 0; ++i)
        text += juce::String::charToString ((juce::juce_wchar) data[i]);
    return text;
}

uint32_t readU32 (const uint8_t* p) noexcept
{
    return (uint32_t) p[0] | ((uint32_t) p[1] << 8) | ((uint32_t) p[2] << 16) | ((uint32_t) p[3] << 24);
}

void writeU32 (uint8_t* p, uint32_t value) noexcept
{
    for (int i = 0; i < 4; ++i)
        p[i] = (uint8_t) (value >> (8 * i));
}

uint16_t readU16 (const uint8_t* p) noexcept { return (uint16_t) (p[0] | (p[1] << 8)); }

void writeU16 (uint8_t* p, uint16_t value) noexcept
{
    p[0] = (uint8_t) (value & 0xFF);
    p[1] = (uint8_t) (value >> 8);
}

float readFloat (const uint8_t* p) noexcept
{
    // memcpy reinterprets the four bytes as the float's bit pattern without breaking aliasing
    // rules.
    const uint32_t bits = readU32 (p);
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

void writeFloat (uint8_t* p, float value) noexcept
{
    uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    writeU32 (p, bits);
}
} // namespace dravon::protocol
