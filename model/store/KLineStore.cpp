/*
 * Allocates the sticky block at init and serves it through blockPointer, leaving other blocks to
 * the base.
 */
#include "KLineStore.h"

void KLineStore::initExtraBlocks()
{
    stickyData = allocateBlock (stickySize);
}

juce::uint8* KLineStore::blockPointer (Block block) const noexcept
{
    if (block == Block::sticky)
        return stickyData;

    return DeviceStateStore::blockPointer (block);
}
