// Reply matchers every protocol object shares. Positions are the framing's: data starts at byte 6
// in the first framing and at byte 7 in the second.
#include "protocol/ZavProtocolCommon.h"

#include "protocol/PresetTransferView.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

// Counts from the framing's data start, not from the frame start; without a request, or past the
// end of the sent frame, the answer is -1, which the matchers treat as "no index to compare".
int ZavProtocolCommon::requestByte (const SendData* request, int dataIndex) const
{
    if (request == nullptr)
        return -1;

    const auto& m = request->midiMessage;
    const int index = framing.dataAt() + dataIndex;
    return juce::isPositiveAndBelow (index, m.getRawDataSize()) ? m.getRawData()[index] : -1;
}

int ZavProtocolCommon::acknowledge (const juce::MidiMessage& m, juce::uint8 command, std::function<void()> step)
{
    // A length of 0 here means any length of acknowledgement is accepted.
    if (! framing.isReply (bytesOf (m), sizeOf (m), command, dirAck, 0))
        return -1;

    // The acknowledgement is taken whether or not there is a step to run.
    if (step != nullptr)
        defer (std::move (step));
    return 0;
}

bool ZavProtocolCommon::storeBlockFromReply (const juce::MidiMessage& m, juce::uint8 command, Block block,
                                             int size, bool sevenBitRule, int notification)
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    // Expected length is the data start, the block and the closing F7: in the first framing a
    // 10-byte block needs 6 + 10 + 1 = 17 bytes.
    if (! framing.isReply (d, sizeOf (m), command, dirData, at + size + 1))
        return false;

    std::vector<juce::uint8> bytes (d + at, d + at + size);
    if (sevenBitRule)
        for (auto& b : bytes)
            b = sevenBit (b);

    {
        StoreAccess store (*this);
        // A block the store refuses makes the reply count as not taken.
        if (! store || ! store->setBlock (block, bytes.data(), size))
            return false;
        // The block is marked received only after it was stored.
        store->markReceived (block);
    }

    if (notification != 0)
        postLater (notification);
    return true;
}

//==============================================================================
int ZavProtocolCommon::getVersionCheck (const juce::MidiMessage& m, const SendData*)
{
    // Known by its length alone: any message of the framing's version length is the answer.
    const auto* d = bytesOf (m);
    // By default a reply of another length is not taken.
    if (sizeOf (m) != framing.versionReplyLength)
        return otherVersionReply (m);

    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        store->setVersion (textSkippingZeros (d + framing.versionTextAt(), 24));
        store->setName (textSkippingZeros (d + framing.deviceNameAt(), 8));
    }

    versionReplyTaken();

    // versionReplyTaken has already run; a firmware that is too old posts its notice in place of
    // firmwareAccepted.
    if (isFirmwareTooOld (d[framing.firmwareAt()]))
        postLater (NotifyFirmwareTooOld);
    else
        firmwareAccepted();

    return 0;
}

int ZavProtocolCommon::getOnePresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    // One index byte, the whole record, then F7.
    if (! framing.isReply (d, sizeOf (m), cmdStoredPreset, dirData, at + 1 + PresetRecord::size + 1))
        return -1;

    // A late duplicate reply for another preset is not this request's answer.
    const int index = d[at];
    const int asked = requestByte (request, 0);
    // With no readable request (-1) a reply for any index is taken.
    if (asked >= 0 && asked != index)
        return -1;

    PresetRecord preset;
    for (int i = 0; i < PresetRecord::size; ++i)
        preset.bytes[i] = sevenBit (d[at + 1 + i]);

    StoreAccess store (*this);
    // An index the store rejects leaves the reply untaken.
    if (! store || ! store->setPreset (index, preset))
        return -1;
    return 0;
}

int ZavProtocolCommon::getCurrentPresetCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    // The byte at the data start is skipped; the record follows it.
    if (! framing.isReply (d, sizeOf (m), cmdCurrentPreset, dirData, at + 1 + PresetRecord::size + 1))
        return -1;

    PresetRecord preset;
    for (int i = 0; i < PresetRecord::size; ++i)
        preset.bytes[i] = sevenBit (d[at + 1 + i]);

    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        store->setCurrentPreset (preset);
    }

    postLater (NotifyPresetChanged);
    return 0;
}

