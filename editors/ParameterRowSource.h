#pragma once

#include "model/catalogue/TypeConfig.h"

#include <functional>

class DeviceStateStore;

// Where the parameter row and the type parameter memory get their data and send their changes:
// the model's device-state store, the catalogue entry of a (module, type) pair and the link's
// control-change queue. Each editor hands in its own model's; the defaults serve every model
// whose store is a DeviceStateStore and whose types are in ModelerConfig.
struct ParameterRowSource
{
    // The model's store, asked anew on every use (it is remade at a model switch); may be null.
    std::function<DeviceStateStore*()> store;
    // Catalogue entry of a type of a module, or null when the catalogue has none.
    std::function<const TypeConfig* (int module, int type)> findType;
    // Queues one control change on channel 1.
    std::function<void (int controller, int value)> sendController;

    // The entry from ModelerConfig: getAmpConfig for module AMP, getEffectConfig otherwise.
    static const TypeConfig* catalogueType (int module, int type);
    // addControllerEvent on ZavMidi's link (dropped by the link while no device is connected).
    static void sendToLink (int controller, int value);

    // A source over the given store getter with the catalogue and the link above.
    static ParameterRowSource withStore (std::function<DeviceStateStore*()> storeGetter);

    // ---- helpers over the members (all safe with a null store or an empty function) ----------
    DeviceStateStore* getStore() const;
    const TypeConfig* getType (int module, int type) const;
    // Controller number in controller-table entry `entry`, -1 when there is no such entry.
    int controllerAt (int entry) const;
    // Current-preset value bound to a controller (0 when none is, or without a store).
    int valueOf (int controller) const;
    void send (int controller, int value) const;
};
