#pragma once

#include "protocol/ZavKProtocolEngine.h"

// Protocol object of model K5 in the second framing (F0 00 21 7A 70 ...). The K5 start-up asks
// the version through this object: a 46-byte reply keeps the second framing and queues the
// start-up reads here; a 6-byte reply hands the device to ZavMidiTransmissionK5 10 ms later.
// It lacks the tuner, save, scene copy, chain order, controller-value and all-presets import
// requests; its control-change decoder asks no controller values.
class ZavMidiTransmissionK5_V2 : public Singleton<ZavMidiTransmissionK5_V2>, public ZavKProtocolEngine
{
public:
    ZavMidiTransmissionK5_V2();
    ~ZavMidiTransmissionK5_V2() override;

    static constexpr int firstFramingAnswerLength = 6;
    static constexpr int switchDelayMs = 10;

protected:
    KLineStore* findStore() const override;
    int otherVersionReply (const juce::MidiMessage&) override;
    void versionReplyTaken() override;

private:
    static void switchToFirstFraming();
};
