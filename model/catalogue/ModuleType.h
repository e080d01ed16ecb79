#pragma once

#include <string_view>

// The modules of the signal chain. The number is also the module's code in the catalogue texts
// and, for modules 1 to 9, the preset byte that holds the module's type. The fixed underlying
// type keeps any number a caller casts from a device byte a valid value.
enum _imodule_t : int
{
    Comp = 1,
    EFX = 2,
    AMP = 3,
    EQ = 4,
    NoiseGate = 5,
    Mod = 6,
    Delay = 7,
    Reverb = 8,
    IR = 9,
    SendReturn = 10
};

inline constexpr int firstModule = Comp;
inline constexpr int lastModule = SendReturn;

inline constexpr bool isValidModule (int module) noexcept
{
    return module >= firstModule && module <= lastModule;
}

// The module's key in the catalogue texts ("Noise Gate"); empty for a number that is no module.
std::string_view getModuleKey (int module) noexcept;

// The module whose key equals the text byte for byte, or 0 when none does.
int findModuleByKey (std::string_view key) noexcept;
