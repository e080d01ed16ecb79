#pragma once

#include "editors/EditorPictures.h"

#include <array>

// Embedded picture numbers of the K-line editor's own controls; the controls every editor has
// are in EditorPictures.
namespace KEditorPictures
{
using Button = EditorPictures::Button;
using Toggle = EditorPictures::Toggle;

// The K line's own picture in place of the shared picture `shared`.
inline constexpr int kLine (int shared) { return EditorPictures::kLineOffset + shared; }

inline constexpr int background = 350;
// The strip behind the chain icons: a black bar crossed by the signal's line (the other editors
// show the line alone).
inline constexpr int chainStrip = kLine (EditorPictures::chainStrip);

inline constexpr Button copyScene { 230, 231, 229 };
// Scene k (0..2).
inline constexpr Toggle scene (int k) { return { 223 + 2 * k, 224 + 2 * k }; }

// The knob row's three-position choice button for the amplifier: Vintage / Off / Modern.
inline constexpr std::array<int, 3> ampSelector { 392, 393, 394 };

// A picture one model shows in place of the picture the others share, where its screen is drawn
// differently.
struct OwnPicture
{
    int shared = 0;
    int own = 0;
};

inline constexpr OwnPicture k5Own (int shared) { return { shared, EditorPictures::k5Offset + shared }; }

// The K5's: channel 6's tab pink (plain and ticked), the scene buttons white while off, the
// Bluetooth rune cut out of a rounded rectangle.
inline constexpr std::array<OwnPicture, 8> k5OwnPictures {
    k5Own (EditorPictures::presetButton (5).off), k5Own (EditorPictures::presetButton (5).on),
    k5Own (scene (0).off), k5Own (scene (1).off), k5Own (scene (2).off),
    k5Own (EditorPictures::bluetooth.normal), k5Own (EditorPictures::bluetooth.over),
    k5Own (EditorPictures::bluetooth.pressed)
};

// The K modules' chain icons (the glyph and word in the module's colour on a dark tile; grey and
// crossed by the strip's line while bypassed) and type banners. They take the place of the
// other editors' pedals and banners (kLine); Send Return is the K5's alone.
struct ChainIcon
{
    int active = 0;
    int bypassed = 0;
};

inline constexpr ChainIcon chainIcon (int module)
{
    switch (module)
    {
        case Comp:       return { kLine (155), kLine (156) };
        case EFX:        return { kLine (159), kLine (160) };
        case AMP:        return { kLine (153), kLine (154) };
        case EQ:         return { kLine (161), kLine (162) };
        case NoiseGate:  return { kLine (167), kLine (168) };
        case Mod:        return { kLine (165), kLine (166) };
        case Delay:      return { kLine (157), kLine (158) };
        case Reverb:     return { kLine (171), kLine (172) };
        case SendReturn: return { 169, 170 };
        default:         return {};
    }
}

// Type banner of a module, 0 for EQ, which has none.
inline constexpr int banner (int module)
{
    if (module == SendReturn)
        return 182;
    const int shared = EditorPictures::banner (module);
    return shared == 0 ? 0 : kLine (shared);
}
} // namespace KEditorPictures
