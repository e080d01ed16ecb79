// Our pictures' numbers, by which the screens pick them -> the embedded pictures.

#include <gtest/gtest.h>

#include <set>

#include <DravonBinaryData.h>

#include "editors/EditorPictures.h"
#include "editors/k/KEditorPictures.h"
#include "model/catalogue/ModuleType.h"
#include "ui/EmbeddedImages.h"

namespace
{
using dravon::EmbeddedImages::findByNumber;
using dravon::EmbeddedImages::identifierForNumber;

struct NumberedSize
{
    int first, last; // an inclusive run of numbers sharing one size
    int w, h;
};

// Every picture number the R6/R9 editor takes, with its pixel size (the numbers in between that
// the editor never uses are checked to be absent below).
constexpr NumberedSize editorPictures[] {
    { 153, 168, 105, 140 }, { 171, 172, 105, 140 },                       // chain icons on/off
    { 173, 175, 435, 62 },  { 177, 177, 435, 62 }, { 179, 181, 435, 62 }, // type banners
    { 184, 184, 2100, 1750 },                                             // large knob strip
    { 191, 218, 124, 54 },                                                // preset buttons
    { 247, 247, 800, 36 },  { 250, 251, 800, 36 },                        // titles
    { 343, 347, 68, 68 },   { 348, 348, 114, 82 }, { 349, 349, 1880, 1568 },
    { 351, 353, 136, 136 }, { 354, 359, 68, 68 },  { 363, 365, 136, 136 },
    { 368, 368, 224, 224 }, { 369, 369, 1402, 204 },                      // knob shadow, chain strip
    { 372, 386, 68, 68 },   { 387, 391, 224, 224 }, { 395, 396, 224, 224 },
};

TEST (PictureNumbers, EveryEditorNumberGivesAPictureOfItsSize)
{
    for (const auto& run : editorPictures)
        for (int n = run.first; n <= run.last; ++n)
        {
            const auto image = findByNumber (n);
            ASSERT_TRUE (image.isValid()) << "number " << n << " (" << identifierForNumber (n) << ")";
            EXPECT_EQ (image.getWidth(), run.w) << "number " << n;
            EXPECT_EQ (image.getHeight(), run.h) << "number " << n;
        }
}

TEST (PictureNumbers, UnknownNumbersAndNonPicturesGiveNullImages)
{
    // Gaps the editor never uses, out-of-range values, a data block and the two font files.
    // The K line draws the shared 351 itself: nothing is numbered in its place.
    for (int n : { 0, -1, 2, 176, 178, 190, 219, 232, 252, EditorPictures::kLineOffset + 351, 397, 399, 400, 401, 1,
                   1000000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
        EXPECT_FALSE (findByNumber (n).isValid()) << "number " << n;

    EXPECT_EQ (identifierForNumber (1), "factory_ir_R_bin") << "listed, but not a picture";
    EXPECT_TRUE (identifierForNumber (176).isEmpty());
}

TEST (PictureNumbers, EveryListedNumberNamesAnEmbeddedResource)
{
    // The shared numbering and each kind's own, which adds its offset to the shared numbers.
    const struct
    {
        const char* kind;
        int first;
        int atLeast; // listed numbers of the kind
    } numberings[] = { { "shared", 0, 90 },
                       { "K line", EditorPictures::kLineOffset, 20 },
                       { "end dots", EditorPictures::endDotsOffset, 1 },
                       { "K5", EditorPictures::k5Offset, 8 } };
    for (const auto& numbering : numberings)
    {
        int listed = 0;
        for (int n = numbering.first; n < numbering.first + EditorPictures::kLineOffset; ++n)
        {
            const auto identifier = identifierForNumber (n);
            if (identifier.isEmpty())
                continue;
            ++listed;
            int size = 0;
            EXPECT_NE (dravon::EmbeddedImages::findResource (identifier, size), nullptr) << n << " -> " << identifier;
            EXPECT_GT (size, 0) << n;
        }
        EXPECT_GE (listed, numbering.atLeast) << numbering.kind;
    }
    EXPECT_TRUE (identifierForNumber (EditorPictures::k5Offset + EditorPictures::kLineOffset).isEmpty())
        << "beyond every numbering";
}

// A picture drawn in place of a shared one takes the shared one's place on the screen: it is a
// picture, numbered by its kind's offset, of the shared one's size.
TEST (PictureNumbers, EveryPictureInPlaceOfASharedOneHasItsSize)
{
    std::vector<std::pair<int, int>> ownAndShared {
        { KEditorPictures::chainStrip, EditorPictures::chainStrip },
        { EditorPictures::knobEndDots, EditorPictures::knobShadow },
    };
    for (const auto& own : KEditorPictures::k5OwnPictures)
        ownAndShared.emplace_back (own.own, own.shared);
    for (int module : { Comp, EFX, AMP, EQ, NoiseGate, Mod, Delay, Reverb })
    {
        const auto icon = KEditorPictures::chainIcon (module);
        ownAndShared.emplace_back (icon.active, icon.active - EditorPictures::kLineOffset);
        ownAndShared.emplace_back (icon.bypassed, icon.bypassed - EditorPictures::kLineOffset);
        if (const int banner = KEditorPictures::banner (module); banner != 0)
            ownAndShared.emplace_back (banner, EditorPictures::banner (module));
    }

    for (const auto& [own, shared] : ownAndShared)
    {
        const auto ownPicture = findByNumber (own), sharedPicture = findByNumber (shared);
        ASSERT_TRUE (ownPicture.isValid()) << own;
        ASSERT_TRUE (sharedPicture.isValid()) << shared;
        EXPECT_GT (own, EditorPictures::kLineOffset) << own << " is numbered by an offset";
        EXPECT_EQ (own % EditorPictures::kLineOffset, shared) << own << " in place of " << shared;
        EXPECT_EQ (ownPicture.getBounds(), sharedPicture.getBounds()) << own << " in place of " << shared;
    }
    EXPECT_EQ (ownAndShared.size(), 2u + 8u + 16u + 7u);
}

// Pairs and sets of numbers that the editor swaps between to show a state: they must look different.
TEST (PictureNumbers, StatePicturesDifferFromEachOther)
{
    const std::vector<std::vector<int>> groups {
        { 155, 156 }, { 159, 160 }, { 153, 154 }, { 161, 162 }, { 167, 168 }, // chain icon on/off
        { 165, 166 }, { 157, 158 }, { 171, 172 }, { 163, 164 },
        { 387, 388 }, { 395, 396 }, { 389, 390, 391 }, { 343, 344 },          // switches, edit box
        { 379, 380, 378 }, { 355, 356, 354 }, { 352, 353, 351 }, { 376, 377, 375 },
        { 364, 365, 363 }, { 358, 359, 357 }, { 346, 347, 345 }, { 373, 374, 372 },
        { 382, 383, 381 }, { 386, 384, 385 },                                 // button N, O, D
        { 173, 174, 175, 177, 179, 180, 181 },                                // one banner per module
        { 247, 250, 251 },                                                    // one title per model
    };
    for (const auto& group : groups)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j)
            {
                const auto a = findByNumber (group[i]), b = findByNumber (group[j]);
                ASSERT_TRUE (a.isValid() && b.isValid()) << group[i] << ", " << group[j];
                ASSERT_EQ (a.getBounds(), b.getBounds());
                int differing = 0;
                for (int y = 0; y < a.getHeight(); y += 2)
                    for (int x = 0; x < a.getWidth(); x += 2)
                        differing += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
                EXPECT_GT (differing, 20) << group[i] << " and " << group[j] << " look the same";
            }
}

// The chain icons are drawn through the editor's 52 x 70 frame: an "on" icon must be brighter
// than its "off" picture, or the module state reads the wrong way round.
TEST (PictureNumbers, ChainIconsAreLitWhenOn)
{
    const auto brightness = [] (const juce::Image& image)
    {
        double sum = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                sum += image.getPixelAt (x, y).getBrightness() * image.getPixelAt (x, y).getFloatAlpha();
        return sum;
    };
    for (const auto& [on, off] : { std::pair { 155, 156 }, { 159, 160 }, { 153, 154 }, { 161, 162 }, { 167, 168 },
                                   { 165, 166 }, { 157, 158 }, { 171, 172 }, { 163, 164 } })
        EXPECT_GT (brightness (findByNumber (on)), brightness (findByNumber (off))) << on << " vs " << off;
}

TEST (PictureNumbers, RepeatedLookupsShareOneDecodedPicture)
{
    // The ten knobs share number 184; the shadow is shared by ten wells.
    for (int n : { 184, 368 })
        EXPECT_EQ (findByNumber (n).getPixelData(), findByNumber (n).getPixelData()) << n;
}
} // namespace
