#pragma once

#include "editors/ParameterRowSource.h"
#include "model/store/StoreRecords.h"

#include <functional>

class DeviceStateStore;
class UserData;

// How the R6/R9 editor reaches its model's store, catalogue and the link. Every lookup is made
// anew: the store and the catalogue are remade at each model switch.
namespace r9editor
{
// The R6/R9 store once it is initialised, else null (never creates one).
UserData* store();
std::function<DeviceStateStore*()> storeGetter();
ParameterRowSource rowSource();

// The catalogue's device id (-1 when no model is recognised).
int deviceId();

// Both MIDI ports of the link are open.
bool linkOpen();
// Queued on channel 1; the link drops them while no device is connected.
void sendController (int controller, int value);
void sendProgramChange (int program);

// Controller number in controller-table entry `entry`, -1 without a store or such an entry.
int controllerAt (int entry);
// Copy of the current preset (all zero without a store).
PresetRecord currentPreset();
} // namespace r9editor
