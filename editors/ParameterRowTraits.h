#pragma once

#include <array>
#include <cstddef>

// What one model's parameter row differs in: which controller-table entry holds parameter 0 of
// each module and how many parameter bytes the module has, which module's switches use the
// switch toggle (its knobs also get the range 0..100 and stay where the layout puts them), and
// where the first and last row control stand for a given number of parameters.
struct ParameterRowTraits
{
    struct Module
    {
        int controllerBase = -1; // controller-table entry of parameter 0; -1: the module has no row
        int parameterCount = 0;  // parameter bytes of the module in the preset
    };

    // Centres of the first and of the last row control, as fractions of the editor width.
    struct Fractions
    {
        float first = 0.06f;
        float last = 0.70f;
    };

    static constexpr int maxModule = 10;

    std::array<Module, maxModule + 1> modules {}; // indexed by module number; entry 0 unused
    int switchModule = 3;                         // AMP
    float singleControlCentre = 0.4f;             // a lone control is centred here
    // Fractions for 2, 3, 4 and 5 or more parameters; fewer than 2 keep the fractions in use.
    std::array<Fractions, 4> fractionsByCount {};

    // What the count that picks the fractions counts: the type's parameter slots, every element
    // the catalogue lists for the type (an amplifier's cabinet link included), or every listed
    // element but the cabinet link.
    enum class SpanCount { slots, listedElements, elementsButLink };
    SpanCount spanCount = SpanCount::slots;

    // Rules of the K line (the defaults are those of models R6 and R9):
    bool orderByController = false;        // the row's controls stand in controller-number order
    bool loneKnobShowsShadow = false;      // a lone knob keeps its shadow under it
    bool choiceListKnobs = false;          // "knobList" parameters get a knob over their choices,
                                           // named by the choice words; plain knobs range 0..100
    bool switchModuleChoiceByMaximum = false; // the switch module's "segment": maximum 1 uses the
                                              // switch toggle, 2 the choice button, others nothing
    bool twoChoiceOnAtOne = false;         // the two-choice toggle is on for value 1 only

    const Module* findModule (int module) const noexcept
    {
        return module >= 1 && module <= maxModule && modules[(std::size_t) module].controllerBase >= 0
                   ? &modules[(std::size_t) module] : nullptr;
    }

    // The fractions for `count` parameters, `current` when the count keeps them.
    Fractions fractionsFor (int count, Fractions current) const noexcept
    {
        if (count < 2)
            return current;
        return fractionsByCount[(std::size_t) (count >= 5 ? 3 : count - 2)];
    }
};

// The values of models R6 and R9; the J and K lines start from them.
const ParameterRowTraits& r6r9ParameterRowTraits();
