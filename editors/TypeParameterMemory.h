#pragma once

#include "editors/ParameterRowSource.h"
#include "editors/TypeParameterMemoryTraits.h"

// Per-type parameter memory of a signal-chain editor: when a module gets another type, its
// parameters become those last used with that type, or the catalogue defaults where nothing is
// remembered. The memory itself is the store's parameter-follow table; this class files the
// shown preset's values into it (store step of the full refresh) and restores a type's values
// into the current preset (initEffectPara). It redraws nothing. Message thread only.
class TypeParameterMemory
{
public:
    TypeParameterMemory (const TypeParameterMemoryTraits& traits, ParameterRowSource source);

    // For every module: the current preset's parameter values go into the row of the module's
    // type in the stored copy of the current preset (the type the device has saved).
    void storeCurrentValues();

    // Restores the values of `type` for `module` into the current preset and, with `send`,
    // queues one control change per remembered parameter.
    void initEffectPara (int module, int type, bool send);

private:
    const TypeParameterMemoryTraits& traits;
    ParameterRowSource source;
};
