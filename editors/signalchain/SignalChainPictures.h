#pragma once

#include "editors/EditorPictures.h"

// Embedded picture numbers of the signal-chain editor's own controls (R6, R9, J7 and J4 show
// the same); the controls every editor has are in EditorPictures.
namespace SignalChainPictures
{
using Button = EditorPictures::Button;

inline constexpr int background = 349;

inline constexpr Button loadIR = EditorPictures::presetImport;  // the load pictures serve both
inline constexpr Button exportIR = EditorPictures::save;        // the export pictures serve both
inline constexpr Button deleteIR { 352, 353, 351 };
inline constexpr Button speaker { 382, 383, 381 };
inline constexpr Button webPage { 348, 348, 348 };
} // namespace SignalChainPictures
