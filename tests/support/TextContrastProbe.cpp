/*
 * Paints a component into a software image cleared to a ground colour, through a renderer that
 * notes each glyph just before drawing it. For each glyph it records the start of the baseline,
 * the height, the most common colour already beneath it, and the text colour after opacity. The
 * renderer keeps its own stack of transform, fill and opacity, mirroring every save, restore and
 * layer call, because it cannot read them back. contrastRatio then compares the text and
 * background colours.
 */
#include "support/TextContrastProbe.h"

#include <cmath>
#include <map>

namespace dravon::test
{
namespace
{
double relativeLuminance (juce::Colour c)
{
    const auto channel = [] (juce::uint8 v)
    {
        const double s = v / 255.0;
        // Each channel is made linear before weighting. White gives a luminance of 1, black 0, and
        // a grey of 128 about 0.216.
        return s <= 0.03928 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
}

// Draws like the software renderer and, before each glyph, notes its text colour and the colour
// beneath it. Keeps its own copy of the transform, fill and opacity, which the renderer does not
// reveal.
class RecordingContext : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    RecordingContext (juce::Image& target, std::vector<TextContrastProbe::Glyph>& out)
        : juce::LowLevelGraphicsSoftwareRenderer (target), image (target), glyphs (out) {}

    void setOrigin (juce::Point<int> o) override
    {
        // The offset acts in the current coordinate space, so it is applied before the transform
        // already in place.
        state().transform = juce::AffineTransform::translation ((float) o.x, (float) o.y).followedBy (state().transform);
        LowLevelGraphicsSoftwareRenderer::setOrigin (o);
    }
    void addTransform (const juce::AffineTransform& t) override
    {
        state().transform = t.followedBy (state().transform);
        LowLevelGraphicsSoftwareRenderer::addTransform (t);
    }
    void saveState() override
    {
        states.push_back (state());
        LowLevelGraphicsSoftwareRenderer::saveState();
    }
    void restoreState() override
    {
        // The base entry is never popped, so state() always has an entry to return, even after an
        // unmatched restore.
        if (states.size() > 1)
            states.pop_back();
        LowLevelGraphicsSoftwareRenderer::restoreState();
    }
    void beginTransparencyLayer (float opacity) override
    {
        states.push_back (state());
        // Layer opacities multiply: a 0.5 layer inside another 0.5 layer leaves 0.25.
        state().layerOpacity *= opacity;
        LowLevelGraphicsSoftwareRenderer::beginTransparencyLayer (opacity);
    }
    void endTransparencyLayer() override
    {
        if (states.size() > 1)
            states.pop_back();
        LowLevelGraphicsSoftwareRenderer::endTransparencyLayer();
    }
    void setFill (const juce::FillType& f) override
    {
        state().fill = f;
        LowLevelGraphicsSoftwareRenderer::setFill (f);
    }
    void setOpacity (float o) override
    {
        state().opacity = o;
        LowLevelGraphicsSoftwareRenderer::setOpacity (o);
    }

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        note (t);
        LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }

private:
    struct State
    {
        juce::AffineTransform transform;
        juce::FillType fill;
        float opacity = 1.0f;
        float layerOpacity = 1.0f;
    };

    State& state() { return states.back(); }

    void note (const juce::AffineTransform& glyphTransform)
    {
        const auto toImage = glyphTransform.followedBy (state().transform);
        // The square root of the determinant gives the scale. A uniform scale of 2 has a
        // determinant of 4, which gives 2, and that sizes the height and ascent.
        const float scale = std::sqrt (std::abs (toImage.getDeterminant()));
        const float height = getFont().getHeight() * scale;
        const float ascent = getFont().getAscent() * scale;
        float x = 0, y = 0;
        // Maps the glyph's origin, its left end on the baseline, into image pixels.
        toImage.transformPoint (x, y);

        TextContrastProbe::Glyph g;
        g.at = { juce::roundToInt (x), juce::roundToInt (y) };
        g.height = height;
        // Samples a box from the baseline up by the ascent, max(2, 0.6 × height) wide (12 px for a
        // 20 px font). The base class has not drawn this glyph there yet.
        g.background = commonColourIn (juce::Rectangle<float> (x, y - ascent, juce::jmax (2.0f, height * 0.6f), ascent)
                                           .getSmallestIntegerContainer());
        const auto& fill = state().fill;
        // For gradient or image fills plainColour is false, yet fill.colour still feeds the text
        // colour.
        g.plainColour = fill.isColour();
        const float alpha = fill.colour.getFloatAlpha() * state().opacity * state().layerOpacity;
        if (g.plainColour && alpha <= 0.0f)
            return; // drawn unseen, as the framework's label kept for screen readers
        // The background is blended toward the opaque fill by the effective alpha: white at alpha
        // 0.5 over black gives a grey near 128.
        g.text = g.background.interpolatedWith (fill.colour.withAlpha (1.0f), alpha);
        glyphs.push_back (g);
    }

    // The most frequent colour of the picture in an area, before the glyph is drawn there.
    juce::Colour commonColourIn (juce::Rectangle<int> area) const
    {
        area = area.getIntersection (image.getBounds());
        std::map<juce::uint32, int> counts;
        for (int py = area.getY(); py < area.getBottom(); ++py)
            for (int px = area.getX(); px < area.getRight(); ++px)
                ++counts[image.getPixelAt (px, py).getARGB()];
        // Only a strictly larger count replaces the best, so among ties the lowest ARGB value
        // wins. An area wholly outside the image yields opaque black.
        juce::uint32 best = 0xFF000000;
        int most = 0;
        for (const auto& [argb, n] : counts)
            if (n > most)
                best = argb, most = n;
        return juce::Colour (best);
    }

    juce::Image& image;
    std::vector<TextContrastProbe::Glyph>& glyphs;
    std::vector<State> states { State {} };
};
} // namespace

double contrastRatio (juce::Colour a, juce::Colour b)
{
    const double la = relativeLuminance (a), lb = relativeLuminance (b);
    // The added 0.05 keeps the ratio finite. White on black gives 1.05 / 0.05 = 21, and a grey of
    // 128 on white about 3.95.
    return (juce::jmax (la, lb) + 0.05) / (juce::jmin (la, lb) + 0.05);
}

TextContrastProbe::TextContrastProbe (juce::Component& component, juce::Colour ground)
    : picture (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true,
               juce::SoftwareImageType())
{
    // The image is at least 1×1 even for a zero-size component. Clearing it to the ground first
    // means glyphs over transparent parts read the ground as their background.
    picture.clear (picture.getBounds(), ground);
    RecordingContext context (picture, drawn);
    juce::Graphics g (context);
    // Passing true ignores the component's own alpha level, so a faded component is measured as if
    // it were opaque.
    component.paintEntireComponent (g, true);
}

std::vector<TextContrastProbe::Glyph> TextContrastProbe::glyphsIn (juce::Rectangle<int> area) const
{
    std::vector<Glyph> inside;
    for (const auto& g : drawn)
        if (area.contains (g.at))
            inside.push_back (g);
    return inside;
}
} // namespace dravon::test
