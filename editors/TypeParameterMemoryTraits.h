#pragma once

#include <array>
#include <cstddef>

// Where one model keeps its per-type parameter memory and its parameters: for each module the
// region of rows in the store's parameter-follow table (one row per type number, a count byte
// then the remembered values, 255 = none), the module's first parameter byte in the preset and
// the controller-table entry of its parameter 0.
struct TypeParameterMemoryTraits
{
    struct Module
    {
        int rowsFirst = 0;       // table byte of the row of type 1
        int rowLength = 0;       // count byte + value bytes
        int rows = 0;            // type numbers 1..rows have a row
        int presetFirst = 0;     // current-preset byte of parameter 0
        int controllerBase = 0;  // controller-table entry of parameter 0
    };

    static constexpr int moduleCount = 9; // modules 1..9 (Comp .. IR)

    std::array<Module, moduleCount> modules {}; // module m at index m - 1
    int currentPresetByte = 0;                  // device-state byte with the current preset's number
    // What the full refresh files into the rows of the stored types: the stored preset's own
    // values (true; a type chosen again brings back what the slot holds) or the current
    // preset's (false; it brings back the last edits).
    bool fileStoredValues = false;

    const Module* findModule (int module) const noexcept
    {
        return module >= 1 && module <= moduleCount && modules[(std::size_t) (module - 1)].rows > 0
                   ? &modules[(std::size_t) (module - 1)] : nullptr;
    }
};
