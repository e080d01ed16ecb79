#pragma once

#include "KLineStore.h"
#include <zav_link/zav_link.h>

// Device-state store of model K1.
class UserDataK1 : public KLineStore, public Singleton<UserDataK1>
{
public:
    UserDataK1();
};
