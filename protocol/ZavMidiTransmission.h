#pragma once

#include "protocol/ZavProtocolEngine.h"

// Protocol object of models R6 and R9: the shared engine with the R6/R9 device-state layout, plus
// the speaker equaliser, storing of both equalisers, the module order write and the
// ".r6patch" / ".r9patch" preset files (chosen by the device id).
class ZavMidiTransmission : public Singleton<ZavMidiTransmission>, public ZavProtocolEngine
{
public:
    ZavMidiTransmission();
    ~ZavMidiTransmission() override;

    using ZavProtocolEngine::setLoop;
    using ZavProtocolEngine::setAuxEQ;

    void getSpkEQ (unsigned char group);
    void setSpkEQ();
    void saveSpkEQ();
    void saveAuxEQ();
    using ZavProtocolEngine::setModuleLink;

    int getSpkEQCheck (const juce::MidiMessage&, const SendData*);
    int setSpkEQCheck (const juce::MidiMessage&, const SendData*);
    int saveSpkEQCheck (const juce::MidiMessage&, const SendData*);
    int saveAuxEQCheck (const juce::MidiMessage&, const SendData*);

    juce::String getAllPresetsFileName() const override;

protected:
    LocalCacheStore* findStore() const override;
    juce::String getSinglePresetExtension() const override;
    void storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const override;
    int getDeviceStateReplyLength() const override { return 13; }
    bool applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const override;
    std::array<int, 4> getTunerControllerSlots() const override { return { 11, 12, 71, 72 }; }

private:
    bool isR9() const;
    void queueSaveAction (juce::uint8 action, int stateByte, int (ZavMidiTransmission::*matcher) (const juce::MidiMessage&, const SendData*));
};
