#pragma once

#include "protocol/ZavKProtocolEngine.h"

// Protocol object of model K1: the K-line engine in the first framing with the K1 store and the
// ".dravonk1gen2patch" preset files.
class ZavMidiTransmissionK1 : public Singleton<ZavMidiTransmissionK1>, public ZavKProtocolEngine
{
public:
    ZavMidiTransmissionK1();
    ~ZavMidiTransmissionK1() override;

    using ZavKProtocolEngine::getTuner;
    using ZavKProtocolEngine::setTuner;
    using ZavKProtocolEngine::sendSavePreset;
    using ZavKProtocolEngine::setCurrentPreset;
    using ZavKProtocolEngine::setModuleLink;
    using ZavKProtocolEngine::importAllPresetList;
    using ZavKProtocolEngine::importAllPresetLogic;
    using ZavKProtocolEngine::getTunerCheck;
    using ZavKProtocolEngine::setTunerCheck;
    using ZavKProtocolEngine::sendSavePresetCheck;
    using ZavKProtocolEngine::setCurrentPresetCheck;

protected:
    KLineStore* findStore() const override;
};
