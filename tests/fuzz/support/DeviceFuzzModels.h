#pragma once

#include "protocol/ZavKFraming.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

class ZavProtocolCommon;

// The protocol objects the device-message targets talk through, one row per framing the editor
// speaks to a model: R6, R9, J4, J7, K1, K3, K5 in the first framing and K5 in the second. Each
// row lists the requests the editor can queue, so an input can put any one of them at the head
// of the link's queue before a message arrives, as the editor does before the amp answers.
namespace dravon::fuzz
{
struct DeviceFuzzModel
{
    const char* name;          // "R9", "K5 (second framing)"
    int deviceId;              // DeviceIdR6 ... DeviceIdK5
    int simModel;              // dravon::sim::ModelCode of the simulated amp that speaks like it
    const protocol::KFraming& framing;
    ZavProtocolCommon& (*protocolObject)();
    void (*createStore)();     // makes the model's store (fresh, initialised)
    // Queues request `index` (of requestCount) with `arg` choosing its slot, group or value.
    std::function<void (int index, unsigned char arg)> queueRequest;
    int requestCount;
};

const std::vector<DeviceFuzzModel>& deviceFuzzModels();

// "R9", "K5" (first framing), "K5v2" (second framing): names for seed files and settings.
juce::String fileNameOf (const DeviceFuzzModel& model);
const DeviceFuzzModel& deviceFuzzModel (unsigned char choice);

// Makes the model's store, catalogue device id and protocol object current, as the main window
// does when the model connects (the protocol object becomes the only listener of unsolicited MIDI).
void activate (const DeviceFuzzModel& model);
} // namespace dravon::fuzz
