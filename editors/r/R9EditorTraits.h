#pragma once

#include "editors/CabinetIRAreaTraits.h"
#include "editors/ParameterRowTraits.h"
#include "editors/PresetButtonBank.h"
#include "editors/TypeParameterMemoryTraits.h"
#include "editors/r/ChainStripR9.h"
#include "editors/signalchain/SignalChainPictures.h"

// The IR area of models R6 and R9: its record, and hooks over their store (UserData), protocol
// object, the catalogue device id, the link and the refusal display (placeIRIcon and
// sendChainOrder stay empty for the editor to fill).
const CabinetIRTraits& cabinetIRTraitsR6R9();
CabinetIRHooks makeCabinetIRHooksR6R9();

// What models R6 and R9 alone have: the records their editor builds the shared pieces from, their
// titles and the speaker panel of the R9. What the J line shares with them (controller entries,
// pictures, layout) belongs to the signal-chain family (editors/signalchain/) or to every editor.
namespace R9EditorTraits
{
// Their store (UserData, null until it exists) and protocol object.
LocalCacheStore* store();
ZavProtocolEngine* protocol();

// The pieces' records.
inline ChainStripTraits chainStrip() { return makeR9ChainStripTraits(); }
inline const ParameterRowTraits& parameterRow() { return r6r9ParameterRowTraits(); }
const TypeParameterMemoryTraits& typeMemory();
inline const PresetButtonBankTraits& presetButtons() { return r6r9PresetButtonBankTraits(); }
inline const CabinetIRTraits& irArea() { return cabinetIRTraitsR6R9(); }

inline constexpr int backgroundPicture = SignalChainPictures::background;

// Title by device id: R6, R9, anything else.
inline constexpr int titlePicture (int deviceId)
{
    return deviceId == 2 ? 251 : deviceId == 1 ? 250 : EditorPictures::genericTitle;
}

// The speaker panel exists on this device id only.
inline constexpr int speakerDeviceId = 2;
} // namespace R9EditorTraits
