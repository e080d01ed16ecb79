/*
 * Reads rendered pictures the way a person would: which colour covers a region, whether light or
 * dark ink in it spells a given word, which rows a coloured line crosses, and where separate marks
 * lie. Most readers clip the requested area to the picture, treat an empty area as the whole
 * picture, and ignore pixels whose alpha is below 128. Word reading takes the bounding box of the
 * ink, renders the candidate word in the program's bold Latin face, scales it to that box and
 * scores how far the two ink masks overlap. Colour words are judged by ranges of hue, saturation
 * and brightness in colourIs and shadeIs.
 */
#include "PictureReading.h"

#include "ui/EmbeddedFonts.h"

#include <array>
#include <cmath>
#include <map>

namespace dravon::test
{
namespace
{
// An area partly outside the picture is cut to its inside part. An area wholly outside the picture
// reads no pixels.
juce::Rectangle<int> within (const juce::Image& picture, juce::Rectangle<int> area)
{
    return area.isEmpty() ? picture.getBounds() : area.getIntersection (picture.getBounds());
}

// A half-open range in degrees. When `from` exceeds `to`, the range wraps through 0: hueIn(350,
// 345, 15) and hueIn(5, 345, 15) both hold, while hueIn(15, 345, 15) does not.
bool hueIn (float degrees, float from, float to)
{
    return from <= to ? (degrees >= from && degrees < to) : (degrees >= from || degrees < to);
}

using InkTest = std::function<bool (juce::Colour)>;

// The ink mask of `area` as rows of flags.
std::vector<std::vector<bool>> inkMask (const juce::Image& picture, juce::Rectangle<int> area, const InkTest& isInk)
{
    // The mask is indexed [row][column] from the area's top-left corner. The area is used as
    // given, so callers pass bounds that already lie inside the picture.
    std::vector<std::vector<bool>> mask ((size_t) area.getHeight(), std::vector<bool> ((size_t) area.getWidth()));
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            mask[(size_t) y][(size_t) x] = isInk (data.getPixelColour (area.getX() + x, area.getY() + y));
    return mask;
}

juce::Rectangle<int> boundsOfInk (const juce::Image& picture, juce::Rectangle<int> area, const InkTest& isInk)
{
    area = within (picture, area);
    // The box starts inverted, with left beyond the right edge and right before the left edge, so
    // the first ink pixel sets all four sides. If no pixel is ink, right stays below left.
    int left = area.getRight(), top = area.getBottom(), right = area.getX() - 1, bottom = area.getY() - 1;
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (isInk (data.getPixelColour (x, y)))
            {
                left = std::min (left, x);
                right = std::max (right, x);
                top = std::min (top, y);
                bottom = std::max (bottom, y);
            }
    // Right and bottom become exclusive. With ink only at (3,4) and (5,6), the result is x 3, y 4,
    // width 3, height 3.
    return right < left ? juce::Rectangle<int>() : juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
}

// How well the ink (by `isInk`) within `area` spells `word` in the program's bold Latin face.
double matchOfInk (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word, const InkTest& isInk)
{
    const auto ink = boundsOfInk (picture, area, isInk);
    if (ink.isEmpty())
        return 0.0;

    // The word, large, cut to its own ink and scaled into the ink's bounds.
    const juce::Font font (EmbeddedFonts::latinBold());
    const auto big = font.withHeight (120.0f);
    // The tall rendering keeps the word's shape when it is scaled down. The 40 extra pixels of
    // width and the height of 180 leave room around the centred 120-pixel text, and jmax keeps the
    // image at least one pixel wide when the word is empty.
    juce::Image drawn (juce::Image::ARGB, juce::jmax (1, big.getStringWidth (word) + 40), 180, true);
    {
        juce::Graphics g (drawn);
        g.setColour (juce::Colours::white);
        g.setFont (big);
        g.drawText (word, drawn.getBounds(), juce::Justification::centred, false);
    }
    // The rendered word is cut to its own ink, so its margins play no part in the shape being
    // compared.
    const auto wordInk = inkBounds (drawn, drawn.getBounds(), 0.5f);
    if (wordInk.isEmpty())
        return 0.0;
    // Aspect ratios are compared before any pixel work. A word of 400×100 (ratio 4) against ink of
    // 60×20 (ratio 3) gives 4/3, which sits on the limit and still passes; only ratios beyond 4/3
    // or below 3/4 are rejected.
    const double proportions = ((double) wordInk.getWidth() / wordInk.getHeight()) / ((double) ink.getWidth() / ink.getHeight());
    if (proportions > 4.0 / 3.0 || proportions < 3.0 / 4.0)
        return 0.0;

    // Stretching the word's ink to exactly the size of the picture's ink gives both masks the same
    // rows and columns, so they can be compared cell by cell.
    const auto scaled = drawn.getClippedImage (wordInk).rescaled (ink.getWidth(), ink.getHeight(), juce::Graphics::highResamplingQuality);
    const auto a = inkMask (picture, ink, isInk);
    // The word was drawn white on transparent, so its mask is always read as light ink. This lets
    // one rendering judge dark text as well as light text.
    const auto b = inkMask (scaled, scaled.getBounds(), [] (juce::Colour c) { return isLightInk (c, 0.5f); });
    int both = 0, either = 0;
    for (size_t y = 0; y < a.size(); ++y)
        for (size_t x = 0; x < a[y].size(); ++x)
        {
            both += a[y][x] && b[y][x] ? 1 : 0;
            either += a[y][x] || b[y][x] ? 1 : 0;
        }
    // The score is the intersection over the union of the two masks. 80 pixels inked in both, out
    // of 100 inked in either, give 0.8.
    return either > 0 ? (double) both / either : 0.0;
}
} // namespace

juce::Colour dominantColour (const juce::Image& picture, juce::Rectangle<int> area)
{
    area = within (picture, area);
    // Each bucket sums the true channel values of its pixels, so the colour returned is their
    // average and not the coarse key.
    struct Bucket
    {
        int count = 0;
        double r = 0, g = 0, b = 0;
    };
    std::map<int, Bucket> buckets;
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = data.getPixelColour (x, y);
            // Pixels that are mostly transparent or have brightness below 0.35 are skipped, so a
            // dark ground cannot outvote the coloured marks drawn on it.
            if (c.getAlpha() < 128 || c.getBrightness() < 0.35f)
                continue;
            // The key keeps the top four bits of each channel. The colour (200, 100, 40) gives
            // (12, 6, 2), so its key is 12·256 + 6·16 + 2 = 3170.
            const int key = (c.getRed() >> 4) << 8 | (c.getGreen() >> 4) << 4 | (c.getBlue() >> 4);
            auto& bucket = buckets[key];
            ++bucket.count;
            bucket.r += c.getRed();
            bucket.g += c.getGreen();
            bucket.b += c.getBlue();
        }

