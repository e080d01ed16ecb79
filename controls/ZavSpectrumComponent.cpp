/*
 * Turns each 2048-sample block into dB levels per FFT bin and draws them as a smooth curve over a
 * log frequency axis with a dB grid. setNewDataRaw runs the transform, fills levels and sets the
 * top of the scale from the peak. resized lays out the plot area, the label sizes and the
 * cut-offset vectors. paint draws the cached grid from gridLayout, then the curve from makeCurve
 * clipped to the plot. The grid is rebuilt only when the plot area, the value range, the font
 * height or the typeface changes.
 */
#include "controls/ZavSpectrumComponent.h"

#include "ui/EmbeddedFonts.h"

namespace
{
// Bins read per block; each bin is a re/im pair in the transform's output, so indices up to 2 *
// 8191 + 1 are read.
constexpr int usedBins = 8192;
const juce::Colour gridColour { 0xFF808080 };

// Clamps a font height to 0.1..10000, so a tiny or huge component still yields a font.
float fontHeightWithinLimits (float h) { return juce::jlimit (0.1f, 10000.0f, h); }

// A label of the frequency axis: its frequency, centre x and text width.
struct AxisLabel
{
    int frequency;
    double x;
    int width;

    bool operator== (const AxisLabel& o) const { return frequency == o.frequency && x == o.x && width == o.width; }
};

bool overlap (const AxisLabel& a, const AxisLabel& b, float margin)
{
    // Labels collide when their centres are closer than half their summed widths plus the margin;
    // both sides are doubled to avoid halves. Widths 20 and 30 with margin 5 collide below 30 px.
    return 2.0 * std::abs (a.x - b.x) < 2.0 * margin + a.width + b.width;
}

bool isDecade (int f)
{
    // Divides until f is below 20, then tests for at least 10: 100 gives 10, a decade; 200 gives
    // 20, then 2, which is not. Of the axis values 10, 20 … 90, 100, 200 …, only the powers of ten
    // pass.
    while (f > 19)
        f /= 10;
    return f >= 10;
}
} // namespace

juce::String get1000String (int value)
{
    if (value < 1000)
        return juce::String::formatted ("%d", value);

    static const char* const formats[] = { "%d K", "%d M", "%d G", "%d T" };
    int unit = 0;
    // Divides by 1000 per unit until the value is below a million, and the format drops one more
    // thousand: 2 500 000 becomes 2500 with M, printed "2 M"; 1500 prints "1 K", truncated and not
    // rounded.
    while (value > 999999 && unit < 3)
    {
        value /= 1000;
        ++unit;
    }
    return juce::String::formatted (formats[unit], value / 1000);
}

ZavSpectrumComponent::ZavSpectrumComponent()
    : levels ((size_t) usedBins, 0.0f)
{
    setNewDataRaw (samples); // an all-zero block until the editor gives one
}

ZavSpectrumComponent::~ZavSpectrumComponent() = default;

float ZavSpectrumComponent::getLevel (int bin) const noexcept
{
    // Bins outside 0..8191 read as 0 dB.
    return juce::isPositiveAndBelow (bin, (int) levels.size()) ? levels[(size_t) bin] : 0.0f;
}

void ZavSpectrumComponent::setNewDataRaw (const float* newSamples)
{
    if (newSamples == nullptr)
        return;
    // The constructor passes samples itself, and memcpy onto the same memory is undefined, so the
    // copy is skipped in that case.
    if (newSamples != samples)
        std::memcpy (samples, newSamples, sizeof (samples));

    const float* spectrum = transform.fft_spectrum (samples);
    // Range x runs from 20 Hz over 21 980 Hz, so to 22 kHz, and the bottom is -60 dB; the height
    // is replaced below.
    valueRange = { 20.0f, -60.0f, 21980.0f, 80.0f };

    float peak = -1.0e9f;
    for (int k = 0; k < usedBins; ++k)
    {
        const float re = spectrum[2 * k], im = spectrum[2 * k + 1];
        // An all-zero bin gives log10(0), minus infinity; it stays in levels but is kept out of
        // the peak.
        levels[(size_t) k] = 20.0f * std::log10 (std::sqrt (re * re + im * im));
        // Exact zeros (minus infinity) and non-finite levels of broken blocks set no scale.
        if ((re != 0.0f || im != 0.0f) && std::isfinite (levels[(size_t) k]))
            peak = juce::jmax (peak, levels[(size_t) k]);
    }

    // 24 000 Hz over 8192 bins is about 2.93 Hz per bin in makeCurve.
    binCount = usedBins;
    topFrequency = 24000.0f;

    // The scale's top: the first of 20, 30, 40 ... dB that is not below the peak.
    float top = 20.0f;
    // A peak of 23 gives 20 + 10 * ceil(0.3) = 30; a peak of exactly 30 stays at 30; an all-zero
    // block leaves the peak at -1e9 and the top at 20.
    if (peak > top)
        top = 20.0f + 10.0f * std::ceil ((peak - 20.0f) / 10.0f);
    // The height counts from the fixed -60 dB bottom: a top of 30 gives a span of 90.
    valueRange.setHeight (top + 60.0f);
    repaint();
}

