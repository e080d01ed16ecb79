/*
 * Connects a parameter row to its data through three replaceable functions: the device-state store
 * getter, the catalogue lookup and the send to the link. withStore fills the last two with the
 * ModelerConfig lookup and the ZavMidi link. The helpers check for an empty function or a null
 * store before using them.
 */
#include "editors/ParameterRowSource.h"

#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStore.h"

const TypeConfig* ParameterRowSource::catalogueType (int module, int type)
{
    auto* catalogue = ModelerConfig::GetInstancePtr();

    // AMP is tested before the module validity check and looked up as an amp config, not through
    // getEffectConfig.
    if (module == AMP)
        return catalogue->getAmpConfig (type);

    if (! isValidModule (module))
        return nullptr;

    return catalogue->getEffectConfig ((_imodule_t) module, type);
}

void ParameterRowSource::sendToLink (int controller, int value)
{
    // Without a MIDI I/O object the control change is dropped without notice.
    if (auto* io = ZavMidi::GetInstancePtr()->getMidiIO())
        io->addControllerEvent (controller, value);
}

ParameterRowSource ParameterRowSource::withStore (std::function<DeviceStateStore*()> storeGetter)
{
    ParameterRowSource source;
    source.store = std::move (storeGetter);
    source.findType = &ParameterRowSource::catalogueType;
    source.sendController = &ParameterRowSource::sendToLink;
    return source;
}

DeviceStateStore* ParameterRowSource::getStore() const
{
    return store ? store() : nullptr;
}

const TypeConfig* ParameterRowSource::getType (int module, int type) const
{
    return findType ? findType (module, type) : nullptr;
}

int ParameterRowSource::controllerAt (int entry) const
{
    auto* s = getStore();
    // Reads the controller table of the store fetched for this call, not a cached copy.
    return s != nullptr ? s->getBlockByte (DeviceStateStore::Block::midiCCTable, entry) : -1;
}

int ParameterRowSource::valueOf (int controller) const
{
    auto* s = getStore();
    // Only controllers 0 to 255 are looked up, so the cast to unsigned char cannot wrap; any other
    // number gives 0.
    return s != nullptr && juce::isPositiveAndBelow (controller, 256)
               ? s->getCurrentPresetMidiCCValue ((unsigned char) controller) : 0;
}

void ParameterRowSource::send (int controller, int value) const
{
    if (sendController)
        sendController (controller, value);
}
