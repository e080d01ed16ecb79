/*
 * Keeps a component's drawing in an image sized to the physical pixel scale of the context it is
 * painted into, and blits that image back scaled by the inverse factor. invalidate and
 * invalidateAll only shrink the valid area, and paint redraws just what falls outside it.
 */
#include "editors/ChildImageCache.h"

void ChildImageCache::paint (juce::Graphics& g)
{
    const float newScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto bounds = owner.getLocalBounds();
    const int w = juce::jmax (1, juce::roundToInt ((float) bounds.getWidth() * newScale));
    const int h = juce::jmax (1, juce::roundToInt ((float) bounds.getHeight() * newScale));
    const bool opaque = owner.isOpaque();

    // A new pixel size or scale drops the image and all valid area, so everything is redrawn; for
    // example, a 100×40 child at scale 1.5 needs a 150×60 image.
    if (image.isNull() || image.getWidth() != w || image.getHeight() != h || newScale != scale)
    {
        image = juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, w, h, ! opaque);
        validArea.clear();
        scale = newScale;
    }

    // Valid rectangles are excluded from the clip so that only invalidated parts repaint; a
    // transparent image is first cleared there so that stale pixels do not show through.
    if (! validArea.containsRectangle (bounds))
    {
        juce::Graphics imageGraphics (image);
        auto& context = imageGraphics.getInternalContext();
        context.addTransform (juce::AffineTransform::scale (scale));
        for (const auto& valid : validArea)
            context.excludeClipRectangle (valid);
        if (! opaque)
        {
            context.setFill (juce::Colours::transparentBlack);
            context.fillRect (bounds, true);
            context.setFill (juce::Colours::black);
        }
        owner.paintEntireComponent (imageGraphics, true);
    }
    // Once painted, the whole of the bounds counts as valid.
    validArea = bounds;

    // Scaled back by the window's own factor the copy is one to one, and at low quality the
    // renderer copies it to the nearest whole pixel.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // The colour's alpha applies the component's own opacity to the image as it is drawn.
    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale), false);
}

bool ChildImageCache::invalidateAll()
{
    validArea.clear();
    return true;
}

bool ChildImageCache::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void ChildImageCache::releaseResources()
{
    image = {};
}
