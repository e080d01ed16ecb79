#pragma once

#include "protocol/ZavKProtocolEngine.h"

// Protocol object of model K5 in the second framing (F0 00 21 7A 70 ...). The K5 start-up asks
// the version through this object: a 46-byte reply keeps the second framing and queues the
// start-up reads here; a 6-byte reply hands the device to ZavMidiTransmissionK5 10 ms later.
// It has the whole K5 command set, each frame one byte longer than its first-framing twin; its
// control-change decoder asks no controller values, but the editor's read-back after a module
// type change goes out here.
class ZavMidiTransmissionK5_V2 : public Singleton<ZavMidiTransmissionK5_V2>, public ZavKProtocolEngine
{
public:
    ZavMidiTransmissionK5_V2();
    ~ZavMidiTransmissionK5_V2() override;

    using ZavKProtocolEngine::getCCValue;
    using ZavKProtocolEngine::getCCValueList;
    using ZavKProtocolEngine::getCCValueCheck;

    static constexpr int firstFramingAnswerLength = 6;
    static constexpr int switchDelayMs = 10;

protected:
    KLineStore* findStore() const override;
    int otherVersionReply (const juce::MidiMessage&) override;
    void versionReplyTaken() override;

private:
    static void switchToFirstFraming();
};
