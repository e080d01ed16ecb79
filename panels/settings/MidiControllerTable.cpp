/*
 * Builds the name and value-range text of each controller slot. Names come from one table
 * assembled in slot order. Ranges come from a switch on the slot, except for slots 1..9, whose
 * range counts the type names that ModelerConfig reports for the slot cast to _imodule_t.
 */
#include "panels/settings/MidiControllerTable.h"

#include "model/catalogue/ModelerConfig.h"

namespace dravon::settings
{
namespace
{
// "<prefix><n>" for n = 1..count, appended to `names`.
void addFamily (juce::StringArray& names, const char* prefix, int count)
{
    for (int n = 1; n <= count; ++n)
        names.add (juce::String (prefix) + juce::String (n));
}

const juce::StringArray& slotNames()
{
    // Built once, on first use. The order of the adds is the slot numbering, so CMP Knob 1 lands
    // at slot 13, right after the 13 fixed names.
    static const auto names = []
    {
        juce::StringArray s { "NULL", "CMP", "EFX", "AMP", "EQ", "NR", "MOD", "DLY", "RVB", "CAB", "NULL",
                              "Tuner State", "Tuner Note" };
        addFamily (s, "CMP Knob ", 4);
        addFamily (s, "EFX Knob ", 6);
        addFamily (s, "AMP Knob ", 8);
        addFamily (s, "EQ Knob ", 12);
        addFamily (s, "NR Knob ", 4);
        addFamily (s, "MOD Knob ", 6);
        addFamily (s, "DLY Knob ", 8);
        addFamily (s, "RVB Knob ", 4);
        addFamily (s, "CAB Knob ", 6);
        s.addArray ({ "Tuner Number", "Tuner Cent", "MASTER", "NULL", "NULL", "NULL",
                      "DRUMENABLE", "DRUMTYPE", "DRUMLEVEL", "LOOPLEVEL", "LOOPSTATE", "AUXEQ GROUP", "PRESETRANGE",
                      "MICVOLUME", "MICMUTE", "RECORDING LV", "PLAYBACK LV", "AUDIO MODE", "DRY WET", "AUX MUTE",
                      "AUX PHASE" });
        addFamily (s, "AUX EQ", 12);
        s.addArray ({ "DRUM BASS", "DRUM MIDDLE", "DRUM TREBLE", "LOOPARNR", "NR ENABLE", "NR SENS", "NR DECAY",
                      "SPK EQ GROUP" });
        addFamily (s, "SPK EQ", 12);
        // The knob families give 4+6+8+12+4+6+8+4+6 = 58 names. Adding the 13, 21, 12, 8 and 12
        // other names gives 124. The check runs only in debug builds.
        jassert (s.size() == controllerSlotCount);
        return s;
    }();
    return names;
}

juce::String fixedRange (int slot)
{
    switch (slot)
    {
        case 0: return "0";
        case 10: case 74: case 75: case 76: return "NULL";
        // These are the on/off slots, for example 11 Tuner State, 77 DRUMENABLE, 85 MICMUTE and
        // 108 NR ENABLE.
        case 11: case 77: case 85: case 90: case 91: case 107: case 108: return "0-1";
        case 12: return "1-12";
        case 71: return "1-6";
        case 78: case 81: case 83: return "DYNAMIC";
        case 82: case 111: return "0-3";
        case 88: return "0-2";
        default: return "0-100";
    }
}
} // namespace

ControllerSlotText controllerSlotText (int slot)
{
    // Negative slots and slots of 124 or more return both texts empty.
    if (! juce::isPositiveAndBelow (slot, controllerSlotCount))
        return {};

    // A catalogue listing 5 types for the module gives the range "1-5".
    if (slot >= 1 && slot <= 9)
    {
        const auto types = Singleton<ModelerConfig>::GetInstancePtr()->getTypeName ((_imodule_t) slot);
        return { slotNames()[slot], "1-" + juce::String (types.size()) };
    }
    return { slotNames()[slot], fixedRange (slot) };
}
} // namespace dravon::settings
