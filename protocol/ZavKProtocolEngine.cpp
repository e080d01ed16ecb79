// Requests of the K line and the plumbing every K request shares.
#include "protocol/ZavKProtocolEngine.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

ZavKProtocolEngine::ZavKProtocolEngine (const KFraming& f, Features modelFeatures)
    : framing (f), features (modelFeatures)
{
}

ZavKProtocolEngine::~ZavKProtocolEngine()
{
    alive->store (false);

    if (Singleton<ZavMidi>::HasInstance())
        Singleton<ZavMidi>::GetInstancePtr()->removeListener (this);
}

void ZavKProtocolEngine::registerListener()
{
    Singleton<ZavMidi>::GetInstancePtr()->addListener (this);
}

juce::ZAV_MIDI_IO* ZavKProtocolEngine::link()
{
    return ZAV_MIDI_IO_Manager::sharedMidiIO.get();
}

void ZavKProtocolEngine::queueRequest (const std::vector<juce::uint8>& frame, Matcher matcher, int waitMs)
{
    juce::ZAV_MIDI_IO::CheckCallback check;
    if (matcher != nullptr)
        check = [this, matcher] (const juce::MidiMessage& m, SendData* d) { return (this->*matcher) (m, d); };

    if (auto* io = link())
        io->addOutputMessageFromData (frame.data(), (int) frame.size(), check, {}, false, waitMs);
}

ZavKProtocolEngine::StoreAccess::StoreAccess (const ZavKProtocolEngine& engine)
    : switchLock (storeSwitchLock())
{
    auto* candidate = engine.findStore();
    if (candidate != nullptr && candidate->isInitialised())
    {
        storeLock.emplace (candidate->getLock());
        store = candidate;
    }
}

void ZavKProtocolEngine::defer (std::function<void()> step, int delayMs) const
{
    deferToMessageThread (alive, std::move (step), delayMs);
}

void ZavKProtocolEngine::postLater (int notificationId) const
{
    defer ([notificationId] { juce::ZavMessageManager::postNotification (notificationId, nullptr, 0); });
}

bool ZavKProtocolEngine::isPresetIndex (int index) const
{
    StoreAccess store (*this);
    return store && juce::isPositiveAndBelow (index, store->getPresetCount());
}

std::vector<juce::uint8> ZavKProtocolEngine::blockForWrite (Block block, int paddedSize, bool sevenBitRule) const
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

void ZavKProtocolEngine::getVersion()
{
    queueRequest (framing.inquiry(), &ZavKProtocolEngine::getVersionCheck);
}

void ZavKProtocolEngine::getPreset (unsigned char index)
{
    queueRequest (framing.shortRequest (cmdStoredPreset, dirRead, { (juce::uint8) (index & 0x7F) }),
                  &ZavKProtocolEngine::getOnePresetCheck);
}

void ZavKProtocolEngine::getAllPreset()
{
    int count = 0;
    {
        StoreAccess store (*this);
        count = store ? store->getPresetCount() : 0;
    }

    for (int index = 0; index < count; ++index)
        getPreset ((unsigned char) index);
}

void ZavKProtocolEngine::getCurrentPreset() { queueRequest (framing.frame (cmdCurrentPreset, dirRead), &ZavKProtocolEngine::getCurrentPresetCheck); }
void ZavKProtocolEngine::getModuleLink()    { queueRequest (framing.frame (cmdModuleLink, dirRead), &ZavKProtocolEngine::getModuleLinkCheck); }
void ZavKProtocolEngine::getSystemSet()     { queueRequest (framing.frame (cmdSystemSet, dirRead), &ZavKProtocolEngine::getSystemSetCheck); }
void ZavKProtocolEngine::getDeviceState()   { queueRequest (framing.frame (cmdDeviceState, dirRead), &ZavKProtocolEngine::getDeviceStateCheck); }
void ZavKProtocolEngine::getLoop()          { queueRequest (framing.frame (cmdLoop, dirRead), &ZavKProtocolEngine::getLoopCheck); }
void ZavKProtocolEngine::getDrum()          { queueRequest (framing.frame (cmdDrum, dirRead), &ZavKProtocolEngine::getDrumCheck); }
void ZavKProtocolEngine::getSticky()        { queueRequest (framing.shortRequest (cmdSticky, dirRead, {}), &ZavKProtocolEngine::getStickyCheck); }
void ZavKProtocolEngine::getTuner()         { queueRequest (framing.shortRequest (cmdTuner, dirRead, {}), &ZavKProtocolEngine::getTunerCheck); }

void ZavKProtocolEngine::getAuxEQ (unsigned char group)
{
    queueRequest (framing.shortRequest (cmdAuxEQ, dirRead, { (juce::uint8) (group & 0x7F) }), &ZavKProtocolEngine::getAuxEQCheck);
}

