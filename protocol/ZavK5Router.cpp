#include "protocol/ZavK5Router.h"

#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

namespace
{
ZavMidiTransmissionK5& first() { return *ZavMidiTransmissionK5::GetInstancePtr(); }
ZavMidiTransmissionK5_V2& second() { return *ZavMidiTransmissionK5_V2::GetInstancePtr(); }
} // namespace

bool ZavK5Router::usesSecondFraming()
{
    return first().protocolVersion.load() == 2;
}

ZavKProtocolEngine& ZavK5Router::panelProtocol()
{
    if (usesSecondFraming())
        return second();
    return first();
}

bool ZavK5Router::hasSceneCopy()
{
    return ! usesSecondFraming();
}

bool ZavK5Router::hasTuner()
{
    return ! usesSecondFraming();
}

bool ZavK5Router::hasModuleLink()
{
    return ! usesSecondFraming();
}

void ZavK5Router::sendSavePreset (unsigned char slot)
{
    if (usesSecondFraming())
        second().sendSavePreset (slot);
    else
        first().sendSavePreset (slot);
}

juce::Result ZavK5Router::importAllPresetList (juce::File& file)
{
    if (usesSecondFraming())
        return second().importAllPresetList (file);
    return first().importAllPresetList (file);
}

void ZavK5Router::getTuner()
{
    if (hasTuner())
        first().getTuner();
}

void ZavK5Router::setTuner()
{
    if (hasTuner())
        first().setTuner();
}

void ZavK5Router::setSystemSet()
{
    panelProtocol().setSystemSet();
}

void ZavK5Router::setModuleLink()
{
    if (hasModuleLink())
        first().setModuleLink();
}

void ZavK5Router::setCurrentPreset (unsigned char slot)
{
    if (hasSceneCopy())
        first().setCurrentPreset (slot);
}

void ZavK5Router::getCCValue (juce::Array<int> list)
{
    if (! usesSecondFraming())
        first().getCCValue (std::move (list));
}
