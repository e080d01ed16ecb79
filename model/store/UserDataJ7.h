#pragma once

#include "LocalCacheStore.h"
#include <zav_link/zav_link.h>

// Device-state store of model J7; local files in "ZAV/J7".
class UserDataJ7 : public LocalCacheStore, public Singleton<UserDataJ7>
{
public:
    static constexpr int presetCount = 7;
    static constexpr int irNumberLimit = 36; // IR types up to this are factory IRs

    UserDataJ7();
};
