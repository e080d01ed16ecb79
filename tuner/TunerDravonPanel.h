#pragma once

#include "tuner/TunerPanelBase.h"
#include "tuner/ZavTunerDravonComponent.h"

// The tuner panel of models K1, K3 and K5: an 866 x 405 box across the top of the editor,
// hosting ZavTunerDravonComponent; it writes the K1, K3 or K5 tuner block.
class ZavTunerDravonPanel : public TunerPanelOf<ZavTunerDravonComponent>
{
public:
    ZavTunerDravonPanel();
};
