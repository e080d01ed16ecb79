#pragma once

#include <array>
#include <functional>

#include <juce_core/juce_core.h>

class LocalCacheStore;
class ZavProtocolEngine;

// What the IR area of one model's editor differs in: where the IR lives in the preset and the
// controller table, how many slots are factory ones, and which amplifiers want the IR before them.
struct CabinetIRTraits
{
    int irModule = 0;                         // module number = preset byte of the IR slot number
    int ampModule = 0;                        // module number = preset byte of the amplifier type
    int typeEntry = 0;                        // controller-table entry of the IR module byte
    std::array<int, 3> knobEntries {};        // controller-table entries: level, low cut, high cut
    std::array<int, 3> knobPresetBytes {};    // preset bytes of level, low cut, high cut
    int followFirstValueByte = 0;             // parameter-memory row byte of the level (then low, high cut)
    int slotCount = 0;                        // IR slots; slot numbers in the preset are 1..slotCount
    int factoryCountFirstModel = 0;           // factory slots while deviceIdFirstModel is connected
    int deviceIdFirstModel = 0;
    int factoryCountOtherModels = 0;          // factory slots for every other device id
    int irFirstAmpType = 0;                   // (amp byte & irFirstAmpMask) == this: IR goes before the amp
    int irFirstAmpMask = 0;
    const char* factoryIRResource = "";       // embedded blocks of the factory slots, device order

    int factoryCount (int deviceId) const noexcept
    {
        return deviceId == deviceIdFirstModel ? factoryCountFirstModel : factoryCountOtherModels;
    }
};

// How the IR area reaches the world outside its controls; every member must be set (the factory
// function below fills what the R6/R9 editor shares with nobody, the editor adds the chain steps).
struct CabinetIRHooks
{
    std::function<LocalCacheStore*()> store;           // the model's store, null when none
    std::function<ZavProtocolEngine*()> protocol;      // the model's protocol object
    std::function<int()> deviceId;
    std::function<void (int controller, int value)> sendController;
    std::function<bool()> linkOpen;                    // both MIDI ports open
    // Chain rule of an amplifier change: put the IR icon just before (true) or after the AMP icon.
    std::function<void (bool irBeforeAmp)> placeIRIcon;
    std::function<void()> sendChainOrder;              // write the chain order to the device
    std::function<void (const juce::String& message)> reportImportFailure;
};

// The R6/R9 values. (Kept here until the editor's traits header gathers them.)
const CabinetIRTraits& cabinetIRTraitsR6R9();

// Hooks over a model's store (used only once initialised) and protocol object, the catalogue
// device id, the link and the refusal display; placeIRIcon and sendChainOrder stay empty for
// the editor to fill.
CabinetIRHooks makeCabinetIRHooks (std::function<LocalCacheStore*()> store, std::function<ZavProtocolEngine*()> protocol);

// The R6/R9 store, protocol object, catalogue device id, link and refusal display; placeIRIcon
// and sendChainOrder stay empty for the editor to fill.
CabinetIRHooks makeCabinetIRHooksR6R9();
