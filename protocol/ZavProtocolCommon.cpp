// Requests every protocol object shares and the plumbing under them.
#include "protocol/ZavProtocolCommon.h"

#include "protocol/PresetTransferView.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

// Every frame this object builds goes through this framing, so the same requests serve both
// framings.
ZavProtocolCommon::ZavProtocolCommon (const KFraming& f) : framing (f) {}

ZavProtocolCommon::~ZavProtocolCommon()
{
    // Clears the flag that defer hands to every deferred step before the object goes.
    alive->store (false);

    // Checked first, so the listener is removed only from a ZavMidi that still exists.
    if (Singleton<ZavMidi>::HasInstance())
        Singleton<ZavMidi>::GetInstancePtr()->removeListener (this);
}

void ZavProtocolCommon::registerListener()
{
    Singleton<ZavMidi>::GetInstancePtr()->addListener (this);
}

juce::ZAV_MIDI_IO* ZavProtocolCommon::link()
{
    // May be null; queueRequest then drops the frame without a trace.
    return ZAV_MIDI_IO_Manager::sharedMidiIO.get();
}

void ZavProtocolCommon::queueRequest (const std::vector<juce::uint8>& frame, juce::ZAV_MIDI_IO::CheckCallback matcher, int waitMs)
{
    // `matcher` decides which incoming message answers this frame, and `waitMs` is passed on
    // unchanged.
    if (auto* io = link())
        io->addOutputMessageFromData (frame.data(), (int) frame.size(), matcher, {}, false, waitMs);
}

std::vector<juce::uint8> ZavProtocolCommon::presetWriteFrame (juce::uint8 command, unsigned char slot, const PresetRecord& preset) const
{
    // The closing F7 takes the place of preset byte 127, which is never sent.
    std::vector<juce::uint8> data { slot };
    // The data is the slot followed by preset bytes 0..126, each masked to seven bits: 128 data
    // bytes in all.
    for (int i = 0; i < PresetRecord::size - 1; ++i)
        data.push_back (sevenBit (preset.bytes[i]));

    return framing.frame (command, dirWrite, data.data(), (int) data.size());
}

void ZavProtocolCommon::defer (std::function<void()> step, int delayMs) const
{
    // Steps run on the message thread after `delayMs`, tied to this object's alive flag.
    deferToMessageThread (alive, std::move (step), delayMs);
}

void ZavProtocolCommon::postLater (int notificationId) const
{
    defer ([notificationId] { juce::ZavMessageManager::postNotification (notificationId, nullptr, 0); });
}

void ZavProtocolCommon::postLater (int notificationId, std::vector<juce::uint8> payload) const
{
    // The payload is moved into the step, so the caller's buffer need not outlive the call.
    defer ([notificationId, payload]() mutable
           { juce::ZavMessageManager::postNotification (notificationId, payload.data(), (int) payload.size()); });
}

bool ZavProtocolCommon::isPresetIndex (int index) const
{
    StoreAccess store (*this);
    // True only for 0 <= index < preset count; false without a store.
    return store && juce::isPositiveAndBelow (index, store->getPresetCount());
}

// Copies under the store lock, then converts outside it. The result is max(paddedSize, block size)
// bytes, zero-padded. E.g. a 5-byte block with paddedSize 8 gives 5 bytes and 3 zeros, and the
// padding is never masked. It is empty when there is no store or the block is empty.
std::vector<juce::uint8> ZavProtocolCommon::blockForWrite (Block block, int paddedSize, bool sevenBitRule) const
{
    juce::MemoryBlock copy;
    {
        StoreAccess store (*this);
        if (store)
            copy = store->copyBlock (block);
    }
    if (copy.isEmpty())
        return {};

    std::vector<juce::uint8> data (juce::jmax ((size_t) paddedSize, copy.getSize()), 0);
    for (size_t i = 0; i < copy.getSize(); ++i)
    {
        const auto b = static_cast<const juce::uint8*> (copy.getData())[i];
        data[i] = sevenBitRule ? sevenBit (b) : b;
    }
    return data;
}

//==============================================================================
// Reads

void ZavProtocolCommon::getVersion()
{
    queueRequest (framing.inquiry(), &ZavProtocolCommon::getVersionCheck);
}

void ZavProtocolCommon::getPreset (unsigned char index)
{
    queueRequest (framing.shortRequest (cmdStoredPreset, dirRead, { (juce::uint8) (index & 0x7F) }),
                  &ZavProtocolCommon::getOnePresetCheck);
}

void ZavProtocolCommon::getAllPreset()
{
    // The count is read under the lock and the requests are queued after it is released: one
    // request per preset, each answered through getOnePresetCheck. Without a store nothing is
    // queued.
    int count = 0;
    {
        StoreAccess store (*this);
        count = store ? store->getPresetCount() : 0;
    }

    for (int index = 0; index < count; ++index)
        getPreset ((unsigned char) index);
}

