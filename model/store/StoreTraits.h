#pragma once

#include <juce_core/juce_core.h>
#include <array>

// What one model's store differs in: block sizes, counts, the parameter memory's rows and the
// controller slots it serves. The stores share all behaviour and differ only in this record.

// Parameter memory of one module: one row per type number 1..rows; a row is a count byte
// followed by the module's remembered parameter values (0xFF = nothing remembered).
struct ParaFollowSection
{
    int rows = 0;
    int start = 0;                      // byte offset of the row of type 1
    int rowSize = 0;                    // count byte + value slots
    const juce::uint8* counts = nullptr; // template count byte of each row, type 1 first

    int valueSlots() const noexcept { return rowSize - 1; }
    int rowOffset (int type) const noexcept { return start + (type - 1) * rowSize; }
    bool hasType (int type) const noexcept { return type >= 1 && type <= rows; }
};

struct ParaFollowLayout
{
    int size = 0;
    std::array<ParaFollowSection, 9> sections; // Comp, EFX, AMP, EQ, Noise Gate, Mod, Delay, Reverb, IR
};

struct StoreTraits
{
    int deviceStateSize = 6;
    int ccTableSize = 116;
    int presetCount = 7;
    bool hasSpeakerEQ = false;
    bool hasSticky = false;
    bool writesSlots71And72 = true; // controller slots 71/72 set preset bytes 82/83
    bool readsSlots71And72 = false; // ... and are read back
    const ParaFollowLayout* paraFollow = nullptr; // null: the model keeps no parameter memory
};

namespace StoreLayouts
{
// J7 and J4 share one parameter-memory layout (986 bytes); R6/R9 have their own (956 bytes).
const ParaFollowLayout& paraFollowJ();
const ParaFollowLayout& paraFollowR();

const StoreTraits& j7();
const StoreTraits& j4();
const StoreTraits& r6r9();
const StoreTraits& kLine();   // K1 and K3
const StoreTraits& k5();

// Writes the default parameter memory: byte 0 = 1, the count bytes, 0xFF in every value slot;
// rows whose count is 0 (IR types 50..54) are all zero. `table` must hold layout.size bytes.
void writeParaFollowTemplate (const ParaFollowLayout& layout, juce::uint8* table);
} // namespace StoreLayouts
