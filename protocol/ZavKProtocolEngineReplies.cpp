// Reply matchers of the K line beyond the shared ones. Positions are the framing's: data starts
// at byte 6 in the first framing and at byte 7 in the second.
#include "protocol/ZavKProtocolEngine.h"

#include "protocol/PresetTransferView.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

// Runs once a version reply is accepted; only models whose features set versionStartsReads queue
// the start-up reads from here.
void ZavKProtocolEngine::firmwareAccepted()
{
    if (features.versionStartsReads)
        getStartupReads();
}

int ZavKProtocolEngine::getDeviceStateCheck (const juce::MidiMessage& m, const SendData*)
{
    // The reply is taken (0) only when storeBlockFromReply stored it; otherwise -1 leaves it for
    // other matchers.
    return storeBlockFromReply (m, cmdDeviceState, Block::deviceState, 5, false, NotifyDeviceStateChanged) ? 0 : -1;
}

int ZavKProtocolEngine::getStickyCheck (const juce::MidiMessage& m, const SendData*)
{
    return storeBlockFromReply (m, cmdSticky, Block::sticky, DeviceStateStore::stickySize, false, NotifyStickyChanged) ? 0 : -1;
}

int ZavKProtocolEngine::getAuxEQCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    // The minimum is the group byte, the aux EQ bytes and F7 after the data start; in the first
    // framing that is 6 + 1 + auxEQSize + 1.
    if (! framing.isReply (d, sizeOf (m), cmdAuxEQ, dirData, at + 1 + DeviceStateStore::auxEQSize + 1))
        return -1;

    juce::uint8 block[DeviceStateStore::auxEQSize];
    for (int i = 0; i < DeviceStateStore::auxEQSize; ++i)
        block[i] = sevenBit (d[at + 1 + i]);

    {
        StoreAccess store (*this);
        // If there is no store or the block is refused, the matcher returns -1 and posts no
        // notification, as if the reply were not this request's.
        if (! store || ! store->setBlock (Block::auxEQ, block, DeviceStateStore::auxEQSize))
            return -1;

        // Group 4 is "the one in effect"; the device names the real group when it knows it.
        const auto group = d[at];
        if (group != 4)
            store->setBlockByte (Block::deviceState, 1, group);
    }

    postLater (NotifyAuxEQChanged);
    return 0;
}

int ZavKProtocolEngine::getCCValueCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    // at + 2 ensures there is a count byte plus one more byte. The next test then needs count
    // values plus F7: a count of 3 in the first framing needs 6 + 1 + 3 + 1 = 11 bytes.
    if (! framing.isReply (d, sizeOf (m), cmdModuleQuery, dirData, at + 2))
        return -1;

    const int count = d[at];
    if (sizeOf (m) < at + 1 + count + 1)
        return -1;

    // Values beyond the controllers asked for have no controller of their own: dropped.
    const auto asked = getCCValueList();
    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        // asked[0] is the count that was sent, so value i belongs to controller asked[i + 1].
        for (int i = 0; i < count && i + 1 < asked.size(); ++i)
            store->setCurrentPresetMidiCCValue ((unsigned char) asked[i + 1], d[at + 1 + i]);
    }

    postLater (NotifyPresetChanged);
    return 0;
}

//==============================================================================
// Write acknowledgements

int ZavKProtocolEngine::setAuxEQCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    // With minLength 0 only the framing's own minimum applies, so the group byte is read only when
    // the message extends past it; group 4 leaves device-state byte 1 unchanged.
    if (! framing.isReply (d, sizeOf (m), cmdAuxEQ, dirAck, 0))
        return -1;

    const int at = framing.dataAt();
    if (sizeOf (m) > at + 1 && d[at] != 4)
    {
        StoreAccess store (*this);
        if (store)
            store->setBlockByte (Block::deviceState, 1, d[at]);
    }

    // The device-state notification is posted even when no group byte was stored.
    postLater (NotifyDeviceStateChanged);
    return 0;
}

int ZavKProtocolEngine::setStickyCheck (const juce::MidiMessage& m, const SendData*) { return acknowledge (m, cmdSticky); }

int ZavKProtocolEngine::setCurrentPresetCheck (const juce::MidiMessage& m, const SendData*)
{
    return acknowledge (m, cmdCurrentPreset, [] { juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0); });
}

int ZavKProtocolEngine::acknowledgedPresetSlot (const juce::MidiMessage& m, const SendData* request) const
{
    const auto* d = bytesOf (m);
    const int at = framing.dataAt();
    if (! framing.isReply (d, sizeOf (m), cmdStoredPreset, dirAck, at + 2))
        return -1;

    // The slot must be a preset index and, when requestByte finds one in the request, equal the
    // slot asked for; a request for slot 5 answered with slot 6 is not this request's reply.
    const int slot = d[at];
    const int asked = requestByte (request, 0);
    if ((asked >= 0 && asked != slot) || ! isPresetIndex (slot))
        return -1;
    return slot;
}

int ZavKProtocolEngine::sendSavePresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const int slot = acknowledgedPresetSlot (m, request);
    if (slot < 0)
        return -1;

    {
        StoreAccess store (*this);
        // Device-state byte 0 takes the saved slot as the current preset.
        if (store)
            store->setBlockByte (Block::deviceState, 0, (juce::uint8) slot);
    }

    postLater (NotifyPresetChanged);
    return 0;
}

int ZavKProtocolEngine::sendLoadPresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const int slot = acknowledgedPresetSlot (m, request);
    if (slot < 0)
        return -1;

    // The matcher takes the reply at once, and the store update, the view and the next import step
    // run later through defer.
    defer ([this, slot] { completePresetLoad (slot); });
    return 0;
}

void ZavKProtocolEngine::completePresetLoad (int slot)
{
    {
        StoreAccess store (*this);
        if (store)
            store->setBlockByte (Block::deviceState, 0, (juce::uint8) slot);
    }

    auto* view = PresetTransferView::current();
    auto* io = link();

    // A channel-file import has already queued all three of its writes, so each acknowledgement
    // only reports the load and selects that slot with a program change; no chain step runs.
    if (singleImport)
    {
        if (view != nullptr)
            view->presetLoaded();
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
        if (io != nullptr)
            io->addProgramChange (slot);
        return;
    }

    // This is read before the step runs. With 21 records, the acknowledgement of record 21 runs a
    // step that finds importIndex at 21 and sets it to -1. That running-then-ended pair marks the
    // import's last record.
    const bool importRunning = importIndex >= 0;
    if (chainStep != nullptr)
    {
        // The step is moved out and cleared before it runs, because importAllPresetLogic installs
        // the next chainStep itself; clearing it afterwards would drop that new step.
        auto step = std::move (chainStep);
        chainStep = nullptr;
        step();
    }

    // The import's last record selects its preset on the device, whatever slot it names: the
    // amp then ends on the preset the screen shows (device-state byte 0, set above).
    if (importRunning && importIndex < 0 && io != nullptr)
        io->addProgramChange (slot);

    // The preset-changed notification and the transfer tick follow every record of an all-presets
    // import, not just the last.
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    if (view != nullptr)
        view->presetTransferred();
}
