#include "editors/CabinetIRAreaTraits.h"

#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavProtocolSupport.h"

const CabinetIRTraits& cabinetIRTraitsR6R9()
{
    static const CabinetIRTraits traits = []
    {
        CabinetIRTraits t;
        t.irModule = 9;
        t.ampModule = 3;
        t.typeEntry = 9;
        t.knobEntries = { 68, 69, 70 };
        t.knobPresetBytes = { 78, 79, 80 };
        t.followFirstValueByte = 4;
        t.slotCount = LocalCacheStore::irCount;
        t.factoryCountFirstModel = UserData::irNumberLimitR6;
        t.deviceIdFirstModel = DeviceIdR6;
        t.factoryCountOtherModels = UserData::irNumberLimitR9;
        t.irFirstAmpType = 28;
        t.irFirstAmpMask = 0xBE;
        t.factoryIRResource = "factory_ir_R_bin";
        return t;
    }();
    return traits;
}

CabinetIRHooks makeCabinetIRHooksR6R9()
{
    return makeCabinetIRHooks ([]() -> LocalCacheStore* {
                                   return Singleton<UserData>::HasInstance() ? Singleton<UserData>::GetInstancePtr() : nullptr;
                               },
                               []() -> ZavProtocolEngine* { return Singleton<ZavMidiTransmission>::GetInstancePtr(); });
}

CabinetIRHooks makeCabinetIRHooks (std::function<LocalCacheStore*()> store, std::function<ZavProtocolEngine*()> protocol)
{
    CabinetIRHooks hooks;

    hooks.store = [store]() -> LocalCacheStore*
    {
        auto* s = store != nullptr ? store() : nullptr;
        return s != nullptr && s->isInitialised() ? s : nullptr;
    };

    hooks.protocol = std::move (protocol);

    hooks.deviceId = [] { return Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID(); };

    hooks.sendController = [] (int controller, int value)
    {
        if (auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
            link->addControllerEvent (controller, value);
    };

    hooks.linkOpen = []
    {
        auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        return link != nullptr && link->isConnected();
    };

    hooks.placeIRIcon = [] (bool) {};
    hooks.sendChainOrder = [] {};

    hooks.reportImportFailure = [] (const juce::String& message)
    {
        dravon::protocol::reportRefusal (juce::translate ("IR import"), juce::translate (message));
    };

    return hooks;
}