void ZavKProtocolEngine::getStartupReads()
{
    getSystemSet();
    getDeviceState();
    getLoop();
    getDrum();
    getSticky();
    getAllPreset();
    getCurrentPreset();
}

void ZavKProtocolEngine::getCCValue (juce::Array<int> list)
{
    if (list.size() < 2)
        return;

    {
        const juce::ScopedLock sl (ccValueLock);
        ccValueList = list;
    }

    std::vector<juce::uint8> data;
    for (int value : list)
        data.push_back ((juce::uint8) (value & 0x7F));
    queueRequest (framing.frame (cmdModuleQuery, dirRead, data.data(), (int) data.size()), &ZavKProtocolEngine::getCCValueCheck);
}

juce::Array<int> ZavKProtocolEngine::getCCValueList() const
{
    const juce::ScopedLock sl (ccValueLock);
    return ccValueList;
}

//==============================================================================
// Writes

void ZavKProtocolEngine::setSystemSet()
{
    const auto data = blockForWrite (Block::system, DeviceStateStore::systemSize, true);
    if (! data.empty())
        queueRequest (framing.frame (cmdSystemSet, dirWrite, data.data(), (int) data.size()), &ZavKProtocolEngine::setSystemSetCheck);
}

void ZavKProtocolEngine::setAuxEQ (unsigned char)
{
    auto data = blockForWrite (Block::auxEQ, DeviceStateStore::auxEQSize, true);
    if (data.empty())
        return;

    // The device takes every equaliser write for group 4, whatever group is shown.
    data.insert (data.begin(), 4);
    queueRequest (framing.frame (cmdAuxEQ, dirWrite, data.data(), (int) data.size()), &ZavKProtocolEngine::setAuxEQCheck);
}

void ZavKProtocolEngine::setSticky()
{
    const auto data = blockForWrite (Block::sticky, DeviceStateStore::stickySize, false);
    if (! data.empty())
        queueRequest (framing.frame (cmdSticky, dirWrite, data.data(), (int) data.size()), &ZavKProtocolEngine::setStickyCheck);
}

void ZavKProtocolEngine::setLoop()
{
    const auto data = blockForWrite (Block::loop, 8, false);
    if (! data.empty())
        queueRequest (framing.frame (cmdLoop, dirWrite, data.data(), (int) data.size()), &ZavKProtocolEngine::setLoopCheck);
}

void ZavKProtocolEngine::setDrum()
{
    const auto data = blockForWrite (Block::drum, DeviceStateStore::drumSize, false);
    if (! data.empty())
        queueRequest (framing.frame (cmdDrum, dirWrite, data.data(), (int) data.size()), &ZavKProtocolEngine::setDrumCheck);
}

void ZavKProtocolEngine::setTuner()
{
    const auto data = blockForWrite (Block::tuner, 8, false);
    if (! data.empty())
        queueRequest (framing.frame (cmdTuner, dirWrite, data.data(), (int) data.size()), &ZavKProtocolEngine::setTunerCheck);
}

void ZavKProtocolEngine::setModuleLink()
{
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

void ZavKProtocolEngine::queuePresetWrite (juce::uint8 command, unsigned char slot, const PresetRecord& preset, Matcher matcher)
{
    // The closing F7 takes the place of preset byte 127, which is never sent.
    std::vector<juce::uint8> data { slot };
    for (int i = 0; i < PresetRecord::size - 1; ++i)
        data.push_back (sevenBit (preset.bytes[i]));

    queueRequest (framing.frame (command, dirWrite, data.data(), (int) data.size()), matcher);
}

void ZavKProtocolEngine::sendLoadPreset (const PresetRecord* preset, unsigned char slot)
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

    queuePresetWrite (cmdStoredPreset, slot, *preset, &ZavKProtocolEngine::sendLoadPresetCheck);
}

void ZavKProtocolEngine::sendSavePreset (unsigned char slot)
{
    PresetRecord current;
    {
        StoreAccess store (*this);
        if (! store || slot >= store->getPresetCount())
            return;
        current = store->copyCurrentPreset();
    }

    queuePresetWrite (cmdStoredPreset, slot, current, &ZavKProtocolEngine::sendSavePresetCheck);
}

void ZavKProtocolEngine::setCurrentPreset (unsigned char slot)
{
    PresetRecord current;
    {
        StoreAccess store (*this);
        if (! store || slot >= store->getPresetCount())
            return;
        current = store->copyCurrentPreset();
    }

    queuePresetWrite (cmdCurrentPreset, slot, current, &ZavKProtocolEngine::setCurrentPresetCheck);
}

void ZavKProtocolEngine::resetAllPresetSet()
{
    queueRequest (framing.shortRequest (cmdAction, dirWrite, { actionResetAll }), &ZavKProtocolEngine::resetAllPresetSetCheck, resetAllWaitMs);
}
