#pragma once

#include "tuner/TunerDisplay.h"

// The tuner display of models J7, J4, R6 and R9: 500 x 500, the setting rows under the meter,
// all four tuning modes; its display style lives in the J7, J4 or R6/R9 store.
class ZavTunerComponent : public TunerDisplayOf<ZavTunerComponent>
{
public:
    ZavTunerComponent();
};