void ZavSpectrumComponent::setTypeFace (const char*, int)
{
    secondaryFont = juce::Font (dravon::EmbeddedFonts::latinBold()).withHeight (14.0f);
}

juce::Font ZavSpectrumComponent::labelFont() const
{
    const float h = fontHeightWithinLimits (fontHeight);
    return typeface != nullptr ? juce::Font (typeface).withHeight (h) : juce::Font (h, juce::Font::plain);
}

void ZavSpectrumComponent::resized()
{
    const int H = getHeight(), W = getWidth();
    // Text height follows the component height in whole pixels: 320 / 16 = 20 px.
    labelHeight = fontHeight = (float) (H / 16);

    const auto font = labelFont();
    // Level labels get the width of "-88"; the right edge keeps half of "20 K" free, so a label
    // centred on a line near the right edge still fits.
    labelWidth = std::ceil (font.getStringWidthFloat ("-88"));
    const int width20K = (int) std::ceil (font.getStringWidthFloat ("20 K"));

    plotArea.setX ((int) (margin + labelWidth));
    plotArea.setY ((int) (0.5f * fontHeight + margin));
    plotArea.setWidth ((int) ((float) W - margin - labelWidth - (float) (width20K / 2)));
    // Half a font height above the plot for the top level label and one below it for the frequency
    // labels: H = 320 with font 20 gives y 15, height 280, and labels at 300..320.
    plotArea.setHeight ((int) (-1.5 * fontHeight + H - 2.0 * margin));

    // Both cut vectors go back to zeros at each resize, capped at 649 columns, so offsets written
    // before a resize are lost; makeCurve reads columns past their end as 0 dB.
    const auto cutColumns = (size_t) juce::jlimit (0, maxCutColumns, plotArea.getWidth());
    lowCutDB.assign (cutColumns, 0.0f);
    highCutDB.assign (cutColumns, 0.0f);

    secondaryFont.setHeight (plotArea.getHeight() < 8 ? 0.1f : fontHeightWithinLimits ((float) (plotArea.getHeight() / 8)));
}

void ZavSpectrumComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x00000000));
    g.setColour (juce::Colours::black);
    g.fillRect (plotArea);

    g.setColour (textColour);
    g.setFont (labelFont());

    // The frame, grid and labels come from the cache and are drawn even for an empty plot; only
    // the curve needs a non-empty one.
    const auto& layout = gridLayout();
    for (const auto& label : layout.labels)
        label.draw (g);

    g.setColour (gridColour);
    g.strokePath (layout.lines, juce::PathStrokeType (1.0f));
    if (plotArea.getWidth() <= 0 || plotArea.getHeight() <= 0)
        return; // nothing to plot into

    // The saved state restores the clip after the curve, so strokes pushed far off by the ±1e6
    // clamp are cut at the plot's edges.
    juce::Graphics::ScopedSaveState clip (g);
    g.reduceClipRegion (plotArea);
    g.setColour (curveColour);
    g.strokePath (makeCurve(), juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

const ZavSpectrumComponent::GridLayout& ZavSpectrumComponent::gridLayout()
{
    const auto font = labelFont();
    auto& cached = layoutCache;
    // setNewDataRaw rewrites valueRange for every block, but while the scale's top stays the same
    // the range compares equal and the grid is reused.
    if (cached != nullptr && cached->plot == plotArea && cached->range == valueRange
        && cached->fontHeight == font.getHeight() && cached->face == typeface.get())
        return *cached;

    cached = std::make_unique<GridLayout>();
    cached->plot = plotArea;
    cached->range = valueRange;
    cached->fontHeight = font.getHeight();
    cached->face = typeface.get();
    // The frame is always added; the grids only for a non-empty plot, because the level grid
    // divides by its height.
    cached->lines.addRectangle (plotArea);
    if (plotArea.getWidth() > 0 && plotArea.getHeight() > 0)
    {
        addLevelGrid (font, *cached);
        addFrequencyGrid (font, *cached);
    }
    return *cached;
}

// One label laid out as Graphics::drawText would: one line, shortened with an ellipsis if too
// wide, placed in the box by the justification.
static juce::GlyphArrangement labelText (const juce::Font& font, const juce::String& text,
                                         juce::Rectangle<float> box, juce::Justification justification)
{
    juce::GlyphArrangement arrangement;
    arrangement.addCurtailedLineOfText (font, text, 0.0f, 0.0f, box.getWidth(), true);
    arrangement.justifyGlyphs (0, arrangement.getNumGlyphs(), box.getX(), box.getY(), box.getWidth(),
                               box.getHeight(), justification);
    return arrangement;
}

void ZavSpectrumComponent::addLevelGrid (const juce::Font& font, GridLayout& layout) const
{
    auto& grid = layout.lines;
    const float span = valueRange.getHeight();
    // The negated test also rejects a NaN span, not only zero and negative ones.
    if (! (span > 0.0f))
        return;

    const float plotH = (float) plotArea.getHeight();
    const float pixelsPerDB = plotH / span;
    // Picks the first of 5, 10, 20, 50 … dB wider than 20 px: a span of 90 dB on 280 px gives v =
    // 6.43 dB, so steps of 10 dB, about 31 px apart.
    const float v = span / plotH * minimumGridSpacing; // dB per minimum grid spacing

    float step = v;
    for (float candidate : { 5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f,
                             5000.0f, 10000.0f, 20000.0f, 50000.0f })
        if (candidate > v)
        {
            step = candidate;
            break;
        }
    // When v is NaN no candidate is chosen, and jmax then yields 1, so the loop below always
    // advances.
    step = juce::jmax (1.0f, step);

    // Rows run down from the top of the scale, row i labelled top - i: top 30 with step 10 gives
    // dB, 20, 10, 0 … -50.
    const int top = (int) (valueRange.getY() + valueRange.getHeight());
    for (int i = 0; (float) i < span; i = (int) ((float) i + step))
    {
        const float y = (float) plotArea.getY() + (float) i * pixelsPerDB;
        grid.startNewSubPath ((float) plotArea.getX(), y);
        grid.lineTo ((float) (plotArea.getX() + plotArea.getWidth()), y);

        // The label box sits left of the plot and is vertically centred on its line.
        const juce::Rectangle<int> box ((int) ((float) plotArea.getX() - labelWidth - margin), (int) (y - labelHeight / 2.0f),
                                        (int) labelWidth, (int) labelHeight);
        layout.labels.push_back (labelText (font, i == 0 ? juce::String ("dB") : juce::String (top - i), box.toFloat(),
                                            juce::Justification::centredRight));
    }
}

void ZavSpectrumComponent::addFrequencyGrid (const juce::Font& font, GridLayout& layout) const
{
    auto& grid = layout.lines;
    const float highest = valueRange.getX() + valueRange.getWidth();
    // The log axis needs a positive low end, and the loop below starts at 10 Hz.
    if (! (highest > 10.0f) || ! (valueRange.getX() > 0.0f))
        return;

    const double lo = std::log ((double) valueRange.getX()), hi = std::log ((double) highest);
    // Pixels per natural-log unit: 20 Hz lands on the plot's left edge and 22 kHz on its right
    // edge.
    const double pixelsPerUnit = plotArea.getWidth() / (hi - lo);

    std::vector<AxisLabel> labels, decades;
    for (int f = 10, step = 10; (float) f < highest; f += step)
    {
        // The step grows tenfold when f reaches ten steps, so f runs 10, 20 … 90, 100, 200 … 1000,
        // 2000 …, nine lines per decade.
        if (f >= 10 * step)
            step *= 10;

        const auto text = f == 20 ? juce::String ("20 Hz") : get1000String (f);
        const AxisLabel label { f, (std::log ((double) f) - lo) * pixelsPerUnit + plotArea.getX(),
                                (int) std::ceil (font.getStringWidthFloat (text)) };

        // The 1 px tolerance keeps the 20 Hz line despite rounding; 10 Hz lies left of the plot
        // and gets neither a line nor a label.
        if (label.x + 1.0 >= plotArea.getX())
        {
            grid.startNewSubPath ((float) label.x, (float) plotArea.getY());
            grid.lineTo ((float) label.x, (float) plotArea.getBottom());
            labels.push_back (label);
        }
        if (isDecade (f))
            decades.push_back (label); // also off the plot: it still pushes neighbours aside
    }

    // Decades take priority: every other label overlapping one is removed, and the equality test
    // keeps a decade from removing itself.
    for (const auto& d : decades)
        labels.erase (std::remove_if (labels.begin(), labels.end(),
                                      [&] (const AxisLabel& l) { return overlap (l, d, margin) && ! (l == d); }),
                      labels.end());

    // A left-to-right sweep drops any label overlapping the survivor before it, then compares that
    // survivor again; decades stay, since nothing left overlaps them.
    for (size_t i = 0; i + 1 < labels.size();)
    {
        if (overlap (labels[i], labels[i + 1], margin))
            labels.erase (labels.begin() + (std::ptrdiff_t) (i + 1));
        else
            ++i;
    }

    for (const auto& l : labels)
    {
        const auto text = l.frequency == 20 ? juce::String ("20 Hz") : get1000String (l.frequency);
        // Centred under its line, one margin below the plot.
        layout.labels.push_back (labelText (font, text, { (float) (l.x - l.width / 2), (float) plotArea.getBottom() + margin,
                                                          (float) l.width, labelHeight },
                                            juce::Justification::centred));
    }
}

juce::Path ZavSpectrumComponent::makeCurve() const
{
    const float hzPerBin = topFrequency / (float) binCount;
    const float first = valueRange.getX() / hzPerBin;
    const float last = (valueRange.getX() + valueRange.getWidth()) / hzPerBin;
    const int columns = plotArea.getWidth();
    // Bin positions grow geometrically, column by column, to match the log axis: 20 Hz is bin
    // 6.83, 22 kHz is bin 7509, and 600 columns multiply the position by about 1.0117 each.
    const float ratio = std::pow (10.0f, (std::log10 (last) - std::log10 (first)) / (float) columns);
    const float pixelsPerDB = (float) plotArea.getHeight() / valueRange.getHeight();
    // irLevel 0 shifts the curve by -12 dB, 50 leaves it, 100 and above add +12 dB.
    const float levelOffset = juce::jmin (1.0f, (float) irLevel / 100.0f) * 24.0f - 12.0f;

    std::vector<juce::Point<float>> points;
    points.reserve ((size_t) columns);

    int next = (int) first;
    float pos = first;
    for (int c = 0; c < columns; ++c, pos *= ratio)
    {
        // At the low end several columns fall inside one bin and only the first past it gets a
        // point; at the high end a point takes the highest level of all bins it consumes.
        if (! ((float) next < pos) || next >= binCount)
            continue;

        float m = -99999.0f;
        for (; (float) next < pos && next < binCount; ++next)
            m = juce::jmax (m, levels[(size_t) next]);

        const float lo = (size_t) c < lowCutDB.size() ? lowCutDB[(size_t) c] : 0.0f;
        const float hi = (size_t) c < highCutDB.size() ? highCutDB[(size_t) c] : 0.0f;
        // Level plus offsets, measured from the -60 dB bottom: m = -20 with no offsets, span 90 on
        // 280 px, lands 40 * 3.11 = 124 px above the bottom.
        float y = (float) plotArea.getBottom() - ((lo + (m + levelOffset) + hi) - valueRange.getY()) * pixelsPerDB;
        y = std::isfinite (y) ? juce::jlimit (-1.0e6f, 1.0e6f, y) : 1.0e6f; // broken blocks stay drawable
        points.emplace_back ((float) (plotArea.getX() + c), y);
    }

    juce::Path curve;
    const size_t k = points.size();
    if (k < 2)
        return curve;

    curve.startNewSubPath (points[0]);
    // Tangents need a neighbour on each side, so two points give a straight line.
    if (k == 2)
    {
        curve.lineTo (points[1]);
        return curve;
    }

    // Tangent at point j from its two neighbours.
    auto tangent = [&points] (size_t j)
    {
        // A quarter of the neighbours' x distance along their chord's slope; their x values
        // differ, since every point comes from a later column.
        const auto& p = points[j - 1];
        const auto& n = points[j + 1];
        const float d = (n.x - p.x) / 4.0f;
        const float s = (p.y - n.y) / (p.x - n.x);
        return juce::Point<float> (d, s * d);
    };

    curve.quadraticTo (points[1] - tangent (1), points[1]);
    if (k <= 4)
    {
        curve.quadraticTo (points[2] - tangent (1), points[2]);
        return curve;
    }

    // Each cubic leaves points[j - 1] and enters points[j] along their tangents, so adjoining
    // pieces meet smoothly.
    for (size_t j = 2; j + 3 <= k; ++j)
        curve.cubicTo (points[j - 1] + tangent (j - 1), points[j] - tangent (j), points[j]);
    curve.quadraticTo (points[k - 2] - tangent (k - 3), points[k - 2]);
    return curve;
}
