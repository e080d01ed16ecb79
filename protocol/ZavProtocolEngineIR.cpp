// IR slots: names, downloads to the local cache or a WAV file, uploads and deletes.
#include "protocol/ZavProtocolEngine.h"

#include "protocol/ZavIRWavFile.h"

using namespace dravon::protocol;

namespace
{
// Header numbers of the local IR cache record (the tags and format fields stay zero).
void fillCacheHeader (juce::uint8* header)
{
    // The numbers agree with each other: 192000 = 48000 × 4, field 32 (4) is field 34 (32) divided
    // by 8, and 8228 = 8192 + 36.
    writeU32 (header + 4, 8228);
    writeU16 (header + 22, 1);
    writeU32 (header + 24, 48000);
    writeU32 (header + 28, 192000);
    writeU16 (header + 32, 4);
    writeU16 (header + 34, 32);
    writeU32 (header + 40, 8192);
}

// The name's UTF-8 bytes, at most 32, never cut inside a character (as the store keeps it).
std::array<juce::uint8, irNameBytes> nameField (const juce::String& name)
{
    // Value-initialised, so a short name is padded with zeros; a name of exactly 32 bytes has no
    // ending zero.
    std::array<juce::uint8, irNameBytes> field {};
    const char* utf8 = name.toRawUTF8();
    int length = (int) std::strlen (utf8);
    if (length > irNameBytes)
    {
        length = irNameBytes;
        // Steps back over continuation bytes (10xxxxxx). For example, if a two-byte character
        // starts at byte 31, utf8[32] is its continuation byte, so length drops to 31 and the
        // whole character is left out.
        while (length > 0 && (((juce::uint8) utf8[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy (field.data(), utf8, (size_t) length);
    return field;
}

bool isValidOffset (int offset) noexcept
{
    // Accepts only block starts: multiples of irSamplesPerBlock from 0 to irLastBlockOffset.
    return offset >= 0 && offset <= irLastBlockOffset && offset % irSamplesPerBlock == 0;
}
} // namespace

//==============================================================================
void ZavProtocolEngine::exportIR (unsigned short slot, bool toWav)
{
    if (slot >= LocalCacheStore::irCount)
        return;

    // Every block's matcher holds this shared object, so the download lives until its last matcher
    // and any deferred step are gone. A second download of the same slot gets its own object.
    auto download = std::make_shared<IRDownload>();
    download->slot = slot;
    download->toWav = toWav;

    const auto packedSlot = packU16 (slot);
    // One read request per block, at offsets 0, irSamplesPerBlock, … up to irLastBlockOffset.
    for (int offset = 0; offset <= irLastBlockOffset; offset += irSamplesPerBlock)
    {
        const auto packedOffset = packU16 ((juce::uint16) offset);
        // Six header bytes come first, then the packed slot at bytes 6..8, then the packed offset
        // at 9..11, which exportIR_Check reads back.
        std::vector<juce::uint8> frame { 0xF0, 0x43, 0x58, 0x70, cmdIRData, dirRead };
        frame.insert (frame.end(), packedSlot.begin(), packedSlot.end());
        frame.insert (frame.end(), packedOffset.begin(), packedOffset.end());
        frame.insert (frame.end(), { 0x00, 0x00, 0xF7 });

        queueRequest (frame, [this, download] (const juce::MidiMessage& m, SendData* d)
                      { return exportIR_Check (m, d, download); });
    }
}

int ZavProtocolEngine::exportIR_Check (const juce::MidiMessage& m, const SendData* request,
                                       const std::shared_ptr<IRDownload>& download)
{
    const auto* d = m.getRawData();
    if (download == nullptr || ! isReply (d, m.getRawDataSize(), cmdIRData, dirData, irDataFrameLength))
        return -1;

    juce::uint8 block[irTransferBlockBytes];
    // Each 3 packed bytes give 2 bytes. The block holds the slot (u16), the offset (u16), and then
    // 4 bytes per sample.
    unpackTriples (d + 6, irTransferBlockBytes / 2, block);

    const int slot = readU16 (block);
    const int offset = readU16 (block + 2);
    // A reply for another slot or a misaligned offset is left for another matcher, so two
    // downloads at the same time never mix.
    if (slot != download->slot || ! isValidOffset (offset))
        return -1;

    // The offset the request asked for (packed at bytes 9..11); a reply for another block is not ours.
    if (request != nullptr && request->midiMessage.getRawDataSize() >= 12
        && unpackU16 (request->midiMessage.getRawData() + 9) != offset)
        return -1;

    for (int i = 0; i < irSamplesPerBlock; ++i)
        download->samples[(size_t) (offset + i)] = readFloat (block + 4 + i * 4);

    // No count of blocks received is kept; the reply for the last block alone ends the download.
    if (offset == irLastBlockOffset)
        finishIRDownload (download);

    return 0;
}

void ZavProtocolEngine::finishIRDownload (const std::shared_ptr<IRDownload>& download)
{
    if (download->toWav)
    {
        // The file dialog is opened later through defer; nothing goes to the cache for a WAV
        // export.
        defer ([this, download] { exportIRWavFile (download); });
        return;
    }

    // Refresh the slot's local cache with the device's name for it.
    auto record = std::make_unique<LocalIRData>();
    record->slot = download->slot;
    record->used = 1;
    fillCacheHeader (record->header);
    std::copy (download->samples.begin(), download->samples.end(), record->samples);

    {
        StoreAccess store (*this);
        if (! store)
            return;

        _IRNameInfo info;
        // The device's name comes from the IR record already in the store for this slot; without
        // such a record, the name is left as the record was made.
        if (store->copyIRRecord (download->slot, info))
            std::memcpy (record->name, info.name, sizeof (record->name));

        store->saveLocalIRData (record.get());
    }

    // The payload is the slot as two bytes, low byte first.
    postLater (NotifyDeviceCC, { (juce::uint8) (download->slot & 0xFF), (juce::uint8) (download->slot >> 8) });
}

void ZavProtocolEngine::exportIRWavFile (const std::shared_ptr<IRDownload>& download)
{
    juce::String displayName;
    {
        StoreAccess store (*this);
        // Without a store, the slot number counted from 1 is used instead; slot 0 gives "1".
        displayName = store ? store->getIRName ((unsigned char) download->slot) : juce::String (download->slot + 1);
    }

    // The device's name may hold anything; the proposal always stays inside the folder.
    const auto proposed = irExportFolder.getChildFile (makeIRWavFileName (displayName));

    // The lambda holds the download, so the samples stay alive until the user has chosen a file.
    auto write = [download] (const juce::File& chosen)
    {
        // Only a ".wav" path is written (the test is case-sensitive, as the dialog's pattern).
        if (chosen.getFullPathName().isEmpty() || ! chosen.getFullPathName().contains (".wav"))
            return;
        writeIRWavFile (chosen, download->samples.data());
    };

    if (irFileChooser != nullptr)
    {
        irFileChooser (proposed, write);
        return;
    }

    // Kept as a member so that the asynchronous dialog outlives this call; a new export replaces
    // it.
    activeChooser = std::make_unique<juce::FileChooser> ("Save As IR File", proposed, "*.wav");
    activeChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                    | juce::FileBrowserComponent::warnAboutOverwriting,
                                [write] (const juce::FileChooser& chooser) { write (chooser.getResult()); });
}

//==============================================================================
void ZavProtocolEngine::loadIR (unsigned char slot, const float* samples)
{
    // samples must hold at least irLastBlockOffset + irSamplesPerBlock values, since every block
    // reads irSamplesPerBlock of them.
    if (samples == nullptr || slot >= LocalCacheStore::irCount)
        return;

    for (int offset = 0; offset <= irLastBlockOffset; offset += irSamplesPerBlock)
    {
        // Same layout as a download reply: slot, offset, then the samples as 4-byte floats.
        juce::uint8 block[irTransferBlockBytes] = {};
        writeU16 (block, slot);
        writeU16 (block + 2, (juce::uint16) offset);
        for (int i = 0; i < irSamplesPerBlock; ++i)
            writeFloat (block + 4 + i * 4, samples[offset + i]);

        juce::uint8 packed[irTransferBlockBytes / 2 * 3];
        packPairs (block, irTransferBlockBytes, packed);
        // Each block is its own request. loadIR_Check accepts any 7-byte acknowledgement, without
        // checking which block it answers.
        queueRequest (makeFrame (cmdIRData, dirWrite, packed, (int) sizeof (packed)), &ZavProtocolEngine::loadIR_Check);
    }
}

int ZavProtocolEngine::loadIR_Check (const juce::MidiMessage& m, const SendData*)
{
    return isReply (m.getRawData(), m.getRawDataSize(), cmdIRData, dirAck, 7) ? 0 : -1;
}

//==============================================================================
void ZavProtocolEngine::getIRCrcAndName (unsigned char slot)
{
    // Only the low seven bits of the slot are sent.
    queueRequest (makeShortRequest (cmdIRName, dirRead, { (juce::uint8) (slot & 0x7F) }), &ZavProtocolEngine::getIRCrcAndNameCheck);
}

void ZavProtocolEngine::getAllIRCrcAndName()
{
    for (int slot = 0; slot < LocalCacheStore::irCount; ++slot)
        getIRCrcAndName ((unsigned char) slot);
}

int ZavProtocolEngine::getIRCrcAndNameCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = m.getRawData();
    if (! isReply (d, m.getRawDataSize(), cmdIRName, dirData, irNameReplyLength))
        return -1;

    const int slot = d[6];
    const int asked = requestByte (request, 0);
    // The slot must exist in the bank and match the slot that was asked for, when the request
    // carries one.
    if (slot >= LocalCacheStore::irCount || (asked >= 0 && asked != slot))
        return -1;

    _IRNameInfo record;
    juce::uint8 raw[irNameRecordBytes];
    unpackTriples (d + 7, irNameRecordBytes / 2, raw);
    // The unpacked bytes are copied into the record as they are.
    std::memcpy (&record, raw, sizeof (record));

    bool download = false;
    {
        StoreAccess store (*this);
        if (! store || ! store->setIRRecord (slot, record))
            return -1;

        if (record.used != 0)
        {
            const auto cached = store->loadLocalIRData ((unsigned char) slot);
            const auto deviceName = utf8UpToZero (reinterpret_cast<const juce::uint8*> (record.name), irNameBytes);
            const auto cachedName = utf8UpToZero (reinterpret_cast<const juce::uint8*> (cached.name), irNameBytes);
            // A used slot is downloaded again when the cache has nothing for it, or when the
            // cached name differs from the device's name.
            download = cached.used == 0 || deviceName != cachedName;
        }

        // The cache is cleared for an empty slot, and also before a fresh download so that stale
        // samples are never kept.
        if (record.used == 0 || download)
            store->removeLocalIRData ((unsigned char) slot);
    }

    // The download is queued only after the store lock has been released.
    if (download)
        exportIR ((unsigned short) slot, false);

    return 0;
}

void ZavProtocolEngine::setIRNameRecord (unsigned char slot, const juce::String& name, Matcher matcher)
{
    if (slot >= LocalCacheStore::irCount)
        return;

    juce::uint8 raw[irNameRecordBytes] = {};
    // The first four bytes hold 1, and the name field follows from byte 4.
    writeU32 (raw, 1);
    const auto field = nameField (name);
    std::memcpy (raw + 4, field.data(), field.size());

    juce::uint8 packed[irNameRecordBytes / 2 * 3];
    packPairs (raw, irNameRecordBytes, packed);

    // 61 bytes: the closing F7 takes the place of the last packed byte.
    std::vector<juce::uint8> frame ((size_t) irNameWriteLength, 0);
    const juce::uint8 header[] = { 0xF0, 0x43, 0x58, 0x70, cmdIRName, dirWrite, slot };
    std::copy (header, header + 7, frame.begin());
    // The last packed byte is left out and its place is taken by F7.
    for (size_t i = 0; i + 1 < sizeof (packed); ++i)
        frame[7 + i] = packed[i];
    frame.back() = 0xF7;
    queueRequest (frame, matcher);
}

void ZavProtocolEngine::setIRCrcAndName (unsigned char slot, const juce::String& name)
{
    setIRNameRecord (slot, name, &ZavProtocolEngine::setIRCrcAndNameCheck);
}

void ZavProtocolEngine::setIRCrcAndName_ImportPreset (unsigned char slot, const juce::String& name)
{
    // Same frame as setIRCrcAndName; only the matcher differs, and it posts no name-changed
    // notification.
    setIRNameRecord (slot, name, &ZavProtocolEngine::setIRCrcAndName_ImportPresetCheck);
}

int ZavProtocolEngine::setIRCrcAndNameCheck (const juce::MidiMessage& m, const SendData*)
{
    return acknowledge (m, cmdIRName, [] { juce::ZavMessageManager::postNotification (NotifyIRNameChanged, nullptr, 0); });
}

int ZavProtocolEngine::setIRCrcAndName_ImportPresetCheck (const juce::MidiMessage& m, const SendData*)
{
    return acknowledge (m, cmdIRName);
}

//==============================================================================
void ZavProtocolEngine::deleteIR (unsigned char slot)
{
    if (slot >= LocalCacheStore::irCount)
        return;

    queueRequest (makeShortRequest (cmdIRDelete, dirWrite, { slot }), &ZavProtocolEngine::deleteIRCheck);
}

int ZavProtocolEngine::deleteIRCheck (const juce::MidiMessage& m, const SendData*)
{
    // The answer names the slot it cleared, whichever slot that is; a slot the bank does not
    // have clears nothing here, but the answer is still taken.
    const auto* d = m.getRawData();
    if (! isReply (d, m.getRawDataSize(), cmdIRDelete, dirData, 8))
        return -1;

    const int slot = d[6];
    if (slot < LocalCacheStore::irCount)
    {
        StoreAccess store (*this);
        // Without a store the reply is not taken. With an out-of-range slot, the reply is still
        // taken and the notification is posted.
        if (! store)
            return -1;
        store->setIRRecord (slot, _IRNameInfo {});
        store->removeLocalIRData ((unsigned char) slot);
    }

    postLater (NotifyIRDeleted);
    return 0;
}
