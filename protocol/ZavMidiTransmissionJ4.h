#pragma once

#include "protocol/ZavProtocolEngine.h"

// Protocol object of model J4: the shared engine with the 5-byte J4 device state and the
// ".j4patch" preset files. The J4 never gets looper or equaliser writes from the editor.
class ZavMidiTransmissionJ4 : public Singleton<ZavMidiTransmissionJ4>, public ZavProtocolEngine
{
public:
    ZavMidiTransmissionJ4();
    ~ZavMidiTransmissionJ4() override;

    juce::String getAllPresetsFileName() const override { return "DravonJ4Gen2AllPatch.j4patch"; }

protected:
    LocalCacheStore* findStore() const override;
    juce::String getSinglePresetExtension() const override { return ".j4patch"; }
    void storeDeviceState (LocalCacheStore& store, const juce::uint8* reply) const override;
    int getDeviceStateReplyLength() const override { return 12; }
    bool applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification) const override;
    std::array<int, 4> getTunerControllerSlots() const override { return { 112, 113, 114, 115 }; }
};
