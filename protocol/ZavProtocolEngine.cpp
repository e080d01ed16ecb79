#include "protocol/ZavProtocolEngine.h"

#include "app/CommonCode.h"

using namespace dravon::protocol;

namespace
{
const juce::uint8* bytesOf (const juce::MidiMessage& m) noexcept { return m.getRawData(); }
int sizeOf (const juce::MidiMessage& m) noexcept { return m.getRawDataSize(); }

// Replies carrying a whole block: the last byte read plus the closing F7.
constexpr int presetReplyLength = 7 + PresetRecord::size + 1;              // 136
constexpr int systemReplyLength = 6 + DeviceStateStore::systemSize + 1;    // 29
constexpr int loopReplyLength = 6 + DeviceStateStore::loopSize + 1;        // 11
constexpr int drumReplyLength = 6 + DeviceStateStore::drumSize + 1;        // 15
constexpr int eqReplyLength = 7 + DeviceStateStore::auxEQSize + 1;         // 22
constexpr int tunerReplyLength = 6 + DeviceStateStore::tunerSize + 1;      // 11
constexpr int maxChainEntries = DeviceStateStore::moduleCount - 1;         // 10
constexpr int chainStart = 89;
} // namespace

//==============================================================================
ZavProtocolEngine::ZavProtocolEngine() = default;

ZavProtocolEngine::~ZavProtocolEngine()
{
    alive->store (false);

    if (Singleton<ZavMidi>::HasInstance())
        Singleton<ZavMidi>::GetInstancePtr()->removeListener (this);
}

void ZavProtocolEngine::registerListener()
{
    Singleton<ZavMidi>::GetInstancePtr()->addListener (this);
}

juce::ZAV_MIDI_IO* ZavProtocolEngine::link()
{
    return ZAV_MIDI_IO_Manager::sharedMidiIO.get();
}

void ZavProtocolEngine::queueRequest (const std::vector<juce::uint8>& frame, Matcher matcher, int waitMs)
{
    juce::ZAV_MIDI_IO::CheckCallback check;
    if (matcher != nullptr)
        check = [this, matcher] (const juce::MidiMessage& m, SendData* d) { return (this->*matcher) (m, d); };

    queueRequest (frame, std::move (check), waitMs);
}

void ZavProtocolEngine::queueRequest (const std::vector<juce::uint8>& frame, juce::ZAV_MIDI_IO::CheckCallback matcher, int waitMs)
{
    if (auto* io = link())
        io->addOutputMessageFromData (frame.data(), (int) frame.size(), matcher, {}, false, waitMs);
}

ZavProtocolEngine::StoreAccess::StoreAccess (const ZavProtocolEngine& engine)
    : switchLock (storeSwitchLock())
{
    auto* candidate = engine.findStore();
    if (candidate != nullptr && candidate->isInitialised())
    {
        storeLock.emplace (candidate->getLock());
        store = candidate;
    }
}

juce::MemoryBlock ZavProtocolEngine::copyStoreBlock (DeviceStateStore::Block block) const
{
    StoreAccess store (*this);
    return store ? store->copyBlock (block) : juce::MemoryBlock();
}

std::vector<juce::uint8> ZavProtocolEngine::sevenBitBlock (const juce::MemoryBlock& block)
{
    std::vector<juce::uint8> bytes (block.getSize());
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = sevenBit (static_cast<const juce::uint8*> (block.getData())[i]);
    return bytes;
}

void ZavProtocolEngine::defer (std::function<void()> step, int delayMs) const
{
    deferToMessageThread (alive, std::move (step), delayMs);
}

void ZavProtocolEngine::postLater (int notificationId) const
{
    defer ([notificationId] { juce::ZavMessageManager::postNotification (notificationId, nullptr, 0); });
}

void ZavProtocolEngine::postLater (int notificationId, std::vector<juce::uint8> payload) const
{
    defer ([notificationId, payload]() mutable
           { juce::ZavMessageManager::postNotification (notificationId, payload.data(), (int) payload.size()); });
}

