#pragma once

#include "protocol/ZavProtocolEngine.h"

// Protocol object of model J7: the shared engine with the J7 device-state layout, the J7 looper
// and Bluetooth-input equaliser writes and the ".dravonj7patch" preset files.
class ZavMidiTransmissionJ7 : public Singleton<ZavMidiTransmissionJ7>, public ZavProtocolEngine
{
public:
    ZavMidiTransmissionJ7();
    ~ZavMidiTransmissionJ7() override;

    using ZavProtocolEngine::setLoop;
    using ZavProtocolEngine::setAuxEQ;

    juce::String getAllPresetsFileName() const override { return "DravonJ7Gen2AllPatch.dravonj7patch"; }

protected:
    LocalCacheStore* findStore() const override;
    juce::String getSinglePresetExtension() const override { return ".dravonj7patch"; }
    void storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const override;
    int getDeviceStateReplyLength() const override { return 13; }
    bool applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const override;
    std::array<int, 4> getTunerControllerSlots() const override { return { 112, 113, 114, 115 }; }
};
