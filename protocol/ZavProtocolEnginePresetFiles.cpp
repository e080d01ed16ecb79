// Preset files: single-preset and all-presets exports, and the all-presets import chain.
#include "protocol/ZavProtocolEngine.h"

#include "protocol/PresetTransferView.h"
#include "model/store/LocalFiles.h"
#include "model/TranslatedText.h"

using namespace dravon::protocol;
using dravon::translatedText;
using Layout = PresetFileLayout;

juce::String ZavProtocolEngine::getSinglePresetFileName (int index) const
{
    return DeviceStateStore::getUserPresetName (index) + getSinglePresetExtension();
}

// The preset count comes from the current store and is 0 while no store is attached, which leaves
// every slot check and record count below empty.
PresetFileLimits ZavProtocolEngine::getPresetFileLimits() const
{
    PresetFileLimits limits;
    limits.irNumberLimit = irNumberLimit;
    limits.irCount = LocalCacheStore::irCount;

    StoreAccess store (*this);
    limits.presetCount = store ? store->getPresetCount() : 0;
    return limits;
}

// Fills one record of Layout::recordBytes at `record` from preset `slot` and the cached IR that
// its module byte names; returns false before writing anything when there is no store or the slot
// cannot be copied.
bool ZavProtocolEngine::buildPresetFileRecord (int slot, juce::uint8* record) const
{
    StoreAccess store (*this);
    PresetRecord preset;
    if (! store || ! store->copyPreset (slot, preset))
        return false;

    const int irNumber = preset.bytes[Layout::irModuleByte] & 0xBF;
    // The cache is zero-based: IR number 1 reads cache slot 0.
    const auto cache = store->loadLocalIRData ((unsigned char) ((irNumber - 1) & 0xFF));

    writeU32 (record + Layout::indexOffset, (juce::uint32) slot);
    std::memcpy (record + Layout::presetOffset, preset.bytes, (size_t) Layout::presetBytes);
    // Factory cabinets are never carried: their flag is 0 whatever the cache holds.
    writeU32 (record + Layout::irFlagOffset, irNumber > irNumberLimit ? cache.used : 0u);
    std::memcpy (record + Layout::irNameOffset, cache.name, sizeof (cache.name));
    std::memcpy (record + Layout::irHeaderOffset, cache.header, sizeof (cache.header));
    for (int i = 0; i < irSamplesPerSlot; ++i)
        writeFloat (record + Layout::irSamplesOffset + i * 4, cache.samples[i]);
    return true;
}

void ZavProtocolEngine::exportPresetLogic()
{
    if (exportIndexList.isEmpty())
        return;

    // Slots are taken from the end of the list, so they are exported last entry first.
    const int slot = exportIndexList.removeAndReturn (exportIndexList.size() - 1);

    juce::HeapBlock<juce::uint8> record ((size_t) Layout::recordBytes, true);
    const auto target = exportTarget (exportFolder, getSinglePresetFileName (slot));
    if (buildPresetFileRecord (slot, record) && ! writeExportFile (target, record, (size_t) Layout::recordBytes))
    {
        exportIndexList.clear(); // one report is enough: the rest would fail alike
        return;
    }

    // The next step runs before the view hears of the file just written; once the list is empty
    // the call returns at once, so a list of n slots gives n notifications spaced
    // exportStepDelayMs apart when no write fails.
    defer ([this]
    {
        exportPresetLogic();
        if (auto* view = PresetTransferView::current())
            view->presetTransferred();
    }, exportStepDelayMs);
}

// Records past the preset count stay zero in the zero-filled image, and the view is told once per
// preset only after the single write succeeds.
void ZavProtocolEngine::exportAllPresetLogic()
{
    juce::HeapBlock<juce::uint8> image ((size_t) Layout::allPresetsFileBytes, true);

    const int count = juce::jmin (getPresetFileLimits().presetCount, Layout::recordsPerAllPresetsFile);
    for (int i = 0; i < count; ++i)
        buildPresetFileRecord (i, image + (size_t) i * Layout::recordBytes);

    if (! writeExportFile (exportTarget (exportFolder, getAllPresetsFileName()), image, (size_t) Layout::allPresetsFileBytes))
        return;

    for (int i = 0; i < count; ++i)
        defer ([] { if (auto* view = PresetTransferView::current()) view->presetTransferred(); }, exportStepDelayMs * i);
}

