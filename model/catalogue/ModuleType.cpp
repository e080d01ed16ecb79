/*
 * Translates between module numbers and their catalogue keys through one table indexed by module
 * number. The key search starts at module 1, so an empty key also gives 0.
 */
#include "model/catalogue/ModuleType.h"

#include <array>

namespace
{
// Indexed by module number; entry 0 stands for "no module".
constexpr std::array<std::string_view, lastModule + 1> moduleKeys {
    "", "Comp", "EFX", "AMP", "EQ", "Noise Gate", "Mod", "Delay", "Reverb", "IR", "Send Return"
};
} // namespace

std::string_view getModuleKey (int module) noexcept
{
    return isValidModule (module) ? moduleKeys[(size_t) module] : std::string_view();
}

int findModuleByKey (std::string_view key) noexcept
{
    for (int module = firstModule; module <= lastModule; ++module)
        if (moduleKeys[(size_t) module] == key)
            return module;

    return 0;
}
