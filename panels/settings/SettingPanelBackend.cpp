/*
 * Supplies the per-model backends of the settings panel. Each factory returns a subclass that
 * names the model's store type and sends blocks through that model's protocol singleton, using
 * setSystemSet and setSticky. BlockBackend keeps the base class's empty sendStickyBlock and its
 * false drag flag, while KLineBackend and K5Backend override both. K5Backend holds no protocol; it
 * asks ZavK5Router::protocolInForce() on every send, so each write goes through whichever protocol
 * that call returns at that moment.
 */
#include "panels/settings/SettingPanelBackend.h"

#include "model/store/InitialisedStore.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"

namespace
{
// J7, J4, R6/R9: every change goes out as the whole system block.
template <typename Store, typename Protocol>
class BlockBackend : public SettingPanelBackend
{
public:
    // The store is looked up on every call rather than cached, so each call sees whatever
    // initialisedStore returns at that time.
    DeviceStateStore* store() const override { return initialisedStore<Store>(); }
    void sendSystemBlock() override { Singleton<Protocol>::GetInstancePtr()->setSystemSet(); }
};

// K1, K3: blocks through the model's protocol object, drags as control changes.
template <typename Store, typename Protocol>
class KLineBackend : public SettingPanelBackend
{
public:
    DeviceStateStore* store() const override { return initialisedStore<Store>(); }
    void sendSystemBlock() override { Singleton<Protocol>::GetInstancePtr()->setSystemSet(); }
    void sendStickyBlock() override { Singleton<Protocol>::GetInstancePtr()->setSticky(); }
    bool sendsDragsAsControlChanges() const override { return true; }
};

// K5: the framing is chosen at every write, so an open panel follows the connected device.
class K5Backend : public SettingPanelBackend
{
public:
    DeviceStateStore* store() const override { return initialisedStore<UserDataK5>(); }
    void sendSystemBlock() override { ZavK5Router::protocolInForce().setSystemSet(); }
    void sendStickyBlock() override { ZavK5Router::protocolInForce().setSticky(); }
    bool sendsDragsAsControlChanges() const override { return true; }
};
} // namespace

juce::String SettingPanelBackend::firmwareVersion() const
{
    // store() can be null, and the firmware text is then empty instead of being read through a
    // null pointer.
    if (auto* s = store())
        return s->getVersion();
    return {};
}

// Each factory returns a new backend owned by the caller. None of these backend classes has
// fields, so several instances may exist side by side.
std::unique_ptr<SettingPanelBackend> SettingPanelBackend::forJ7() { return std::make_unique<BlockBackend<UserDataJ7, ZavMidiTransmissionJ7>>(); }
std::unique_ptr<SettingPanelBackend> SettingPanelBackend::forJ4() { return std::make_unique<BlockBackend<UserDataJ4, ZavMidiTransmissionJ4>>(); }
// R6/R9 pairs the unsuffixed UserData store with the unsuffixed ZavMidiTransmission.
std::unique_ptr<SettingPanelBackend> SettingPanelBackend::forR9() { return std::make_unique<BlockBackend<UserData, ZavMidiTransmission>>(); }
std::unique_ptr<SettingPanelBackend> SettingPanelBackend::forK1() { return std::make_unique<KLineBackend<UserDataK1, ZavMidiTransmissionK1>>(); }
std::unique_ptr<SettingPanelBackend> SettingPanelBackend::forK3() { return std::make_unique<KLineBackend<UserDataK3, ZavMidiTransmissionK3>>(); }
std::unique_ptr<SettingPanelBackend> SettingPanelBackend::forK5() { return std::make_unique<K5Backend>(); }
