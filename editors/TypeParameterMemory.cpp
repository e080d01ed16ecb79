#include "editors/TypeParameterMemory.h"

#include "model/store/DeviceStateStore.h"

#include <vector>

namespace
{
using Block = DeviceStateStore::Block;
constexpr juce::uint8 nothingRemembered = 255;

// One module's row of one type in the table, bounds-checked against the table's size.
struct Row
{
    int first = -1; // table byte of the count
    int count = 0;  // remembered parameters, at most the row's value bytes

    bool exists() const noexcept { return first >= 0; }
};

Row findRow (const TypeParameterMemoryTraits::Module& m, int type, const juce::MemoryBlock& table)
{
    if (type < 1 || type > m.rows || m.rowLength < 1)
        return {};

    const int first = m.rowsFirst + (type - 1) * m.rowLength;
    if (first < 0 || first + m.rowLength > (int) table.getSize())
        return {};

    const int count = static_cast<const juce::uint8*> (table.getData())[first];
    return { first, juce::jmin (count, m.rowLength - 1) };
}

juce::uint8 tableByte (const juce::MemoryBlock& table, int index)
{
    return static_cast<const juce::uint8*> (table.getData())[index];
}

// Number of parameter bytes of the module that lie inside the preset.
int presetRoom (const TypeParameterMemoryTraits::Module& m)
{
    return juce::jlimit (0, m.rowLength - 1, PresetRecord::size - m.presetFirst);
}
} // namespace

TypeParameterMemory::TypeParameterMemory (const TypeParameterMemoryTraits& t, ParameterRowSource s)
    : traits (t), source (std::move (s))
{
}

void TypeParameterMemory::storeCurrentValues()
{
    auto* store = source.getStore();
    if (store == nullptr)
        return;

    const DeviceStateStore::ScopedLockType sl (store->getLock());

    // Without a stored copy of the current preset there is no saved type to file values under.
    PresetRecord stored;
    if (! store->copyPreset (store->getBlockByte (Block::deviceState, traits.currentPresetByte), stored))
        return;

    auto table = store->copyBlock (Block::paraFollow);
    if (table.isEmpty())
        return;

    const auto preset = traits.fileStoredValues ? stored : store->copyCurrentPreset();

    for (int module = 1; module <= TypeParameterMemoryTraits::moduleCount; ++module)
    {
        const auto* m = traits.findModule (module);
        if (m == nullptr)
            continue;

        const auto row = findRow (*m, stored[module] & 0xBF, table);
        if (! row.exists())
            continue;

        const int n = juce::jmin (row.count, presetRoom (*m));
        for (int j = 0; j < n; ++j)
            static_cast<juce::uint8*> (table.getData())[row.first + 1 + j] = preset[m->presetFirst + j];
    }

    store->setBlock (Block::paraFollow, table.getData(), (int) table.getSize());
}

void TypeParameterMemory::initEffectPara (int module, int type, bool send)
{
    const auto* m = traits.findModule (module);
    auto* store = source.getStore();
    if (m == nullptr || store == nullptr)
        return;

    std::vector<std::pair<int, int>> changes; // controller, value

    {
        const DeviceStateStore::ScopedLockType sl (store->getLock());

        PresetRecord stored;
        const bool hasStored = store->copyPreset (store->getBlockByte (Block::deviceState, traits.currentPresetByte), stored);
        const int storedType = hasStored ? (stored[module] & 0xBF) : -1;

        const auto table = store->copyBlock (Block::paraFollow);
        const auto row = findRow (*m, type, table);
        const int n = juce::jmin (row.count, presetRoom (*m));
        auto preset = store->copyCurrentPreset();

        if (storedType != type)
        {
            if (const auto* entry = source.getType (module, type))
            {
                const int defaults = juce::jmin (entry->elementCount, presetRoom (*m));
                for (int i = 0; i < defaults; ++i)
                    preset[m->presetFirst + i] = (juce::uint8) entry->values[i]; // 0 past the list
            }
        }

        // The type's remembered values; "nothing remembered" never reaches the preset (it would
        // go out as 127 and stand far outside every parameter's range).
        for (int j = 0; j < n; ++j)
        {
            const auto remembered = tableByte (table, row.first + 1 + j);
            if (remembered != nothingRemembered)
                preset[m->presetFirst + j] = remembered;
        }

        store->setCurrentPreset (preset);

        if (send)
            for (int j = 0; j < n; ++j)
                changes.emplace_back (source.controllerAt (m->controllerBase + j), preset[m->presetFirst + j]);
    }

    for (const auto& [controller, value] : changes)
        if (controller >= 0)
            source.send (controller, value);
}
