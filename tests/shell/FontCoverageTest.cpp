#include <gtest/gtest.h>

#include <DravonBinaryData.h>

#include "ui/EmbeddedFonts.h"
#include "ui/FontCharacterMap.h"
#include "ui/FontCollection.h"
#include "ui/InstalledCjkFace.h"
#include "ui/LanguageManager.h"
#include "support/GlyphCheck.h"

namespace
{
// The weight class of a font file (its OS/2 table), or 0 when the data holds none.
int weightClassOf (const char* data, int size)
{
    const auto* bytes = reinterpret_cast<const juce::uint8*> (data);
    auto u16 = [&] (int at) { return at >= 0 && at + 2 <= size ? bytes[at] << 8 | bytes[at + 1] : 0; };
    auto u32 = [&] (int at) { return (juce::uint32) u16 (at) << 16 | (juce::uint32) u16 (at + 2); };
    for (int i = 0, tables = u16 (4); i < tables; ++i)
    {
        const auto record = 12 + 16 * i;
        if (u32 (record) == juce::ByteOrder::bigEndianInt ("OS/2"))
            return u32 (record + 8) <= (juce::uint32) size ? u16 ((int) u32 (record + 8) + 4) : 0;
    }
    return 0;
}

TEST (FontCoverage, EveryCharacterOfTheThreeTablesHasAGlyphInBothCjkFaces)
{
    for (auto* fontName : { "CJK_Regular_otf", "CJK_Medium_otf" })
    {
        int fontSize = 0;
        const auto* fontData = BinaryData::getNamedResource (fontName, fontSize);
        ASSERT_NE (fontData, nullptr) << fontName;
        dravon::FontCharacterMap map (fontData, (size_t) fontSize);
        ASSERT_TRUE (map.isValid()) << fontName;

        for (auto language : { LanguageEnglish, LanguageSimplifiedChinese, LanguageTraditionalChinese })
        {
            int size = 0;
            const auto* table = BinaryData::getNamedResource (LanguageManager::tableResourceName (language), size);
            ASSERT_NE (table, nullptr);
            const auto text = juce::String::fromUTF8 (table, size);
            for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
                if (*p >= 0x20)
                    EXPECT_TRUE (map.covers (*p)) << fontName << " lacks U+" << juce::String::toHexString ((int) *p);
        }
        for (juce::juce_wchar c = 0x20; c < 0x7F; ++c)
            EXPECT_TRUE (map.covers (c)) << fontName << " lacks ASCII " << (int) c;
        EXPECT_FALSE (map.covers (0x9F98)) << "a rare ideograph should not be in the subset";
    }
}

// The character map reader: what the Latin face has and lacks, and nothing read past the data.
TEST (FontCoverage, CharacterMapOfTheLatinFaceAndOfDamagedData)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource ("Bold_ttf", size);
    ASSERT_NE (data, nullptr);
    const dravon::FontCharacterMap latin (data, (size_t) size);
    ASSERT_TRUE (latin.isValid());
    for (juce::juce_wchar c : { (juce::juce_wchar) 'A', (juce::juce_wchar) 'z', (juce::juce_wchar) 0xE9, (juce::juce_wchar) 0x2013 })
        EXPECT_TRUE (latin.covers (c)) << (int) c;
    for (juce::juce_wchar c : { (juce::juce_wchar) 0x9884, (juce::juce_wchar) 0x3002, (juce::juce_wchar) 0xFFFF })
        EXPECT_FALSE (latin.covers (c)) << (int) c;

    for (size_t cut : { (size_t) 0, (size_t) 11, (size_t) 300, (size_t) 2000 })
        EXPECT_FALSE (dravon::FontCharacterMap (data, cut).isValid()) << cut;
    const std::vector<char> noise (4096, '\x7F');
    EXPECT_FALSE (dravon::FontCharacterMap (noise.data(), noise.size()).isValid());
}

TEST (FontCoverage, EmbeddedFacesLoadAndCarryTheirFamilyNames)
{
    ASSERT_NE (dravon::EmbeddedFonts::latinPlain(), nullptr);
    ASSERT_NE (dravon::EmbeddedFonts::latinBold(), nullptr);
    ASSERT_NE (dravon::EmbeddedFonts::cjkPlain(), nullptr);
    ASSERT_NE (dravon::EmbeddedFonts::cjkBold(), nullptr);
    EXPECT_EQ (dravon::EmbeddedFonts::latinBold()->getName(), dravon::EmbeddedFonts::latinFamily);
    EXPECT_EQ (dravon::EmbeddedFonts::cjkPlain()->getName(), dravon::EmbeddedFonts::cjkFamily);
    EXPECT_EQ (dravon::EmbeddedFonts::cjkBold()->getName(), dravon::EmbeddedFonts::cjkFamily);

    const auto bold = dravon::EmbeddedFonts::makeFont (dravon::EmbeddedFonts::cjkFamily, true);
    EXPECT_EQ (dravon::EmbeddedFonts::typefaceFor (bold), dravon::EmbeddedFonts::cjkBold());
    EXPECT_EQ (dravon::EmbeddedFonts::typefaceFor (juce::Font (12.0f)), dravon::EmbeddedFonts::cjkPlain());
    EXPECT_EQ (dravon::EmbeddedFonts::typefaceFor (juce::Font ("Some Other Family", 12.0f, 0)), nullptr);
}