void ZavProtocolEngine::rememberEQGroup (LocalCacheStore& store, juce::uint8 group, int stateByte)
{
    if (group != 4 && group < 0x80)
        store.setBlockByte (DeviceStateStore::Block::deviceState, stateByte, group);
}

int ZavProtocolEngine::requestByte (const SendData* request, int index)
{
    if (request == nullptr)
        return -1;

    const auto& m = request->midiMessage;
    return juce::isPositiveAndBelow (index, m.getRawDataSize()) ? m.getRawData()[index] : -1;
}

int ZavProtocolEngine::acknowledge (const juce::MidiMessage& m, juce::uint8 command, std::function<void()> step)
{
    if (! isReply (bytesOf (m), sizeOf (m), command, dirAck, 7))
        return -1;

    if (step != nullptr)
        defer (std::move (step));
    return 0;
}

//==============================================================================
// Reads

void ZavProtocolEngine::getVersion()
{
    queueRequest ({ 0xF0, 0x43, 0x58, 0x00, 0xF7 }, &ZavProtocolEngine::getVersionCheck);
}

void ZavProtocolEngine::getSystemSet()   { queueRequest (makeFrame (cmdSystemSet, dirRead), &ZavProtocolEngine::getSystemSetCheck); }
void ZavProtocolEngine::getDeviceState() { queueRequest (makeFrame (cmdDeviceState, dirRead), &ZavProtocolEngine::getDeviceStateCheck); }
void ZavProtocolEngine::getLoop()        { queueRequest (makeFrame (cmdLoop, dirRead), &ZavProtocolEngine::getLoopCheck); }
void ZavProtocolEngine::getDrum()        { queueRequest (makeFrame (cmdDrum, dirRead), &ZavProtocolEngine::getDrumCheck); }
void ZavProtocolEngine::getCurrentPreset() { queueRequest (makeFrame (cmdCurrentPreset, dirRead), &ZavProtocolEngine::getCurrentPresetCheck); }
void ZavProtocolEngine::getModuleLink()  { queueRequest (makeFrame (cmdModuleLink, dirRead), &ZavProtocolEngine::getModuleLinkCheck); }
void ZavProtocolEngine::getTuner()       { queueRequest (makeShortRequest (cmdTuner, dirRead, {}), &ZavProtocolEngine::getTunerCheck); }

void ZavProtocolEngine::getPreset (unsigned char slot)
{
    queueRequest (makeShortRequest (cmdStoredPreset, dirRead, { (juce::uint8) (slot & 0x7F) }), &ZavProtocolEngine::getOnePresetCheck);
}

void ZavProtocolEngine::getAllPreset()
{
    int count = 0;
    {
        StoreAccess store (*this);
        count = store ? store->getPresetCount() : 0;
    }

    for (int slot = 0; slot < count; ++slot)
        getPreset ((unsigned char) slot);
}

void ZavProtocolEngine::getAuxEQ (unsigned char group)
{
    queueRequest (makeShortRequest (cmdAuxEQ, dirRead, { (juce::uint8) (group & 0x7F) }), &ZavProtocolEngine::getAuxEQCheck);
}

//==============================================================================
// Writes

void ZavProtocolEngine::setSystemSet()
{
    const auto block = copyStoreBlock (DeviceStateStore::Block::system);
    if (block.getSize() != (size_t) DeviceStateStore::systemSize)
        return;

    const auto data = sevenBitBlock (block);
    queueRequest (makeFrame (cmdSystemSet, dirWrite, data.data(), (int) data.size()), &ZavProtocolEngine::setSystemSetCheck);
}

void ZavProtocolEngine::setLoop()
{
    const auto block = copyStoreBlock (DeviceStateStore::Block::loop);
    if (block.getSize() != (size_t) DeviceStateStore::loopSize)
        return;

    juce::uint8 data[8] = {};
    std::memcpy (data, block.getData(), block.getSize());
    queueRequest (makeFrame (cmdLoop, dirWrite, data, 8), &ZavProtocolEngine::setLoopCheck);
}

