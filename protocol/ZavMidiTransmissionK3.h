#pragma once

#include "protocol/ZavKFirstFramingEngine.h"

// Protocol object of model K3: as K1, plus the controller-value query (5E) that the editor and
// the control-change decoder use when a module changes, the K3 store and ".dravonk3gen2patch".
class ZavMidiTransmissionK3 : public Singleton<ZavMidiTransmissionK3>, public ZavKModuleQueryEngine
{
public:
    ZavMidiTransmissionK3();
    ~ZavMidiTransmissionK3() override;

protected:
    KLineStore* findStore() const override;
};
