#include "protocol/ZavMidiTransmissionK5.h"

#include "model/store/UserDataK5.h"

KLineStore* findK5Store()
{
    return Singleton<UserDataK5>::HasInstance() ? Singleton<UserDataK5>::GetInstancePtr() : nullptr;
}

ZavMidiTransmissionK5::ZavMidiTransmissionK5()
    : ZavKProtocolEngine (dravon::protocol::KFraming::first(),
                          { ".dravonk5gen2patch", "DravonK5Gen2AllPatch.dravonk5gen2patch", true, true })
{
}

ZavMidiTransmissionK5::~ZavMidiTransmissionK5() = default;

KLineStore* ZavMidiTransmissionK5::findStore() const { return findK5Store(); }
