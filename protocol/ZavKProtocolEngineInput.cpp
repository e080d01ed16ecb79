// Unsolicited device input of the K line: program changes, control changes and the device's
// notices of changed blocks (15 bytes in the first framing, 16 in the second).
#include "protocol/ZavKProtocolEngine.h"

#include "app/CommonCode.h"
#include "protocol/ZavControllerRows.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

namespace
{
constexpr int resyncController = 127;
constexpr int auxEQReadController = 125;
constexpr int firstTunerEntry = 112; // entries 112..115: signal, note, string, cents

// The module query after a module switch: controllers 0..10 name a module; its parameters are
// the run of `count` table entries from `first`.
struct ModuleRun
{
    int first, count;
};
constexpr ModuleRun moduleRuns[] = { { 11, 2 }, { 13, 4 }, { 17, 6 }, { 23, 8 }, { 31, 12 }, { 43, 4 },
                                     { 47, 6 }, { 53, 8 }, { 61, 4 }, { 65, 6 }, { 71, 2 } };

// Device-state bytes 2..4 follow entries 108..110 on the K line.
bool applyKControllerRow (DeviceStateStore& store, int controller, juce::uint8 value)
{
    if (const int k = findControllerInRange (store, controller, 108, 3); k >= 0)
    {
        store.setBlockByte (Block::deviceState, 2 + k, value);
        return true;
    }
    return false;
}
} // namespace

void ZavKProtocolEngine::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();

    if (size == 2)
    {
        if (d[0] == 0xC0)
        {
            const int program = d[1];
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

    if (framing.isNotice (d, size))
        handleDeviceNotice (d + framing.dataAt());
}

void ZavKProtocolEngine::handleDeviceNotice (const juce::uint8* notice)
{
    // notice[0] = command, notice[1] = sub-code, data from notice[2] (seven bytes).
    const int command = notice[0], subCode = notice[1];
    const auto* data = notice + 2;

    if (command == cmdStoredPreset && subCode == 0x00)
    {
        if (isPresetIndex (data[0]))
        {
            getPreset (data[0]);
            getCurrentPreset();
        }
    }
    else if (command == cmdModuleLink && subCode == 0x02)  getModuleLink();
    else if (command == cmdSystemSet && subCode == 0x02)   getSystemSet();
    else if (command == cmdDeviceState && subCode == 0x02) getDeviceState();
    else if (command == cmdDrum && subCode == 0x02)        getDrum();
    else if (command == cmdSticky && subCode == 0x02)      getSticky();
    else if ((command == cmdLoop && (subCode == 0x02 || subCode == 0x03)) || (command == cmdDrum && subCode == 0x03))
    {
        {
            StoreAccess store (*this);
            if (! store)
                return;
            if (command == cmdLoop)
                store->setBlock (Block::loop, data, DeviceStateStore::loopSize);
            else
                store->setBlock (Block::drum, data, 5, 3);
        }
        postLater (NotifyDrumLoopChanged);
    }
}

void ZavKProtocolEngine::runProgramStep (int program)
{
    {
        StoreAccess store (*this);
        PresetRecord preset;
        if (! store || ! store->copyPreset (program, preset))
            return;

        store->setBlockByte (Block::deviceState, 0, (juce::uint8) program);
        store->setCurrentPreset (preset);
    }

    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}

void ZavKProtocolEngine::queryModuleParameters (int controller)
{
    if (! features.hasModuleQuery || ! juce::isPositiveAndBelow (controller, (int) std::size (moduleRuns)))
        return;

    const auto run = moduleRuns[controller];
    juce::Array<int> list { run.count };
    {
        StoreAccess store (*this);
        if (! store)
            return;
        for (int k = 0; k < run.count; ++k)
            list.add (juce::jmax (0, controllerOfEntry (*store, run.first + k)));
    }
    getCCValue (list);
}

void ZavKProtocolEngine::runControllerStep (int controller, int value)
{
    const auto v = (juce::uint8) value;

    {
        StoreAccess store (*this);
        if (! store)
            return;
        store->setCurrentPresetMidiCCValue ((unsigned char) controller, v);
    }

    // A module switched on the device: ask for the values of its parameters.
    queryModuleParameters (controller);

    int rowNotification = 0;
    int tunerNotification = 0;
    bool tunerOn = false;
    {
        StoreAccess store (*this);
        if (! store)
            return;

        if (! applySharedControllerRow (*store, controller, v, rowNotification))
            applyKControllerRow (*store, controller, v);

        tunerOn = store->getBlockByte (Block::tuner, 0) > 0;
        if (tunerOn)
            if (const int k = findControllerInRange (*store, controller, firstTunerEntry, 4); k >= 0)
                tunerNotification = NotifyTunerSignal + k;
    }

    if (rowNotification != 0)
        juce::ZavMessageManager::postNotification (rowNotification, nullptr, 0);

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
        getStartupReads();
        defer ([]
        {
            juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
            Singleton<CommonCode>::GetInstancePtr()->closeSecondPanel();
        });
        return;
    }
    else if (controller == resyncController)
    {
        if (isPresetIndex (value))
        {
            getPreset (v);
            getCurrentPreset();
        }
    }
    else if (controller == auxEQReadController)
    {
        getAuxEQ (v);
    }

    juce::uint8 word[4] = { v, (juce::uint8) controller, 0, 0 };
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, word, 4);
}
