#pragma once

#include "LocalCacheStore.h"
#include <zav_link/zav_link.h>

// Device-state store of model J4 (as J7 with a 5-byte device state); local files in "ZAV/J4".
class UserDataJ4 : public LocalCacheStore, public Singleton<UserDataJ4>
{
public:
    static constexpr int presetCount = 7;
    static constexpr int irNumberLimit = 36;

    UserDataJ4();
};
