#pragma once

#include "DeviceStateStore.h"

#include <functional>

/*  Store part shared by the models with IR slots, parameter memory and local cache files
    (J7, J4, R6/R9). Files live in the model's folder below the user's application-data folder:
    "ParaFollow.bin" (the parameter memory, byte for byte) and "IR<slot>.bin" (one LocalIRData
    record per IR slot). Every file is written atomically; a read accepts only a file of the
    exact size and otherwise keeps the defaults.
*/
class LocalCacheStore : public DeviceStateStore
{
public:
    static constexpr int irCount = 54;
    static constexpr int irNameLength = _IRNameInfo::nameLength;

    // `folderForModel` names the model's folder relative to the application-data folder
    // (e.g. "ZAV/J7"); it is asked when init runs and the answer is kept for the store's life.
    LocalCacheStore (const StoreTraits& traits, std::function<juce::String()> folderForModel);
    ~LocalCacheStore() override; // saves the parameter memory when it exists

    // IR slot names. A slot of irCount or more changes nothing and reads as an empty text.
    // The name is cut to at most 32 UTF-8 bytes, never inside a character.
    void setIRName (unsigned char slot, const juce::String& name);
    juce::String getIRName (unsigned char slot) const; // "<slot + 1>.<name>" or "<slot + 1>.--------"

    // Checked raw access to an IR slot record (null for a bad slot or before init).
    _IRNameInfo* getIRRecord (int slot) const;
    bool copyIRRecord (int slot, _IRNameInfo& out) const;
    bool setIRRecord (int slot, const _IRNameInfo& record);
    bool setIRRecord (int slot, const void* data, int size); // size must be sizeof (_IRNameInfo)

    // Parameter memory. A module's row of a type: [0] count, [1..valueSlots] remembered values
    // (0xFF = none); null when the module (1..9, _imodule_t) or the type has no row.
    // Hold the store lock while using the row.
    juce::uint8* getParaFollowRow (int module, int type) const;
    int getParaFollowValueSlots (int module) const; // 0 for a module without rows
    void resetParaFollow();                      // writes the default template
    bool saveParaFollow();                       // false when the file could not be written
    juce::String getLocalParaFollowFullPath() const;

    // Local IR cache.
    juce::String getLocalIRDataFullPath (unsigned char slot) const;
    LocalIRData loadLocalIRData (unsigned char slot) const; // all zero unless a valid cache file exists
    bool saveLocalIRData (const LocalIRData* record);       // to the file of record->slot
    bool removeLocalIRData (unsigned char slot);

    // The model's folder relative to the application-data folder: the one chosen at init, or
    // (before init) the one folderForModel names now.
    juce::String getLocalFolderName() const;
    juce::File getLocalFolder() const;

    // ---- blocks (null / empty until init) ------------------------------------------------
    juce::Array<_IRNameInfo*> irDataList; // IR slots 0..53; operator[] gives null when out of range
    juce::uint8* paraFollowData = nullptr;

protected:
    void initExtraBlocks() override;
    void loadLocalFiles() override;
    juce::uint8* blockPointer (Block block) const noexcept override;

private:
    const ParaFollowLayout& layout;
    std::function<juce::String()> folderForModel;
    juce::String folderChosenAtInit;
    std::vector<_IRNameInfo> irStorage;
    std::vector<juce::uint8> paraFollowStorage;
};
