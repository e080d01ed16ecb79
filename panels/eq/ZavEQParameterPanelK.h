#pragma once

#include "panels/eq/ZavEQParameterPanelBase.h"

// EQ panels of models K1, K3 and K5: alike but for the store they edit (UserDataK1, UserDataK3,
// UserDataK5). Showing a type never sends anything; only the user's edits and type choices do.

class ZavEQParameterPanelK1 : public ZavEQParameterPanelBase
{
public:
    ZavEQParameterPanelK1();
};

class ZavEQParameterPanelK3 : public ZavEQParameterPanelBase
{
public:
    ZavEQParameterPanelK3();
};

class ZavEQParameterPanelK5 : public ZavEQParameterPanelBase
{
public:
    ZavEQParameterPanelK5();
};
