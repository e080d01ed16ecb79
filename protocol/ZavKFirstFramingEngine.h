#pragma once

#include "protocol/ZavKProtocolEngine.h"

// The K-line protocol as K1, K3 and a first-framing K5 offer it: the tuner, preset save, scene
// write, chain order and all-presets import are public (the second framing lacks them).
class ZavKFirstFramingEngine : public ZavKProtocolEngine
{
public:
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
    explicit ZavKFirstFramingEngine (Features features)
        : ZavKProtocolEngine (dravon::protocol::KFraming::first(), features) {}
};

// K3 and K5 also ask the device for a module's controller values (5E).
class ZavKModuleQueryEngine : public ZavKFirstFramingEngine
{
public:
    using ZavKProtocolEngine::getCCValue;
    using ZavKProtocolEngine::getCCValueList;
    using ZavKProtocolEngine::getCCValueCheck;

protected:
    using ZavKFirstFramingEngine::ZavKFirstFramingEngine;
};
