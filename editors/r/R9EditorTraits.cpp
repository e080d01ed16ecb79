/*
 * Supplies the R6/R9 editor's store and protocol lookups and its records for type-parameter memory
 * and the cabinet IR area. Each record is a function-local static built on first call and returned
 * by reference, so every caller shares one instance.
 */
#include "editors/r/R9EditorTraits.h"

#include "model/catalogue/DeviceIds.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"

LocalCacheStore* R9EditorTraits::store()
{
    // HasInstance is checked first, so before UserData exists this returns null and GetInstancePtr
    // is not reached.
    return Singleton<UserData>::HasInstance() ? Singleton<UserData>::GetInstancePtr() : nullptr;
}

ZavProtocolEngine* R9EditorTraits::protocol()
{
    return Singleton<ZavMidiTransmission>::GetInstancePtr();
}

const TypeParameterMemoryTraits& R9EditorTraits::typeMemory()
{
    // rows first, row length, rows, first preset byte, controller-table entry of parameter 0
    static const TypeParameterMemoryTraits traits { { {
        { 1, 5, 3, 15, 13 },     // Comp
        { 16, 7, 13, 20, 17 },   // EFX
        { 107, 9, 29, 27, 23 },  // AMP
        { 368, 13, 3, 36, 31 },  // EQ
        { 407, 5, 1, 49, 43 },   // Noise Gate
        { 412, 7, 13, 54, 47 },  // Mod
        { 503, 9, 5, 61, 53 },   // Delay
        { 548, 5, 6, 70, 61 },   // Reverb
        { 578, 7, 54, 75, 65 },  // IR
    } } };
    return traits;
}

const CabinetIRTraits& cabinetIRTraitsR6R9()
{
    static const auto traits = CabinetIRTraits::withSlots (LocalCacheStore::irCount, DeviceIdR6, UserData::irNumberLimitR6,
                                                           UserData::irNumberLimitR9, "factory_ir_R_bin");
    return traits;
}

CabinetIRHooks makeCabinetIRHooksR6R9()
{
    // Passes the two lookup functions themselves, not their current results.
    return makeCabinetIRHooks (&R9EditorTraits::store, &R9EditorTraits::protocol);
}
