/*
 * Binds model K5 to the module-query K-line engine; findK5Store gives the K5 user store, which the
 * second-framing object also uses.
 */
#include "protocol/ZavMidiTransmissionK5.h"

#include "model/store/UserDataK5.h"

KLineStore* findK5Store()
{
    return existingInstance<UserDataK5>();
}

ZavMidiTransmissionK5::ZavMidiTransmissionK5()
    : ZavKModuleQueryEngine ({ ".dravonk5gen2patch", "DravonK5Gen2AllPatch.dravonk5gen2patch", true, true })
{
}

ZavMidiTransmissionK5::~ZavMidiTransmissionK5() = default;

KLineStore* ZavMidiTransmissionK5::findStore() const { return findK5Store(); }
