/*
 * Computes every child rectangle of a K editor from its width and height. Most boxes are shares of
 * the main area's width (mw) or of the height, turned into pixels by r, with one small lambda per
 * placement rule. The knob row, chain icons, buttons and labels all go into one KEditorLayout
 * value, while the model's label width, nudges, eighth-knob centre and icon starts come from the
 * traits.
 */
#include "editors/k/KEditorLayout.h"

#include "ui/ProportionalLayout.h"
#include "editors/k/KEditorTraits.h"
#include "model/catalogue/ModuleType.h"

using dravon::layout::r;

namespace
{
// These are the centres, as shares of mw, of the first seven knob backs and knobs; slot eight
// takes its centre from the traits.
constexpr std::array<float, 7> backCentres { 0.075f, 0.205f, 0.335f, 0.465f, 0.595f, 0.7262f, 0.855f };
constexpr std::array<float, 7> knobCentres { 0.075f, 0.205f, 0.3337f, 0.465f, 0.5962f, 0.725f, 0.855f };
constexpr std::array<float, 7> channelLefts { 0.1475f, 0.2412f, 0.335f, 0.4288f, 0.5225f, 0.6162f, 0.71f };
constexpr std::array<float, 3> sceneLefts { 0.1475f, 0.1975f, 0.2475f };

// Integer division comes first, then the clamp. At H = 440, 440 / 27 gives 16 and 440 / 20 gives
// 22; a height below the divisor gives 0, which becomes 0.1.
float fontHeight (int height, int divisor)
{
    return juce::jlimit (0.1f, 10000.0f, (float) (height / divisor));
}
} // namespace

