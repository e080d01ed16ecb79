/*
 * Holds a model's device blocks in storage the store owns, and exposes them both as raw pointers
 * and as locked copy operations. init allocates each block once, points the preset pointers into
 * their records and runs the model's hooks under the lock, then loads the one-byte user
 * configuration outside it. Controller messages pass through midiCCTable, whose entries bind
 * parameter slots to controller numbers; the two MIDI CC methods map such a number to
 * current-preset bytes through parameterGroups and the fixed slots below.
 */
#include "DeviceStateStore.h"
#include "ConfigLoader.h"
#include "SaveFailureReport.h"

namespace
{
const char* const configFolder = "ZAV";
const char* const configFileName = "com.zav.dravoneditor.cfg";
const char* const configKey = "DRAVONEDITOR Config";

// Controller slots of each module's parameters and where they sit in the preset.
struct ParameterGroup
{
    // Slot firstSlot + k maps to preset byte firstByte + k and to value slot k of the module's
    // remembered row.
    int module;     // _imodule_t: its type byte is preset byte `module`
    int firstSlot;
    int slotCount;
    int firstByte;
};

// Example: AMP slots 23..30 map to bytes 27..34, so slot 25 (k = 2) writes byte 29 and value slot
// 2.
constexpr ParameterGroup parameterGroups[] = {
    { 1, 13, 4, 15 },  // Comp
    { 2, 17, 6, 20 },  // EFX
    { 3, 23, 8, 27 },  // AMP
    { 4, 31, 12, 36 }, // EQ
    { 5, 43, 4, 49 },  // Noise Gate
    { 6, 47, 6, 54 },  // Mod
    { 7, 53, 8, 61 },  // Delay
    { 8, 61, 4, 70 },  // Reverb
};

// IR level, low cut and high cut: slots 68..70, preset bytes 78..80, memory slots 3..5 of the IR row.
constexpr int irModule = 9;
constexpr int irFirstSlot = 68;
constexpr int irFirstByte = 78;
constexpr int irFirstValueSlot = 3;

constexpr int moduleByteSlots = 11;      // slots 0..10 address preset bytes 0..10
// The arrays pair up by position: extraSlots[i] maps to extraBytes[i].
constexpr int extraSlots[] = { 71, 72 }; // preset bytes 82, 83 where the model has them
constexpr int extraBytes[] = { 82, 83 };

// The patch level the amp reports (or a control bound to its slot sets) is kept in the preset on
// every model, so that a refresh shows it and Save writes it back instead of the old level.
constexpr int patchLevelSlot = 73;
constexpr int patchLevelByte = 84;
} // namespace

DeviceStateStore::DeviceStateStore (const StoreTraits& t) : traits (t) {}

DeviceStateStore::~DeviceStateStore() = default;

juce::uint8* DeviceStateStore::allocateBlock (int size)
{
    // Each block is its own zero-filled inner vector. Growing blockStorage moves the inner vectors
    // but not their buffers, so pointers handed out earlier stay valid.
    blockStorage.emplace_back ((size_t) size, juce::uint8 { 0 });
    return blockStorage.back().data();
}

void DeviceStateStore::init()
{
    {
        const ScopedLockType sl (lock);
        jassert (! initialised);
        // A repeated call trips the assertion in debug builds and returns with nothing changed in
        // any build.
        if (initialised)
            return;

        tunerData = allocateBlock (tunerSize);
        auxEQData = allocateBlock (auxEQSize);
        systemData = allocateBlock (systemSize);
        deviceStateData = allocateBlock (traits.deviceStateSize);

        midiCCTable = allocateBlock (traits.ccTableSize);
        // Until the device's table is stored, each slot is bound to the controller of its own
        // number, so controller 25 reaches slot 25.
        for (int i = 0; i < traits.ccTableSize; ++i)
            midiCCTable[i] = (juce::uint8) i;

        drumData = allocateBlock (drumSize);
        loopData = allocateBlock (loopSize);
        // currentPresetData points into the store's own record, so assigning a whole record later
        // keeps the pointer valid.
        currentPresetStorage = {};
        currentPresetData = currentPresetStorage.bytes;

        // presetDataList points into presetStorage's elements; those pointers stay valid only
        // while presetStorage keeps its size.
        presetStorage.assign ((size_t) traits.presetCount, PresetRecord {});
        for (auto& preset : presetStorage)
            presetDataList.add (preset.bytes);

        initExtraBlocks();
        initialised = true;
        loadLocalFiles();
    }

    // Runs after the lock is released, so the configuration file is written without holding the
    // store lock.
    loadUserConfig();
}

void DeviceStateStore::loadUserConfig()
{
    juce::ConfigLoader::initDefaultPath (configFolder, configFileName);

    juce::uint8 stored = 0;
    // Only a read that delivered one byte changes userConfig. A missing, foreign or empty record
    // leaves the default 0.
    if (juce::ConfigLoader::loadConfigFromFile (configKey, &stored, 1, {}) > 0)
        userConfig = stored;

    // Rewritten at every start so that a damaged or foreign file becomes a valid one.
    saveLocalUserConfig();
}

