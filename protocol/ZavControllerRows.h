#pragma once

#include "model/store/DeviceStateStore.h"

// Controller rows that reach device blocks rather than the current preset. Every model shares
// them; the table of each store binds the controller numbers (by default entry n holds n).
namespace dravon::protocol
{
// Controller number in table entry `slot`, or -1 when the table has no such entry.
int controllerOfEntry (const DeviceStateStore& store, int slot);

// Index k of the entry equal to `controller` among entries first..first+count-1, or -1.
int findControllerInRange (const DeviceStateStore& store, int controller, int first, int count);

// Applies the first shared row that holds for the controller (system, aux EQ, drum, loop and
// device-state bytes); returns true when one held, with the notification to post (0 for none).
bool applySharedControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int& notification);
} // namespace dravon::protocol
