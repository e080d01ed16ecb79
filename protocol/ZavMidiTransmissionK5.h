#pragma once

#include "protocol/ZavKFirstFramingEngine.h"

// Protocol object of model K5 in the first framing: the K3 protocol on the K5 store, whose
// accepted version reply queues the start-up reads itself (the K5 start-up asks only for the
// version). It also records in which framing the connected K5 is served (protocolVersion).
class ZavMidiTransmissionK5 : public Singleton<ZavMidiTransmissionK5>, public ZavKModuleQueryEngine
{
public:
    ZavMidiTransmissionK5();
    ~ZavMidiTransmissionK5() override;

    // 1: the connected K5 is served in the first framing (this object), 2: in the second
    // (ZavMidiTransmissionK5_V2). Written by the version replies on the MIDI input thread and by
    // the framing switch on the message thread, read by the K5 panels.
    std::atomic<int> protocolVersion { 1 };

protected:
    KLineStore* findStore() const override;
};

// The K5 store for both K5 protocol objects.
KLineStore* findK5Store();