    const Bucket* best = nullptr;
    // Only a strictly larger count replaces the best. Among equal counts, the bucket with the
    // lowest key, which comes first in the map's order, wins.
    for (const auto& [key, bucket] : buckets)
        if (best == nullptr || bucket.count > best->count)
            best = &bucket;
    // The result is transparent black when no pixel qualifies; otherwise it is opaque, so callers
    // can tell the two cases apart by alpha.
    if (best == nullptr)
        return juce::Colours::transparentBlack;
    return juce::Colour ((juce::uint8) std::lround (best->r / best->count), (juce::uint8) std::lround (best->g / best->count),
                         (juce::uint8) std::lround (best->b / best->count));
}

bool colourIs (juce::Colour colour, const juce::String& word)
{
    // JUCE gives hue in 0..1, so it is scaled to degrees. "strong" means saturated and not dark;
    // "light" means a pale tint that is bright.
    const float hue = colour.getHue() * 360.0f, s = colour.getSaturation(), v = colour.getBrightness();
    const bool strong = s >= 0.55f && v >= 0.5f;
    const bool light = s >= 0.15f && s < 0.6f && v >= 0.85f;

    // White and grey are told apart from colours by low saturation, and from each other by
    // brightness, split at 0.85.
    if (word == "white")        return s < 0.12f && v >= 0.85f;
    if (word == "grey")         return s < 0.12f && v >= 0.35f && v < 0.85f;
    if (word == "red")          return strong && hueIn (hue, 345.0f, 15.0f);
    if (word == "orange")       return strong && hueIn (hue, 15.0f, 42.0f);
    if (word == "yellow")       return strong && hueIn (hue, 42.0f, 66.0f);
    if (word == "yellow-green") return strong && hueIn (hue, 66.0f, 95.0f);
    if (word == "green")        return strong && hueIn (hue, 95.0f, 160.0f);
    // Some ranges overlap; teal and cyan share 170 to 190 degrees, so one colour can satisfy more
    // than one word.
    if (word == "teal")         return s >= 0.5f && v >= 0.4f && v < 0.8f && hueIn (hue, 160.0f, 190.0f);
    if (word == "cyan")         return s >= 0.3f && v >= 0.5f && hueIn (hue, 170.0f, 200.0f);
    if (word == "light cyan")   return light && hueIn (hue, 170.0f, 200.0f);
    if (word == "blue")         return strong && hueIn (hue, 200.0f, 250.0f);
    if (word == "light blue")   return s >= 0.2f && s < 0.65f && v >= 0.85f && hueIn (hue, 195.0f, 235.0f);
    if (word == "purple" || word == "violet") return strong && hueIn (hue, 250.0f, 300.0f);
    // This range wraps through 0 degrees, from 320 to 15, so pale reds count as light pink.
    if (word == "light pink")   return light && hueIn (hue, 320.0f, 15.0f);
    if (word == "pink")         return strong && hueIn (hue, 300.0f, 345.0f);
    // An unknown word matches no colour.
    return false;
}

