/*
 * Keeps a model's IR slot names and parameter memory in memory and mirrors them to files in the
 * model's local folder. initExtraBlocks must run before the other members are of use: it fixes the
 * folder, fills the parameter memory with the layout's template and makes the irCount slot records
 * that irDataList points into. loadLocalFiles then lays the saved parameter memory over the
 * template. Saving copies the bytes under the store lock and writes them outside it through
 * LocalFiles, with the result passed to SaveFailureReport. A bad slot or module yields null, false
 * or an empty text rather than touching memory.
 */
#include "LocalCacheStore.h"
#include "LocalFiles.h"
#include "SaveFailureReport.h"

namespace
{
const char* const paraFollowFileName = "ParaFollow.bin";

// Device names are UTF-8 but nothing guarantees it: fall back to one character per byte.
juce::String textFromNameBytes (const char* bytes, int maxLength)
{
    // The length stops at the first zero or at maxLength, so a field filled to its full size
    // without a terminator is still read within bounds.
    int length = 0;
    while (length < maxLength && bytes[length] != 0)
        ++length;

    // Valid UTF-8 is decoded; otherwise each byte becomes the character with the same code, so a
    // lone 0xE9 byte reads as é instead of being dropped.
    if (juce::CharPointer_UTF8::isValidString (bytes, length))
        return juce::String::fromUTF8 (bytes, length);

    juce::String text;
    for (int i = 0; i < length; ++i)
        text += (juce::juce_wchar) (juce::uint8) bytes[i];
    return text;
}

// Copies as many whole characters of the name as fit into the field.
void copyNameBytes (const juce::String& name, char* field, int fieldSize)
{
    // Zeroing first ends a shorter name with a zero and clears the leftover bytes of an earlier,
    // longer name; a name filling all fieldSize bytes has no terminator, which textFromNameBytes
    // copes with through maxLength.
    std::fill (field, field + fieldSize, char { 0 });

    int used = 0;
    for (auto p = name.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        // Each character is encoded into a scratch buffer to learn its byte count, so with 3 bytes
        // left a 4-byte character stops the copy and nothing after it is kept.
        char encoded[8] {};
        juce::CharPointer_UTF8 out (encoded);
        out.write (c);
        const auto bytes = (int) juce::CharPointer_UTF8::getBytesRequiredFor (c);
        if (used + bytes > fieldSize)
            break;

        std::memcpy (field + used, encoded, (size_t) bytes);
        used += bytes;
    }
}
} // namespace

// Only a reference to the traits' paraFollow layout is kept, so that layout must be non-null and
// outlive the store.
LocalCacheStore::LocalCacheStore (const StoreTraits& t, std::function<juce::String()> chooser)
    : DeviceStateStore (t), layout (*t.paraFollow), folderForModel (std::move (chooser))
{
}

LocalCacheStore::~LocalCacheStore()
{
    // Only a store that went through init saves; the result is dropped here, but a failure still
    // reaches SaveFailureReport through saveParaFollow.
    if (paraFollowData != nullptr)
        saveParaFollow();
}

void LocalCacheStore::initExtraBlocks()
{
    // Fixing the folder now keeps the files of a live store in place even if folderForModel later
    // answers differently.
    folderChosenAtInit = folderForModel();

    // The vector owns the bytes and paraFollowData aliases them; the template goes in before any
    // file is read, so a missing file leaves the defaults.
    paraFollowStorage.assign ((size_t) layout.size, juce::uint8 { 0 });
    paraFollowData = paraFollowStorage.data();
    StoreLayouts::writeParaFollowTemplate (layout, paraFollowData);

    // irDataList points into irStorage, so resizing irStorage afterwards would leave the list
    // pointing at freed records.
    irStorage.assign ((size_t) irCount, _IRNameInfo {});
    for (auto& record : irStorage)
        irDataList.add (&record);
}

void LocalCacheStore::loadLocalFiles()
{
    // A missing or wrongly sized file leaves the template in place.
    LocalFiles::readExactly (juce::File (getLocalParaFollowFullPath()), paraFollowData, (size_t) layout.size);
}

juce::uint8* LocalCacheStore::blockPointer (Block block) const noexcept
{
    if (block == Block::paraFollow)
        return paraFollowData;

    return DeviceStateStore::blockPointer (block);
}

// ---- IR slot names -------------------------------------------------------------------------

_IRNameInfo* LocalCacheStore::getIRRecord (int slot) const
{
    // irDataList's operator[] gives null outside 0..53, so no range check is needed; the lock
    // covers only the lookup, not later use of the returned record.
    const ScopedLockType sl (getLock());
    return irDataList[slot];
}

bool LocalCacheStore::copyIRRecord (int slot, _IRNameInfo& out) const
{
    // Copying under the lock gives the caller a whole record even while another thread renames the
    // slot.
    const ScopedLockType sl (getLock());
    const auto* record = irDataList[slot];
    if (record == nullptr)
        return false;

    out = *record;
    return true;
}

bool LocalCacheStore::setIRRecord (int slot, const _IRNameInfo& record)
{
    const ScopedLockType sl (getLock());
    auto* target = irDataList[slot];
    if (target == nullptr)
        return false;

    *target = record;
    return true;
}

