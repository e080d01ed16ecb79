#include "editors/j/JEditorTraits.h"

#include "model/catalogue/ModuleType.h"
#include "model/store/LocalCacheStore.h"
#include "model/store/StoreTraits.h"
#include "model/store/UserDataJ7.h"

namespace JEditorTraits
{
ChainStripTraits chainStrip()
{
    ChainStripTraits t;
    // No chain-order block: the order is fixed.
    t.blockFirstByte = 0;
    t.blockLength = 0;
    t.firstPositionByte = 0;
    t.positionCount = 0;
    t.onMask = 0x40;
    t.setBitMeansOff = true;

    // module, its preset byte, on picture (coloured), off picture (grey, crossed by the signal
    // line); in the order the pictures are refreshed
    t.icons = { { NoiseGate, NoiseGate, 167, 168 },
                { EFX, EFX, 159, 160 },
                { AMP, AMP, 153, 154 },
                { Mod, Mod, 165, 166 },
                { Delay, Delay, 157, 158 },
                { Reverb, Reverb, 171, 172 },
                { IR, IR, 163, 164 } };

    t.initialOrder = { NoiseGate, EFX, AMP, IR, Reverb, Delay, Mod };
    t.fixedOrder = { NoiseGate, EFX, AMP, IR, Mod, Delay, Reverb };

    t.ampModule = AMP;
    t.irModule = IR;
    t.irBeforeAmp = [] (juce::uint8 ampByte) { return (ampByte & 0xBE) == 28; };
    return t;
}

const ParameterRowTraits& parameterRow()
{
    static const ParameterRowTraits traits = []
    {
        ParameterRowTraits t = r6r9ParameterRowTraits();
        t.choiceListKnobs = true;
        t.loneKnobShowsShadow = true;
        return t;
    }();
    return traits;
}

const TypeParameterMemoryTraits& typeMemory()
{
    static const TypeParameterMemoryTraits traits = []
    {
        // Each module's first parameter byte in the preset and controller-table entry of its
        // parameter 0, Comp .. IR; the rows are the store's own layout.
        constexpr int presetFirst[] { 15, 20, 27, 36, 49, 54, 61, 70, 75 };
        constexpr int controllerBase[] { 13, 17, 23, 31, 43, 47, 53, 61, 65 };

        const auto& layout = StoreLayouts::paraFollowJ();
        TypeParameterMemoryTraits t;
        for (size_t m = 0; m < t.modules.size(); ++m)
        {
            const auto& section = layout.sections[m];
            t.modules[m] = { section.start, section.rowSize, section.rows, presetFirst[m], controllerBase[m] };
        }
        t.currentPresetByte = 0;
        t.fileStoredValues = true;
        return t;
    }();
    return traits;
}

const CabinetIRTraits& irArea()
{
    // The first 36 slots are factory ones on both models.
    static const auto traits = CabinetIRTraits::withSlots (LocalCacheStore::irCount, -1, UserDataJ7::irNumberLimit,
                                                           UserDataJ7::irNumberLimit, "factory_ir_J_bin");
    return traits;
}
} // namespace JEditorTraits