void ZavProtocolEngine::setDrum()
{
    const auto block = copyStoreBlock (DeviceStateStore::Block::drum);
    if (block.getSize() != (size_t) DeviceStateStore::drumSize)
        return;

    queueRequest (makeFrame (cmdDrum, dirWrite, static_cast<const juce::uint8*> (block.getData()), (int) block.getSize()),
                  &ZavProtocolEngine::setDrumCheck);
}

void ZavProtocolEngine::setAuxEQ (unsigned char)
{
    const auto block = copyStoreBlock (DeviceStateStore::Block::auxEQ);
    if (block.getSize() != (size_t) DeviceStateStore::auxEQSize)
        return;

    // The device takes every equaliser write for group 4, whatever group is shown.
    std::vector<juce::uint8> data { 4 };
    const auto bytes = sevenBitBlock (block);
    data.insert (data.end(), bytes.begin(), bytes.end());
    queueRequest (makeFrame (cmdAuxEQ, dirWrite, data.data(), (int) data.size()), &ZavProtocolEngine::setAuxEQCheck);
}

void ZavProtocolEngine::setTuner()
{
    const auto block = copyStoreBlock (DeviceStateStore::Block::tuner);
    if (block.getSize() != (size_t) DeviceStateStore::tunerSize)
        return;

    juce::uint8 data[8] = {};
    std::memcpy (data, block.getData(), block.getSize());
    queueRequest (makeFrame (cmdTuner, dirWrite, data, 8), &ZavProtocolEngine::setTunerCheck);
}

void ZavProtocolEngine::sendLoadPreset (const PresetRecord* preset, unsigned char slot)
{
    if (preset == nullptr)
        return;

    {
        StoreAccess store (*this);
        if (! store || slot >= store->getPresetCount())
            return;

        store->setCurrentPreset (*preset);
        store->setPreset (slot, *preset);
    }

    // The closing F7 takes the place of preset byte 127, which is never sent.
    std::vector<juce::uint8> data { slot };
    for (int i = 0; i < PresetRecord::size - 1; ++i)
        data.push_back (sevenBit (preset->bytes[i]));

    queueRequest (makeFrame (cmdStoredPreset, dirWrite, data.data(), (int) data.size()), &ZavProtocolEngine::sendLoadPresetCheck);
}

void ZavProtocolEngine::sendSavePreset()
{
    PresetRecord preset;
    int slot = -1;
    {
        StoreAccess store (*this);
        if (! store)
            return;
        slot = store->getBlockByte (DeviceStateStore::Block::deviceState, 0);
        preset = store->copyCurrentPreset();
    }

    if (slot < 0 || slot > 0x7F)
        return;

    std::vector<juce::uint8> data { (juce::uint8) slot };
    for (int i = 0; i < PresetRecord::size - 1; ++i)
        data.push_back (sevenBit (preset.bytes[i]));

    queueRequest (makeFrame (cmdStoredPreset, dirWrite, data.data(), (int) data.size()), &ZavProtocolEngine::sendSavePresetCheck);
}

void ZavProtocolEngine::resetAllPresetSet()
{
    queueRequest (makeShortRequest (cmdAction, dirWrite, { actionResetAll }), &ZavProtocolEngine::resetAllPresetSetCheck, resetAllWaitMs);
}

//==============================================================================
// Reply matchers

int ZavProtocolEngine::getVersionCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (sizeOf (m) != versionReplyLength || ! isSysExFrame (d, sizeOf (m)) || d[1] != 0x43 || d[2] != 0x58)
        return -1;

    const auto version = textSkippingZeros (d + 4, 24);
    const auto name = textSkippingZeros (d + 36, 8);
    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        store->setName (name);
        store->setVersion (version);
    }

    // The firmware number read as decimal digits: major first, minor second (0 when absent).
    const auto digits = juce::String ((int) d[28]);
    const int major = digits[0] - '0';
    const int minor = digits.length() > 1 ? digits[1] - '0' : 0;
    if (major <= 0 && minor <= 2)
        postLater (NotifyFirmwareTooOld);

    return 0;
}

