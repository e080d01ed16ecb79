// Unsolicited device input of the K line beyond the shared decoding: the module query after a
// module switch, the device-state controller rows and the sticky block's notice.
#include "protocol/ZavKProtocolEngine.h"

#include "protocol/ZavControllerRows.h"

using namespace dravon::protocol;
using Block = DeviceStateStore::Block;

namespace
{
// The module query after a module switch: controllers 0..10 name a module; its parameters are
// the run of `count` table entries from `first`.
struct ModuleRun
{
    int first, count;
};
constexpr ModuleRun moduleRuns[] = { { 11, 2 }, { 13, 4 }, { 17, 6 }, { 23, 8 }, { 31, 12 }, { 43, 4 },
                                     { 47, 6 }, { 53, 8 }, { 61, 4 }, { 65, 6 }, { 71, 2 } };
} // namespace

bool ZavKProtocolEngine::applyModelControllerRow (DeviceStateStore& store, int controller, juce::uint8 value, int&) const
{
    // Device-state bytes 2..4 follow entries 108..110 on the K line.
    if (const int k = findControllerInRange (store, controller, 108, 3); k >= 0)
    {
        store.setBlockByte (Block::deviceState, 2 + k, value);
        return true;
    }
    return false;
}

void ZavKProtocolEngine::handleModelNotice (int command, int subCode)
{
    if (command == cmdSticky && subCode == 0x02)
        getSticky();
}

void ZavKProtocolEngine::controllerValueStored (int controller)
{
    // A module switched on the device: ask for the values of its parameters.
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
