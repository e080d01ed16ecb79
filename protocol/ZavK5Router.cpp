/*
 * Static forwarder that sends each K5 request to one of two singleton protocol objects. It chooses
 * by the protocolVersion held in the first-framing object, and reads that value again on every
 * call.
 */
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
    // Only version 2 selects the second object; any other value keeps the first.
    return first().protocolVersion.load() == 2;
}

ZavKProtocolEngine& ZavK5Router::protocolInForce()
{
    if (usesSecondFraming())
        return second();
    return first();
}

void ZavK5Router::sendSavePreset (unsigned char slot) { protocolInForce().sendSavePreset (slot); }
juce::Result ZavK5Router::importAllPresetList (juce::File& file) { return protocolInForce().importAllPresetList (file); }
void ZavK5Router::getTuner() { protocolInForce().getTuner(); }
void ZavK5Router::setTuner() { protocolInForce().setTuner(); }
void ZavK5Router::setSystemSet() { protocolInForce().setSystemSet(); }
void ZavK5Router::setModuleLink() { protocolInForce().setModuleLink(); }
void ZavK5Router::setCurrentPreset (unsigned char slot) { protocolInForce().setCurrentPreset (slot); }

// getCCValue is protected in the base engine and made public only by the derived classes, so it is
// called on each concrete type rather than through protocolInForce.
void ZavK5Router::getCCValue (juce::Array<int> list)
{
    if (usesSecondFraming())
        second().getCCValue (std::move (list));
    else
        first().getCCValue (std::move (list));
}
