#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// One builder per panel family, each defined beside its panels (panels/<kind>/). A builder
// returns the panel of the connected model (by device id), or null where that model has no
// such panel.
namespace panels
{
std::unique_ptr<juce::Component> makeTunerPanel (int deviceId);
std::unique_ptr<juce::Component> makeDrumLoopPanel (int deviceId);
std::unique_ptr<juce::Component> makeBluetoothPanel (int deviceId);
std::unique_ptr<juce::Component> makeSpeakerPanel (int deviceId);
std::unique_ptr<juce::Component> makeSettingPanel (int deviceId);
std::unique_ptr<juce::Component> makePresetExportPanel (int deviceId);
std::unique_ptr<juce::Component> makePresetImportPanel (int deviceId, const juce::File& presetFile);
std::unique_ptr<juce::Component> makeAllPresetResetPanel (int deviceId);
std::unique_ptr<juce::Component> makeEQParameterPanel (int deviceId);
} // namespace panels
