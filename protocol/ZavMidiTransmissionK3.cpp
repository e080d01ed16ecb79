#include "protocol/ZavMidiTransmissionK3.h"

#include "model/store/UserDataK3.h"

ZavMidiTransmissionK3::ZavMidiTransmissionK3()
    : ZavKProtocolEngine (dravon::protocol::KFraming::first(),
                          { ".dravonk3gen2patch", "DravonK3Gen2AllPatch.dravonk3gen2patch", true, false })
{
}

ZavMidiTransmissionK3::~ZavMidiTransmissionK3() = default;

KLineStore* ZavMidiTransmissionK3::findStore() const
{
    return Singleton<UserDataK3>::HasInstance() ? Singleton<UserDataK3>::GetInstancePtr() : nullptr;
}
