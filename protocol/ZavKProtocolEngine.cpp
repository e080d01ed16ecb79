// Requests of the K line beyond the shared ones.
#include "protocol/ZavKProtocolEngine.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

ZavKProtocolEngine::ZavKProtocolEngine (const KFraming& f, Features modelFeatures)
    : ZavProtocolCommon (f), features (modelFeatures)
{
}

ZavKProtocolEngine::~ZavKProtocolEngine() = default;

//==============================================================================
// Reads

void ZavKProtocolEngine::getSticky() { queueRequest (framing.shortRequest (cmdSticky, dirRead, {}), &ZavKProtocolEngine::getStickyCheck); }

// Each call only queues its request, so the reads go out in this order: system settings first,
// current preset last.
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
    // The list is [count, controllers...], so fewer than two entries leaves no controller to ask
    // for and nothing is queued.
    if (list.size() < 2)
        return;

    {
        // The list is stored under ccValueLock before the request is queued, because
        // getCCValueCheck reads it on the input thread to give each returned value its controller.
        const juce::ScopedLock sl (ccValueLock);
        ccValueList = list;
    }

    std::vector<juce::uint8> data;
    // Every entry, the count included, is sent masked to seven bits; controller 130, for example,
    // goes out as 2.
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

void ZavKProtocolEngine::setSticky()
{
    queueBlockWrite (cmdSticky, Block::sticky, DeviceStateStore::stickySize, false, &ZavKProtocolEngine::setStickyCheck);
}

void ZavKProtocolEngine::writeCurrentPresetAs (juce::uint8 command, unsigned char slot, Matcher matcher)
{
    // The preset is copied while StoreAccess is held, and that scope closes before the write is
    // queued. If there is no store, or the slot is at or past the preset count, nothing is sent.
    PresetRecord current;
    {
        StoreAccess store (*this);
        if (! store || slot >= store->getPresetCount())
            return;
        current = store->copyCurrentPreset();
    }

    queuePresetWrite (command, slot, current, matcher);
}

void ZavKProtocolEngine::sendSavePreset (unsigned char slot)
{
    writeCurrentPresetAs (cmdStoredPreset, slot, &ZavKProtocolEngine::sendSavePresetCheck);
}

void ZavKProtocolEngine::setCurrentPreset (unsigned char slot)
{
    writeCurrentPresetAs (cmdCurrentPreset, slot, &ZavKProtocolEngine::setCurrentPresetCheck);
}
