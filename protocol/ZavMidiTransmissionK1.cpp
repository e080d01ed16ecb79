/*
 * Binds model K1 to the first-framing K-line engine, with its preset-file names and flags and the
 * K1 user store.
 */
#include "protocol/ZavMidiTransmissionK1.h"

#include "model/store/UserDataK1.h"

ZavMidiTransmissionK1::ZavMidiTransmissionK1()
    : ZavKFirstFramingEngine ({ ".dravonk1gen2patch", "DravonK1Gen2AllPatch.dravonk1gen2patch", false, false })
{
}

ZavMidiTransmissionK1::~ZavMidiTransmissionK1() = default;

KLineStore* ZavMidiTransmissionK1::findStore() const
{
    return existingInstance<UserDataK1>();
}