bool DeviceStateStore::saveLocalUserConfig()
{
    // The save result and the settings file path go to SaveFailureReport::note, and its answer is
    // returned.
    const auto value = userConfig;
    return SaveFailureReport::note (SaveFailureReport::OwnFile::settings, juce::File (juce::ConfigLoader::fullpath),
                                    juce::ConfigLoader::saveConfigToFile (configKey, &value, 1, {}));
}

juce::String DeviceStateStore::getName() const
{
    const ScopedLockType sl (lock);
    return deviceName;
}

void DeviceStateStore::setName (juce::String newName)
{
    const ScopedLockType sl (lock);
    deviceName = std::move (newName);
}

juce::String DeviceStateStore::getVersion() const
{
    const ScopedLockType sl (lock);
    return firmwareVersion;
}

void DeviceStateStore::setVersion (juce::String newVersion)
{
    const ScopedLockType sl (lock);
    firmwareVersion = std::move (newVersion);
}

juce::String DeviceStateStore::getUserPresetName (int index)
{
    return "preset" + juce::String (index + 1);
}

void DeviceStateStore::rememberParameter (int module, int valueSlot, juce::uint8 value)
{
    // The base store has no paraFollow block, so only a model that supplies one through
    // blockPointer remembers values.
    auto* table = blockPointer (Block::paraFollow);
    if (table == nullptr || traits.paraFollow == nullptr)
        return;

    // Modules are numbered from 1 while sections start at 0. The type byte is read with bit 6
    // cleared by the 0xBF mask.
    const auto& section = traits.paraFollow->sections[(size_t) (module - 1)];
    const int type = currentPresetData[module] & 0xBF;

    // The type number comes from the device: a type without a row is not remembered.
    if (! section.hasType (type) || valueSlot < 0 || valueSlot >= section.valueSlots())
        return;

    // Value slots start one byte into the type's row.
    table[section.rowOffset (type) + 1 + valueSlot] = value;
}

void DeviceStateStore::setCurrentPresetMidiCCValue (unsigned char cc, unsigned char value)
{
    const ScopedLockType sl (lock);
    if (midiCCTable == nullptr)
        return;

    // Slots 0..10 write the preset byte of the same number; nothing is remembered for them.
    for (int slot = 0; slot < moduleByteSlots; ++slot)
        if (midiCCTable[slot] == cc)
            currentPresetData[slot] = value;

    for (const auto& group : parameterGroups)
    {
        for (int k = 0; k < group.slotCount; ++k)
        {
            if (midiCCTable[group.firstSlot + k] != cc)
                continue;

            currentPresetData[group.firstByte + k] = value;
            rememberParameter (group.module, k, value);
        }
    }

    for (int i = 0; i < 3; ++i)
    {
        if (midiCCTable[irFirstSlot + i] == cc)
        {
            currentPresetData[irFirstByte + i] = value;
            rememberParameter (irModule, irFirstValueSlot + i, value);
            break; // only the first of the three
        }
    }

    // The two extra bytes are written only on models whose traits allow it; reads follow a
    // separate trait.
    if (traits.writesSlots71And72)
        for (int i = 0; i < 2; ++i)
            if (midiCCTable[extraSlots[i]] == cc)
                currentPresetData[extraBytes[i]] = value;

    if (midiCCTable[patchLevelSlot] == cc)
        currentPresetData[patchLevelByte] = value;
}

int DeviceStateStore::getCurrentPresetMidiCCValue (unsigned char cc) const
{
    const ScopedLockType sl (lock);
    if (midiCCTable == nullptr)
        return 0;

    // An extra-byte match overrides any group match, and the first IR match returns at once over
    // both. A controller with no binding reads 0.
    int result = 0;
    for (const auto& group : parameterGroups)
        for (int k = 0; k < group.slotCount; ++k)
            if (midiCCTable[group.firstSlot + k] == cc)
                result = currentPresetData[group.firstByte + k]; // the last match wins

    if (traits.readsSlots71And72)
        for (int i = 0; i < 2; ++i)
            if (midiCCTable[extraSlots[i]] == cc)
                result = currentPresetData[extraBytes[i]];

    for (int i = 0; i < 3; ++i)
        if (midiCCTable[irFirstSlot + i] == cc)
            return currentPresetData[irFirstByte + i];

    return result;
}

// ---- copy operations ----------------------------------------------------------------------

PresetRecord DeviceStateStore::copyCurrentPreset() const
{
    const ScopedLockType sl (lock);
    // The record is returned by value, so later writes from the MIDI thread leave the caller's
    // copy alone.
    return currentPresetStorage;
}