int ZavProtocolEngine::getSystemSetCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdSystemSet, dirData, systemReplyLength))
        return -1;

    juce::uint8 block[DeviceStateStore::systemSize];
    for (int i = 0; i < DeviceStateStore::systemSize; ++i)
        block[i] = sevenBit (d[6 + i]);

    {
        StoreAccess store (*this);
        if (! store || ! store->setBlock (DeviceStateStore::Block::system, block, DeviceStateStore::systemSize))
            return -1;
    }

    postLater (NotifySystemSetChanged);
    return 0;
}

int ZavProtocolEngine::setSystemSetCheck (const juce::MidiMessage& m, const SendData*)
{
    return acknowledge (m, cmdSystemSet, []
    {
        juce::ZavMessageManager::postNotification (NotifySystemSetChanged, nullptr, 0);
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    });
}

int ZavProtocolEngine::getDeviceStateCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdDeviceState, dirData, getDeviceStateReplyLength()))
        return -1;

    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        storeDeviceState (*store, d);
    }

    postLater (NotifyDeviceStateChanged);
    return 0;
}

int ZavProtocolEngine::getLoopCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdLoop, dirData, loopReplyLength))
        return -1;

    StoreAccess store (*this);
    if (! store || ! store->setBlock (DeviceStateStore::Block::loop, d + 6, DeviceStateStore::loopSize))
        return -1;
    return 0;
}

int ZavProtocolEngine::setLoopCheck (const juce::MidiMessage& m, const SendData*) { return acknowledge (m, cmdLoop); }

int ZavProtocolEngine::getDrumCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdDrum, dirData, drumReplyLength))
        return -1;

    {
        StoreAccess store (*this);
        if (! store || ! store->setBlock (DeviceStateStore::Block::drum, d + 6, DeviceStateStore::drumSize))
            return -1;
    }

    postLater (NotifyDrumLoopChanged);
    return 0;
}

int ZavProtocolEngine::setDrumCheck (const juce::MidiMessage& m, const SendData*) { return acknowledge (m, cmdDrum); }

int ZavProtocolEngine::getOnePresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdStoredPreset, dirData, presetReplyLength))
        return -1;

    // A late duplicate reply for another slot is not this request's answer.
    const int slot = d[6];
    const int asked = requestByte (request, 6);
    if (asked >= 0 && asked != slot)
        return -1;

    PresetRecord preset;
    for (int i = 0; i < PresetRecord::size; ++i)
        preset.bytes[i] = sevenBit (d[7 + i]);

    StoreAccess store (*this);
    if (! store || ! store->setPreset (slot, preset))
        return -1;
    return 0;
}

int ZavProtocolEngine::getCurrentPresetCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdCurrentPreset, dirData, presetReplyLength))
        return -1;

    PresetRecord preset;
    for (int i = 0; i < PresetRecord::size; ++i)
        preset.bytes[i] = sevenBit (d[7 + i]);

    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        store->setCurrentPreset (preset);
    }

    postLater (NotifyPresetChanged);
    return 0;
}

int ZavProtocolEngine::getModuleLinkCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdModuleLink, dirData, 8))
        return -1;

    const int count = d[6];
    if (count > maxChainEntries || sizeOf (m) < 7 + count + 1)
        return -1;

    {
        StoreAccess store (*this);
        if (! store)
            return -1;

        auto preset = store->copyCurrentPreset();
        juce::uint8 image[DeviceStateStore::moduleCount] = {};
        image[0] = preset.bytes[chainStart];
        image[DeviceStateStore::moduleCount - 1] = preset.bytes[chainStart + DeviceStateStore::moduleCount - 1];
        for (int i = 0; i < count; ++i)
            image[1 + i] = d[7 + i];

        std::memcpy (preset.bytes + chainStart, image, sizeof (image));
        store->setCurrentPreset (preset);
    }

    postLater (NotifyModuleLinkChanged);
    return 0;
}

int ZavProtocolEngine::getAuxEQCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdAuxEQ, dirData, eqReplyLength))
        return -1;

    const int asked = requestByte (request, 6);
    if (asked >= 0 && asked != d[6])
        return -1;

    juce::uint8 block[DeviceStateStore::auxEQSize];
    for (int i = 0; i < DeviceStateStore::auxEQSize; ++i)
        block[i] = sevenBit (d[7 + i]);

    {
        StoreAccess store (*this);
        if (! store || ! store->setBlock (DeviceStateStore::Block::auxEQ, block, DeviceStateStore::auxEQSize))
            return -1;
        rememberEQGroup (*store, d[6], 1);
    }

    postLater (NotifyAuxEQChanged);
    return 0;
}

