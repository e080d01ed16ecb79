#include "editors/CoverPicture.h"

#include "editors/EditorChildren.h"
#include "ui/EmbeddedImages.h"

CoverPicture::CoverPicture (std::function<juce::Image()> decodeSource) : decode (std::move (decodeSource))
{
    setOpaque (true);
    setInterceptsMouseClicks (false, false);
}

std::unique_ptr<CoverPicture> CoverPicture::ofPicture (int number)
{
    return std::make_unique<CoverPicture> ([number] { return dravon::EmbeddedImages::decodeUncachedByNumber (number); });
}

void CoverPicture::paint (juce::Graphics& g)
{
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const int w = juce::roundToInt ((float) getWidth() * scale), h = juce::roundToInt ((float) getHeight() * scale);
    if (w <= 0 || h <= 0)
        return;

    // Scaled once per pixel size; then each repaint is (near enough) a copy of pixels.
    if (scaled.getWidth() != w || scaled.getHeight() != h)
    {
        scaled = {}; // the old copy goes before the source is decoded
        if (decode != nullptr)
            scaled = EditorChildren::coverImage (decode(), w, h);
    }
    if (scaled.isNull())
        return;

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (scaled, juce::AffineTransform::scale ((float) getWidth() / (float) w,
                                                                  (float) getHeight() / (float) h));
}
