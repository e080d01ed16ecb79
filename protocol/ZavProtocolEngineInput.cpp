// Unsolicited device input: program changes, control changes and the device's 15-byte
// notifications of changed blocks.
#include "protocol/ZavProtocolEngine.h"

#include "app/CommonCode.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

namespace
{
constexpr int notificationLength = 15;
// Controller 127 with value 127 asks for a full re-read; any other value names a preset to
// re-read.
constexpr int resyncController = 127;
// Its value is passed to getAuxEQ as the group to read.
constexpr int auxEQReadController = 125;

// Controller number bound to parameter slot `slot`, or -1 when the table has no such slot.
int tableEntry (const LocalCacheStore& store, int slot)
{
    return store.getBlockByte (Block::midiCCTable, slot);
}

// Index k of the entry equal to c among slots first..first+count-1, or -1.
int findInRange (const LocalCacheStore& store, int c, int first, int count)
{
    for (int k = 0; k < count; ++k)
        if (tableEntry (store, first + k) == c)
            return k;
    return -1;
}

// A range row: c between the entries of its first and last slot (inclusive, by value).
bool inRangeRow (const LocalCacheStore& store, int c, int first, int count)
{
    // The comparison is by value, so a controller between the bounds claims the row even when no
    // slot holds it exactly. For example, with entries 20, 21, 23, 24, controller 22 matches,
    // nothing is stored, but the notification is still posted.
    const int low = tableEntry (store, first);
    const int high = tableEntry (store, first + count - 1);
    return low >= 0 && high >= 0 && c >= low && c <= high;
}

// The rows every model shares (device blocks reached by controllers); returns true when one held.
bool applySharedControllerRow (LocalCacheStore& s, int c, juce::uint8 v, int& notify)
{
    auto is = [&s, c] (int slot) { return tableEntry (s, slot) == c; };

    // The first matching row wins, so a controller bound to two slots only reaches the earlier
    // check. Slot 82 writes deviceState byte 1, where rememberEQGroup also keeps the equaliser
    // group.
    if (is (82)) { s.setBlockByte (Block::deviceState, 1, v); notify = NotifyAuxEQChanged; return true; }
    if (is (83)) { s.setBlockByte (Block::system, 19, v); notify = NotifyPresetStateChanged; return true; }
    if (is (84)) { s.setBlockByte (Block::system, 20, v); notify = NotifyAuxEQChanged; return true; }
    // Any non-zero value is stored as 1.
    if (is (85)) { s.setBlockByte (Block::system, 0, v != 0 ? 1 : 0); notify = NotifyAuxEQChanged; return true; }
    if (inRangeRow (s, c, 86, 4))
    {
        if (const int k = findInRange (s, c, 86, 4); k >= 0)
            s.setBlockByte (Block::system, 15 + k, v);
        notify = NotifySystemSetChanged;
        return true;
    }
    if (is (90)) { s.setBlockByte (Block::auxEQ, 13, v); notify = NotifyAuxEQChanged; return true; }
    if (is (91)) { s.setBlockByte (Block::auxEQ, 12, v); notify = NotifyAuxEQChanged; return true; }
    if (inRangeRow (s, c, 92, 12))
    {
        if (const int k = findInRange (s, c, 92, 12); k >= 0)
            s.setBlockByte (Block::auxEQ, k, v);
        notify = NotifyAuxEQChanged;
        return true;
    }
    // Slots 77..79 write drum bytes 0..2, and slots 104..106 write drum bytes 3..5; neither posts
    // a notification.
    if (const int k = findInRange (s, c, 77, 3); k >= 0) { s.setBlockByte (Block::drum, k, v); notify = 0; return true; }
    if (inRangeRow (s, c, 104, 3))
    {
        if (const int k = findInRange (s, c, 104, 3); k >= 0)
            s.setBlockByte (Block::drum, 3 + k, v);
        notify = 0;
        return true;
    }
    if (is (81)) { s.setBlockByte (Block::loop, 1, v); notify = NotifyDrumLoopChanged; return true; }
    if (is (80)) { s.setBlockByte (Block::loop, 0, v); notify = 0; return true; }
    if (is (107)) { s.setBlockByte (Block::loop, 2, v); notify = 0; return true; }
    // When this returns false, the model class's own rows get the controller.
    return false;
}
} // namespace

