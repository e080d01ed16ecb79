// The J7, J4, R6/R9 protocol: its own replies (device state, equalisers with their group, preset
// writes) and the full re-read after a reset.
#include "protocol/ZavProtocolEngine.h"

#include "protocol/PresetTransferView.h"

using namespace dravon::protocol;

namespace
{
constexpr int eqReplyLength = 7 + DeviceStateStore::auxEQSize + 1; // 22
} // namespace

//==============================================================================
ZavProtocolEngine::ZavProtocolEngine() : ZavProtocolCommon (KFraming::first()) {}
ZavProtocolEngine::~ZavProtocolEngine() = default;

void ZavProtocolEngine::rememberEQGroup (DeviceStateStore& store, juce::uint8 group, int stateByte)
{
    // Group 4 only asks for the group in effect, so it is never stored, and a value of 0x80 or
    // more is not a 7-bit data byte; any other group, e.g. 2, goes to deviceState[stateByte].
    if (group != 4 && group < 0x80)
        store.setBlockByte (DeviceStateStore::Block::deviceState, stateByte, group);
}

void ZavProtocolEngine::sendSavePreset()
{
    PresetRecord preset;
    int slot = -1;
    {
        // The slot and the preset are read under one lock so they belong together; the lock is
        // released before anything is queued.
        StoreAccess store (*this);
        if (! store)
            return;
        slot = store->getBlockByte (DeviceStateStore::Block::deviceState, 0);
        preset = store->copyCurrentPreset();
    }

    // getBlockByte gives a negative value when it cannot read the byte, and a slot above 0x7F
    // cannot travel as a 7-bit data byte, so neither is sent.
    if (slot < 0 || slot > 0x7F)
        return;

    queuePresetWrite (cmdStoredPreset, (unsigned char) slot, preset, &ZavProtocolEngine::sendSavePresetCheck);
}

//==============================================================================
// Reply matchers

int ZavProtocolEngine::getDeviceStateCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    // The accepted length comes from the model class, because each model's device-state reply has
    // its own size.
    if (! isReply (d, sizeOf (m), cmdDeviceState, dirData, getDeviceStateReplyLength()))
        return -1;

    {
        StoreAccess store (*this);
        if (! store)
            return -1;
        storeDeviceState (*store, d);
    }

    // Posted only after the store lock is released.
    postLater (NotifyDeviceStateChanged);
    return 0;
}

int ZavProtocolEngine::getAuxEQCheck (const juce::MidiMessage& m, const SendData*)
{
    // The group byte is news, not an echo: a read of group 4 (the one in effect) is answered
    // with the group that is in effect.
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdAuxEQ, dirData, eqReplyLength))
        return -1;

    juce::uint8 block[DeviceStateStore::auxEQSize];
    // Each data byte is reduced to seven bits before it reaches the store.
    for (int i = 0; i < DeviceStateStore::auxEQSize; ++i)
        block[i] = sevenBit (d[7 + i]);

    {
        StoreAccess store (*this);
        if (! store || ! store->setBlock (DeviceStateStore::Block::auxEQ, block, DeviceStateStore::auxEQSize))
            return -1;
        // The group goes to deviceState byte 1, the same byte that the controller row at table
        // slot 82 writes.
        rememberEQGroup (*store, d[6], 1);
    }

    postLater (NotifyAuxEQChanged);
    return 0;
}

int ZavProtocolEngine::setAuxEQCheck (const juce::MidiMessage& m, const SendData*)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdAuxEQ, dirAck, 7))
        return -1;

    // An acknowledgement of at least 8 bytes has the group at index 6 before the closing byte; a
    // 7-byte one carries no group.
    if (sizeOf (m) >= 8)
    {
        StoreAccess store (*this);
        if (store)
            rememberEQGroup (*store, d[6], 1);
    }

    postLater (NotifyDeviceStateChanged);
    return 0;
}

int ZavProtocolEngine::sendLoadPresetCheck (const juce::MidiMessage& m, const SendData* request)
{
    const auto* d = bytesOf (m);
    if (! isReply (d, sizeOf (m), cmdStoredPreset, dirAck, 8))
        return -1;

    const int slot = d[6];
    // Gives a negative value when the request carries no slot byte, and then any slot in range is
    // accepted.
    const int asked = requestByte (request, 0);
    if (asked >= 0 && asked != slot)
        return -1;

    {
        StoreAccess store (*this);
        // A slot at or above the preset count is refused, so a program change is never sent for a
        // preset the store lacks.
        if (! store || slot >= store->getPresetCount())
            return -1;
    }

    if (auto* io = link())
        io->addProgramChange (slot);

    // The store update and the import steps run later through defer, after this matcher has
    // returned.
    defer ([this, slot] { completePresetLoad (slot); });
    return 0;
}

void ZavProtocolEngine::completePresetLoad (int slot)
{
    {
        StoreAccess store (*this);
        // deviceState byte 0 holds the current preset index, the same byte that sendSavePreset and
        // runProgramStep use.
        if (store)
            store->setBlockByte (DeviceStateStore::Block::deviceState, 0, (juce::uint8) slot);
    }

    auto* view = PresetTransferView::current();

    // A single-preset import ends here and never runs nextLogic.
    if (isSingleImport)
    {
        if (view != nullptr)
            view->presetLoaded();
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
        return;
    }

    if (nextLogic != nullptr)
    {
        // The step is moved out and the member cleared before it runs, so a step that stores the
        // next one is not wiped out afterwards.
        auto step = std::move (nextLogic);
        nextLogic = nullptr;
        step();
    }

    if (view != nullptr)
        view->presetTransferred();

    // No record follows: the amp stays on the slot just written (the acknowledgement selected
    // it), so the screen shows that preset, as after a single import.
    if (importIndex < 0)
        juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
}

int ZavProtocolEngine::sendSavePresetCheck (const juce::MidiMessage& m, const SendData*)
{
    // Nothing of the acknowledgement is read: 0B 03 as it comes.
    if (! isReply (bytesOf (m), sizeOf (m), cmdStoredPreset, dirAck, 0))
        return -1;

    // Like the other matchers, the notification is posted later rather than from inside the
    // matcher.
    postLater (NotifyPresetChanged);
    return 0;
}

void ZavProtocolEngine::queueFullReread()
{
    // Only requests are queued here; their replies fill the store later in queue order. Each IR
    // name reply may in turn queue a sample download for its slot.
    getSystemSet();
    getDeviceState();
    for (int slot = 0; slot < LocalCacheStore::irCount; ++slot)
        getIRCrcAndName ((unsigned char) slot);
    getAllPreset();
    getCurrentPreset();
}

void ZavProtocolEngine::resetParameterMemory()
{
    StoreAccess store (*this);
    if (! store)
        return;

    // The parameter memory is reset and saved under one lock.
    store->resetParaFollow();
    store->saveParaFollow();
}

void ZavProtocolEngine::rereadAfterReset()
{
    // This is the same pair of steps that controller 127 with value 127 runs.
    queueFullReread();
    resetParameterMemory();
}