// Each role draws with the embedded file of its weight: the bold role of the Chinese texts is the
// medium weight (500), and no embedded CJK face is heavier.
TEST (FontCoverage, EachEmbeddedFaceHasTheWeightOfItsRole)
{
    using namespace dravon::EmbeddedFonts;
    const struct { const char* role; juce::Typeface::Ptr face; const char* resource; int weight; juce::juce_wchar sample; } roles[] {
        { "Latin regular", latinPlain(), "Regular_ttf", 400, 'A' },
        { "Latin bold", latinBold(), "Bold_ttf", 700, 'A' },
        { "CJK regular", cjkPlain(), "CJK_Regular_otf", 400, 0x9884 },
        { "CJK bold", cjkBold(), "CJK_Medium_otf", 500, 0x9884 },
    };
    for (const auto& row : roles)
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (row.resource, size);
        ASSERT_NE (data, nullptr) << row.resource;
        EXPECT_EQ (weightClassOf (data, size), row.weight) << row.role;

        ASSERT_NE (row.face, nullptr) << row.role;
        auto own = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
        juce::Path drawn, ownGlyph;
        row.face->getOutlineForGlyph (row.sample, drawn);
        own->getOutlineForGlyph (row.sample, ownGlyph);
        EXPECT_TRUE (drawn == ownGlyph) << row.role << " is not drawn from " << row.resource;
    }

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        if (juce::String (BinaryData::originalFilenames[i]).endsWith (".otf"))
        {
            int size = 0;
            const auto* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
            EXPECT_LE (weightClassOf (data, size), 500) << BinaryData::originalFilenames[i];
        }
}
} // namespace

// A translated text shown in a Latin font draws its Chinese characters with glyphs, not boxes,
// and Latin text in those fonts is measured and drawn exactly as in the Latin face alone.
TEST (FontCoverage, LatinFacesDrawChineseCharactersAndKeepTheirOwnLatinText)
{
    const auto chinese = juce::String::fromUTF8 ("预设音量場景當前");
    for (auto* resource : { "Regular_ttf", "Bold_ttf" })
    {
        auto face = juce::String (resource) == "Bold_ttf" ? dravon::EmbeddedFonts::latinBold() : dravon::EmbeddedFonts::latinPlain();
        ASSERT_NE (face, nullptr);
        for (auto p = chinese.getCharPointer(); ! p.isEmpty(); ++p)
            EXPECT_TRUE (dravon::test::drawsGlyph (*face, *p)) << resource << " draws a box for U+" << juce::String::toHexString ((int) *p);

        int size = 0;
        const auto* data = BinaryData::getNamedResource (resource, size);
        auto carlito = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
        const juce::String latin ("Patch Level: 12.5dB, AVA");
        juce::Array<int> glyphs, carlitoGlyphs;
        juce::Array<float> offsets, carlitoOffsets;
        face->getGlyphPositions (latin, glyphs, offsets);
        carlito->getGlyphPositions (latin, carlitoGlyphs, carlitoOffsets);
        EXPECT_EQ (glyphs, carlitoGlyphs) << resource;
        EXPECT_EQ (offsets, carlitoOffsets) << resource;
        EXPECT_EQ (face->getStringWidth (latin), carlito->getStringWidth (latin)) << resource;
        EXPECT_EQ (face->getAscent(), carlito->getAscent()) << resource;
        juce::Path a, b;
        face->getOutlineForGlyph ('A', a);
        carlito->getOutlineForGlyph ('A', b);
        EXPECT_TRUE (a == b) << resource;
    }
}

// Names the user gave (an IR file's name, a folder) may hold any Chinese character, not only those
// of the interface texts: the characters our CJK faces leave out come from a Chinese face
// installed on the system (scripts/setup installs Noto Sans CJK), in every embedded face.
TEST (FontCoverage, ChineseCharactersBeyondTheInterfaceTextsComeFromAnInstalledFace)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource ("CJK_Regular_otf", size);
    ASSERT_NE (data, nullptr);
    const dravon::FontCharacterMap subset (data, (size_t) size);
    const auto name = juce::String::fromUTF8 ("马歇尔箱体龘");
    ASSERT_FALSE (subset.covers (0x9A6C)) << "the test needs characters the embedded CJK face lacks";
    ASSERT_NE (dravon::loadInstalledCjkFace (false), nullptr) << "no Chinese face installed: install fonts-noto-cjk";

    using namespace dravon::EmbeddedFonts;
    const std::pair<const char*, juce::Typeface::Ptr> faces[] { { "CJK regular", cjkPlain() }, { "CJK bold", cjkBold() },
                                                                 { "Latin regular", latinPlain() }, { "Latin bold", latinBold() } };
    for (const auto& [what, face] : faces)
    {
        ASSERT_NE (face, nullptr) << what;
        for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
            EXPECT_TRUE (dravon::test::drawsGlyph (*face, *p)) << what << " draws a box for U+" << juce::String::toHexString ((int) *p);
    }

    // What the embedded CJK face has is still drawn by it, exactly as before.
    auto own = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    const auto interfaceText = juce::String::fromUTF8 ("预设音量 Patch 12");
    EXPECT_EQ (cjkPlain()->getStringWidth (interfaceText), own->getStringWidth (interfaceText));
    juce::Path a, b;
    cjkPlain()->getOutlineForGlyph (0x9884, a);
    own->getOutlineForGlyph (0x9884, b);
    EXPECT_TRUE (a == b);
}

