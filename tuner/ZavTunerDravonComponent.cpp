/*
 * Builds the tuner display from TunerDisplayLayout::wide and TunerLine::kLine.
 */
#include "tuner/ZavTunerDravonComponent.h"

ZavTunerDravonComponent::ZavTunerDravonComponent() : TunerDisplayOf (TunerDisplayLayout::wide(), TunerLine::kLine()) {}
