#pragma once

#include "model/catalogue/TypeConfig.h"

#include <map>
#include <memory>

// One loaded catalogue: every amplifier type, and the types of every other module.
//
// The maps are ordered on purpose: editors build their type menus from a walk over them and
// rely on ascending type numbers (the K editors give the EQ entries the numbers of "6-Band"
// and "10-Band"), so the order must not depend on hashing.
struct PresetConfig
{
    using AmpMap = std::map<int, std::unique_ptr<AmpConfig>>;
    using EffectMap = std::map<int, std::unique_ptr<EffectConfig>>;

    AmpMap ampConfigs;                  // type number -> amplifier type
    std::map<int, EffectMap> effectConfigs; // module -> (type number -> type); a module is
                                            // present only when the catalogue lists a type for it
};
