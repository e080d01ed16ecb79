/*
 * Sets up the R6/R9 store with the R traits and a folder taken from the connected device id. It
 * adds the speaker-equaliser block to the blocks the base class allocates and looks up.
 */
#include "UserData.h"
#include "model/catalogue/ModelerConfig.h"

namespace
{
juce::String folderForConnectedDevice()
{
    return UserData::folderForDevice (Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID());
}
} // namespace

UserData::UserData() : LocalCacheStore (StoreLayouts::r6r9(), folderForConnectedDevice) {}

juce::String UserData::folderForDevice (int deviceId)
{
    return deviceId == DeviceIdR9 ? "ZAV/DRAVONR9" : "ZAV/R6";
}

void UserData::initExtraBlocks()
{
    speakerEQData = allocateBlock (speakerEQSize);
    // The base class still allocates its own blocks after the speaker block.
    LocalCacheStore::initExtraBlocks();
}

juce::uint8* UserData::blockPointer (Block block) const noexcept
{
    if (block == Block::speakerEQ)
        return speakerEQData;

    return LocalCacheStore::blockPointer (block);
}