std::pair<juce::String, double> bestWord (const juce::Image& picture, juce::Rectangle<int> area,
                                          const juce::StringArray& words, float threshold)
{
    // Only a strictly higher score replaces the best. When nothing scores above 0, the word
    // returned is empty, and among equal scores the earliest word in `words` wins.
    std::pair<juce::String, double> best { {}, 0.0 };
    for (const auto& word : words)
        if (const auto match = wordMatch (picture, area, word, threshold); match > best.second)
            best = { word, match };
    return best;
}

float rowShownAt (const juce::Image& picture, juce::Rectangle<int> bounds, float row)
{
    // The fit keeps proportions and centres the picture, scaling it up or down. A 100×100 picture
    // fitted into a 200×200 box at the origin shows row 50 at y 100.
    const auto fit = juce::RectanglePlacement (juce::RectanglePlacement::centred)
                         .getTransformToFit (picture.getBounds().toFloat(), bounds.toFloat());
    float x = 0.0f, y = row;
    fit.transformPoint (x, y);
    return y;
}

std::vector<int> rowsCrossedBy (const juce::Image& picture, const juce::String& word, int percent)
{
    std::vector<int> rows;
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < picture.getHeight(); ++y)
    {
        int lined = 0;
        for (int x = 0; x < picture.getWidth(); ++x)
            lined += colourIs (data.getPixelColour (x, y), word) ? 1 : 0;
        // A row counts when at least `percent` percent of its pixels match, compared in integers.
        // In a 250-pixel row with `percent` at 40, 100 matching pixels are needed. The width check
        // stops a picture of zero width from passing every row.
        if (picture.getWidth() > 0 && lined * 100 >= picture.getWidth() * percent)
            rows.push_back (y);
    }
    return rows;
}

