#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

// One row per amplifier model: everything the model switch needs to know about it.
struct ModelRow
{
    const char* code;     // "R6", "R9", "J4", "J7", "K1", "K3", "K5"
    int deviceId;         // DeviceIdR6 ... DeviceIdK5
    int portNameIndex;    // index into ZavDevcieNameList

    void (*deleteStore)();  // deletes the model's store, if any
    void (*createStore)();  // creates and initialises a fresh store (device id already set)
    // Registers the model's protocol object and queues the first reads (for K5 only the version
    // inquiry, whose answer queues the rest).
    void (*connectProtocol)();
    std::unique_ptr<juce::Component> (*createEditor)();
};

// The seven models in the order they are recognised (the order of ZavDevcieNameList).
const std::array<ModelRow, 7>& getModelTable();

// The row of a device id, or null.
const ModelRow* findModelRow (int deviceId);
