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
// The strip behind the chain icons: a black bar crossed by the signal's line (the other editors
// show the line alone).
inline constexpr int chainStrip = 1369;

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

// The K5's, numbered 3000 + the shared number: channel 6's tab pink (plain and ticked), the scene
// buttons white while off, the Bluetooth rune cut out of a rounded rectangle.
inline constexpr std::array<OwnPicture, 8> k5OwnPictures { { { 213, 3213 }, { 214, 3214 },
                                                               { 223, 3223 }, { 225, 3225 }, { 227, 3227 },
                                                               { 346, 3346 }, { 347, 3347 }, { 345, 3345 } } };

// The K modules' chain icons (the glyph and word in the module's colour on a dark tile; grey and
// crossed by the strip's line while bypassed) and type banners. They take the place of the
// other editors' pedals and banners, whose numbers plus 1000 they carry; Send Return is the
// K5's alone.
struct ChainIcon
{
    int active = 0;
    int bypassed = 0;
};

inline constexpr ChainIcon chainIcon (int module)
{
    switch (module)
    {
        case Comp:       return { 1155, 1156 };
        case EFX:        return { 1159, 1160 };
        case AMP:        return { 1153, 1154 };
        case EQ:         return { 1161, 1162 };
        case NoiseGate:  return { 1167, 1168 };
        case Mod:        return { 1165, 1166 };
        case Delay:      return { 1157, 1158 };
        case Reverb:     return { 1171, 1172 };
        case SendReturn: return { 169, 170 };
        default:         return {};
    }
}

// Type banner of a module, 0 for EQ, which has none.
inline constexpr int banner (int module)
{
    switch (module)
    {
        case Comp:       return 1173;
        case EFX:        return 1175;
        case AMP:        return 1181;
        case NoiseGate:  return 1177;
        case Mod:        return 1179;
        case Delay:      return 1174;
        case Reverb:     return 1180;
        case SendReturn: return 182;
        default:         return 0;
    }
}
} // namespace KEditorPictures