// The installed face of the bold role is the medium weight where it is installed, else the bold
// one. The medium collection (Debian's fonts-noto-cjk-extra) is not needed here: a folder of our
// own holds the bold collection and, in the second row, the regular one under the medium one's
// name, so that the face the role took shows by its outlines.
TEST (FontCoverage, TheInstalledFaceOfTheBoldRoleIsTheMediumWeightWhereThereIsOne)
{
    const juce::File noto ("/usr/share/fonts/opentype/noto");
    auto outline = [] (juce::Typeface::Ptr face)
    {
        juce::Path glyph;
        if (face != nullptr)
            face->getOutlineForGlyph (0x9A6C, glyph);
        return glyph;
    };
    auto faceOf = [&] (const char* file)
    {
        juce::MemoryBlock collection;
        if (! noto.getChildFile (file).loadFileAsData (collection))
            return juce::Typeface::Ptr();
        const auto face = dravon::fontFromCollection (collection.getData(), collection.getSize(), "Noto Sans CJK SC");
        return juce::Typeface::createSystemTypefaceFor (face.getData(), face.getSize());
    };
    const auto bold = outline (faceOf ("NotoSansCJK-Bold.ttc"));
    const auto standIn = outline (faceOf ("NotoSansCJK-Regular.ttc"));
    ASSERT_FALSE (bold.isEmpty()) << "install fonts-noto-cjk";
    ASSERT_FALSE (bold == standIn);

    struct ScopedFolder
    {
        juce::File file = juce::File::createTempFile ("fonts");
        ~ScopedFolder() { file.deleteRecursively(); } // the links only, not what they name
    } scoped;
    const auto& folder = scoped.file;
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (noto.getChildFile ("NotoSansCJK-Bold.ttc").createSymbolicLink (folder.getChildFile ("NotoSansCJK-Bold.ttc"), false));
    const juce::StringArray folders { folder.getFullPathName() };

    EXPECT_TRUE (outline (dravon::loadInstalledCjkFace (true, folders)) == bold) << "bold collection only";

    ASSERT_TRUE (noto.getChildFile ("NotoSansCJK-Regular.ttc").createSymbolicLink (folder.getChildFile ("NotoSansCJK-Medium.ttc"), false));
    EXPECT_TRUE (outline (dravon::loadInstalledCjkFace (true, folders)) == standIn) << "with a medium collection";
}

// One face out of a font collection, by family: the simplified Chinese face of the Noto Sans CJK
// collection loads as a face of its own; another family, or damaged data, gives nothing.
TEST (FontCoverage, AFaceIsTakenOutOfACollectionByItsFamily)
{
    const juce::File file ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    juce::MemoryBlock collection;
    ASSERT_TRUE (file.loadFileAsData (collection)) << "install fonts-noto-cjk";

    for (auto* family : { "Noto Sans CJK SC", "Noto Sans CJK TC" })
    {
        const auto face = dravon::fontFromCollection (collection.getData(), collection.getSize(), family);
        ASSERT_FALSE (face.isEmpty()) << family;
        auto typeface = juce::Typeface::createSystemTypefaceFor (face.getData(), face.getSize());
        ASSERT_NE (typeface, nullptr) << family;
        EXPECT_EQ (typeface->getName(), family);
        EXPECT_TRUE (dravon::test::drawsGlyph (*typeface, 0x9A6C)) << family;
        EXPECT_TRUE (dravon::FontCharacterMap (face.getData(), face.getSize()).covers (0x9A6C)) << family;
    }

    EXPECT_TRUE (dravon::fontFromCollection (collection.getData(), collection.getSize(), "Carlito").isEmpty());
    int size = 0;
    const auto* single = BinaryData::getNamedResource ("CJK_Regular_otf", size);
    EXPECT_TRUE (dravon::fontFromCollection (single, (size_t) size, "Dravon CJK Sans").isEmpty()) << "not a collection";
    for (size_t cut : { (size_t) 0, (size_t) 11, (size_t) 40, (size_t) 300, (size_t) 70000 })
        EXPECT_TRUE (dravon::fontFromCollection (collection.getData(), cut, "Noto Sans CJK SC").isEmpty()) << cut;
    auto noise = collection;
    std::memset (static_cast<char*> (noise.getData()) + 12, 0x7F, 4096);
    EXPECT_TRUE (dravon::fontFromCollection (noise.getData(), noise.getSize(), "Noto Sans CJK SC").isEmpty());
    EXPECT_TRUE (dravon::fontFromCollection (nullptr, 100, "Noto Sans CJK SC").isEmpty());
}
