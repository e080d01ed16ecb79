#include "editors/r/ChainStripR9.h"

#include "editors/r/R9EditorTraits.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"

ChainStripTraits makeR9ChainStripTraits()
{
    ChainStripTraits t;
    t.blockFirstByte = 89;
    t.blockLength = DeviceStateStore::moduleCount; // 89..99
    t.firstPositionByte = 90;                      // 90..98: positions 1..9
    t.positionCount = 9;
    t.onMask = 0x40;

    // module, its preset byte, on picture, off picture; in the order the pictures are refreshed
    t.icons = { { 4, 4, 161, 162 },   // EQ
                { 5, 5, 167, 168 },   // Noise Gate
                { 1, 1, 155, 156 },   // Comp
                { 2, 2, 159, 160 },   // EFX
                { 3, 3, 153, 154 },   // AMP
                { 6, 6, 165, 166 },   // Mod
                { 7, 7, 157, 158 },   // Delay
                { 8, 8, 171, 172 },   // Reverb
                { 9, 9, 163, 164 } }; // IR

    // gate, EFX, AMP, EQ, IR, Comp, Reverb, Delay, Mod until the device sends its order
    t.initialOrder = { 5, 2, 3, 4, 9, 1, 8, 7, 6 };

    t.ampModule = 3;
    t.irModule = 9;
    // Amplifier types 28 and 29 take the cabinet before them; every other type after.
    t.irBeforeAmp = [] (juce::uint8 ampByte) { return (ampByte & 0xBE) == 28; };
    t.dragThreshold = 5;
    return t;
}

std::unique_ptr<ChainStripDevice> makeR9ChainStripDevice()
{
    return std::make_unique<ChainStripStoreDevice> ([]() -> DeviceStateStore* { return R9EditorTraits::store(); },
                                                    [] { Singleton<ZavMidiTransmission>::GetInstancePtr()->setModuleLink(); });
}
