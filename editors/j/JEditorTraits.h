#pragma once

#include "editors/CabinetIRAreaTraits.h"
#include "editors/ChainStripTraits.h"
#include "editors/ParameterRowTraits.h"
#include "editors/TypeParameterMemoryTraits.h"

// What the J-line editors (models J7 and J4) take for the shared pieces. The two models share
// every record; MainComponentJ7 and MainComponentJ4 differ only in the JEditorModel below.
namespace JEditorTraits
{
// Seven icons in a fixed order: gate, EFX, AMP, IR, mod, delay, reverb; the IR icon stands before
// the amplifier for amplifier types 28 and 29. The icons cannot be dragged. Bit 6 of a module byte
// set means the module is off (bypassed).
ChainStripTraits chainStrip();

// The R6/R9 row's controller entries and spans, with the J line's own rules: a "knobList"
// parameter gets a knob stepping through its named values, and a lone knob keeps its backdrop.
const ParameterRowTraits& parameterRow();

// The parameter memory of the J line's store (parameter-follow sections of the J layout); the
// full refresh files the stored preset's values, so a type chosen again brings back the slot's.
const TypeParameterMemoryTraits& typeMemory();

// 54 IR slots, the first 36 factory slots on both models, the J factory IR data.
const CabinetIRTraits& irArea();

// Title pictures.
inline constexpr int genericTitlePicture = 247;
inline constexpr int j4TitlePicture = 248;
inline constexpr int j7TitlePicture = 249;
} // namespace JEditorTraits
