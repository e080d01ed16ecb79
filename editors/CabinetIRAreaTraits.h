#pragma once

#include <array>
#include <functional>

#include <juce_core/juce_core.h>

class LocalCacheStore;
class ZavProtocolEngine;

// What the IR area of one model's editor differs in: where the IR lives in the preset and the
// controller table, how many slots are factory ones, and which amplifiers want the IR before them.
// The defaults are those every model with an IR shares (R6, R9, J7, J4); a model gives its slots.
struct CabinetIRTraits
{
    int irModule = 9;                         // module number = preset byte of the IR slot number
    int ampModule = 3;                        // module number = preset byte of the amplifier type
    int typeEntry = 9;                        // controller-table entry of the IR module byte
    std::array<int, 3> knobEntries { 68, 69, 70 };     // controller-table entries: level, low cut, high cut
    std::array<int, 3> knobPresetBytes { 78, 79, 80 }; // preset bytes of level, low cut, high cut
    int followFirstValueByte = 4;             // parameter-memory row byte of the level (then low, high cut)
    int slotCount = 0;                        // IR slots; slot numbers in the preset are 1..slotCount
    int factoryCountFirstModel = 0;           // factory slots while deviceIdFirstModel is connected
    int deviceIdFirstModel = 0;
    int factoryCountOtherModels = 0;          // factory slots for every other device id
    int irFirstAmpType = 28;                  // (amp byte & irFirstAmpMask) == this: IR goes before the amp
    int irFirstAmpMask = 0xBE;
    const char* factoryIRResource = "";       // embedded blocks of the factory slots, device order

    // A model's slots: `slotCount` of them, the first `firstModelFactory` factory ones while device
    // `firstModelDeviceId` is connected, else `otherFactory`, from the embedded `resource`.
    static CabinetIRTraits withSlots (int slotCount, int firstModelDeviceId, int firstModelFactory, int otherFactory,
                                      const char* resource)
    {
        CabinetIRTraits t;
        t.slotCount = slotCount;
        t.factoryCountFirstModel = firstModelFactory;
        t.deviceIdFirstModel = firstModelDeviceId;
        t.factoryCountOtherModels = otherFactory;
        t.factoryIRResource = resource;
        return t;
    }

    int factoryCount (int deviceId) const noexcept
    {
        return deviceId == deviceIdFirstModel ? factoryCountFirstModel : factoryCountOtherModels;
    }
};

// How the IR area reaches the world outside its controls; every member must be set (the factory
// function below fills what does not depend on the editor, the editor adds the chain steps).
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

// Hooks over a model's store (used only once initialised) and protocol object, the catalogue
// device id, the link and the refusal display; placeIRIcon and sendChainOrder stay empty for
// the editor to fill.
CabinetIRHooks makeCabinetIRHooks (std::function<LocalCacheStore*()> store, std::function<ZavProtocolEngine*()> protocol);
