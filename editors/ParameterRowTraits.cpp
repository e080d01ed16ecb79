#include "editors/ParameterRowTraits.h"

const ParameterRowTraits& r6r9ParameterRowTraits()
{
    static const ParameterRowTraits traits = []
    {
        ParameterRowTraits t;
        // module: controller-table entry of parameter 0, parameter bytes
        t.modules[1] = { 13, 4 };  // Comp
        t.modules[2] = { 17, 6 };  // EFX
        t.modules[3] = { 23, 8 };  // AMP
        t.modules[4] = { 31, 12 }; // EQ
        t.modules[5] = { 43, 4 };  // Noise Gate
        t.modules[6] = { 47, 6 };  // Mod
        t.modules[7] = { 53, 8 };  // Delay
        t.modules[8] = { 61, 4 };  // Reverb
        t.modules[9] = { 65, 6 };  // IR
        t.switchModule = 3;
        t.singleControlCentre = 0.4f;
        t.fractionsByCount = { { { 0.30f, 0.46f }, { 0.22f, 0.54f }, { 0.16f, 0.60f }, { 0.06f, 0.70f } } };
        return t;
    }();
    return traits;
}