int ZavProtocolCommon::getModuleLinkCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    if (! framing.isReply (d, sizeOf (m), cmdModuleLink, dirData, at + 2))
        return -1;

    // Up to ten module bytes fit behind the chain image's first byte.
    const int count = d[at];
    // The module bytes plus the closing F7 must fit in the message: a count of 4 needs at least at
    // + 6 bytes.
    if (count > DeviceStateStore::moduleCount - 1 || sizeOf (m) < at + 1 + count + 1)
        return -1;

    {
        StoreAccess store (*this);
        if (! store)
            return -1;

        auto preset = store->copyCurrentPreset();
        // The first and last image bytes are kept from the current preset; slots between the
        // received modules and the last byte are zeroed, so with a count of 3 image[1..3] come
        // from the reply and image[4] up to the second-to-last are 0.
        juce::uint8 image[DeviceStateStore::moduleCount] = {};
        image[0] = preset.bytes[chainImageStart];
        image[DeviceStateStore::moduleCount - 1] = preset.bytes[chainImageStart + DeviceStateStore::moduleCount - 1];
        for (int i = 0; i < count; ++i)
            image[1 + i] = d[at + 1 + i];

        std::memcpy (preset.bytes + chainImageStart, image, sizeof (image));
        store->setCurrentPreset (preset);
    }

    postLater (NotifyModuleLinkChanged);
    return 0;
}

int ZavProtocolCommon::getSystemSetCheck (const juce::MidiMessage& m, const SendData*)
{
    // System data passes the 7-bit rule; loop and drum bytes below are stored as received.
    return storeBlockFromReply (m, cmdSystemSet, Block::system, DeviceStateStore::systemSize, true, NotifySystemSetChanged) ? 0 : -1;
}

int ZavProtocolCommon::getLoopCheck (const juce::MidiMessage& m, const SendData*)
{
    // A loop read posts nothing; the drum read below posts NotifyDrumLoopChanged.
    return storeBlockFromReply (m, cmdLoop, Block::loop, DeviceStateStore::loopSize, false, 0) ? 0 : -1;
}

int ZavProtocolCommon::getDrumCheck (const juce::MidiMessage& m, const SendData*)
{
    return storeBlockFromReply (m, cmdDrum, Block::drum, DeviceStateStore::drumSize, false, NotifyDrumLoopChanged) ? 0 : -1;
}

int ZavProtocolCommon::getTunerCheck (const juce::MidiMessage& m, const SendData*)
{
    if (! storeBlockFromReply (m, cmdTuner, Block::tuner, DeviceStateStore::tunerSize, false, 0))
        return -1;

    // Reading the tuner switches it on.
    defer ([this]
    {
        bool switchOn = false;
        juce::MemoryBlock tuner;
        {
            StoreAccess store (*this);
            if (! store)
                return;
            // A tuner that reads back off is switched on in the store and then on the device.
            if (store->getBlockByte (Block::tuner, 0) == 0)
            {
                store->setBlockByte (Block::tuner, 0, 1);
                switchOn = true;
            }
            tuner = store->copyBlock (Block::tuner);
        }

        // setTuner is sent after the store lock is released, as every request must be.
        if (switchOn)
            setTuner();

        // The posted tuner block is the copy taken under the lock, so it includes the switch-on.
        juce::ZavMessageManager::postNotification (NotifyTunerChanged, tuner.getData(), (int) tuner.getSize());
    });
    return 0;
}

//==============================================================================
// Write acknowledgements

int ZavProtocolCommon::setSystemSetCheck (const juce::MidiMessage& m, const SendData*)
{
    // Besides the system settings, the preset view is refreshed as well.
    return acknowledge (m, cmdSystemSet, []
    {
        juce::ZavMessageManager::postNotification (NotifySystemSetChanged, nullptr, 0);
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    });
}

int ZavProtocolCommon::setLoopCheck (const juce::MidiMessage& m, const SendData*)  { return acknowledge (m, cmdLoop); }
int ZavProtocolCommon::setDrumCheck (const juce::MidiMessage& m, const SendData*)  { return acknowledge (m, cmdDrum); }
int ZavProtocolCommon::setTunerCheck (const juce::MidiMessage& m, const SendData*) { return acknowledge (m, cmdTuner); }

bool ZavProtocolCommon::isResetAllReply (const juce::MidiMessage& m) const
{
    // Only the command and direction: every 75 03 at this point answers the reset, whatever its
    // action byte or length.
    return framing.isReply (bytesOf (m), sizeOf (m), cmdAction, dirAck, 0);
}

int ZavProtocolCommon::resetAllPresetSetCheck (const juce::MidiMessage& m, const SendData*)
{
    if (! isResetAllReply (m))
        return -1;

    // Every reset acknowledgement leads to a re-read, and then the side panels close.
    rereadAndRefreshPanels();
    return 0;
}

// rereadAfterReset queues its reads at once on the caller's thread, which is the input thread when
// a matcher calls it; only the refresh and `finish` wait for the message thread.
void ZavProtocolCommon::rereadAndRefreshPanels (std::function<void()> finish)
{
    rereadAfterReset();

    defer ([finish = std::move (finish)]
    {
        juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
        // A given `finish` replaces the closing of the side panels; with none, the open transfer
        // view, if any, closes them.
        if (finish)
            finish();
        else
            if (auto* view = PresetTransferView::current())
                view->closeSidePanels();
    });
}
