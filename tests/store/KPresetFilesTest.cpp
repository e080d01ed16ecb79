/*
 * Tests the K5 store's preset files: single-preset import takes only a regular file of exactly 388
 * bytes and reads its fields at their raw offsets, export replaces a longer file, the all-presets
 * image lays out 21 records in a row, and an interrupted write leaves the old file.
 */
#include "StoreFixture.h"
#include "model/store/DeviceStateStores.h"
#include "model/store/LocalFiles.h"

namespace
{
class KPresetFiles : public StoreFixture
{
protected:
    UserDataK5& store() { return *UserDataK5::GetInstancePtr(); }
    juce::String pathOf (const char* name) { return fileIn (name).getFullPathName(); }
};

TEST_F (KPresetFiles, ImportAcceptsOnlyAFileOfExactly388Bytes)
{
    // One byte short, one byte over and empty are all rejected.
    for (size_t size : { (size_t) 387, (size_t) 389, (size_t) 0 })
    {
        writeBytes (fileIn ("channel.k5"), juce::MemoryBlock (size, true));
        EXPECT_EQ (nullptr, store().importPresetData (pathOf ("channel.k5"))) << size;
    }
    fileIn ("folder.k5").createDirectory();
    EXPECT_EQ (nullptr, store().importPresetData (pathOf ("folder.k5")));
    EXPECT_EQ (nullptr, store().importPresetData (pathOf ("missing.k5")));
    EXPECT_EQ (nullptr, store().importPresetData ({}));
    EXPECT_EQ (nullptr, store().importPresetData ("relative.k5"));

    _PresetFile_K5 image;
    image.channel = 4;
    image.presets[2][127] = 0x7F;
    writeBytes (fileIn ("channel.k5"), juce::MemoryBlock (&image, sizeof (image)));
    const auto imported = store().importPresetData (pathOf ("channel.k5"));
    ASSERT_NE (nullptr, imported);
    EXPECT_EQ (4u, imported->channel);
    EXPECT_EQ (0x7F, imported->presets[2][127]);
}

TEST_F (KPresetFiles, ExportReplacesALongerFile)
{
    writeBytes (fileIn ("channel.k5"), juce::MemoryBlock (1000, true));
    _PresetFile_K5 image;
    image.channel = 6;
    ASSERT_TRUE (store().exportPresetData (&image, pathOf ("channel.k5")));
    // Only the 388 image bytes remain, so the 1000-byte file is replaced rather than overwritten
    // in place.
    EXPECT_EQ (juce::MemoryBlock (&image, 388), readBytes (fileIn ("channel.k5")));
    EXPECT_FALSE (store().exportPresetData (nullptr, pathOf ("channel.k5")));
}

TEST_F (KPresetFiles, AllPresetsImageLaysOut21Records)
{
    _AllPresetFile_K5 image;
    for (juce::uint32 i = 0; i < 21; ++i)
    {
        image.records[i].index = i;
        image.records[i].preset[0] = (juce::uint8) (0x40 + i);
    }
    ASSERT_TRUE (store().exportAllPresetData (&image, pathOf ("all.k5")));

    const auto bytes = readBytes (fileIn ("all.k5"));
    // The file holds 21 records of 132 bytes. Record 5 starts at 660 with its index, and its first
    // preset byte, 0x40 + 5 = 0x45, follows 4 bytes on. Record 20 starts at 2640.
    ASSERT_EQ (2772u, bytes.getSize());
    EXPECT_EQ (5, bytes[660]);
    EXPECT_EQ (0x45, bytes[664]);
    EXPECT_EQ (20, bytes[2640]);
    EXPECT_EQ (0x54, bytes[2644]);
}

TEST_F (KPresetFiles, AFailedExportKeepsTheOldFile)
{
    writeBytes (fileIn ("all.k5"), juce::MemoryBlock (2772, true));
    _AllPresetFile_K5 image;
    image.records[0].index = 9;

    LocalFiles::simulateInterruptedWrites (true);
    const bool written = store().exportAllPresetData (&image, pathOf ("all.k5"));
    LocalFiles::simulateInterruptedWrites (false);

    EXPECT_FALSE (written);
    // The zero-filled file is intact, with no trace of index 9.
    EXPECT_EQ (juce::MemoryBlock (2772, true), readBytes (fileIn ("all.k5")));
}
} // namespace
