#pragma once

#include "LocalCacheStore.h"
#include <zav_link/zav_link.h>

// Device-state store of models R6 and R9 (one class for both). Its local folder, "ZAV/R6" or
// "ZAV/DRAVONR9", is chosen from the device id when init runs and kept for the store's life,
// so a save after a disconnect or at shut-down never lands in the other model's folder.
class UserData : public LocalCacheStore, public Singleton<UserData>
{
public:
    static constexpr int presetCount = 7;
    static constexpr int irNumberLimitR6 = 36; // used while the device id is DeviceIdR6
    static constexpr int irNumberLimitR9 = 36; // used for any other device id

    UserData();

    // The folder of a device id: "ZAV/DRAVONR9" for DeviceIdR9, else "ZAV/R6".
    static juce::String folderForDevice (int deviceId);

    // Speaker equaliser block (14 bytes; R9 speaker panel).
    juce::uint8* speakerEQData = nullptr;

protected:
    void initExtraBlocks() override;
    juce::uint8* blockPointer (Block block) const noexcept override;
};
