/*
 * Builds the tuner display from TunerDisplayLayout::tall and TunerLine::jLine.
 */
#include "tuner/ZavTunerComponent.h"

ZavTunerComponent::ZavTunerComponent() : TunerDisplayOf (TunerDisplayLayout::tall(), TunerLine::jLine()) {}
