#pragma once

#include "editors/EditorChildren.h"

#include <array>

// Embedded picture numbers of the K-line editor screen.
namespace KEditorPictures
{
using Button = EditorChildren::ButtonPictures;
using Toggle = EditorChildren::TogglePictures;

inline constexpr int background = 350;
inline constexpr int knobBack = 368;
inline constexpr int knobFilmstrip = 184;
inline constexpr int chainStrip = 369;
inline constexpr int genericTitle = 247;

inline constexpr Button setting { 379, 380, 378 };
inline constexpr Button save { 376, 377, 375 };
inline constexpr Button presetExport { 364, 365, 363 };
inline constexpr Button presetImport { 355, 356, 354 };
inline constexpr Button drumLoop { 358, 359, 357 };
inline constexpr Button bluetooth { 346, 347, 345 };
inline constexpr Button resetAll { 373, 374, 372 };
inline constexpr Button copyScene { 230, 231, 229 };
inline constexpr Button tuner { 386, 384, 385 };

inline constexpr Toggle ampSwitch { 387, 388 };
inline constexpr Toggle effectSwitch { 396, 395 };
inline constexpr Toggle listEdit { 343, 344 };
// Channel k (0..6): its lit pictures, plain and ticked.
inline constexpr Toggle channel (int k) { return { 193 + 4 * k, 194 + 4 * k }; }
// Scene k (0..2).
inline constexpr Toggle scene (int k) { return { 223 + 2 * k, 224 + 2 * k }; }

// Three-position switch: effect modules, amplifier.
inline constexpr std::array<int, 3> effectSelector { 389, 390, 391 };
inline constexpr std::array<int, 3> ampSelector { 392, 393, 394 };

// Type banner of a module, 0 for the modules without one (EQ, IR).
inline constexpr int banner (int module) { return EditorChildren::bannerPicture (module); }
} // namespace KEditorPictures
