#include "protocol/ZavMidiTransmissionK5_V2.h"

#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavMidiTransmissionK5.h"

ZavMidiTransmissionK5_V2::ZavMidiTransmissionK5_V2()
    : ZavKProtocolEngine (dravon::protocol::KFraming::second(),
                          { ".dravonk5gen2patch", "DravonK5Gen2AllPatch.dravonk5gen2patch", false, true })
{
}

ZavMidiTransmissionK5_V2::~ZavMidiTransmissionK5_V2() = default;

KLineStore* ZavMidiTransmissionK5_V2::findStore() const { return findK5Store(); }

void ZavMidiTransmissionK5_V2::versionReplyTaken()
{
    // The K5 start-up made the first-framing object on the message thread already.
    ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion = 2;
}

int ZavMidiTransmissionK5_V2::otherVersionReply (const juce::MidiMessage& m)
{
    // A K5 that speaks the first framing answers the second inquiry with six bytes; only the
    // length is known.
    if (m.getRawDataSize() != firstFramingAnswerLength)
        return -1;

    defer ([] { switchToFirstFraming(); }, switchDelayMs);
    return 0;
}

void ZavMidiTransmissionK5_V2::switchToFirstFraming()
{
    // Another model (or none) connected meanwhile: that connection owns the listeners now.
    if (! Singleton<ModelerConfig>::HasInstance() || Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID() != DeviceIdK5)
        return;

    Singleton<ZavMidi>::GetInstancePtr()->removeListener (ZavMidiTransmissionK5_V2::GetInstancePtr());

    auto* first = ZavMidiTransmissionK5::GetInstancePtr();
    first->protocolVersion = 1;
    first->registerListener();
    first->getVersion();
}
