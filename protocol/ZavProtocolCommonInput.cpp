// Unsolicited device input: program changes, control changes and the device's notices of changed
// blocks (15 bytes in the first framing, 16 in the second).
#include "protocol/ZavProtocolCommon.h"

#include "protocol/ZavControllerRows.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

namespace
{
// As the controller of a control change, 127 with value 127 asks for a full re-read, and with a
// preset index as value asks for that preset and the current one; both are honoured only while the
// tuner is off.
constexpr int resyncController = 127;
// A control change on this controller reads back the aux EQ group named by its value, only while
// the tuner is off.
constexpr int auxEQReadController = 125;
} // namespace

// Runs on the MIDI input thread and changes nothing itself: store and interface work is deferred
// to the message thread. A two-byte message counts only as a program change on channel 1 (0xC0
// exactly), while a three-byte control change is taken on any channel; other two- and three-byte
// messages are dropped before the notice check.
void ZavProtocolCommon::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();

    if (size == 2)
    {
        if (d[0] == 0xC0)
        {
            const int program = d[1];
            // defer drops the step if this object is gone when the timer fires, so capturing
            // `this` is covered.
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

void ZavProtocolCommon::handleDeviceNotice (const juce::uint8* notice)
{
    // notice[0] = command, notice[1] = sub-code, data from notice[2] (seven bytes).
    const int command = notice[0], subCode = notice[1];
    const auto* data = notice + 2;

    // The current preset is read too, so a change to the slot that is active also reaches the
    // editor; an index outside the preset range is ignored.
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
    else if ((command == cmdLoop && (subCode == 0x02 || subCode == 0x03)) || (command == cmdDrum && subCode == 0x03))
    {
        {
            // Without an initialised store the notice is dropped and nothing is posted.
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
    else
    {
        handleModelNotice (command, subCode);
    }
}

// Copies stored preset `program` into the current preset and records the program in device-state
// byte 0; an index the store cannot copy leaves both unchanged and posts nothing.
void ZavProtocolCommon::runProgramStep (int program)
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

// The two lock scopes let controllerValueStored, and the requests queued further down, run with no
// store lock held.
void ZavProtocolCommon::runControllerStep (int controller, int value)
{
    const auto v = (juce::uint8) value;

    {
        StoreAccess store (*this);
        if (! store)
            return;
        // Every control change lands in the current preset first, whatever else it means.
        store->setCurrentPresetMidiCCValue ((unsigned char) controller, v);
    }

    controllerValueStored (controller);

    int rowNotification = 0;
    int tunerNotification = 0;
    bool tunerOn = false;
    {
        StoreAccess store (*this);
        if (! store)
            return;

        // Model rows are tried only when no shared row took the controller.
        if (! applySharedControllerRow (*store, controller, v, rowNotification))
            applyModelControllerRow (*store, controller, v, rowNotification);

        tunerOn = store->getBlockByte (Block::tuner, 0) > 0;
        if (tunerOn)
        {
            const auto slots = getTunerControllerSlots();
            // The first slot whose controller matches wins: a match on the third slot (string)
            // gives NotifyTunerSignal + 2.
            for (int i = 0; i < 4 && tunerNotification == 0; ++i)
                if (controllerOfEntry (*store, slots[(size_t) i]) == controller)
                    tunerNotification = NotifyTunerSignal + i;
        }
    }

    if (rowNotification != 0)
        juce::ZavMessageManager::postNotification (rowNotification, nullptr, 0);

    // While the tuner is on, controllers 127 and 125 are not requests; only a tuner value is
    // posted.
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
        rereadAndRefreshPanels();
        return;
    }
    else if (controller == resyncController)
    {
        // Value 5, for example, re-reads preset 5 and then the current preset.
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

    // Every path but the full re-read ends here: the value comes first, then the controller, then
    // two zero bytes.
    juce::uint8 word[4] = { v, (juce::uint8) controller, 0, 0 };
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, word, 4);
}
