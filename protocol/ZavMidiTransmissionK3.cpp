/*
 * Binds model K3 to the module-query K-line engine, with its preset-file names and flags and the
 * K3 user store.
 */
#include "protocol/ZavMidiTransmissionK3.h"

#include "model/store/UserDataK3.h"

ZavMidiTransmissionK3::ZavMidiTransmissionK3()
    : ZavKModuleQueryEngine ({ ".dravonk3gen2patch", "DravonK3Gen2AllPatch.dravonk3gen2patch", true, false })
{
}

ZavMidiTransmissionK3::~ZavMidiTransmissionK3() = default;

KLineStore* ZavMidiTransmissionK3::findStore() const
{
    return existingInstance<UserDataK3>();
}
