#include "protocol/ZavControllerRows.h"

#include <zav_link/zav_link.h>

namespace dravon::protocol
{
using Block = DeviceStateStore::Block;

// Controller number bound to parameter slot `slot`, or -1 when the table has no such slot.
int controllerOfEntry (const DeviceStateStore& store, int slot)
{
    return store.getBlockByte (Block::midiCCTable, slot);
}

// Index k of the entry equal to c among slots first..first+count-1, or -1.
int findControllerInRange (const DeviceStateStore& store, int c, int first, int count)
{
    for (int k = 0; k < count; ++k)
        if (controllerOfEntry (store, first + k) == c)
            return k;
    return -1;
}

// A range row: c between the entries of its first and last slot (inclusive, by value).
static bool inRangeRow (const DeviceStateStore& store, int c, int first, int count)
{
    const int low = controllerOfEntry (store, first);
    const int high = controllerOfEntry (store, first + count - 1);
    return low >= 0 && high >= 0 && c >= low && c <= high;
}

// The rows every model shares (device blocks reached by controllers); returns true when one held.
bool applySharedControllerRow (DeviceStateStore& s, int c, juce::uint8 v, int& notify)
{
    auto is = [&s, c] (int slot) { return controllerOfEntry (s, slot) == c; };

    if (is (82)) { s.setBlockByte (Block::deviceState, 1, v); notify = NotifyAuxEQChanged; return true; }
    if (is (83)) { s.setBlockByte (Block::system, 19, v); notify = NotifyPresetStateChanged; return true; }
    if (is (84)) { s.setBlockByte (Block::system, 20, v); notify = NotifyAuxEQChanged; return true; }
    if (is (85)) { s.setBlockByte (Block::system, 0, v != 0 ? 1 : 0); notify = NotifyAuxEQChanged; return true; }
    if (inRangeRow (s, c, 86, 4))
    {
        if (const int k = findControllerInRange (s, c, 86, 4); k >= 0)
            s.setBlockByte (Block::system, 15 + k, v);
        notify = NotifySystemSetChanged;
        return true;
    }
    if (is (90)) { s.setBlockByte (Block::auxEQ, 13, v); notify = NotifyAuxEQChanged; return true; }
    if (is (91)) { s.setBlockByte (Block::auxEQ, 12, v); notify = NotifyAuxEQChanged; return true; }
    if (inRangeRow (s, c, 92, 12))
    {
        if (const int k = findControllerInRange (s, c, 92, 12); k >= 0)
            s.setBlockByte (Block::auxEQ, k, v);
        notify = NotifyAuxEQChanged;
        return true;
    }
    if (const int k = findControllerInRange (s, c, 77, 3); k >= 0) { s.setBlockByte (Block::drum, k, v); notify = 0; return true; }
    if (inRangeRow (s, c, 104, 3))
    {
        if (const int k = findControllerInRange (s, c, 104, 3); k >= 0)
            s.setBlockByte (Block::drum, 3 + k, v);
        notify = 0;
        return true;
    }
    if (is (81)) { s.setBlockByte (Block::loop, 1, v); notify = NotifyDrumLoopChanged; return true; }
    if (is (80)) { s.setBlockByte (Block::loop, 0, v); notify = 0; return true; }
    if (is (107)) { s.setBlockByte (Block::loop, 2, v); notify = 0; return true; }
    return false;
}
} // namespace dravon::protocol
