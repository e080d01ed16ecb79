/*
 * Converts 8-bit data to and from the device's 7-bit pair packing, where each 16-bit value splits
 * into 2, 7 and 7 bits across three bytes. It also formats and parses the spaced hex text used for
 * traffic.
 */
#include "SimBytes.h"

#include <cctype>
#include <sstream>

namespace dravon::sim
{
Bytes packPairs (const std::uint8_t* data, std::size_t size)
{
    Bytes out;
    out.reserve (size / 2 * 3);
    // A trailing odd byte is dropped. For example, 0xAB 0xCD gives v 0xABCD and the bytes 0x02
    // 0x57 0x4D.
    for (std::size_t i = 0; i + 1 < size; i += 2)
    {
        const unsigned v = (static_cast<unsigned> (data[i]) << 8) | data[i + 1];
        out.push_back (static_cast<std::uint8_t> (v >> 14));
        out.push_back (static_cast<std::uint8_t> ((v >> 7) & 0x7F));
        out.push_back (static_cast<std::uint8_t> (v & 0x7F));
    }
    return out;
}

void unpackPairs (const std::uint8_t* packed, std::size_t tripleCount, std::uint8_t* out)
{
    for (std::size_t t = 0; t < tripleCount; ++t)
    {
        // Bits beyond the 2 and 7 carried are masked off, so stray high bits in the input cannot
        // corrupt the output.
        const unsigned v = (static_cast<unsigned> (packed[3 * t] & 0x03) << 14)
                         | (static_cast<unsigned> (packed[3 * t + 1] & 0x7F) << 7)
                         | (packed[3 * t + 2] & 0x7F);
        out[2 * t] = static_cast<std::uint8_t> (v >> 8);
        out[2 * t + 1] = static_cast<std::uint8_t> (v & 0xFF);
    }
}

std::string toHex (const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve (bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (i > 0)
            text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::optional<Bytes> parseHex (const std::string& text)
{
    std::istringstream words (text);
    std::string word;
    Bytes out;
    while (words >> word)
    {
        // One word that is too long rejects the whole text, not just that word.
        if (word.size() > 2)
            return std::nullopt;
        unsigned value = 0;
        for (char c : word)
        {
            if (! std::isxdigit (static_cast<unsigned char> (c)))
                return std::nullopt;
            // Lower-case digits are accepted, and a single digit such as "A" gives 0x0A.
            value = value * 16 + static_cast<unsigned> (std::isdigit (static_cast<unsigned char> (c))
                                                            ? c - '0'
                                                            : std::toupper (static_cast<unsigned char> (c)) - 'A' + 10);
        }
        out.push_back (static_cast<std::uint8_t> (value));
    }
    // Empty or all-whitespace text yields nullopt rather than an empty vector.
    if (out.empty())
        return std::nullopt;
    return out;
}
} // namespace dravon::sim
