/*
 * Draws a source picture scaled to cover the component, keeping one copy scaled to the physical
 * pixels of the current paint and reusing it until that pixel size changes.
 */
#include "editors/CoverPicture.h"

#include "editors/EditorChildren.h"

CoverPicture::CoverPicture (juce::Image sourceImage) : source (std::move (sourceImage))
{
    setOpaque (true);
    setInterceptsMouseClicks (false, false);
}

void CoverPicture::paint (juce::Graphics& g)
{
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const int w = juce::roundToInt ((float) getWidth() * scale), h = juce::roundToInt ((float) getHeight() * scale);
    // A component or context with a zero pixel size draws nothing and keeps the old copy.
    if (w <= 0 || h <= 0)
        return;

    // Scaled once per pixel size; then each repaint is (near enough) a copy of pixels.
    if (scaled.getWidth() != w || scaled.getHeight() != h)
        scaled = EditorChildren::coverImage (source, w, h);

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // Maps the w×h copy back to logical size; for example, 200 logical pixels at scale 1.5 hold a
    // 300-pixel copy drawn at 2/3.
    g.drawImageTransformed (scaled, juce::AffineTransform::scale ((float) getWidth() / (float) w,
                                                                  (float) getHeight() / (float) h));
}
