/*
 * Turns an EQPanelLayout of fractional spans into pixel rectangles for one panel size. kLine and
 * r6r9 each build their layout once, on first call, as a function-local static. compute places
 * every child horizontally by width fractions shared by both layouts and vertically by the chosen
 * layout's spans. eqBandCentres spreads a given number of band controls across the width.
 */
#include "panels/eq/EQPanelLayout.h"

#include <cmath>

namespace
{
// R(k * n): single-precision product, rounded to nearest, halves to even.
int scaled (int n, float k)
{
    // nearbyintf rounds in the current rounding mode, to nearest with halves to even by default:
    // scaled (5, 0.5f) gives 2 and scaled (7, 0.5f) gives 4.
    return (int) std::nearbyintf ((float) n * k);
}

// Left edges of the eleven faders as fractions of the width.
constexpr float faderFactors[EQPanelLayout::bandCount] { 0.1429f, 0.2133f, 0.2837f, 0.3541f, 0.4245f, 0.4949f,
                                                          0.5663f, 0.6367f, 0.7071f, 0.7775f, 0.848f };
// Band 0 has its own scale (firstScaleX); these are bands 1..10.
constexpr float scaleFactors[EQPanelLayout::bandCount] { 0.0f, 0.198f, 0.2694f, 0.3388f, 0.4092f, 0.4796f,
                                                          0.551f, 0.6214f, 0.6918f, 0.7622f, 0.8327f };
constexpr float labelFactors[EQPanelLayout::bandCount] { 0.1275f, 0.198f, 0.2694f, 0.3398f, 0.4102f, 0.4806f,
                                                          0.552f, 0.6224f, 0.6939f, 0.7643f, 0.8347f };
constexpr float firstScaleX = 0.1092f;

struct Vertical
{
    int y, height;
};

Vertical place (const EQPanelLayout::Span& s, int h)
{
    // A fixed height wins over the fraction, and a centred span moves up by half its height: the
    // K-line frame at height 440 is 346 high, centred at 198, so its top is 25.
    const int height = s.fixedHeight > 0 ? s.fixedHeight : scaled (h, s.height);
    const int y = scaled (h, s.y) - (s.centred ? height / 2 : 0);
    return { y, height };
}

juce::Rectangle<int> rowAt (int x, const EQPanelLayout::Span& s, int width, int h)
{
    const auto v = place (s, h);
    return { x, v.y, width, v.height };
}
} // namespace

const EQPanelLayout& EQPanelLayout::kLine()
{
    static const EQPanelLayout layout = []
    {
        EQPanelLayout l;
        l.builtHeight = 440;
        l.frame = { 0.45f, 0.7864f, 0, true };
        l.frameShield = l.frame;
        l.typeBar = { 0.1114f, 0.0f, 32 };
        l.faders = { 0.2636f, 0.4546f };
        l.firstScale = { 0.2727f, 0.0f, 194 };
        l.scales = { 0.2795f, 0.4159f };
        l.labels = { 0.7273f, 0.0523f };
        l.highPass = { 0.4932f, 0.0f, 146, true };
        l.reset = { 0.1046f, 0.0f, 36 };
        return l;
    }();
    return layout;
}

const EQPanelLayout& EQPanelLayout::r6r9()
{
    static const EQPanelLayout layout = []
    {
        EQPanelLayout l;
        l.builtHeight = 768;
        l.frame = { 0.5f, 0.45f, 0, true };
        l.frameShield = { 0.5f, 0.4505f, 0, true };
        l.typeBar = { 0.3047f, 0.0417f };
        l.faders = { 0.3971f, 0.2604f };
        l.firstScale = { 0.4063f, 0.2526f };
        l.scales = { 0.4141f, 0.2383f };
        l.labels = { 0.6575f, 0.03f };
        l.highPass = { 0.5352f, 0.1901f, 0, true };
        l.reset = { 0.3021f, 0.0469f };
        l.firstScalePicture = "UI_EQ_Scale_Wide_Ticks_png";
        return l;
    }();
    return layout;
}

EQPanelBounds EQPanelBounds::compute (const EQPanelLayout& l, int w, int h)
{
    EQPanelBounds b;
    const int frameWidth = scaled (w, 0.85f);
    // The shield's centre is a hair right of the painted frame's; both agree at 976 and 980 wide.
    b.paintedFrame = rowAt (scaled (w, 0.5f) - frameWidth / 2, l.frame, frameWidth, h);
    // The close button spans the whole panel.
    b.closeButton = { 0, 0, w, h };
    b.frameShield = rowAt (scaled (w, 0.5005f) - frameWidth / 2, l.frameShield, frameWidth, h);
    b.typeButton = rowAt (scaled (w, 0.1112f), l.typeBar, scaled (w, 0.2112f), h);
    const int nameWidth = scaled (w, 0.1429f);
    b.typeNameLabel = rowAt (scaled (w, 0.25f) - nameWidth / 2, l.typeBar, nameWidth, h);

    for (int i = 0; i < EQPanelLayout::bandCount; ++i)
    {
        b.faders[(size_t) i] = rowAt (scaled (w, faderFactors[i]), l.faders, scaled (w, 0.0306f), h);
        // Band 0's scale uses its own x, its own span and the fader width, not the narrower 0.0102
        // width of the others; scaleFactors[0] is never read.
        b.scales[(size_t) i] = i == 0 ? rowAt (scaled (w, firstScaleX), l.firstScale, scaled (w, 0.0306f), h)
                                      : rowAt (scaled (w, scaleFactors[i]), l.scales, scaled (w, 0.0102f), h);
        b.labels[(size_t) i] = rowAt (scaled (w, labelFactors[i]), l.labels, scaled (w, 0.0602f), h);
    }

    const int highPassWidth = scaled (w, 0.0694f);
    b.highPass = rowAt (scaled (w, 0.1775f) - highPassWidth / 2, l.highPass, highPassWidth, h);
    b.reset = rowAt (scaled (w, 0.3429f), l.reset, scaled (w, 0.0367f), h);
    return b;
}

std::array<int, EQPanelLayout::bandCount + 1> eqBandCentres (int width, int count)
{
    std::array<int, EQPanelLayout::bandCount + 1> centres {};
    const int left = scaled (width, 0.16286f);
    const int right = scaled (width, 0.86796f);
    // Counts above 12 or below 0 are clamped, and 0 leaves every centre at 0.
    count = juce::jlimit (0, (int) centres.size(), count);

    if (count == 1)
    {
        centres[0] = (left + right) / 2; // one control stands in the middle
        return centres;
    }

    // The step is an integer, so the rounding remainder falls into the last gap: at 980 wide left
    // is 160 and right 851, and 11 controls step by 69, the tenth at 781 and the last at 851.
    const int step = count > 1 ? (right - left) / (count - 1) : 0;
    for (int k = 0; k < count; ++k)
        centres[(size_t) k] = k == count - 1 ? right : left + k * step;
    return centres;
}