juce::Result ZavProtocolEngine::importAllPresetList (juce::File& file)
{
    // A member, not a local: beginAllPresetsImport is handed a pointer into these bytes and the
    // chain reads them after this returns.
    auto& data = allPresetsFileData;
    auto result = readWholeFile (file, Layout::allPresetsFileBytes, data);
    if (result.failed())
        return refusePresetImport (result);

    // Everything is checked before the first byte goes to the amplifier.
    result = validateAllPresetsImage (data.getData(), data.getSize(), getPresetFileLimits());
    if (result.failed())
        return refusePresetImport (result);

    beginAllPresetsImport (data.getData(), data.getSize(), getPresetFileLimits().presetCount);

    importAllPresetLogic();
    return juce::Result::ok();
}

// Sends the record at importIndex and advances the index; each step stores itself in nextLogic for
// whatever runs the following one, and an importIndex of -1 marks the end.
void ZavProtocolEngine::importAllPresetLogic()
{
    isSingleImport = false;
    nextLogic = [this] { importAllPresetLogic(); };

    // The bound comes from the current limits at every step, so a store that now reports fewer
    // presets ends the chain early.
    const int count = juce::jmin (getPresetFileLimits().presetCount, Layout::recordsPerAllPresetsFile);
    if (importBuffer == nullptr || importIndex < 0 || importIndex >= count)
    {
        importIndex = -1;
        return;
    }

    const PresetFileRecordView record { importBuffer + (size_t) importIndex * Layout::recordBytes };
    ++importIndex;

    // The file was validated whole; a record failing now (the model changed under us) is skipped.
    if (validatePresetRecord (record, getPresetFileLimits(), true).failed())
    {
        importIndex = -1;
        return;
    }

    // Each record returns to the slot its own index field names, unlike importPreset.
    sendPresetFileRecord (record, (unsigned char) record.index());
}

juce::Result ZavProtocolEngine::importPreset (int slot, juce::File& file)
{
    isSingleImport = true;

    const auto limits = getPresetFileLimits();
    // The slot is zero-based; a refusal shows it one-based, so slot 4 is reported as preset 5.
    if (! juce::isPositiveAndBelow (slot, limits.presetCount))
        return refusePresetImport (juce::Result::fail (translatedText ("There is no preset %1.", { juce::String (slot + 1) })));

    juce::MemoryBlock data;
    auto result = readWholeFile (file, Layout::recordBytes, data);
    if (result.wasOk())
        result = validateSinglePresetImage (data.getData(), data.getSize(), limits);
    if (result.failed())
        return refusePresetImport (result);

    // The preset goes to the chosen slot: the slot the file was exported from (its index field,
    // which another program may fill with anything) is not used.
    sendPresetFileRecord ({ static_cast<const juce::uint8*> (data.getData()) }, (unsigned char) slot);
    return juce::Result::ok();
}

// Without an IR the preset is sent alone; otherwise the IR is named and loaded into the slot one
// below its number, the preset follows, and the IR is cached locally last.
void ZavProtocolEngine::sendPresetFileRecord (PresetFileRecordView record, unsigned char slot)
{
    PresetRecord preset;
    std::memcpy (preset.bytes, record.preset(), (size_t) Layout::presetBytes);

    if (record.irFlag() == 0)
    {
        sendLoadPreset (&preset, slot);
        return;
    }

    const auto irSlot = (unsigned char) (record.irNumber() - 1);
    const auto name = latin1UpToZero (record.irName(), irNameBytes);

    std::vector<float> samples ((size_t) irSamplesPerSlot);
    record.copySamples (samples.data());

    {
        StoreAccess store (*this);
        if (store)
            store->setIRName (irSlot, name);
    }
    setIRCrcAndName_ImportPreset (irSlot, name);
    loadIR (irSlot, samples.data());
    sendLoadPreset (&preset, slot);

    // The cache mirrors the record's flag, name, header and samples, which buildPresetFileRecord
    // reads back on a later export.
    auto cache = std::make_unique<LocalIRData>();
    cache->slot = irSlot;
    cache->used = record.irFlag();
    std::memcpy (cache->name, record.irName(), sizeof (cache->name));
    std::memcpy (cache->header, record.irHeader(), sizeof (cache->header));
    std::copy (samples.begin(), samples.end(), cache->samples);

    StoreAccess store (*this);
    if (store)
        store->saveLocalIRData (cache.get());
}
