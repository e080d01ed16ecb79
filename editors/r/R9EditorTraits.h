#pragma once

#include "editors/CabinetIRAreaTraits.h"
#include "editors/EditorChildren.h"
#include "editors/r/ChainStripR9.h"
#include "editors/ParameterRowTraits.h"
#include "editors/PresetButtonBank.h"
#include "editors/TypeParameterMemoryTraits.h"
#include "model/catalogue/ModuleType.h"

#include <array>

// Everything the R6/R9 editor and its pieces take that is particular to models R6 and R9: the
// pieces' traits records and the editor's own picture numbers. Another model's editor builds
// the same pieces from its own record; the J-line editors share the picture numbers and the
// controller-table entries below (see editors/j/JEditorTraits.h for what they have of their own).
namespace R9EditorTraits
{
// The pieces' records.
inline ChainStripTraits chainStrip() { return makeR9ChainStripTraits(); }
inline const ParameterRowTraits& parameterRow() { return r6r9ParameterRowTraits(); }
inline const TypeParameterMemoryTraits& typeMemory() { return r6r9TypeParameterMemoryTraits(); }
inline const PresetButtonBankTraits& presetButtons() { return r6r9PresetButtonBankTraits(); }
inline const CabinetIRTraits& irArea() { return cabinetIRTraitsR6R9(); }

// Controller-table entries the editor itself reads.
inline constexpr int patchLevelEntry = 73;
inline constexpr int patchLevelPresetByte = 84;
inline constexpr int firstModuleEntry = 0;   // entries 0..10 are the module bytes 0..10
inline constexpr int lastModuleEntry = 10;
inline constexpr int eqModule = EQ;
inline constexpr std::array<int, 2> eqTypeNumbers { 1, 3 }; // device numbers of the two EQ types

// A button's pictures: normal, mouse over, pressed (embedded picture numbers).
using ButtonPictures = EditorChildren::ButtonPictures;

inline constexpr int backgroundPicture = 349;
inline constexpr int knobShadowPicture = 368;
inline constexpr int knobFilmstripPicture = 184;
inline constexpr int chainStripPicture = 369;

inline constexpr ButtonPictures settingsPictures { 379, 380, 378 };
inline constexpr ButtonPictures loadPictures { 355, 356, 354 };        // load IR and preset import
inline constexpr ButtonPictures deletePictures { 352, 353, 351 };
inline constexpr ButtonPictures exportPictures { 376, 377, 375 };      // export IR and save
inline constexpr ButtonPictures presetExportPictures { 364, 365, 363 };
inline constexpr ButtonPictures drumLoopPictures { 358, 359, 357 };
inline constexpr ButtonPictures bluetoothPictures { 346, 347, 345 };
inline constexpr ButtonPictures resetAllPictures { 373, 374, 372 };
inline constexpr ButtonPictures speakerPictures { 382, 383, 381 };
inline constexpr ButtonPictures webPagePictures { 348, 348, 348 };
inline constexpr ButtonPictures tunerPictures { 386, 384, 385 };

// Toggles: off and on pictures.
using TogglePictures = EditorChildren::TogglePictures;
inline constexpr TogglePictures segmentToggleAPictures { 387, 388 };
inline constexpr TogglePictures segmentToggleBPictures { 396, 395 };
inline constexpr TogglePictures editBoxPictures { 343, 344 };
inline constexpr TogglePictures presetButtonPictures (int k) { return { 193 + 4 * k, 194 + 4 * k }; }
inline constexpr std::array<int, 3> segmentButtonPictures { 389, 390, 391 };

// Title by device id: R6, R9, anything else.
inline constexpr int titlePicture (int deviceId)
{
    return deviceId == 2 ? 251 : deviceId == 1 ? 250 : 247;
}

// Type banner of a module, 0 for the modules without one (EQ, IR).
inline constexpr int bannerPicture (int module) { return EditorChildren::bannerPicture (module); }

// The speaker panel exists on this device id only.
inline constexpr int speakerDeviceId = 2;
} // namespace R9EditorTraits
