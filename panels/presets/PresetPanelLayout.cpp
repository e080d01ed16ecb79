/*
 * Turns fractional layout tables into pixel rectangles for the preset panels. Each Axis places one
 * dimension from a fraction or a fixed pixel count, and Placement combines two axes into a
 * rectangle. rowBounds reuses one row placement at seven different centres. The tables are
 * function-local statics built on first call, and their braced lists are matched to struct fields
 * by position.
 */
#include "panels/presets/PresetPanelLayout.h"

namespace presetpanels
{
namespace
{
int nearest (float fraction, int size) noexcept
{
    // The product in single precision, then rounded halves to even (as proportionOfWidth does).
    return juce::roundToInt (fraction * (float) size);
}

constexpr Axis centre (float at, float extent) { return { at, true, extent, 0 }; }
constexpr Axis centrePx (float at, int pixels) { return { at, true, 0.0f, pixels }; }
constexpr Axis edge (float at, float extent) { return { at, false, extent, 0 }; }
constexpr Axis edgePx (float at, int pixels) { return { at, false, 0.0f, pixels }; }
} // namespace

juce::Range<int> Axis::placeIn (int size) const noexcept
{
    // A positive pixel count wins over the fraction. For example, centre (0.5f, 0.3f) at width 980
    // gives length 294 and start 490 - 147 = 343.
    const int length = pixels > 0 ? pixels : nearest (extent, size);
    // Integer halving rounds down, so a centred length of 25 starts 12 pixels before the centre.
    // centrePx (0.1454f, 20) at height 440 starts at 64 - 10 = 54.
    const int start = nearest (at, size) - (centred ? length / 2 : 0);
    return juce::Range<int>::withStartAndLength (start, length);
}

juce::Rectangle<int> Placement::in (int width, int height) const noexcept
{
    const auto h = x.placeIn (width);
    const auto v = y.placeIn (height);
    return { h.getStart(), v.getStart(), h.getLength(), v.getLength() };
}

juce::Rectangle<int> rowBounds (const Placement& row, float centre, int width, int height) noexcept
{
    auto moved = row;
    // Only the vertical centre moves; for example, row centre 0.3691 at height 768 becomes 283.
    moved.y.at = centre;
    return moved.in (width, height);
}

const ExportLayout& exportLayoutJ()
{
    // The fields are in declaration order: box, itemBg, selectAllToggle, selectAllLabel,
    // exportButton, row, rowCentres. The row's y.at of 0 is replaced for each row by rowBounds.
    static const ExportLayout layout {
        { centre (0.5f, 0.3f), centre (0.5f, 0.45f) },          // box: a pixel shorter than itemBg
        { centre (0.5f, 0.3f), centre (0.5f, 0.4505f) },
        { edge (0.3653f, 0.0255f), edge (0.2943f, 0.0325f) },
        { edge (0.398f, 0.1204f), centre (0.3099f, 0.026f) },
        { centre (0.6133f, 0.0306f), centre (0.3086f, 0.0338f) },
        { centre (0.4995f, 0.15f), centre (0.0f, 0.0404f) },
        { 0.3691f, 0.4199f, 0.4694f, 0.5189f, 0.5697f, 0.6191f, 0.6699f }
    };
    return layout;
}

const ExportLayout& exportLayoutK()
{
    // The box and itemBg share one placement here. The select-all controls and the export button
    // use fixed pixel heights, so they do not grow with the panel height.
    static const ExportLayout layout {
        { centre (0.5f, 0.3f), centre (0.45f, 0.7864f) },
        { centre (0.5f, 0.3f), centre (0.45f, 0.7864f) },
        { edge (0.3653f, 0.0255f), edgePx (0.1159f, 25) },
        { edge (0.398f, 0.1204f), centrePx (0.1454f, 20) },
        { centre (0.6133f, 0.0306f), centrePx (0.1386f, 26) },
        { centre (0.4995f, 0.15f), centre (0.0f, 0.0682f) },
        { 0.2545f, 0.3386f, 0.4227f, 0.5068f, 0.5909f, 0.675f, 0.7591f }
    };
    return layout;
}

namespace
{
ImportLayout importLayoutJ (Axis buttonsY)
{
    // The fields are in order body, title, row, importButton, cancelButton, rowCentres. Both
    // buttons share buttonsY, so they sit on one line.
    return {
        { centre (0.5f, 0.4f), centre (0.5f, 0.5f) },
        { centre (0.5f, 0.3776f), centre (0.2845f, 0.0325f) },
        { centre (0.4995f, 0.15f), centre (0.0f, 0.0404f) },
        { centre (0.4f, 0.1265f), buttonsY },
        { centre (0.6f, 0.1265f), buttonsY },
        { 0.3496f, 0.4004f, 0.4499f, 0.4994f, 0.5501f, 0.5996f, 0.6504f }
    };
}
} // namespace

const ImportLayout& importLayoutJ7()
{
    // J7 places the buttons by their top edge, while J4 and R9 place them by their centre.
    static const ImportLayout layout = importLayoutJ (edge (0.6927f, 0.043f));
    return layout;
}

const ImportLayout& importLayoutJ4R9()
{
    static const ImportLayout layout = importLayoutJ (centre (0.7116f, 0.043f));
    return layout;
}

const ImportLayout& importLayoutK()
{
    // The heights here are fixed pixels, so only horizontal positions and widths, plus vertical
    // positions, follow the panel size.
    static const ImportLayout layout {
        { centre (0.5f, 0.4f), centrePx (0.5f, 384) },
        { centre (0.5f, 0.3776f), centrePx (0.1307f, 25) },
        { centre (0.4995f, 0.15f), centrePx (0.0f, 31) },
        { centre (0.4f, 0.1265f), centrePx (0.8579f, 33) },
        { centre (0.6f, 0.1265f), centrePx (0.8579f, 33) },
        { 0.2284f, 0.3148f, 0.4011f, 0.4875f, 0.5739f, 0.6602f, 0.7466f }
    };
    return layout;
}

const ResetLayout& resetLayoutJ()
{
    // The fields are in order box, body, message, cancelButton, okButton.
    static const ResetLayout layout {
        { centre (0.5f, 0.4f), centre (0.5f, 0.3f) },
        { centre (0.5f, 0.4f), centre (0.5f, 0.2995f) },
        { centre (0.5f, 0.3776f), centre (0.4551f, 0.1497f) },
        { centre (0.4f, 0.1265f), edge (0.5898f, 0.043f) },
        { centre (0.6f, 0.1265f), edge (0.5898f, 0.043f) }
    };
    return layout;
}

const ResetLayout& resetLayoutR9()
{
    // This differs from resetLayoutJ only in the buttons, which are a little wider and placed by
    // their centre rather than their top edge.
    static const ResetLayout layout {
        { centre (0.5f, 0.4f), centre (0.5f, 0.3f) },
        { centre (0.5f, 0.4f), centre (0.5f, 0.2995f) },
        { centre (0.5f, 0.3776f), centre (0.4551f, 0.1497f) },
        { centre (0.4f, 0.1266f), centre (0.5905f, 0.043f) },
        { centre (0.6f, 0.1266f), centre (0.5905f, 0.043f) }
    };
    return layout;
}

const ResetLayout& resetLayoutK()
{
    // Like importLayoutK, it uses fixed pixel heights, so vertical extents do not scale with the
    // panel.
    static const ResetLayout layout {
        { centre (0.5f, 0.4f), centrePx (0.45f, 230) },
        { centre (0.5f, 0.4f), centrePx (0.45f, 230) },
        { centre (0.5f, 0.3776f), centrePx (0.3739f, 115) },
        { centre (0.4f, 0.1265f), centrePx (0.617f, 33) },
        { centre (0.6f, 0.1265f), centrePx (0.617f, 33) }
    };
    return layout;
}
} // namespace presetpanels
