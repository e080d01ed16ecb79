#pragma once

// All device-state stores and the keyed configuration file, for code that serves several models.
#include "ConfigLoader.h"
#include "UserData.h"
#include "UserDataJ4.h"
#include "UserDataJ7.h"
#include "UserDataK1.h"
#include "UserDataK3.h"
#include "UserDataK5.h"
