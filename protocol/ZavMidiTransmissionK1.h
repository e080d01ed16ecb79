#pragma once

#include "protocol/ZavKFirstFramingEngine.h"

// Protocol object of model K1: the K-line engine in the first framing with the K1 store and the
// ".dravonk1gen2patch" preset files.
class ZavMidiTransmissionK1 : public Singleton<ZavMidiTransmissionK1>, public ZavKFirstFramingEngine
{
public:
    ZavMidiTransmissionK1();
    ~ZavMidiTransmissionK1() override;

protected:
    KLineStore* findStore() const override;
};