std::vector<juce::Rectangle<int>> inkMarks (const juce::Image& picture, juce::Rectangle<int> area, float threshold,
                                            size_t limit)
{
    area = within (picture, area);
    std::vector<std::vector<bool>> mask ((size_t) area.getHeight(), std::vector<bool> ((size_t) area.getWidth()));
    {
        const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
                mask[(size_t) y][(size_t) x] = isLightInk (data.getPixelColour (area.getX() + x, area.getY() + y), threshold);
    }
    std::vector<juce::Rectangle<int>> marks;
    std::vector<juce::Point<int>> pending;
    // In a row-by-row scan, each group is met first at its topmost and then leftmost pixel, so
    // marks come out in order of their top rows. The scan stops once `limit` marks are found.
    for (int y0 = 0; y0 < area.getHeight() && marks.size() < limit; ++y0)
        for (int x0 = 0; x0 < area.getWidth() && marks.size() < limit; ++x0)
        {
            if (! mask[(size_t) y0][(size_t) x0])
                continue;
            // Pixels are cleared as soon as they are queued, so each pixel joins exactly one mark
            // and is never queued twice.
            mask[(size_t) y0][(size_t) x0] = false;
            // The fill uses an explicit stack and no recursion.
            pending.assign (1, { x0, y0 });
            int left = x0, right = x0, top = y0, bottom = y0;
            while (! pending.empty())
            {
                const auto p = pending.back();
                pending.pop_back();
                left = std::min (left, p.x);
                right = std::max (right, p.x);
                top = std::min (top, p.y);
                bottom = std::max (bottom, p.y);
                // All eight neighbours are tested, so pixels touching only at a corner join one
                // mark. Ink at (0,0) and (1,1) forms a single 2×2 mark.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int x = p.x + dx, y = p.y + dy;
                        if (x >= 0 && y >= 0 && x < area.getWidth() && y < area.getHeight() && mask[(size_t) y][(size_t) x])
                        {
                            mask[(size_t) y][(size_t) x] = false;
                            pending.push_back ({ x, y });
                        }
                    }
            }
            // Adding the area's origin turns the box from mask coordinates into picture
            // coordinates.
            marks.push_back (juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1) + area.getPosition());
        }
    return marks;
}

bool isLightInk (juce::Colour pixel, float threshold)
{
    // JUCE's brightness is the largest channel divided by 255. Pure blue (0, 0, 255) therefore has
    // brightness 1 and counts as light ink.
    return pixel.getAlpha() >= 128 && pixel.getBrightness() >= threshold;
}

juce::Rectangle<int> inkBounds (const juce::Image& picture, juce::Rectangle<int> area, float threshold)
{
    return boundsOfInk (picture, area, [threshold] (juce::Colour c) { return isLightInk (c, threshold); });
}

double wordMatch (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word, float threshold)
{
    return matchOfInk (picture, area, word, [threshold] (juce::Colour c) { return isLightInk (c, threshold); });
}

bool isDarkInk (juce::Colour pixel, float threshold)
{
    // A pixel whose alpha is below 128 is neither light nor dark ink.
    return pixel.getAlpha() >= 128 && pixel.getBrightness() < threshold;
}

juce::Rectangle<int> darkInkBounds (const juce::Image& picture, juce::Rectangle<int> area, float threshold)
{
    return boundsOfInk (picture, area, [threshold] (juce::Colour c) { return isDarkInk (c, threshold); });
}

double darkWordMatch (const juce::Image& picture, juce::Rectangle<int> area, const juce::String& word, float threshold)
{
    return matchOfInk (picture, area, word, [threshold] (juce::Colour c) { return isDarkInk (c, threshold); });
}

juce::Colour meanColour (const juce::Image& picture, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& counts)
{
    area = within (picture, area);
    double r = 0, g = 0, b = 0;
    int n = 0;
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (const auto c = data.getPixelColour (x, y); c.getAlpha() >= 128 && counts (c))
                r += c.getRed(), g += c.getGreen(), b += c.getBlue(), ++n;
    // With no counted pixels, the result is transparent black.
    if (n == 0)
        return juce::Colours::transparentBlack;
    return juce::Colour ((juce::uint8) std::lround (r / n), (juce::uint8) std::lround (g / n), (juce::uint8) std::lround (b / n));
}

