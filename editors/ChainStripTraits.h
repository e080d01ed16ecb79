#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

// One module of the chain strip: its number (also the icon's component id), the current-preset
// byte that holds its type and on/off bit, and its two pictures (embedded picture numbers): the
// module switched on, and switched off.
struct ChainIconEntry
{
    int module = 0;
    int presetByte = 0;
    int onPicture = 0;
    int offPicture = 0;
};

// What one model's chain strip differs in. The model's editor fills it once; the strip keeps a copy.
struct ChainStripTraits
{
    // The chain-order block of the current preset: `blockLength` bytes from `blockFirstByte`. The
    // positions, left to right, are the `positionCount` bytes from `firstPositionByte`; the other
    // bytes of the block are passed through untouched.
    int blockFirstByte = 0;
    int blockLength = 0;
    int firstPositionByte = 0;
    int positionCount = 0;

    // The on/off bit of a module byte, and what it says when set: the module is on (models R6
    // and R9), or the module is off, bypassed (the J line).
    juce::uint8 onMask = 0x40;
    bool setBitMeansOff = false;

    bool isModuleOn (juce::uint8 moduleByte) const noexcept
    {
        return ((moduleByte & onMask) != 0) != setBitMeansOff;
    }

    // The picture of a module whose byte is `moduleByte`.
    int pictureFor (const ChainIconEntry& entry, juce::uint8 moduleByte) const noexcept
    {
        return isModuleOn (moduleByte) ? entry.onPicture : entry.offPicture;
    }

    // Every module that has an icon, in the order the on/off pictures are refreshed.
    std::vector<ChainIconEntry> icons;

    // The picture module `module` shows while its on/off bit is set (0 without an icon): what an
    // icon shows until the first refresh.
    int setBitPicture (int module) const noexcept
    {
        for (const auto& entry : icons)
            if (entry.module == module)
                return pictureFor (entry, onMask);
        return 0;
    }

    // Chain order shown before the device reports one (module numbers, left to right).
    std::vector<int> initialOrder;

    // A model whose chain order is fixed: the order every rebuild shows (the amplifier rule
    // applied), in place of the chain-order block; its icons cannot be dragged. Empty: the
    // order comes from the block.
    std::vector<int> fixedOrder;

    // The amplifier and cabinet modules of the amplifier chain rule (0: the model has no such rule).
    int ampModule = 0;
    int irModule = 0;
    // Given the amplifier's module byte: true when the cabinet must sit before the amplifier.
    std::function<bool (juce::uint8 ampModuleByte)> irBeforeAmp;

    // A module number met again further along the block is skipped (its icon keeps its first
    // place); otherwise it moves to the later place.
    bool firstPlaceWins = false;

    // Pointer travel (pixels) before a pressed icon starts to move.
    int dragThreshold = 5;
};
