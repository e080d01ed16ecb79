#pragma once

#include "model/store/StoreRecords.h"

#include <functional>
#include <vector>

class DeviceStateStore;

// What the chain strip needs of the device side: the port state, the current preset, and the
// write of the chain order. Each model's editor hands the strip one; tests hand it a fake.
class ChainStripDevice
{
public:
    virtual ~ChainStripDevice() = default;

    // True while the link's MIDI input and output are both open.
    virtual bool isLinkOpen() const = 0;

    // A copy of the current preset (all zero when there is no store).
    virtual PresetRecord copyCurrentPreset() const = 0;

    // Writes `modules` into the current preset from byte `firstByte` on, in one step under the
    // store's lock; the rest of the preset is kept as it is at that moment.
    virtual void writeChainPositions (int firstByte, const std::vector<juce::uint8>& modules) = 0;

    // Sends the chain order as the current preset now holds it.
    virtual void sendChainOrder() = 0;
};

// The device side through a model's device-state store, its protocol object's chain-order write
// and the shared MIDI link.
class ChainStripStoreDevice : public ChainStripDevice
{
public:
    using StoreGetter = std::function<DeviceStateStore*()>;

    ChainStripStoreDevice (StoreGetter store, std::function<void()> sendChainOrderToDevice);

    bool isLinkOpen() const override;
    PresetRecord copyCurrentPreset() const override;
    void writeChainPositions (int firstByte, const std::vector<juce::uint8>& modules) override;
    void sendChainOrder() override;

private:
    StoreGetter getStore;
    std::function<void()> send;
};