void ZavProtocolEngine::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();

    if (size == 2)
    {
        // Only a program change on the first channel (status byte exactly C0) is taken, while
        // control changes are taken on any channel.
        if (d[0] == 0xC0)
        {
            const int program = d[1];
            // Both kinds of message are handled later through defer, not in this input callback.
            defer ([this, program] { runProgramStep (program); });
        }
        return;
    }

    if (size == 3)
    {
        if ((d[0] & 0xF0) == 0xB0)
        {
            const int controller = d[1], value = d[2];
            defer ([this, controller, value] { runControllerStep (controller, value); });
        }
        return;
    }

    // Any other message size is ignored here.
    if (size == notificationLength && isReply (d, size, cmdNotification, dirData, notificationLength))
        handleDeviceNotification (d);
}

void ZavProtocolEngine::handleDeviceNotification (const juce::uint8* d)
{
    const int command = d[6], subCode = d[7];

    if (command == cmdStoredPreset && subCode == 0x00)
    {
        bool known = false;
        {
            StoreAccess store (*this);
            // d[8] names the changed preset; it is re-read only when the store has that preset.
            known = store && d[8] < store->getPresetCount();
        }
        if (known)
        {
            getPreset (d[8]);
            getCurrentPreset();
        }
    }
    else if (command == cmdModuleLink && subCode == 0x02)  getModuleLink();
    else if (command == cmdSystemSet && subCode == 0x02)   getSystemSet();
    else if (command == cmdDeviceState && subCode == 0x02) getDeviceState();
    else if (command == cmdDrum && subCode == 0x02)        getDrum();
    else if ((command == cmdLoop && (subCode == 0x02 || subCode == 0x03)) || (command == cmdDrum && subCode == 0x03))
    {
        {
            StoreAccess store (*this);
            if (! store)
                return;
            // The loop and drum contents come inside the notification itself, starting at d[8], so
            // no request is sent.
            if (command == cmdLoop)
                store->setBlock (Block::loop, d + 8, DeviceStateStore::loopSize);
            else
                store->setBlock (Block::drum, d + 8, 5, 3);
        }
        postLater (NotifyDrumLoopChanged);
    }
}

void ZavProtocolEngine::runProgramStep (int program)
{
    {
        StoreAccess store (*this);
        PresetRecord preset;
        // An unknown program changes nothing and posts nothing.
        if (! store || ! store->copyPreset (program, preset))
            return;

        // The preset index and the preset record change together under one lock.
        store->setBlockByte (Block::deviceState, 0, (juce::uint8) program);
        store->setCurrentPreset (preset);
    }

    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}

void ZavProtocolEngine::runControllerStep (int controller, int value)
{
    const auto v = (juce::uint8) value;
    int rowNotification = 0;
    int tunerNotification = 0;
    bool tunerOn = false;

    {
        StoreAccess store (*this);
        if (! store)
            return;

        // Every controller value is first recorded in the current preset, before the rows are
        // tried.
        store->setCurrentPresetMidiCCValue ((unsigned char) controller, v);

        if (! applySharedControllerRow (*store, controller, v, rowNotification))
            applyModelControllerRow (*store, controller, v, rowNotification);

        // While the tuner is on, a controller bound to one of the four tuner slots posts
        // NotifyTunerSignal + i, with i from 0 to 3, for the first slot that matches.
        tunerOn = store->getBlockByte (Block::tuner, 0) > 0;
        if (tunerOn)
        {
            const auto slots = getTunerControllerSlots();
            for (int i = 0; i < 4 && tunerNotification == 0; ++i)
                if (tableEntry (*store, slots[(size_t) i]) == controller)
                    tunerNotification = NotifyTunerSignal + i;
        }
    }

    if (rowNotification != 0)
        juce::ZavMessageManager::postNotification (rowNotification, nullptr, 0);

    // While the tuner is on, controllers 127 and 125 send no requests.
    if (tunerOn)
    {
        if (tunerNotification != 0)
        {
            auto payload = v;
            juce::ZavMessageManager::postNotification (tunerNotification, &payload, 1);
        }
    }
    else if (controller == resyncController && value == resyncController)
    {
        // The device asks for a full re-read: nothing else follows for this controller.
        queueFullReread();
        resetParameterMemory();
        defer ([]
        {
            juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
            Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel();
        });
        // The resync is the only path that skips the NotifyDeviceCC below.
        return;
    }
    else if (controller == resyncController)
    {
        bool known = false;
        {
            StoreAccess store (*this);
            known = store && value < store->getPresetCount();
        }
        if (known)
        {
            getPreset (v);
            getCurrentPreset();
        }
    }
    else if (controller == auxEQReadController)
    {
        getAuxEQ (v);
    }

    // Posted for every other controller: the value, then the controller number, then two zero
    // bytes.
    juce::uint8 word[4] = { v, (juce::uint8) controller, 0, 0 };
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, word, 4);
}
