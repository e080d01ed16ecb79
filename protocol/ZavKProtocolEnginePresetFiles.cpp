// K-line preset files: the 388-byte channel file (channel number, then its three scenes) and the
// 2772-byte all-presets file (21 records of preset number and preset), with the import chain.
#include "protocol/ZavKProtocolEngine.h"

#include "protocol/PresetTransferView.h"
#include "model/store/LocalFiles.h"
#include "model/TranslatedText.h"
#include "protocol/ZavPresetFile.h"

using namespace dravon::protocol;
using dravon::translatedText;

namespace
{
// Reads a file of exactly sizeof (Image) bytes into `image`; otherwise explains why not.
template <typename Image>
juce::Result readFileImage (const juce::File& file, Image& image)
{
    juce::MemoryBlock data;
    auto result = readWholeFile (file, (int64_t) sizeof (Image), data);
    if (result.wasOk())
        std::memcpy (&image, data.getData(), sizeof (Image));
    return result;
}
} // namespace

juce::String ZavKProtocolEngine::getGroupFileName (int group) const
{
    return DeviceStateStore::getUserPresetName (group) + features.fileExtension;
}

void ZavKProtocolEngine::exportPresetLogic()
{
    if (exportQueue.isEmpty())
        return;

    const int group = exportQueue.removeAndReturn (exportQueue.size() - 1);

    _PresetFile_K5 image;
    bool complete = juce::isPositiveAndBelow (group, KLineStore::presetGroupCount);
    if (complete)
    {
        StoreAccess store (*this);
        image.channel = (juce::uint32) group;
        for (int scene = 0; scene < KLineStore::presetGroupSize && complete; ++scene)
            complete = store && store->copyPreset (group * KLineStore::presetGroupSize + scene, image.presets[scene]);
    }

    const auto target = exportTarget (exportFolder, getGroupFileName (group));
    if (complete && ! writeExportFile (target, &image, sizeof (image)))
    {
        exportQueue.clear(); // one report is enough: the rest would fail alike
        return;
    }

    defer ([this]
    {
        exportPresetLogic();
        if (auto* view = PresetTransferView::current())
            view->presetTransferred();
    }, exportStepDelayMs);
}

void ZavKProtocolEngine::exportAllPresetLogic()
{
    auto image = std::make_unique<_AllPresetFile_K5>();
    bool complete = true;
    {
        StoreAccess store (*this);
        complete = store && store->getPresetCount() == KLineStore::presetCount;
        for (int i = 0; i < KLineStore::presetCount && complete; ++i)
        {
            image->records[i].index = (juce::uint32) i;
            complete = store->copyPreset (i, image->records[i].preset);
        }
    }

    // Without a whole store there is nothing true to write.
    if (complete && ! writeExportFile (exportTarget (exportFolder, getAllPresetsFileName()), image.get(), sizeof (*image)))
        return;

    for (int i = 0; i < KLineStore::presetCount; ++i)
        defer ([] { if (auto* view = PresetTransferView::current()) view->presetTransferred(); }, exportStepDelayMs * i);
}

juce::Result ZavKProtocolEngine::importAllPresetList (juce::File& file)
{
    _AllPresetFile_K5 image;
    if (const auto result = readFileImage (file, image); result.failed())
        return refusePresetImport (result);

    // Every record must name a preset of the amplifier; a crafted file is refused whole.
    for (int i = 0; i < KLineStore::presetCount; ++i)
        if (image.records[i].index >= (juce::uint32) KLineStore::presetCount)
            return refusePresetImport (juce::Result::fail (translatedText ("Record %1 names preset %2, but this amplifier has only %3 presets.",
                                                                           { juce::String (i + 1), juce::String ((juce::int64) image.records[i].index + 1),
                                                                             juce::String (KLineStore::presetCount) })));

    beginAllPresetsImport (&image, sizeof (image), KLineStore::presetCount);

    importAllPresetLogic();
    return juce::Result::ok();
}

void ZavKProtocolEngine::importAllPresetLogic()
{
    singleImport = false;
    chainStep = [this] { importAllPresetLogic(); };

    if (importBuffer == nullptr || importIndex < 0 || importIndex >= KLineStore::presetCount)
    {
        importIndex = -1;
        return;
    }

    _AllPresetFile_K5::Record record;
    std::memcpy (&record, importBuffer + (size_t) importIndex * sizeof (record), sizeof (record));
    ++importIndex;

    if (record.index >= (juce::uint32) KLineStore::presetCount)
    {
        importIndex = -1;
        return;
    }

    sendLoadPreset (&record.preset, (unsigned char) record.index);
}

juce::Result ZavKProtocolEngine::importPreset (int channel, juce::File& file)
{
    singleImport = true;

    if (! juce::isPositiveAndBelow (channel, KLineStore::presetGroupCount))
        return refusePresetImport (juce::Result::fail (translatedText ("There is no channel %1.", { juce::String (channel + 1) })));

    _PresetFile_K5 image;
    if (const auto result = readFileImage (file, image); result.failed())
        return refusePresetImport (result);

    // The scenes go to the chosen channel: the channel the file was exported from (its first
    // field, which another program may fill with anything) is not used.
    // Last scene first; the link sends each write once the one before it was answered.
    const int base = channel * KLineStore::presetGroupSize;
    for (int scene = KLineStore::presetGroupSize - 1; scene >= 0; --scene)
        sendLoadPreset (&image.presets[scene], (unsigned char) (base + scene));

    return juce::Result::ok();
}
