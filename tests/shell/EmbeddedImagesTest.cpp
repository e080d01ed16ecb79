/*
 * Tests how embedded resources are found by identifier and decoded into pictures. It checks the
 * identifier hash, and that getImageFromMemory gives null images for unknown names and for
 * resources that are not pictures. It also checks that language and state variants decode to
 * different pixels, that repeated lookups share one decoded picture, and that the pictures and the
 * factory IR blocks have their expected sizes.
 */
#include <gtest/gtest.h>

#include <set>

#include <DravonBinaryData.h>

#include "ui/CommonCode.h"
#include "ui/EmbeddedImages.h"

namespace
{
TEST (EmbeddedImages, HashIsTheMultiplyBy31SignedByteHash)
{
    // The hash starts at zero, and each byte multiplies it by 31 before being added: "ab" gives 97
    // * 31 + 98 = 3105, and the empty string stays 0.
    EXPECT_EQ (dravon::EmbeddedImages::identifierHash (""), 0u);
    EXPECT_EQ (dravon::EmbeddedImages::identifierHash ("a"), 97u);
    EXPECT_EQ (dravon::EmbeddedImages::identifierHash ("ab"), 97u * 31u + 98u);
    // Bytes above 0x7F count as negative values.
    EXPECT_EQ (dravon::EmbeddedImages::identifierHash ("\xff"), 0xFFFFFFFFu);
}

// The hash must be non-zero because zero is already the empty identifier's hash. Distinctness is
// checked through the set: insert returns false in second when a hash repeats, and the failing
// resource is then named.
TEST (EmbeddedImages, EveryResourceIdentifierHasItsOwnNonZeroHash)
{
    std::set<juce::uint32> hashes;
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto h = dravon::EmbeddedImages::identifierHash (BinaryData::namedResourceList[i]);
        EXPECT_NE (h, 0u) << BinaryData::namedResourceList[i];
        EXPECT_TRUE (hashes.insert (h).second) << BinaryData::namedResourceList[i];
    }
}

TEST (EmbeddedImages, UnknownWrongCaseOrIncompleteIdentifiersGiveNullImages)
{
    // Each identifier is wrong in only one way: empty, missing the "_png" ending, wrong case in
    // either part, a number with no resource, or an extra suffix. All of them must fail rather
    // than match loosely.
    for (auto* identifier : { "", "UI_Button_OK_N", "ui_button_ok_n_png", "UI_Button_OK_N_PNG",
                              "Preset_8_Open_png", "UI_Button_OK_N_XX_png" })
        EXPECT_TRUE (CommonCode::getImageFromMemory (identifier).isNull()) << identifier;
}

TEST (EmbeddedImages, ResourcesThatAreNotPicturesGiveNullImages)
{
    // Both resources exist in BinaryData, so a null result here means the data did not decode as a
    // picture.
    EXPECT_TRUE (CommonCode::getImageFromMemory ("Bold_ttf").isNull());
    EXPECT_TRUE (CommonCode::getImageFromMemory ("strings_en_txt").isNull());
}

TEST (EmbeddedImages, LanguageVariantsAndSlotStatesAreDifferentPictures)
{
    const auto english = CommonCode::getImageFromMemory ("UI_Button_OK_N_png");
    const auto chinese = CommonCode::getImageFromMemory ("UI_Button_OK_N_CN_png");
    ASSERT_TRUE (english.isValid());
    ASSERT_TRUE (chinese.isValid());
    EXPECT_NE (english, chinese);

    const auto open = CommonCode::getImageFromMemory ("Preset_2_Open_png");
    const auto chosen = CommonCode::getImageFromMemory ("Preset_2_Open_Choose_png");
    ASSERT_TRUE (open.isValid());
    ASSERT_TRUE (chosen.isValid());
    EXPECT_NE (open, chosen);
    // Counts the pixels that differ inside a 28 by 28 window (x 82 to 109, y 13 to 40). More than
    // 20 of them must change for the chosen slot to read as distinct.
    int differing = 0;
    for (int y = 13; y < 41; ++y)
        for (int x = 82; x < 110; ++x)
            differing += open.getPixelAt (x, y) != chosen.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, 20) << "the chosen slot shows a tick in its box";
}

TEST (EmbeddedImages, RepeatedLookupsShareOneDecodedPicture)
{
    const auto first = CommonCode::getImageFromMemory ("UI_TitleBar_Close_N_png");
    const auto second = CommonCode::getImageFromMemory ("UI_TitleBar_Close_N_png");
    ASSERT_TRUE (first.isValid());
    // Equal pixel data pointers show that the second lookup returned the cached decoded picture
    // instead of decoding the data again.
    EXPECT_EQ (first.getPixelData(), second.getPixelData());
}

TEST (EmbeddedImages, ShellPicturesHaveTheirPixelSizes)
{
    const struct { const char* name; int w, h; } sizes[] {
        { "UI_TitleBar_Close_N_png", 26, 26 }, { "UI_TitleBar_Min_D_png", 26, 26 },
        { "UI_TitleBar_USB_On_png", 40, 38 },  { "UI_TitleBar_USB_Off_png", 40, 38 },
        { "UI_Overlay_Background_png", 30, 30 }, { "UI_Overlay_Logo_png", 1164, 180 },
        { "UI_Hint_Tick_png", 50, 50 }, { "UI_Progress_Track_png", 511, 51 },
        { "line_png", 1402, 204 }, { "Preset_7_Open_Choose_png", 124, 54 },
        { "UI_Button_Refresh_D_FT_png", 268, 72 }, { "UI_Drum_Button_Tap_O_CN_png", 100, 40 },
        { "UI_Loop_Toggle_AutoRecord_FT_png", 460, 40 }, { "UI_MIDI_Image_Title_png", 934, 44 },
        { "Setting_Image2_1_CN_png", 648, 354 }, { "bluetooth_save_d_FT_png", 170, 80 },
    };
    for (const auto& s : sizes)
    {
        const auto image = CommonCode::getImageFromMemory (s.name);
        EXPECT_EQ (image.getWidth(), s.w) << s.name;
        EXPECT_EQ (image.getHeight(), s.h) << s.name;
    }
}

TEST (EmbeddedImages, FactoryIrBlocksHold54ResponsesOf2048Floats)
{
    for (auto* name : { "factory_ir_R_bin", "factory_ir_J_bin" })
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (name, size);
        ASSERT_NE (data, nullptr) << name;
        // 54 * 2048 * 4 = 442,368 bytes, which is 54 responses of 2048 four-byte values.
        EXPECT_EQ (size, 54 * 2048 * 4) << name;
    }
}
} // namespace
