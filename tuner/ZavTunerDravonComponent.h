#pragma once

#include "tuner/TunerDisplay.h"

// The tuner display of models K1, K3 and K5: 840 x 325, the setting rows right of the meter, no
// Bass mode to choose; its display style lives in the K1, K3 or K5 store.
class ZavTunerDravonComponent : public TunerDisplayOf<ZavTunerDravonComponent>
{
public:
    ZavTunerDravonComponent();
};
