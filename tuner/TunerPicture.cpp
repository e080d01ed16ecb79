/*
 * Keeps one cache behind TunerPicture's static helpers: decoded embedded pictures by name, and
 * rescaled copies keyed by the source's pixel buffer and the target size. paint works out the
 * whole-pixel area the image covers, multiplies it by the context's physical pixel scale, and
 * draws the cached copy of exactly that size into the area. The cache is created on first use,
 * emptied by releaseAll and deleted at shutdown.
 */
#include "tuner/TunerPicture.h"

#include "ui/EmbeddedImages.h"

#include <map>
#include <tuple>

namespace
{
class ScaledPictures : public juce::DeletedAtShutdown
{
public:
    // Clearing the singleton pointer here lets a later getInstance build a fresh cache, not reach
    // a deleted one.
    ~ScaledPictures() override { clearSingletonInstance(); }

    juce::Image get (const juce::Image& source, int width, int height)
    {
        // Keyed by the pixel buffer's address, so two Image handles sharing one buffer share their
        // copies.
        const Key key { source.getPixelData(), width, height };
        if (auto found = copies.find (key); found != copies.end())
            return found->second.image;

        // The tuner has a few dozen pictures; should scales change often, start afresh.
        if (copies.size() >= 96)
            copies.clear();
        // A medium-quality halving averages each 2 x 2 block, which suits these pictures.
        auto image = source.getWidth() == width && source.getHeight() == height
                         ? source
                         : source.rescaled (width, height, juce::Graphics::mediumResamplingQuality);
        // The Entry holds the source too, so the buffer stays alive and its address cannot be
        // reused for another picture while the key exists.
        copies.emplace (key, Entry { source, image });
        return image;
    }

    juce::Image named (const juce::String& name)
    {
        if (auto found = decoded.find (name); found != decoded.end())
            return found->second;
        auto image = dravon::EmbeddedImages::find (name + "_png");
        // Unknown names are stored as null images as well, so a missing picture is looked up only
        // once.
        decoded.emplace (name, image);
        return image;
    }

    void clear()
    {
        copies.clear();
        decoded.clear();
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (ScaledPictures)

private:
    struct Key
    {
        const void* pixels;
        int width, height;
        bool operator< (const Key& o) const { return std::tie (pixels, width, height) < std::tie (o.pixels, o.width, o.height); }
    };
    struct Entry
    {
        juce::Image source; // keeps the key's pixels, so their address names this picture only
        juce::Image image;
    };
    std::map<Key, Entry> copies;
    std::map<juce::String, juce::Image> decoded;
};

JUCE_IMPLEMENT_SINGLETON (ScaledPictures)
} // namespace

juce::Image TunerPicture::scaledCopy (const juce::Image& source, int width, int height)
{
    return ScaledPictures::getInstance()->get (source, width, height);
}

juce::Image TunerPicture::named (const juce::String& name)
{
    return ScaledPictures::getInstance()->named (name);
}

void TunerPicture::releaseAll()
{
    // Uses the instance without creating it, so releasing before any picture was used builds no
    // cache.
    if (auto* pictures = ScaledPictures::getInstanceWithoutCreating())
        pictures->clear();
}

void TunerPicture::paint (juce::Graphics& g)
{
    const auto& image = getImage();
    if (image.isNull())
        return;

    // Whole pixels, so that drawing the kept copy is a plain copy with no resampling.
    const auto area = getImagePlacement().appliedTo (image.getBounds().toFloat(), getLocalBounds().toFloat())
                          .getSmallestIntegerContainer().toFloat();
    // Physical pixels: on a 2x display a 250 x 310 area asks for a 500 x 620 copy, which then
    // needs no scaling when drawn.
    const float pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const int w = juce::roundToInt (area.getWidth() * pixelScale);
    const int h = juce::roundToInt (area.getHeight() * pixelScale);
    if (w <= 0 || h <= 0)
        return;

    g.setOpacity (1.0f);
    g.drawImage (scaledCopy (image, w, h), area, juce::RectanglePlacement::stretchToFit);
}