void ZavProtocolCommon::getCurrentPreset() { queueRequest (framing.frame (cmdCurrentPreset, dirRead), &ZavProtocolCommon::getCurrentPresetCheck); }
void ZavProtocolCommon::getModuleLink()    { queueRequest (framing.frame (cmdModuleLink, dirRead), &ZavProtocolCommon::getModuleLinkCheck); }
void ZavProtocolCommon::getSystemSet()     { queueRequest (framing.frame (cmdSystemSet, dirRead), &ZavProtocolCommon::getSystemSetCheck); }
void ZavProtocolCommon::getDeviceState()   { queueRequest (framing.frame (cmdDeviceState, dirRead), &ZavProtocolCommon::getDeviceStateCheck); }
void ZavProtocolCommon::getLoop()          { queueRequest (framing.frame (cmdLoop, dirRead), &ZavProtocolCommon::getLoopCheck); }
void ZavProtocolCommon::getDrum()          { queueRequest (framing.frame (cmdDrum, dirRead), &ZavProtocolCommon::getDrumCheck); }
// A short request with no data bytes.
void ZavProtocolCommon::getTuner()         { queueRequest (framing.shortRequest (cmdTuner, dirRead, {}), &ZavProtocolCommon::getTunerCheck); }

void ZavProtocolCommon::getAuxEQ (unsigned char group)
{
    queueRequest (framing.shortRequest (cmdAuxEQ, dirRead, { (juce::uint8) (group & 0x7F) }), &ZavProtocolCommon::getAuxEQCheck);
}

//==============================================================================
// Writes

void ZavProtocolCommon::setSystemSet() { queueBlockWrite (cmdSystemSet, Block::system, DeviceStateStore::systemSize, true, &ZavProtocolCommon::setSystemSetCheck); }

// The group argument is not used.
void ZavProtocolCommon::setAuxEQ (unsigned char)
{
    auto data = blockForWrite (Block::auxEQ, DeviceStateStore::auxEQSize, true);
    if (data.empty())
        return;

    // The device takes every equaliser write for group 4, whatever group is shown.
    data.insert (data.begin(), 4);
    queueRequest (framing.frame (cmdAuxEQ, dirWrite, data.data(), (int) data.size()), &ZavProtocolCommon::setAuxEQCheck);
}

// The loop block is padded to 8 bytes and sent unmasked, as are the drum and tuner blocks.
void ZavProtocolCommon::setLoop()      { queueBlockWrite (cmdLoop, Block::loop, 8, false, &ZavProtocolCommon::setLoopCheck); }

void ZavProtocolCommon::setDrum()      { queueBlockWrite (cmdDrum, Block::drum, DeviceStateStore::drumSize, false, &ZavProtocolCommon::setDrumCheck); }

void ZavProtocolCommon::setTuner()     { queueBlockWrite (cmdTuner, Block::tuner, 8, false, &ZavProtocolCommon::setTunerCheck); }

void ZavProtocolCommon::setModuleLink()
{
    // A copy is taken under the lock, so the frame is built from a stable image. moduleCount bytes
    // from chainImageStart are sent.
    PresetRecord current;
    {
        StoreAccess store (*this);
        if (! store)
            return;
        current = store->copyCurrentPreset();
    }

    // Sent once: the device does not answer the chain order.
    queueRequest (framing.frame (cmdModuleLink, dirWrite, current.bytes + chainImageStart, DeviceStateStore::moduleCount), nullptr);
}

void ZavProtocolCommon::sendLoadPreset (const PresetRecord* preset, unsigned char slot)
{
    // A null preset or a slot at or past the preset count stores and sends nothing. Otherwise the
    // store gets the preset as current and in `slot` before the write is queued.
    if (preset == nullptr)
        return;

    {
        StoreAccess store (*this);
        if (! store || slot >= store->getPresetCount())
            return;

        store->setCurrentPreset (*preset);
        store->setPreset (slot, *preset);
    }

    queuePresetWrite (cmdStoredPreset, slot, *preset, &ZavProtocolCommon::sendLoadPresetCheck);
}

void ZavProtocolCommon::beginAllPresetsImport (const void* image, size_t size, int presetCount)
{
    if (auto* view = PresetTransferView::current())
        view->transferStarted (presetCount, PresetTransferView::Direction::importToDevice);

    // A file of the size of the last one reuses its buffer.
    if (importBufferBytes != size)
    {
        // Not cleared, since the memcpy below overwrites all `size` bytes.
        importBuffer.allocate (size, false);
        importBufferBytes = size;
    }
    // The image is copied, so the caller may free its buffer once this returns. importIndex
    // restarts at 0.
    std::memcpy (importBuffer, image, size);
    importIndex = 0;
}

void ZavProtocolCommon::resetAllPresetSet()
{
    // resetAllWaitMs gives the device longer to answer this action.
    queueRequest (framing.shortRequest (cmdAction, dirWrite, { actionResetAll }), &ZavProtocolCommon::resetAllPresetSetCheck, resetAllWaitMs);
}

void ZavProtocolCommon::resetAllPresetSet (std::function<bool()> stillWanted, std::function<void()> acknowledged)
{
    // Without a link nothing is queued and `acknowledged` never runs.
    auto* io = link();
    if (io == nullptr)
        return;

    const auto frame = framing.shortRequest (cmdAction, dirWrite, { actionResetAll });
    // The entry is built by hand so that resendWanted and waitTime can be set. Ownership passes to
    // the link through release().
    auto entry = std::make_unique<SendData>();
    entry->midiMessage = juce::MidiMessage (frame.data(), (int) frame.size(), 0.0);
    entry->checkCallback = [this, acknowledged = std::move (acknowledged)] (const juce::MidiMessage& m, SendData*)
    {
        if (! isResetAllReply (m))
            return -1;

        // An empty `acknowledged` is replaced by a no-op before the re-read and panel refresh.
        rereadAndRefreshPanels (acknowledged ? acknowledged : [] {});
        return 0;
    };
    entry->resendWanted = std::move (stillWanted);
    entry->waitTime = resetAllWaitMs;
    io->addOutputMessage (entry.release(), true);
}
