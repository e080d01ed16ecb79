#pragma once

#include "protocol/ZavKProtocolEngine.h"

// The K-line protocol in the first framing (F0 43 58 70 ...), as K1, K3 and a first-framing K5
// speak it.
class ZavKFirstFramingEngine : public ZavKProtocolEngine
{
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
