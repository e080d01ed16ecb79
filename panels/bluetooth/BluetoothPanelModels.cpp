/*
 * Defines each model's fixed panel traits: construction size, the painted box and click-area
 * rules, and which sections the panel holds. K1, K3 and K5 share one shape built by kLine, a 980
 * by 440 panel holding only the four-band equaliser, while the R6, R9 and J7 panels are 980 by
 * 768. The traits are namespace-scope constants, so a panel can keep a reference to them.
 */
#include "panels/bluetooth/BluetoothPanelModels.h"

#include "model/catalogue/DeviceIds.h"

namespace dravon::bluetooth::models
{
namespace
{
using Reset = GroupEQTraits::Reset;

// Rows of the eleven-band section: title, icon, group row, faders, scale, ticks, band names.
constexpr std::array<float, 7> lowerRows { 0.4167f, 0.4128f, 0.4102f, 0.4805f, 0.4896f, 0.4974f, 0.7396f };
// Each entry is the matching lowerRows entry moved up by 0.1029 of the height; lowerRows itself
// matches the row positions of j7FourBandLayout.
constexpr std::array<float, 7> upperRows { 0.3138f, 0.3099f, 0.3073f, 0.3776f, 0.3867f, 0.3945f, 0.6367f };

const GroupEQTraits r6AuxEQ { EQKind::aux, DeviceStateStore::Block::auxEQ, 1, 82, "Group", "Bluetooth Settings",
                              pictures::bluetoothIcon, true, Reset::controlChanges, 92, false, lowerRows };
// Differs from r6AuxEQ only in its reset kind and in taking upperRows.
const GroupEQTraits r9AuxEQ { EQKind::aux, DeviceStateStore::Block::auxEQ, 1, 82, "Group", "Bluetooth Settings",
                              pictures::bluetoothIcon, true, Reset::wholeBlock, 92, false, upperRows };
// The speaker panel's menu items read "Grpup1".."Grpup4", as the amplifier's own screens do.
const GroupEQTraits r9SpeakerEQ { EQKind::speaker, DeviceStateStore::Block::speakerEQ, 2, 111, "Grpup", "Speaker Settings",
                                  pictures::speakerIcon, false, Reset::controlChanges, 112, true, upperRows };

constexpr Rule tallBox = centred (fr (0.5f), fr (0.5f), fr (0.85f), fr (0.6003f));
// Each area rule differs from its box by at most 0.0006 of the panel in position or size.
constexpr Rule tallArea = centred (fr (0.5005f), fr (0.5006f), fr (0.85f), fr (0.6003f));
constexpr Rule shortBox = centred (fr (0.5f), fr (0.48f), fr (0.85f), fr (0.43f));
constexpr Rule shortArea = centred (fr (0.5005f), fr (0.4805f), fr (0.85f), fr (0.4297f));
constexpr Rule narrowBox = centred (fr (0.5f), fr (0.5f), fr (0.6f), fr (0.6003f));
constexpr Rule narrowArea = centred (fr (0.5f), fr (0.5006f), fr (0.6f), fr (0.6003f));
// The K box has a fixed top (50 px) and height (300 px) but is 0.55 of the panel wide, centred
// across it.
constexpr Rule kBox = centredX (fr (0.5f), px (50), fr (0.55f), px (300));
constexpr Rule kArea = centredX (fr (0.4995f), px (50), fr (0.55f), px (300));

BluetoothPanelTraits kLine (int deviceId)
{
    return { deviceId, 980, 440, kBox, kArea, nullptr, nullptr, &kFourBandLayout };
}
} // namespace

const BluetoothPanelTraits r6Bluetooth { DeviceIdR6, 980, 768, tallBox, tallArea, &r6Microphone, &r6AuxEQ, nullptr };
const BluetoothPanelTraits r9Bluetooth { DeviceIdR9, 980, 768, shortBox, shortArea, nullptr, &r9AuxEQ, nullptr };
const BluetoothPanelTraits r9Speaker { DeviceIdR9, 980, 768, shortBox, shortArea, nullptr, &r9SpeakerEQ, nullptr };
const BluetoothPanelTraits j7Bluetooth { DeviceIdJ7, 980, 768, narrowBox, narrowArea, &j7Microphone, nullptr,
                                         &j7FourBandLayout };
const BluetoothPanelTraits k1Bluetooth = kLine (DeviceIdK1);
const BluetoothPanelTraits k3Bluetooth = kLine (DeviceIdK3);
const BluetoothPanelTraits k5Bluetooth = kLine (DeviceIdK5);
} // namespace dravon::bluetooth::models
