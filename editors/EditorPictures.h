#pragma once

#include "editors/EditorChildren.h"
#include "model/catalogue/ModuleType.h"

#include <array>

// Embedded picture numbers of the controls every main editor has: the seven models draw these
// with the same pictures. What one family or line shows of its own is in its folder
// (signalchain/SignalChainPictures.h, k/KEditorPictures.h, the lines' titles in their traits).
namespace EditorPictures
{
using Button = EditorChildren::ButtonPictures;
using Toggle = EditorChildren::TogglePictures;

// A picture drawn in place of a shared one is numbered as the shared one plus the offset of its
// kind, so each kind keeps the shared numbering.
inline constexpr int kLineOffset = 1000;    // the K line's chain icons, type banners and chain strip
inline constexpr int endDotsOffset = 2000;  // the knob backdrop with a dot at each end of the travel
inline constexpr int k5Offset = 3000;       // the K5's own, where its screen differs from the other K's

inline constexpr int knobShadow = 368;      // the knob scale behind the R6/R9 and J7 knobs
// A round shadow with a dot at each end of the travel, behind the J4 and K-line knobs.
inline constexpr int knobEndDots = endDotsOffset + knobShadow;
inline constexpr int knobFilmstrip = 184;
inline constexpr int chainStrip = 369;
inline constexpr int genericTitle = 247;     // the title of a model the editor was not built for

inline constexpr Button settings { 379, 380, 378 };
inline constexpr Button save { 376, 377, 375 };
inline constexpr Button presetExport { 364, 365, 363 };
inline constexpr Button presetImport { 355, 356, 354 };
inline constexpr Button drumLoop { 358, 359, 357 };
inline constexpr Button bluetooth { 346, 347, 345 };
inline constexpr Button resetAll { 373, 374, 372 };
inline constexpr Button tuner { 386, 384, 385 };

// The knob row's switch and two-choice toggles, the edit box of the preset buttons.
inline constexpr Toggle switchToggle { 387, 388 };
inline constexpr Toggle twoChoiceToggle { 396, 395 };
inline constexpr Toggle editBox { 343, 344 };
// Preset (K: channel) button k, 0..6: its lit pictures, plain and ticked.
inline constexpr Toggle presetButton (int k) { return { 193 + 4 * k, 194 + 4 * k }; }
// The knob row's three-position choice button, for an effect module.
inline constexpr std::array<int, 3> choiceButton { 389, 390, 391 };

// Type banner of a module, 0 for the modules without one (EQ, IR).
inline constexpr int banner (int module)
{
    switch (module)
    {
        case Comp:       return 173;
        case EFX:        return 175;
        case AMP:        return 181;
        case NoiseGate:  return 177;
        case Mod:        return 179;
        case Delay:      return 174;
        case Reverb:     return 180;
        default:         return 0;
    }
}
} // namespace EditorPictures
