#pragma once

#include "editors/EditorPictures.h"

#include <array>

// Embedded picture numbers of the K-line editor's own controls; the controls every editor has
// are in EditorPictures.
namespace KEditorPictures
{
using Button = EditorPictures::Button;
using Toggle = EditorPictures::Toggle;

inline constexpr int background = 350;

inline constexpr Button copyScene { 230, 231, 229 };
// Scene k (0..2).
inline constexpr Toggle scene (int k) { return { 223 + 2 * k, 224 + 2 * k }; }

// The knob row's three-position choice button for the amplifier: Vintage / Off / Modern.
inline constexpr std::array<int, 3> ampSelector { 392, 393, 394 };
} // namespace KEditorPictures
