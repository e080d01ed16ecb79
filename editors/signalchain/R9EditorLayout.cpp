/*
 * Computes pixel rectangles for every child of the signal-chain editor from a fixed table of
 * fractional rules, without building any component. Each rule pairs an anchor with x, y, width and
 * height fractions and is passed to place with the main area. A Rules value supplies the few
 * vertical positions other models move. The chain icons are placed inside the computed strip
 * rather than the main area.
 */
#include "editors/signalchain/R9EditorLayout.h"

#include "model/catalogue/ModuleType.h"

using namespace dravon::layout;

namespace
{
// Each helper fixes one anchor, so the table below gives only four fractions; which point of the
// rectangle x and y name depends on that anchor.
constexpr Rule tl (float x, float y, float w, float h) { return { Anchor::topLeft, x, y, w, h }; }
constexpr Rule rt (float x, float y, float w, float h) { return { Anchor::right, x, y, w, h }; }
constexpr Rule ct (float x, float y, float w, float h) { return { Anchor::centre, x, y, w, h }; }
constexpr Rule cTop (float x, float y, float w, float h) { return { Anchor::centreTop, x, y, w, h }; }
constexpr Rule cBottom (float x, float y, float w, float h) { return { Anchor::centreBottom, x, y, w, h }; }

// The small square buttons share one size.
constexpr float smallW = 0.04f, smallH = 0.0416f;

// Left edges of the seven preset buttons, about 0.094 apart (0.2412 − 0.1475 ≈ 0.0937); all share
// width 0.0775 and the top from Rules.
constexpr std::array<float, R9EditorLayout::presetButtons> presetLefts { 0.1475f, 0.2412f, 0.335f, 0.4288f,
                                                                         0.5225f, 0.6162f, 0.71f };
constexpr std::array<float, R9EditorLayout::rowControls> shadowCentres { 0.075f, 0.205f, 0.335f, 0.465f,
                                                                         0.595f, 0.7262f, 0.855f };
constexpr std::array<float, R9EditorLayout::rowControls> knobCentres { 0.075f, 0.205f, 0.3337f, 0.465f,
                                                                       0.5962f, 0.725f, 0.855f };

// Left of each chain icon along the strip, by module number.
struct IconPlace { int module; float position; };
// Each entry is stored at its module number, so listing order does not matter; a repeated module
// would overwrite the earlier place.
constexpr std::array<IconPlace, R9EditorLayout::moduleIcons> iconPlaces { {
    { EFX, 0.0392f }, { AMP, 0.1416f }, { IR, 0.244f }, { EQ, 0.3434f }, { NoiseGate, 0.4413f },
    { Comp, 0.5392f }, { Reverb, 0.634f }, { Delay, 0.7304f }, { Mod, 0.8268f } } };

constexpr float iconWidthShare = 0.0783f, iconHeightShare = 0.7692f;
constexpr LabelUnderKnob paramLabelShape { 1.4028f, 0.3836f, 1.6712f };

// The label of the second knob sits this many pixels left of the knob's centre.
constexpr std::array<int, R9EditorLayout::rowControls> labelNudges { 0, -2, 0, 0, 0, 0, 0 };

// The division is done on integers before the float conversion, so height 700 gives 700 / 40 = 17,
// not 17.5; jlimit raises a zero result to 0.1.
float fontHeight (int height, int divisor)
{
    return juce::jlimit (0.1f, 10000.0f, (float) (height / divisor));
}
} // namespace

const std::array<float, R9EditorLayout::rowControls>& R9EditorLayout::knobCentreFractions()
{
    return knobCentres;
}

R9EditorLayout R9EditorLayout::compute (int width, int height)
{
    return compute (width, height, Rules {});
}

