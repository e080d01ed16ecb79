#pragma once

#include <juce_core/juce_core.h>

#include <array>

// What the catalogue knows of one type of one module. The four per-slot arrays hold
// `elementCount` entries each; slot i describes byte i of the module's parameter block in the
// preset. A slot that no parameter uses has an empty name and display kind, value 0 and
// offset -1.
struct TypeConfig
{
    TypeConfig() { resetSlots (1); }
    virtual ~TypeConfig() = default;

    // Entries are owned by the catalogue and handed out by pointer only; copying one would
    // leave the alias references below pointing into the original.
    TypeConfig (const TypeConfig&) = delete;
    TypeConfig& operator= (const TypeConfig&) = delete;

    juce::String name;               // the type's name as shown to the user
    int module = 0;                  // _imodule_t
    int index = 0;                   // type number as the device codes it
    int elementCount = 1;            // highest parameter offset + 1, at least 1
    juce::Array<juce::String> elementNames;
    juce::Array<juce::String> showTypes; // display kind per slot: "knob", "segment", ...
    juce::Array<int> values;             // default value per slot
    juce::Array<int> offsets;            // the slot's own number, -1 for an unused slot
    int paraMin = 0;                 // choice range of the type's last choice parameter
    int paraMax = 0;
    // The catalogue's own list of the type's elements: how many entries it has, an amplifier's
    // cabinet link ("IR Link") included, and how many of them are that link. The slots above
    // leave the link out; some editors space their rows by these counts instead.
    int listedElements = 0;
    int linkElements = 0;

    // The panels know the per-slot arrays by these longer names as well.
    juce::Array<juce::String>& elementShowTypes = showTypes;
    juce::Array<int>& elementValues = values;
    juce::Array<int>& elementOffsets = offsets;

    // Makes `count` empty slots (count below 1 gives one).
    void resetSlots (int count);
};

// One amplifier type (module AMP), with the cabinet that goes with it.
struct AmpConfig : TypeConfig
{
    juce::String linkName;             // linked cabinet (a type of module IR); empty: no link
    std::array<int, 3> linkValues {};  // level, low cut, high cut for the linked cabinet
};

// One type of any module other than AMP.
struct EffectConfig : TypeConfig
{
    juce::Array<juce::String> paraNames; // choice names of the type's "knobList" parameters
};
