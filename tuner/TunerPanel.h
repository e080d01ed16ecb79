#pragma once

#include "tuner/TunerPanelBase.h"
#include "tuner/ZavTunerComponent.h"

// The tuner panel of models J7, J4, R6 and R9: a 500 x 620 box in the middle of the editor,
// hosting ZavTunerComponent; it writes the J4, J7 or R6/R9 tuner block.
class ZavTunerPanel : public TunerPanelOf<ZavTunerComponent>
{
public:
    ZavTunerPanel();
};
