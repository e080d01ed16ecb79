/*
 * Checks the byte helpers: pair packing into seven-bit bytes and back, the seven-bit rule, and hex
 * text parsing and printing.
 */
#include "SimTestHelpers.h"

#include <gtest/gtest.h>

using namespace dravon::sim;
using namespace dravon::sim::test;

TEST (SimBytes, PairPackingMatchesTheDeviceExamples)
{
    struct Case
    {
        Bytes raw;
        const char* packed;
    };
    // Each case reads the pair as one 16-bit value split into seven-bit bytes, top bits first:
    // 0x1234 gives 00, 24, 34.
    const Case cases[] = {
        { { 0xFF, 0xFF }, "03 7F 7F" }, { { 0x12, 0x34 }, "00 24 34" }, { { 0x0C, 0x00 }, "00 18 00" },
        { { 0xE0, 0x07 }, "03 40 07" }, { { 0x43, 0x61 }, "01 06 61" }, { { 0x01, 0x00 }, "00 02 00" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (toHex (packPairs (c.raw.data(), c.raw.size())), c.packed);
        Bytes back (2);
        unpackPairs (hex (c.packed).data(), 1, back.data());
        EXPECT_EQ (back, c.raw);
    }
}

TEST (SimBytes, SevenBitRuleKeepsTheLowNibble)
{
    EXPECT_EQ (sevenBit (0x9A), 0x0A);
    EXPECT_EQ (sevenBit (0xC3), 0x03);
    EXPECT_EQ (sevenBit (0x7F), 0x7F);
}

TEST (SimBytes, HexTextRoundTrips)
{
    EXPECT_EQ (toHex ({ 0xF0, 0x43, 0x58, 0x00, 0xF7 }), "F0 43 58 00 F7");
    EXPECT_EQ (parseHex ("f0 43 58 0 F7"), (Bytes { 0xF0, 0x43, 0x58, 0x00, 0xF7 }));
    // parseHex fails on a non-hex digit, a three-digit group or text holding no bytes.
    EXPECT_FALSE (parseHex ("F0 4G"));
    EXPECT_FALSE (parseHex ("F00"));
    EXPECT_FALSE (parseHex ("   "));
}
