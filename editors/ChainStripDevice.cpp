/*
 * Implements the strip's device side by delegation: the store comes from a getter that is called
 * on every use, so a store that is absent at that moment is simply skipped, and the chain-order
 * send is a callback held since construction.
 */
#include "editors/ChainStripDevice.h"

#include "model/store/DeviceStateStore.h"

#include <zav_link/zav_link.h>

ChainStripStoreDevice::ChainStripStoreDevice (StoreGetter store, std::function<void()> sendChainOrderToDevice)
    : getStore (std::move (store)), send (std::move (sendChainOrderToDevice))
{
}

bool ChainStripStoreDevice::isLinkOpen() const
{
    // The shared link object may not exist yet; a null pointer reads as a closed link.
    const auto& link = ZAV_MIDI_IO_Manager::sharedMidiIO;
    return link != nullptr && link->isConnected();
}

PresetRecord ChainStripStoreDevice::copyCurrentPreset() const
{
    // An empty getter is treated the same as a getter that returns no store.
    if (auto* store = getStore ? getStore() : nullptr)
        return store->copyCurrentPreset();
    return {};
}

void ChainStripStoreDevice::writeChainPositions (int firstByte, const std::vector<juce::uint8>& modules)
{
    // setBlock takes the store's lock and refuses a range outside the preset.
    if (auto* store = getStore ? getStore() : nullptr)
        store->setBlock (DeviceStateStore::Block::currentPreset, modules.data(), (int) modules.size(), firstByte);
}

void ChainStripStoreDevice::sendChainOrder()
{
    // An empty callback makes the send a no-op.
    if (send)
        send();
}
