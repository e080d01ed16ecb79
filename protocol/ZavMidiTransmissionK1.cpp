#include "protocol/ZavMidiTransmissionK1.h"

#include "model/store/UserDataK1.h"

ZavMidiTransmissionK1::ZavMidiTransmissionK1()
    : ZavKProtocolEngine (dravon::protocol::KFraming::first(),
                          { ".dravonk1gen2patch", "DravonK1Gen2AllPatch.dravonk1gen2patch", false, false })
{
}

ZavMidiTransmissionK1::~ZavMidiTransmissionK1() = default;

KLineStore* ZavMidiTransmissionK1::findStore() const
{
    return Singleton<UserDataK1>::HasInstance() ? Singleton<UserDataK1>::GetInstancePtr() : nullptr;
}
