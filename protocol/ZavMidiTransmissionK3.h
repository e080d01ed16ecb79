#pragma once

#include "protocol/ZavKProtocolEngine.h"

// Protocol object of model K3: as K1, plus the controller-value query (5E) that the editor and
// the control-change decoder use when a module changes, the K3 store and ".dravonk3gen2patch".
class ZavMidiTransmissionK3 : public Singleton<ZavMidiTransmissionK3>, public ZavKProtocolEngine
{
public:
    ZavMidiTransmissionK3();
    ~ZavMidiTransmissionK3() override;

    using ZavKProtocolEngine::getTuner;
    using ZavKProtocolEngine::setTuner;
    using ZavKProtocolEngine::sendSavePreset;
    using ZavKProtocolEngine::setCurrentPreset;
    using ZavKProtocolEngine::setModuleLink;
    using ZavKProtocolEngine::getCCValue;
    using ZavKProtocolEngine::getCCValueList;
    using ZavKProtocolEngine::importAllPresetList;
    using ZavKProtocolEngine::importAllPresetLogic;
    using ZavKProtocolEngine::getTunerCheck;
    using ZavKProtocolEngine::setTunerCheck;
    using ZavKProtocolEngine::sendSavePresetCheck;
    using ZavKProtocolEngine::setCurrentPresetCheck;
    using ZavKProtocolEngine::getCCValueCheck;

protected:
    KLineStore* findStore() const override;
};
