#pragma once

#include "KLineStore.h"
#include <zav_link/zav_link.h>

// Device-state store of model K3.
class UserDataK3 : public KLineStore, public Singleton<UserDataK3>
{
public:
    UserDataK3();
};
