#pragma once

#include <juce_core/juce_core.h>

// The fixed table of the R6/R9 controller slots that the MIDI controller list shows: a parameter
// name and a value-range text per slot. The ranges of slots 1..9 (the modules' type choices)
// count the types of the loaded catalogue.
namespace dravon::settings
{
constexpr int controllerSlotCount = 124;

struct ControllerSlotText
{
    juce::String name;
    juce::String range;
};

// Texts of `slot` (0..123); empty texts outside.
ControllerSlotText controllerSlotText (int slot);
} // namespace dravon::settings
