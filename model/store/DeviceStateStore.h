#pragma once

#include <juce_core/juce_core.h>
#include "StoreRecords.h"
#include "StoreTraits.h"

#include <vector>

/*  Common part of every model's device-state store (UserDataJ7, UserDataJ4, UserData,
    UserDataK1, UserDataK3, UserDataK5). The store holds the device's blocks as raw bytes exactly
    as the device sends and expects them; the model's StoreTraits give their sizes.

    Blocks exist only after init(); before that every block pointer is null and the lists are
    empty. init() runs once per instance (a second call does nothing).

    THREADS. Reply matchers write blocks on the MIDI input thread while the user interface reads
    and edits them on the message thread. The rule:
      - matchers write blocks only while holding the store lock;
      - UI code reads/changes blocks only while holding it, or through the copy operations
        (copyCurrentPreset, setCurrentPreset, copyPreset, setPreset, copyBlock, setBlock, ...),
        which take the lock themselves.
    The lock is recursive; every operation of the store takes it, so calling them while holding
    it is fine:
        const DeviceStateStore::ScopedLockType sl (store->getLock());
    Never hold the lock while waiting for the other thread. File writes copy the data under the
    lock and write outside it.

    INDEXES from device or file data (preset slots, IR slots, type numbers, counts) are checked
    by every operation here: an out-of-range value changes nothing. Code that indexes the raw
    pointers itself must check against the sizes below (or use the checked accessors).
*/
class DeviceStateStore
{
public:
    using ScopedLockType = juce::CriticalSection::ScopedLockType;

    // Fixed block sizes; deviceState, the controller table and the presets vary by model
    // (getBlockSize, presetDataList.size()).
    static constexpr int tunerSize = 4;
    static constexpr int auxEQSize = 14;
    static constexpr int speakerEQSize = 14;
    static constexpr int systemSize = 22;
    static constexpr int drumSize = 8;
    static constexpr int loopSize = 4;
    static constexpr int stickySize = 8;
    static constexpr int presetSize = PresetRecord::size;

    static constexpr int moduleCount = 11; // positions of the module chain (preset bytes 89..99)

    enum class Block
    {
        tuner,
        auxEQ,
        speakerEQ,   // R6/R9 only
        system,
        deviceState,
        midiCCTable,
        drum,
        loop,
        sticky,      // K line only
        currentPreset,
        paraFollow   // J7, J4, R6/R9 only
    };

    explicit DeviceStateStore (const StoreTraits& traits);
    virtual ~DeviceStateStore();

    // Allocates and fills every block and loads the local files and the user configuration.
    void init();
    bool isInitialised() const noexcept { return initialised; }

    virtual juce::String getName() const;
    virtual void setName (juce::String newName);
    virtual juce::String getVersion() const;
    virtual void setVersion (juce::String newVersion);

    // Current-preset byte(s) bound to the controller number through midiCCTable; the models
    // with parameter memory also remember the value for the module's current type.
    void setCurrentPresetMidiCCValue (unsigned char cc, unsigned char value);
    int getCurrentPresetMidiCCValue (unsigned char cc) const;

    static juce::String getUserPresetName (int index); // "preset<index + 1>"

    // Stores userConfig under "DRAVONEDITOR Config" in the keyed configuration file.
    bool saveLocalUserConfig();

    // ---- lock and copy operations -------------------------------------------------------
    juce::CriticalSection& getLock() const noexcept { return lock; }

    PresetRecord copyCurrentPreset() const;                 // all zero before init
    void setCurrentPreset (const PresetRecord& preset);
    bool setCurrentPreset (const void* data, int size);     // size must be presetSize

    bool copyPreset (int index, PresetRecord& out) const;   // false for a bad index
    bool setPreset (int index, const PresetRecord& preset); // false for a bad index
    bool setPreset (int index, const void* data, int size);

    int getBlockSize (Block block) const noexcept;          // 0 when the model has no such block
    juce::MemoryBlock copyBlock (Block block) const;        // empty before init
    // Writes `size` bytes at `offset` into the block; refuses (false) anything outside it.
    bool setBlock (Block block, const void* data, int size, int offset = 0);
    int getBlockByte (Block block, int index) const;         // -1 when out of range
    bool setBlockByte (Block block, int index, juce::uint8 value);

    // Whether the device's own copy of a block has arrived since init (set by the reply that
    // stores it). Until then a block holds the store's initial bytes, not the device's.
    void markReceived (Block block);
    bool wasReceived (Block block) const;

    // Checked raw access (null for an index out of range or before init).
    juce::uint8* getPresetData (int index) const;
    int getPresetCount() const noexcept { return traits.presetCount; }

    const StoreTraits& getTraits() const noexcept { return traits; }

    // ---- blocks (null until init) --------------------------------------------------------
    juce::uint8* tunerData = nullptr;        // [0] on, [1] mode, [2] reference pitch, [3] mute
    juce::uint8* auxEQData = nullptr;        // Bluetooth-input equaliser
    juce::uint8* systemData = nullptr;
    juce::uint8* deviceStateData = nullptr;  // [0] current preset index
    juce::uint8* midiCCTable = nullptr;      // entry i = controller number of parameter slot i
    juce::uint8* drumData = nullptr;
    juce::uint8* loopData = nullptr;
    juce::uint8* currentPresetData = nullptr; // the preset being edited (PresetRecord bytes)
    juce::Array<juce::uint8*> presetDataList; // stored presets; operator[] gives null when out of range
    juce::uint8 userConfig = 0;              // tuner display style, kept in the configuration file

protected:
    // Model-specific steps of init, called with the lock held, after the common blocks exist.
    virtual void initExtraBlocks() {}
    virtual void loadLocalFiles() {}

    // The block's storage, null when absent; models with extra blocks add theirs.
    virtual juce::uint8* blockPointer (Block block) const noexcept;
    juce::uint8* allocateBlock (int size);

private:
    void rememberParameter (int module, int valueSlot, juce::uint8 value);
    void loadUserConfig();

    const StoreTraits& traits;
    mutable juce::CriticalSection lock;
    bool initialised = false;
    juce::uint32 receivedBlocks = 0; // bit per Block, under the lock
    juce::String deviceName, firmwareVersion;

    std::vector<std::vector<juce::uint8>> blockStorage;
    std::vector<PresetRecord> presetStorage;
    PresetRecord currentPresetStorage;

    JUCE_DECLARE_NON_COPYABLE (DeviceStateStore)
};