void DeviceStateStore::setCurrentPreset (const PresetRecord& preset)
{
    const ScopedLockType sl (lock);
    if (initialised)
        currentPresetStorage = preset;
}

bool DeviceStateStore::setCurrentPreset (const void* data, int size)
{
    // A wrong size is refused here; setBlock adds the null and bounds checks and takes the lock.
    return size == presetSize && setBlock (Block::currentPreset, data, size);
}

bool DeviceStateStore::copyPreset (int index, PresetRecord& out) const
{
    const ScopedLockType sl (lock);
    if (! juce::isPositiveAndBelow (index, (int) presetStorage.size()))
        return false;

    out = presetStorage[(size_t) index];
    return true;
}

bool DeviceStateStore::setPreset (int index, const PresetRecord& preset)
{
    const ScopedLockType sl (lock);
    if (! juce::isPositiveAndBelow (index, (int) presetStorage.size()))
        return false;

    presetStorage[(size_t) index] = preset;
    return true;
}

bool DeviceStateStore::setPreset (int index, const void* data, int size)
{
    // The bytes are copied into a fresh record first, so the store changes only once the other
    // overload's index check passes.
    if (data == nullptr || size != presetSize)
        return false;

    PresetRecord preset;
    std::memcpy (preset.bytes, data, (size_t) presetSize);
    return setPreset (index, preset);
}

juce::uint8* DeviceStateStore::getPresetData (int index) const
{
    const ScopedLockType sl (lock);
    // juce::Array's operator[] gives null for an index out of range, and for every index before
    // init.
    return presetDataList[index];
}

int DeviceStateStore::getBlockSize (Block block) const noexcept
{
    switch (block)
    {
        case Block::tuner:         return tunerSize;
        case Block::auxEQ:         return auxEQSize;
        // A block the model lacks reports size 0, so setBlock and getBlockByte refuse every access
        // to it.
        case Block::speakerEQ:     return traits.hasSpeakerEQ ? speakerEQSize : 0;
        case Block::system:        return systemSize;
        case Block::deviceState:   return traits.deviceStateSize;
        case Block::midiCCTable:   return traits.ccTableSize;
        case Block::drum:          return drumSize;
        case Block::loop:          return loopSize;
        case Block::sticky:        return traits.hasSticky ? stickySize : 0;
        case Block::currentPreset: return presetSize;
        case Block::paraFollow:    return traits.paraFollow != nullptr ? traits.paraFollow->size : 0;
    }
    return 0;
}

juce::uint8* DeviceStateStore::blockPointer (Block block) const noexcept
{
    switch (block)
    {
        case Block::tuner:         return tunerData;
        case Block::auxEQ:         return auxEQData;
        case Block::system:        return systemData;
        case Block::deviceState:   return deviceStateData;
        case Block::midiCCTable:   return midiCCTable;
        case Block::drum:          return drumData;
        case Block::loop:          return loopData;
        case Block::currentPreset: return currentPresetData;
        // These three have no storage in the base store; a model that owns one overrides
        // blockPointer.
        case Block::speakerEQ:
        case Block::sticky:
        case Block::paraFollow:    break;
    }
    return nullptr;
}

juce::MemoryBlock DeviceStateStore::copyBlock (Block block) const
{
    const ScopedLockType sl (lock);
    const auto* bytes = blockPointer (block);
    if (bytes == nullptr)
        return {};

    return juce::MemoryBlock (bytes, (size_t) getBlockSize (block));
}

bool DeviceStateStore::setBlock (Block block, const void* data, int size, int offset)
{
    const ScopedLockType sl (lock);
    auto* bytes = blockPointer (block);
    const auto blockSize = getBlockSize (block);

    // Comparing size with blockSize - offset keeps offset + size from overflowing. Example: the
    // 4-byte tuner block accepts size 1 at offset 3 but refuses size 2, since 2 > 4 - 3.
    if (bytes == nullptr || data == nullptr || size < 0 || offset < 0 || offset > blockSize
        || size > blockSize - offset)
        return false;

    std::memcpy (bytes + offset, data, (size_t) size);
    return true;
}

void DeviceStateStore::markReceived (Block block)
{
    const ScopedLockType sl (lock);
    // One bit per Block enumerator; all eleven fit in 32 bits.
    receivedBlocks |= 1u << (int) block;
}

bool DeviceStateStore::wasReceived (Block block) const
{
    const ScopedLockType sl (lock);
    return (receivedBlocks & (1u << (int) block)) != 0;
}

int DeviceStateStore::getBlockByte (Block block, int index) const
{
    const ScopedLockType sl (lock);
    const auto* bytes = blockPointer (block);
    if (bytes == nullptr || ! juce::isPositiveAndBelow (index, getBlockSize (block)))
        return -1;

    return bytes[index];
}

bool DeviceStateStore::setBlockByte (Block block, int index, juce::uint8 value)
{
    // Goes through setBlock, so the same bounds checks and lock apply.
    return setBlock (block, &value, 1, index);
}
