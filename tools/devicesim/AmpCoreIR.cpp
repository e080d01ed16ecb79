/*
 * Answers the editor's IR requests against amp.irSlots. Sample blocks travel pair-packed as a
 * little-endian u16 slot, a u16 offset and the raw float bits of each sample, and names travel as
 * a u32 used word followed by the name bytes. receiveIRData unpacks the header and checks it with
 * validIRBlock, then either replies through irDataReply or stores the floats and acknowledges.
 * receiveIRNameWrite rebuilds a possibly shortened record into the slot, and irNameReply packs the
 * same record layout back.
 */
#include "AmpCore.h"
#include "DeviceCommands.h"

#include <algorithm>
#include <cstring>

// The IR side of the amp: sample blocks (read, write) and slot names (read, write).
namespace dravon::sim
{
using namespace device;

namespace
{
// Gives six 7-bit bytes: two triples, each holding one little-endian u16.
Bytes packedU16Pair (int a, int b)
{
    std::uint8_t raw[4];
    putU16 (raw, static_cast<std::uint16_t> (a));
    putU16 (raw + 2, static_cast<std::uint16_t> (b));
    return packPairs (raw, 4);
}

// Takes the float's bit pattern via memcpy and writes it least significant byte first, whatever
// the host byte order; bytesToFloat reverses this bit for bit.
void floatToBytes (float f, std::uint8_t* at)
{
    std::uint32_t bits;
    std::memcpy (&bits, &f, 4);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t> (bits >> (8 * i));
}

float bytesToFloat (const std::uint8_t* at)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t> (at[i]) << (8 * i);
    float f;
    std::memcpy (&f, &bits, 4);
    return f;
}

// A block is accepted only when all irBlockSamples samples from offset lie inside the slot, so the
// sample loops below stay in range.
bool validIRBlock (int slot, int offset)
{
    return slot >= 0 && slot < irSlotCount && offset >= 0 && offset + irBlockSamples <= irSampleCount;
}
} // namespace

void AmpCore::receiveIRData (const Bytes& m, bool isWrite, std::vector<Bytes>& out)
{
    std::uint8_t block[irBlockSize] {};
    // A read request carries only slot and offset: 4 bytes, two triples, 6 packed bytes. A write
    // carries the whole block at 3 packed bytes per 2 block bytes. The size check adds the 6
    // header bytes and the closing byte.
    const std::size_t packedSize = isWrite ? irBlockSize / 2 * 3 : 6;
    if (m.size() < 6 + packedSize + 1)
        return;
    // On a read, only the first four block bytes are filled; the rest stays zero from the
    // initialiser.
    unpackPairs (m.data() + 6, packedSize / 3, block);

    const int slot = getU16 (block);
    const int offset = getU16 (block + 2);
    if (! validIRBlock (slot, offset))
        return;

    if (! isWrite)
    {
        out.push_back (irDataReply (slot, offset));
        return;
    }

    auto& samples = amp.irSlots[static_cast<std::size_t> (slot)].samples;
    for (int i = 0; i < irBlockSamples; ++i)
        samples[static_cast<std::size_t> (offset + i)] = bytesToFloat (block + 4 + 4 * i);

    // The acknowledgement echoes the packed slot and offset, padded with zeros to 8 data bytes.
    Bytes data = packedU16Pair (slot, offset);
    data.resize (8, 0);
    out.push_back (frame (cmdIRData, acknowledge, data));
}

void AmpCore::receiveIRNameWrite (const Bytes& m, std::vector<Bytes>& out)
{
    // Slot at byte 6, then the packed 36-byte record from byte 7. The editor's frame ends one
    // byte early (F7 takes the place of the last packed byte), so the record is usually 53
    // packed bytes long: the last name byte then keeps only its top bit.
    if (m.size() < 7 + 53 + 1 || m[6] >= irSlotCount)
        return;
    const int slot = m[6];
    // Everything between byte 7 and the closing byte, capped at a full record's packed length.
    const std::size_t packed = std::min<std::size_t> (m.size() - 8, irRecordSize / 2 * 3);

    std::uint8_t record[irRecordSize] {};
    unpackPairs (m.data() + 7, packed / 3, record);
    // With two bytes of the last triple present, p0 carries bits 15..14 and p1 bits 13..7 of the
    // last pair. For example p0 0x01 and p1 0x41 give 0x60 and 0x80.
    if (packed % 3 == 2)
    {
        const auto p0 = m[7 + packed - 2], p1 = m[7 + packed - 1];
        record[irRecordSize - 2] = static_cast<std::uint8_t> (((p0 & 0x03) << 6) | ((p1 & 0x7F) >> 1));
        record[irRecordSize - 1] = static_cast<std::uint8_t> ((p1 & 0x01) << 7);
    }

    auto& target = amp.irSlots[static_cast<std::size_t> (slot)];
    // Little-endian, the same layout irNameReply writes into record[0..3].
    target.used = static_cast<std::uint32_t> (record[0]) | (static_cast<std::uint32_t> (record[1]) << 8)
                | (static_cast<std::uint32_t> (record[2]) << 16) | (static_cast<std::uint32_t> (record[3]) << 24);
    std::copy (record + 4, record + irRecordSize, target.name.begin());
    out.push_back (frame (cmdIRName, acknowledge, { static_cast<std::uint8_t> (slot) }));
}

// The slot is indexed without a range check, so the caller must pass one below irSlotCount.
Bytes AmpCore::irNameReply (int slot) const
{
    const auto& s = amp.irSlots[static_cast<std::size_t> (slot)];
    std::uint8_t record[irRecordSize] {};
    for (int i = 0; i < 4; ++i)
        record[i] = static_cast<std::uint8_t> (s.used >> (8 * i));
    std::copy (s.name.begin(), s.name.end(), record + 4);

    Bytes data { static_cast<std::uint8_t> (slot) };
    const auto packed = packPairs (record, irRecordSize);
    data.insert (data.end(), packed.begin(), packed.end());
    return frame (cmdIRName, dataReply, data);
}

// Expects a slot and offset that already passed validIRBlock, as receiveIRData checks before
// calling.
Bytes AmpCore::irDataReply (int slot, int offset) const
{
    std::uint8_t block[irBlockSize] {};
    putU16 (block, static_cast<std::uint16_t> (slot));
    putU16 (block + 2, static_cast<std::uint16_t> (offset));
    const auto& samples = amp.irSlots[static_cast<std::size_t> (slot)].samples;
    for (int i = 0; i < irBlockSamples; ++i)
        floatToBytes (samples[static_cast<std::size_t> (offset + i)], block + 4 + 4 * i);
    return frame (cmdIRData, dataReply, packPairs (block, irBlockSize));
}
} // namespace dravon::sim
