// Feeds arbitrary all-presets files of the J line (J7, J4, R6/R9: 128 records of 8,404 bytes,
// a megabyte) to the import the preset panel calls, the model's protocol object, and walks an
// import that was taken to its end as the amplifier's acknowledgements would walk it. Whatever
// is sent goes to the link's queue, bound for a port of the virtual cable that never answers.
//
// Input: byte 0 picks the model (J7, J4, R6/R9) and how the rest is laid out:
//   records     each 212 bytes are the head of one record (index, preset, IR flag, name, header),
//               the samples stay zero: the file's checks in few bytes;
//   sized       the rest is the start of the file, zero-filled or cut to its size;
//   as is       the rest is the file (of any size).
// Then the file.
//
// Promises checked: a file that is refused is refused with a message and sends nothing; a file
// that is taken sends something, and its import ends.

#include "support/FileFuzzSupport.h"
#include "support/PresetFuzzWorld.h"

#include <algorithm>
#include <vector>

namespace
{
using dravon::fuzz::JModel;
using dravon::fuzz::require;
using Layout = dravon::protocol::PresetFileLayout;

enum class Shape { records, sized, asIs, count };

constexpr size_t recordHeadBytes = (size_t) Layout::irSamplesOffset;
constexpr size_t fileBytes = (size_t) Layout::allPresetsFileBytes;

// Lays the file out as the shape says, in one buffer that every input reuses: a fresh megabyte
// per input would be mapped and faulted in anew under the sanitizers.
const std::vector<uint8_t>& makeFile (Shape shape, const uint8_t* data, size_t size)
{
    static std::vector<uint8_t> file;
    if (shape == Shape::asIs)
    {
        file.assign (data, data + size);
        return file;
    }

    file.resize (fileBytes);
    std::fill (file.begin(), file.end(), (uint8_t) 0);
    if (shape == Shape::records)
    {
        for (size_t record = 0; record * recordHeadBytes < size && record < (size_t) Layout::recordsPerAllPresetsFile; ++record)
        {
            const auto from = record * recordHeadBytes;
            std::copy_n (data + from, std::min (recordHeadBytes, size - from), file.begin() + (long) (record * Layout::recordBytes));
        }
        return file;
    }

    std::copy_n (data, std::min (size, fileBytes), file.begin());
    return file;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static dravon::fuzz::PresetFuzzWorld world;
    if (size < 1)
        return 0;

    const auto model = (JModel) (data[0] % (int) JModel::count);
    const auto shape = (Shape) ((data[0] / (int) JModel::count) % (int) Shape::count);
    const auto& bytes = makeFile (shape, data + 1, size - 1);
    auto file = dravon::fuzz::writeScratchFile (".dravonpreset", bytes.data(), bytes.size());

    auto* engine = dravon::fuzz::protocolOf (model);
    world.importChecked ([&]
    {
        auto result = engine->importAllPresetList (file);
        if (result.wasOk())
            dravon::fuzz::walkImportChain (*engine, engine->nextLogic);
        return result;
    });
    return 0;
}

//==============================================================================
// Seeds: the simulated amplifier's factory presets, one of them playing a user IR that the local
// cache holds, exported whole by the protocol object and cut to the records shape (the heads of
// the records up to the last one in use); for J7 also the start of the file as it is.
namespace
{
std::vector<uint8_t> recordHeads (const juce::MemoryBlock& file)
{
    const auto* bytes = static_cast<const uint8_t*> (file.getData());
    std::vector<uint8_t> heads;
    size_t used = 0;
    for (size_t record = 0; record < (size_t) Layout::recordsPerAllPresetsFile; ++record)
    {
        const auto* head = bytes + record * Layout::recordBytes;
        heads.insert (heads.end(), head, head + recordHeadBytes);
        if (std::any_of (head, head + recordHeadBytes, [] (uint8_t b) { return b != 0; }))
            used = heads.size();
    }
    heads.resize (used);
    return heads;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    static dravon::fuzz::PresetFuzzWorld world;
    const auto out = dravon::fuzz::processFolder().getChildFile ("exports");
    out.createDirectory();

    const char* const names[] = { "j7", "j4", "r9" };
    for (int m = 0; m < (int) JModel::count; ++m)
    {
        const auto model = (JModel) m;
        const int withIRSlot = dravon::fuzz::prepareJExport (model);
        auto* engine = dravon::fuzz::protocolOf (model);
        engine->exportFolder = out.getFullPathName() + "/";
        engine->exportAllPresetLogic();
        const auto file = dravon::fuzz::exportedFile (out, engine->getAllPresetsFileName());
        require (file.getSize() == fileBytes, "an all-presets export has the wrong size");

        const auto heads = recordHeads (file);
        const auto recordsShape = (uint8_t) (m + (int) Shape::records * (int) JModel::count);
        dravon::fuzz::writeSeed (seeds, juce::String (names[m]) + "-all-records", { recordsShape }, heads.data(), heads.size());

        if (model == JModel::j7)
        {
            const auto sizedShape = (uint8_t) (m + (int) Shape::sized * (int) JModel::count);
            dravon::fuzz::writeSeed (seeds, juce::String (names[m]) + "-all-start-with-ir", { sizedShape }, file.getData(),
                                     (size_t) (withIRSlot + 1) * Layout::recordBytes);
        }
    }

    dravon::fuzz::finishSeeds();
}
