/*
 * Constructs the K line's panel in the top-box layout.
 */
#include "tuner/TunerDravonPanel.h"

ZavTunerDravonPanel::ZavTunerDravonPanel() : TunerPanelOf (TunerPanelLayout::topBox(), TunerLine::kLine()) {}
