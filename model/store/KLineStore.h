#pragma once

#include "DeviceStateStore.h"

// Store part shared by the K line (K1, K3, K5): 21 presets as 7 channels of 3 scenes
// (index = channel x 3 + scene), a sticky block, no IR slots, no parameter memory and no
// local files but the user configuration.
class KLineStore : public DeviceStateStore
{
public:
    static constexpr int presetCount = 21;
    static constexpr int presetGroupSize = 3;  // scenes per channel, presets per channel file
    static constexpr int presetGroupCount = 7; // channels

    using DeviceStateStore::DeviceStateStore;

    // Sticky block: [0] sticky mode on/off, [1..7] the scene last chosen in channels 1..7.
    juce::uint8* stickyData = nullptr;

protected:
    void initExtraBlocks() override;
    juce::uint8* blockPointer (Block block) const noexcept override;
};