KEditorLayout KEditorLayout::compute (int W, int H, const KEditorTraits& traits)
{
    KEditorLayout l;
    // At 976 wide, 976 × 0.8197 = 800.03, which rounds to 800.
    const int mw = r (W, mainAreaWidthShare);

    // The rules of the table: T top-left, TW top-left in shares of W, RA right-aligned,
    // C centred, CX centred across only.
    const auto T = [&] (float a, float b, float c, float d) { return juce::Rectangle<int> (r (mw, a), r (H, b), r (mw, c), r (H, d)); };
    const auto TW = [&] (float a, float b, float c, float d) { return juce::Rectangle<int> (r (W, a), r (H, b), r (W, c), r (H, d)); };
    // RA puts the right edge at share a of mw. The setting button at 1.185 has its right edge at
    // 948 and, being 32 wide, its left edge at 916, so shares above 1 reach past the main area.
    const auto RA = [&] (float a, float b, float c, int h) { const int w = r (mw, c); return juce::Rectangle<int> (r (mw, a) - w, r (H, b), w, h); };
    const auto C = [&] (float a, float b, float c, float d) {
        const int w = r (mw, c), h = r (H, d);
        return juce::Rectangle<int> (r (mw, a) - w / 2, r (H, b) - h / 2, w, h);
    };
    const auto CX = [&] (float a, float b, float c, float d) { const int w = r (mw, c); return juce::Rectangle<int> (r (mw, a) - w / 2, r (H, b), w, r (H, d)); };

    // At 976 × 440, kw = 72, kh = 73 and ky = 326 − 36 = 290, so every knob is 72 × 73 with its
    // top at 290.
    const int kw = r (mw, 0.09f), kh = r (H, 0.1659f), ky = r (H, 0.742f) - kh / 2;
    const int lw = r (kw, traits.labelWidthShare), lh = r (kh, 0.3699f);
    // Labels end 1.4931 knob heights below the knob's top, so a label 27 high starts at 290 + 109
    // − 27 = 372.
    const int labelY = ky + r (kh, 1.4931f) - lh;
    const auto K = [&] (float a) { return juce::Rectangle<int> (r (mw, a) - kw / 2, ky, kw, kh); };
    const auto L = [&] (int centre, int nudge) { return juce::Rectangle<int> (centre - lw / 2 + nudge, labelY, lw, lh); };

    l.boldFontHeight = fontHeight (H, 27);
    l.plainFontHeight = fontHeight (H, 20);

    l.background = { 0, 0, W, H };
    l.emptyLabel = { 0, 0, mw, H };
    // Kept far below the editor: the caption is never seen.
    const int volumeWidth = r (W, 1921.0f);
    l.volumeLabel = { W / 2 - volumeWidth / 2 - 2974, H + 1389, volumeWidth, r (H, 1.9773f) };

    for (size_t i = 0; i < 7; ++i)
    {
        l.knobBacks[i] = C (backCentres[i], 0.7409f, 0.12f, 0.2136f);
        l.knobs[i] = K (knobCentres[i]);
        l.knobLabels[i] = L (r (mw, knobCentres[i]), traits.labelNudges[i]);
    }
    // The eighth slot (K3, K5): its own centre; its label keeps a fixed distance from the seventh's.
    l.knobBacks[7] = C (traits.eighthKnobCentre, 0.7409f, 0.12f, 0.2136f);
    l.knobs[7] = K (traits.eighthKnobCentre);
    l.knobLabels[7] = L (r (mw, 0.855f) + traits.eighthLabelOffset, traits.labelNudges[7]);

    l.setting = RA (1.185f, 0.0318f, 0.04f, 33);
    l.save = T (0.9237f, 0.2364f, 0.04f, 0.075f);
    l.chainBack = T (0.0525f, 0.3341f, 0.83f, 0.2068f);
    l.exportButton = T (0.9237f, 0.3296f, 0.04f, 0.075f);
    l.importButton = T (0.9237f, 0.4227f, 0.04f, 0.075f);
    l.drumLoop = RA (1.125f, 0.0318f, 0.04f, 33);

    const auto& s = l.chainBack;
    // Slot 0 is never filled. Each icon's left edge is its module's start share along the strip,
    // and its top is 0.1978 of the strip's height down.
    for (int module = 1; module < moduleSlots; ++module)
    {
        const float heightShare = module == Comp || module == EQ ? 0.7692f : 0.7582f;
        l.icons[(size_t) module] = { s.getX() + r (s.getWidth(), traits.iconStartShares[(size_t) module]),
                                     s.getY() + r (s.getHeight(), 0.1978f),
                                     r (s.getWidth(), 0.0783f), r (s.getHeight(), heightShare) };
    }

    l.segmentControl = C (0.7262f, 0.7409f, 0.12f, 0.2136f);
    for (size_t k = 0; k < channelLefts.size(); ++k)
        l.channels[k] = T (channelLefts[k], 0.1591f, 0.0775f, 0.0546f);
    l.listEdit = T (0.925f, 0.15f, 0.04f, 0.075f);
    l.bluetooth = RA (1.065f, 0.0318f, 0.04f, r (H, 0.075f));
    l.effectType = T (0.04f, 0.5682f, 0.2587f, 0.0682f);
    l.typeNameLabel = CX (0.2275f, 0.5682f, 0.15f, 0.0682f);
    l.resetAll = T (0.8688f, 0.15f, 0.04f, 0.075f);
    l.title = T (0.0112f, 0.0477f, 0.5f, 0.0386f);
    l.patchLevelFader = T (1.12f, 0.1955f, 0.0362f, 0.7296f);
    l.presetLabel = TW (0.0041f, 0.15f, 0.1127f, 0.0682f);
    l.patchLevelLabel = TW (0.832f, 0.1454f, 0.1537f, 0.0682f);
    l.proSceneLabel = TW (0.0041f, 0.2409f, 0.1127f, 0.0682f);
    for (size_t k = 0; k < sceneLefts.size(); ++k)
        l.scenes[k] = { r (mw, sceneLefts[k]), r (H, 0.25f), 30, 27 };
    l.copyScene = T (0.31f, 0.2409f, 0.04f, 0.075f);
    l.tuner = RA (1.005f, 0.0318f, 0.04f, r (H, 0.075f));

    l.chainLeft = r (W, chainLeftShare);
    l.chainRight = r (W, chainRightShare);
    return l;
}