namespace
{
// The most frequent colour, to 1/16 of each channel, among the pixels of `area` that `counts`.
template <typename Counts>
juce::Colour mostFrequentColour (const juce::Image& picture, juce::Rectangle<int> area, Counts counts)
{
    area = within (picture, area);
    // The keys are those of dominantColour, but no brightness filter applies here beyond what
    // `counts` does.
    std::map<int, std::array<double, 4>> buckets; // count, red, green, blue
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (const auto c = data.getPixelColour (x, y); counts (c))
            {
                auto& b = buckets[(c.getRed() >> 4) << 8 | (c.getGreen() >> 4) << 4 | (c.getBlue() >> 4)];
                b[0] += 1.0;
                b[1] += c.getRed();
                b[2] += c.getGreen();
                b[3] += c.getBlue();
            }

    const std::array<double, 4>* best = nullptr;
    for (const auto& [key, bucket] : buckets)
        if (best == nullptr || bucket[0] > (*best)[0])
            best = &bucket;
    if (best == nullptr)
        return juce::Colours::transparentBlack;
    const auto& b = *best;
    return juce::Colour ((juce::uint8) std::lround (b[1] / b[0]), (juce::uint8) std::lround (b[2] / b[0]),
                         (juce::uint8) std::lround (b[3] / b[0]));
}
} // namespace

juce::Colour groundColour (const juce::Image& picture, juce::Rectangle<int> area)
{
    // Returns the most frequent colour among pixels with alpha of 128 or more. That colour is the
    // ground wherever the ground covers more pixels than any one ink colour.
    return mostFrequentColour (picture, area, [] (juce::Colour c) { return c.getAlpha() >= 128; });
}

juce::Colour inkColour (const juce::Image& picture, juce::Rectangle<int> area, float threshold)
{
    // Only light ink is counted here, so a ground darker than `threshold` takes no part.
    return mostFrequentColour (picture, area, [threshold] (juce::Colour c) { return isLightInk (c, threshold); });
}

juce::Rectangle<int> opaqueBounds (const juce::Image& picture)
{
    // The empty area stands for the whole picture. The result is the tight box of pixels with
    // alpha of 128 or more, or an empty rectangle when there are none.
    return boundsOfInk (picture, {}, [] (juce::Colour c) { return c.getAlpha() >= 128; });
}

bool shadeIs (juce::Colour colour, const juce::String& word)
{
    // The spread is the largest channel minus the smallest. (40, 45, 55) has a spread of 15, so it
    // counts as neutral.
    const int spread = std::max ({ colour.getRed(), colour.getGreen(), colour.getBlue() })
                     - std::min ({ colour.getRed(), colour.getGreen(), colour.getBlue() });
    const bool neutral = colour.getAlpha() >= 128 && spread <= 20;
    const float v = colour.getBrightness();

    if (word == "black")      return neutral && v < 0.1f;
    // Brightness from 0.35 up to 0.5 matches neither dark grey nor light grey.
    if (word == "dark grey")  return neutral && v >= 0.1f && v < 0.35f;
    if (word == "light grey") return neutral && v >= 0.5f && v < 0.85f;
    // "pale" does not require a neutral colour: tints with saturation below 0.3 count as well.
    if (word == "pale")       return colour.getAlpha() >= 128 && v >= 0.85f && colour.getSaturation() < 0.3f;
    return false;
}

bool colourNear (juce::Colour a, juce::Colour b, int tolerance)
{
    // Each channel is compared separately, and alpha is ignored.
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

int countPixels (const juce::Image& picture, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& counted)
{
    area = within (picture, area);
    int n = 0;
    const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += counted (data.getPixelColour (x, y)) ? 1 : 0;
    return n;
}
} // namespace dravon::test
