#include "app/ModelTable.h"

#include "editors/j/MainComponentJ4.h"
#include "editors/j/MainComponentJ7.h"
#include "editors/k/MainComponentK1.h"
#include "editors/k/MainComponentK3.h"
#include "editors/k/MainComponentK5.h"
#include "editors/r/MainContentComponent.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

namespace
{
template <class Store>
void deleteStore()
{
    Singleton<Store>::DeleteInstance();
}

template <class Store>
void createStore()
{
    Singleton<Store>::GetInstancePtr()->init();
}

template <class Editor>
std::unique_ptr<juce::Component> createEditor()
{
    return std::make_unique<Editor>();
}

// The first reads go out in the order queued: a reply handled while they are being queued (an
// IR slot's name asking for its download) must not put its own requests between them.
std::unique_ptr<juce::ZAV_MIDI_IO::ScopedQueueBatch> queueBatch()
{
    if (auto* io = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        return std::make_unique<juce::ZAV_MIDI_IO::ScopedQueueBatch> (*io);
    return nullptr;
}

// Version, settings, device state, looper, drum, every IR slot's name, all presets, current preset.
template <class Protocol>
void connectWithIRSlotReads()
{
    auto* protocol = Singleton<Protocol>::GetInstancePtr();
    protocol->registerListener();
    const auto batch = queueBatch();
    protocol->getVersion();
    protocol->getSystemSet();
    protocol->getDeviceState();
    protocol->getLoop();
    protocol->getDrum();
    protocol->getAllIRCrcAndName();
    protocol->getAllPreset();
    protocol->getCurrentPreset();
}

// Version, settings, device state, looper, drum, sticky block, all presets, current preset.
template <class Protocol>
void connectKLine()
{
    auto* protocol = Singleton<Protocol>::GetInstancePtr();
    protocol->registerListener();
    const auto batch = queueBatch();
    protocol->getVersion();
    protocol->getStartupReads();
}

// Only the second-framing version inquiry: its answer chooses the framing and queues the rest.
// Both K5 objects are made here, on the message thread, so no reply makes one on the MIDI thread.
void connectK5()
{
    auto* first = ZavMidiTransmissionK5::GetInstancePtr();
    auto* second = ZavMidiTransmissionK5_V2::GetInstancePtr();

    // Whatever framing an earlier K5 spoke, only the object of this connection's framing listens.
    auto* midi = Singleton<ZavMidi>::GetInstancePtr();
    midi->removeListener (first);
    midi->removeListener (second);

    second->registerListener();
    second->getVersion();
}

const std::array<ModelRow, 7> table { {
    { "R6", DeviceIdR6, 0, deleteStore<UserData>, createStore<UserData>,
      connectWithIRSlotReads<ZavMidiTransmission>, createEditor<MainContentComponent> },
    { "R9", DeviceIdR9, 1, deleteStore<UserData>, createStore<UserData>,
      connectWithIRSlotReads<ZavMidiTransmission>, createEditor<MainContentComponent> },
    { "J4", DeviceIdJ4, 2, deleteStore<UserDataJ4>, createStore<UserDataJ4>,
      connectWithIRSlotReads<ZavMidiTransmissionJ4>, createEditor<MainComponentJ4> },
    { "J7", DeviceIdJ7, 3, deleteStore<UserDataJ7>, createStore<UserDataJ7>,
      connectWithIRSlotReads<ZavMidiTransmissionJ7>, createEditor<MainComponentJ7> },
    { "K1", DeviceIdK1, 4, deleteStore<UserDataK1>, createStore<UserDataK1>,
      connectKLine<ZavMidiTransmissionK1>, createEditor<MainComponentK1> },
    { "K3", DeviceIdK3, 5, deleteStore<UserDataK3>, createStore<UserDataK3>,
      connectKLine<ZavMidiTransmissionK3>, createEditor<MainComponentK3> },
    { "K5", DeviceIdK5, 6, deleteStore<UserDataK5>, createStore<UserDataK5>, connectK5, createEditor<MainComponentK5> },
} };
} // namespace

const std::array<ModelRow, 7>& getModelTable() { return table; }

const ModelRow* findModelRow (int deviceId)
{
    for (auto& row : table)
        if (row.deviceId == deviceId)
            return &row;
    return nullptr;
}
