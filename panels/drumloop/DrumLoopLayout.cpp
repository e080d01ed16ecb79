/*
 * Computes every rectangle of the drum and loop panel for one of three layout kinds. proportional
 * serves both looper kinds and scales almost every position and size from the panel's width and
 * height with r. fixedRows keeps the same x scaling but uses mostly fixed pixel tops and heights.
 * Both share placeKnobsAndLoopButtons, which lays out the four knob columns, the loop buttons and
 * their captions from a Rows record. layoutFor chooses between them.
 */
#include "panels/drumloop/DrumLoopLayout.h"

#include "ui/ProportionalLayout.h"

namespace dravon::drumloop
{
namespace
{
using dravon::layout::r;
using Rect = juce::Rectangle<int>;

constexpr std::array<float, 4> columns { 0.649f, 0.7306f, 0.8122f, 0.8939f };
// Fractions above 1.0 put the looper buttons past the right edge when the looper is off screen.
constexpr std::array<float, 4> offScreenColumns { 1.2204f, 1.302f, 1.3837f, 1.4653f };

// An 86 x 26 caption centred on a point just below its control.
Rect captionUnder (Rect control, float across, float down)
{
    // The caption's centre sits at the fraction (across, down) of the control and then moves back
    // by half of 86 x 26. For example, a control at x 100 with width 50 and across 0.5 gives a
    // centre of 125 and a left edge of 82.
    return { control.getX() + r (control.getWidth(), across) - 43,
             control.getY() + r (control.getHeight(), down) - 13, 86, 26 };
}

// The rows every kind shares in shape; `rows` gives the y and height of the fixed-row kind.
struct Rows
{
    // All fractions of the panel height. Caption "down" values above 1 put the caption centre
    // below the control.
    float knobTop, knobHeight, knobCaptionDown;
    float buttonTop, buttonHeight, buttonCaptionDown;
    float volCentreY, volHeight;
};

void placeKnobsAndLoopButtons (Layout& l, int W, int H, const Rows& rows, const std::array<float, 4>& loopColumns)
{
    const int kw = r (W, 0.0541f), kh = r (H, rows.knobHeight), ky = r (H, rows.knobTop);
    const int bw = r (W, 0.0531f), bh = r (H, rows.buttonHeight), by = r (H, rows.buttonTop);

    for (size_t i = 0; i < 4; ++i)
    {
        l.knobs[i] = { r (W, columns[i]), ky, kw, kh };
        l.knobCaptions[i] = captionUnder (l.knobs[i], 0.5094f, rows.knobCaptionDown);
        l.loopButtons[i] = { r (W, loopColumns[i]), by, bw, bh };
        l.loopCaptions[i] = captionUnder (l.loopButtons[i], 0.5f, rows.buttonCaptionDown);
    }

    const int vw = r (W, 0.0878f), vh = r (H, rows.volHeight);
    // The volume caption is centred on x = 0.6755 of the width and y = volCentreY of the height.
    l.volCaption = { r (W, 0.6755f) - vw / 2, r (H, rows.volCentreY) - vh / 2, vw, vh };
}

Layout proportional (bool looperOffScreen, int W, int H)
{
    Layout l;
    const int titleX = r (W, 0.6286f), titleW = r (W, 0.0714f), titleH = r (H, 0.0338f);
    // When the looper is off screen, its two titles move to 1.2 of the width.
    const int loopTitleX = looperOffScreen ? r (W, 1.2f) : titleX;

    // The content area is shorter when the looper is off screen, because only the drum rows remain
    // inside it.
    l.contentArea = { r (W, 0.6204f), 0, r (W, 0.3571f), r (H, looperOffScreen ? 0.2005f : 0.4505f) };
    l.drumTitle = { titleX, r (H, 0.0104f), titleW, titleH };
    l.tempoTitle = { titleX, r (H, 0.0456f), titleW, titleH };
    l.loopTitle = { loopTitleX, r (H, 0.2214f), titleW, titleH };
    l.loopLevelTitle = { loopTitleX, r (H, 0.276f), titleW, titleH };
    l.style = { r (W, 0.7041f), r (H, 0.0143f), r (W, 0.1531f), r (H, 0.026f) };
    l.tempo = { r (W, 0.7092f), r (H, 0.0495f), r (W, 0.0408f), r (H, 0.026f) };
    l.drumOn = { r (W, 0.8939f), r (H, 0.0234f), r (W, 0.0306f), r (H, 0.0391f) };
    // The loop level fader always keeps a fixed 230 x 18 pixel size.
    l.loopLevelFader = { r (W, looperOffScreen ? 1.2755f : 0.7041f), r (H, 0.2812f), 230, 18 };
    l.autoRecordCaption = { r (W, 0.7112f), r (H, 0.2214f), r (W, 0.2194f), titleH };

    placeKnobsAndLoopButtons (l, W, H, { 0.0912f, 0.0651f, 1.26f, 0.3307f, 0.0677f, 1.25f, 0.1224f, 0.0338f },
                              looperOffScreen ? offScreenColumns : columns);

    l.greyBox = { l.contentArea.getX(), 0, l.contentArea.getWidth(), r (H, looperOffScreen ? 0.2f : 0.45f) };
    l.stylePill = l.style;
    l.tempoPill = { r (W, 0.7041f), r (H, 0.0495f), r (W, 0.051f), r (H, 0.026f) };
    return l;
}

Layout fixedRows (int W, int H)
{
    Layout l;
    // Only x positions and widths scale here. Tops and heights are in pixels, except the knob and
    // loop rows below.
    const int titleX = r (W, 0.6286f), titleW = r (W, 0.0714f);

    l.contentArea = { r (W, 0.6204f), 0, r (W, 0.3571f), r (H, 0.7864f) };
    l.drumTitle = { titleX, 8, titleW, 26 };
    l.tempoTitle = { titleX, 35, titleW, 26 };
    l.loopTitle = { titleX, 170, titleW, 26 };
    l.loopLevelTitle = { titleX, 212, titleW, 26 };
    l.style = { r (W, 0.7041f), 11, r (W, 0.1531f), 20 };
    l.tempo = { r (W, 0.7092f), 38, r (W, 0.0408f), 20 };
    l.drumOn = { r (W, 0.8939f), 18, r (W, 0.0306f), 30 };
    l.loopLevelFader = { r (W, 0.7041f), 217, 230, 18 };
    l.autoRecordCaption = { r (W, 0.7112f), 170, r (W, 0.2194f), 26 };

    // The knob and loop rows are still fractions of the height, with the looper always in its
    // on-screen columns.
    placeKnobsAndLoopButtons (l, W, H, { 0.1591f, 0.1136f, 1.28f, 0.5773f, 0.1182f, 1.2308f, 0.2136f, 0.0591f }, columns);

    l.greyBox = l.contentArea;
    l.stylePill = l.style;
    l.tempoPill = { r (W, 0.7041f), 38, r (W, 0.051f), 20 };
    return l;
}
} // namespace

Layout layoutFor (LayoutKind kind, int width, int height)
{
    switch (kind)
    {
        case LayoutKind::fixedRows:       return fixedRows (width, height);
        case LayoutKind::looperOffScreen: return proportional (true, width, height);
        // looperInBox breaks out to the final return, which also covers any value not listed.
        case LayoutKind::looperInBox:     break;
    }
    return proportional (false, width, height);
}
} // namespace dravon::drumloop