R9EditorLayout R9EditorLayout::compute (int width, int height, const Rules& rules)
{
    R9EditorLayout l;
    // Fractions below are of the main area, about 800 px of a 976 px editor, which is why the
    // top-right buttons (0.945 to 1.185) and the IR labels (1.1338) exceed 1.
    const auto a = Area::of (width, height, mainAreaWidthShare);
    auto at = [a] (const Rule& rule) { return place (rule, a); };

    l.irLabelFontHeight = fontHeight (height, irLabelFontDivisor);
    l.typeNameFontHeight = fontHeight (height, typeNameFontDivisor);
    l.paramLabelFontHeight = fontHeight (height, paramLabelFontDivisor);

    l.background = { 0, 0, width, height };
    l.title = at (tl (0.0112f, 0.0265f, 0.5f, 0.0214f));
    l.tuner = at (rt (0.945f, 0.0176f, smallW, smallH));
    l.speaker = at (rt (1.005f, 0.0176f, smallW, smallH));
    // Keeps the tuner's size but moves it to the speaker's top-left, so the tuner can fill that
    // slot.
    l.tunerWithoutSpeaker = l.tuner.withPosition (l.speaker.getPosition());
    l.bluetooth = at (rt (1.065f, 0.0176f, smallW, smallH));
    l.drumLoop = at (rt (1.125f, 0.0176f, smallW, smallH));
    l.settings = at (rt (1.185f, 0.0176f, smallW, smallH));

    for (size_t k = 0; k < l.presets.size(); ++k)
        l.presets[k] = at (tl (presetLefts[k], rules.presetsTop, 0.0775f, 0.0302f));

    // Reset-all and the edit box share editBoxTop, so a model moving one moves both.
    l.resetAll = at (tl (0.8688f, rules.editBoxTop, smallW, smallH));
    l.editBox = at (tl (0.925f, rules.editBoxTop, smallW, smallH));
    l.save = at (tl (0.9237f, rules.saveTop, smallW, smallH));
    l.presetExport = at (tl (0.9237f, 0.1826f, smallW, smallH));
    l.presetImport = at (tl (0.9237f, 0.2343f, smallW, smallH));
    l.patchLevelFader = at (tl (1.1238f, 0.1398f, 0.0362f, 0.3249f));
    l.chainStrip = at (tl (0.0525f, 0.1398f, 0.83f, 0.1146f));

    // Icons are placed relative to l.chainStrip, so this must come after the strip is computed.
    const StripShape iconShape { rules.iconTopInStrip, iconWidthShare, iconHeightShare };
    for (const auto& icon : iconPlaces)
        l.icons[(size_t) icon.module] = placeInStrip (l.chainStrip, iconShape, icon.position);

    l.typeNameButton = at (tl (0.04f, 0.2746f, 0.2587f, 0.0378f));
    l.typeNameLabel = at (cTop (0.2275f, 0.2746f, 0.15f, 0.0378f));

    // Label k is placed from knob k's rectangle, so it must follow that knob.
    for (size_t k = 0; k < (size_t) rowControls; ++k)
    {
        l.knobShadows[k] = at (ct (shadowCentres[k], 0.3703f, 0.12f, 0.1184f));
        l.knobs[k] = at (ct (knobCentres[k], 0.3709f, 0.09f, 0.0919f));
        l.paramLabels[k] = placeUnderKnob (l.knobs[k], knobCentres[k], a, paramLabelShape, labelNudges[k]);
    }

    // Same centre and size as the sixth knob shadow (0.7262, 0.3703, 0.12 × 0.1184), so the
    // segment control takes that slot in the row.
    l.segmentControl = at (ct (0.7262f, 0.3703f, 0.12f, 0.1184f));
    l.webPage = at (tl (0.11f, 0.4899f, 0.075f, 0.0756f));
    l.deleteIR = at (tl (0.3937f, 0.5063f, smallW, smallH));
    l.exportIR = at (tl (0.4575f, 0.5063f, smallW, smallH));
    // Right-anchored, unlike the left-anchored buttons beside it, so 0.5575 is measured from a
    // different point of the rectangle.
    l.loadIR = at (rt (0.5575f, 0.5063f, smallW, smallH));
    l.irName = at (tl (0.5825f, 0.5063f, 0.22f, smallH));
    l.spectrum = at (tl (0.0725f, 0.5466f, 0.8588f, 0.3703f));

    l.irLevelShadow = at (ct (0.9988f, 0.602f, 0.1f, 0.0982f));
    l.irLowCutShadow = at (ct (0.9988f, 0.7406f, 0.1f, 0.0982f));
    l.irHighCutShadow = at (ct (0.9988f, 0.8829f, 0.1f, 0.0982f));
    l.irLevelKnob = at (ct (0.9981f, 0.6045f, 0.0813f, 0.0806f));
    l.irLowCutKnob = at (ct (0.9981f, 0.7418f, 0.0813f, 0.0806f));
    l.irHighCutKnob = at (ct (0.9981f, 0.8803f, 0.0813f, 0.0806f));
    l.irLevelLabel = at (cBottom (1.1338f, 0.6234f, 0.115f, 0.0353f));
    // Only the low-cut and high-cut label bottoms come from Rules; the level label stays at 0.6234
    // for every model.
    l.irLowCutLabel = at (cBottom (1.1338f, rules.irLowCutLabelBottom, 0.115f, 0.0353f));
    l.irHighCutLabel = at (cBottom (1.1338f, rules.irHighCutLabelBottom, 0.115f, 0.0353f));

    // These two use the editor's full width and the width shares, not the main area.
    l.chainLeft = r (width, chainLeftShare);
    l.chainRight = r (width, chainRightShare);
    return l;
}