int ZavProtocolEngine::setAuxEQCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdAuxEQ, dirAck, 7))
        return -1;

    if (sizeOf (m) >= 8)
    {
        StoreAccess store (*this);
        if (store)
            rememberEQGroup (*store, d[6], 1);
    }

    postLater (NotifyDeviceStateChanged);
    return 0;
}

int ZavProtocolEngine::getTunerCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdTuner, dirData, tunerReplyLength))
        return -1;

    {
        StoreAccess store (*this);
        if (! store || ! store->setBlock (DeviceStateStore::Block::tuner, d + 6, DeviceStateStore::tunerSize))
            return -1;
    }

    // Reading the tuner switches it on.
    defer ([this]
    {
        bool switchOn = false;
        juce::MemoryBlock tuner;
        {
            StoreAccess store (*this);
            if (! store)
                return;
            if (store->getBlockByte (DeviceStateStore::Block::tuner, 0) == 0)
            {
                store->setBlockByte (DeviceStateStore::Block::tuner, 0, 1);
                switchOn = true;
            }
            tuner = store->copyBlock (DeviceStateStore::Block::tuner);
        }

        if (switchOn)
            setTuner();

        juce::ZavMessageManager::postNotification (NotifyTunerChanged, tuner.getData(), (int) tuner.getSize());
    });
    return 0;
}

int ZavProtocolEngine::setTunerCheck (const juce::MidiMessage& m, const SendData*) { return acknowledge (m, cmdTuner); }

int ZavProtocolEngine::sendLoadPresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdStoredPreset, dirAck, 8))
        return -1;

    const int slot = d[6];
    const int asked = requestByte (request, 6);
    if (asked >= 0 && asked != slot)
        return -1;

    {
        StoreAccess store (*this);
        if (! store || slot >= store->getPresetCount())
            return -1;
    }

    if (auto* io = link())
        io->addProgramChange (slot);

    defer ([this, slot] { completePresetLoad (slot); });
    return 0;
}

void ZavProtocolEngine::completePresetLoad (int slot)
{
    {
        StoreAccess store (*this);
        if (store)
            store->setBlockByte (DeviceStateStore::Block::deviceState, 0, (juce::uint8) slot);
    }

    auto* common = Singleton<CommonCode>::GetInstancePtr();

    if (isSingleImport)
    {
        common->showHints (HintType::presetLoaded);
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
        return;
    }

    if (nextLogic != nullptr)
    {
        auto step = std::move (nextLogic);
        nextLogic = nullptr;
        step();
    }

    common->addPresetProgress();
}

int ZavProtocolEngine::sendSavePresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdStoredPreset, dirAck, 8))
        return -1;

    const int asked = requestByte (request, 6);
    if (asked >= 0 && asked != d[6])
        return -1;

    postLater (NotifyPresetChanged);
    return 0;
}

int ZavProtocolEngine::resetAllPresetSetCheck (const juce::MidiMessage& m, const SendData*)
{
    // The acknowledgement's action byte is not tested: every 75 03 at this point answers the reset.
    if (! isReply (bytesOf (m), sizeOf (m), cmdAction, dirAck, 7))
        return -1;

    queueFullReread();
    resetParameterMemory();

    defer ([]
    {
        juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
        Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel();
    });
    return 0;
}

void ZavProtocolEngine::queueFullReread()
{
    getSystemSet();
    getDeviceState();
    for (int slot = 0; slot < LocalCacheStore::irCount; ++slot)
        getIRCrcAndName ((unsigned char) slot);
    getAllPreset();
    getCurrentPreset();
}

void ZavProtocolEngine::resetParameterMemory()
{
    StoreAccess store (*this);
    if (! store)
        return;

    store->resetParaFollow();
    store->saveParaFollow();
}
