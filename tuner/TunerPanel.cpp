/*
 * Constructs the J line's panel in the centred-box layout.
 */
#include "tuner/TunerPanel.h"

ZavTunerPanel::ZavTunerPanel() : TunerPanelOf (TunerPanelLayout::centredBox(), TunerLine::jLine()) {}
