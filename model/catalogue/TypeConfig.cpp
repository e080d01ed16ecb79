/*
 * Rebuilds a type's four per-slot arrays at one common length, filled with the unused-slot values.
 */
#include "model/catalogue/TypeConfig.h"

void TypeConfig::resetSlots (int count)
{
    elementCount = juce::jmax (1, count);

    elementNames.clearQuick();
    showTypes.clearQuick();
    values.clearQuick();
    offsets.clearQuick();

    elementNames.insertMultiple (0, {}, elementCount);
    showTypes.insertMultiple (0, {}, elementCount);
    values.insertMultiple (0, 0, elementCount);
    // Offsets start at -1, which marks every slot unused.
    offsets.insertMultiple (0, -1, elementCount);
}