bool LocalCacheStore::setIRRecord (int slot, const void* data, int size)
{
    // The bytes are copied into an aligned local first, so data needs no alignment; the slot is
    // checked by the typed overload.
    if (data == nullptr || size != (int) sizeof (_IRNameInfo))
        return false;

    _IRNameInfo record;
    std::memcpy (&record, data, sizeof (record));
    return setIRRecord (slot, record);
}

void LocalCacheStore::setIRName (unsigned char slot, const juce::String& name)
{
    const ScopedLockType sl (getLock());
    auto* record = irDataList[slot];
    if (record == nullptr)
        return;

    // The slot is marked used even for an empty name, yet getIRName still shows dashes because it
    // looks only at the name bytes.
    record->used = 1;
    copyNameBytes (name, record->name, irNameLength);
}

juce::String LocalCacheStore::getIRName (unsigned char slot) const
{
    const ScopedLockType sl (getLock());
    const auto* record = irDataList[slot];
    if (record == nullptr)
        return {};

    // Example: slot 0 named "Cab" reads "1.Cab"; slot 4 with no name reads "5.--------".
    const auto name = textFromNameBytes (record->name, irNameLength);
    const auto number = juce::String ((int) slot + 1) + ".";
    return name.isEmpty() ? number + "--------" : number + name;
}

// ---- parameter memory ----------------------------------------------------------------------

juce::uint8* LocalCacheStore::getParaFollowRow (int module, int type) const
{
    const ScopedLockType sl (getLock());
    // Modules count from 1, so module 1 maps to sections[0]; module 0, one past the last section,
    // or a store before init gives null.
    if (paraFollowData == nullptr || ! juce::isPositiveAndBelow (module - 1, (int) layout.sections.size()))
        return nullptr;

    const auto& section = layout.sections[(size_t) (module - 1)];
    // The row offset is a byte offset into the one flat block; a type the section lacks gives null
    // rather than another type's row.
    return section.hasType (type) ? paraFollowData + section.rowOffset (type) : nullptr;
}

int LocalCacheStore::getParaFollowValueSlots (int module) const
{
    // Reads only the layout, so it takes no lock and answers even before init.
    if (! juce::isPositiveAndBelow (module - 1, (int) layout.sections.size()))
        return 0;

    return layout.sections[(size_t) (module - 1)].valueSlots();
}

void LocalCacheStore::resetParaFollow()
{
    const ScopedLockType sl (getLock());
    // Only the memory is reset; the file keeps its old content until saveParaFollow runs.
    StoreLayouts::writeParaFollowTemplate (layout, paraFollowData);
}

bool LocalCacheStore::saveParaFollow()
{
    // The copy is taken under the lock and written after it is released, so a slow disk never
    // holds up other users and the file gets one consistent snapshot.
    std::vector<juce::uint8> copy;
    {
        const ScopedLockType sl (getLock());
        if (paraFollowData == nullptr)
            return false;

        copy.assign (paraFollowData, paraFollowData + layout.size);
    }

    const juce::File file (getLocalParaFollowFullPath());
    return SaveFailureReport::note (SaveFailureReport::OwnFile::parameterMemory, file,
                                    LocalFiles::replaceFileContent (file, copy.data(), copy.size()));
}

// ---- local files ---------------------------------------------------------------------------

juce::String LocalCacheStore::getLocalFolderName() const
{
    // Before init folderChosenAtInit is empty, so folderForModel is asked anew at every call; an
    // empty answer at init keeps it being asked later too.
    return folderChosenAtInit.isNotEmpty() ? folderChosenAtInit : folderForModel();
}

juce::File LocalCacheStore::getLocalFolder() const
{
    return LocalFiles::getFolder (getLocalFolderName());
}

juce::String LocalCacheStore::getLocalParaFollowFullPath() const
{
    return getLocalFolder().getChildFile (paraFollowFileName).getFullPathName();
}

juce::String LocalCacheStore::getLocalIRDataFullPath (unsigned char slot) const
{
    // File names count slots from 0, unlike getIRName: slot 0 is stored in "IR0.bin" but reads as
    // "1.".
    return getLocalFolder().getChildFile ("IR" + juce::String ((int) slot) + ".bin").getFullPathName();
}

LocalIRData LocalCacheStore::loadLocalIRData (unsigned char slot) const
{
    LocalIRData record;
    if (slot >= irCount)
        return record;

    // Only a complete record of this very slot counts; anything else means nothing is cached.
    if (! LocalFiles::readExactly (juce::File (getLocalIRDataFullPath (slot)), &record, sizeof (record))
        || record.slot != slot)
        return LocalIRData {};

    // Example: IR3.bin holding a record whose slot is 5 fails the check above and yields an empty
    // record.
    return record;
}

bool LocalCacheStore::saveLocalIRData (const LocalIRData* record)
{
    // The 32-bit slot is checked before it is narrowed to unsigned char, so slot 300 is refused
    // instead of wrapping to slot 44.
    if (record == nullptr || record->slot >= (juce::uint32) irCount)
        return false;

    const juce::File file (getLocalIRDataFullPath ((unsigned char) record->slot));
    return SaveFailureReport::note (SaveFailureReport::OwnFile::irCache, file,
                                    LocalFiles::replaceFileContent (file, record, sizeof (*record)));
}

bool LocalCacheStore::removeLocalIRData (unsigned char slot)
{
    // removeFile is false when no file was there, so removing a slot with no cache reports false.
    if (slot >= irCount)
        return false;

    return LocalFiles::removeFile (juce::File (getLocalIRDataFullPath (slot)));
}
