/*
 * Tests the config file's single record: a four-byte total, the key length, the key bytes, the
 * data length and the data, laid out as the record helper writes them. A load returns -1 and
 * leaves the caller's buffer alone when the file is missing, inconsistent or a folder; otherwise
 * it returns the count of data bytes copied. A save replaces the whole file, keeps the old file
 * when the write fails and refuses a key that a load would reject. The last case shows the device
 * stores sharing one byte through the default path.
 */
#include "StoreFixture.h"
#include "model/store/DeviceStateStores.h"
#include "model/store/LocalFiles.h"

namespace
{
// The key is 19 bytes as UTF-8, so a record with one data byte is 4 + 4 + 19 + 4 + 1 = 32 bytes.
const juce::String key ("DRAVONEDITOR Config");

// A record as the file holds it, with each field under the test's control.
juce::MemoryBlock record (juce::uint32 total, juce::uint32 keyLength, const juce::String& keyText,
                          juce::uint32 dataLength, const juce::MemoryBlock& data)
{
    // Every field is written exactly as given, so a case can make the total or the key length
    // disagree with the bytes that follow.
    juce::MemoryOutputStream out;
    out.writeInt ((int) total);
    out.writeInt ((int) keyLength);
    out.write (keyText.toRawUTF8(), keyText.getNumBytesAsUTF8());
    out.writeInt ((int) dataLength);
    out.write (data.getData(), data.getSize());
    return out.getMemoryBlock();
}

juce::MemoryBlock oneByte (juce::uint8 b)
{
    return juce::MemoryBlock (&b, 1);
}

// Each case works on one file under the fixture's folder, and load always asks for exactly one
// byte.
class ConfigLoaderFile : public StoreFixture
{
protected:
    juce::File file() const { return fileIn ("cfg/test.cfg"); }
    juce::String path() const { return file().getFullPathName(); }

    int load (juce::uint8& value) const { return juce::ConfigLoader::loadConfigFromFile (key, &value, 1, path()); }
};

TEST_F (ConfigLoaderFile, SaveWritesOneRecordThatLoadsBack)
{
    juce::uint8 value = 0x55;
    // With no file yet, the load returns -1 and the byte keeps its 0x55.
    EXPECT_EQ (-1, load (value));
    EXPECT_EQ (0x55, value);

    const juce::uint8 stored = 3;
    ASSERT_TRUE (juce::ConfigLoader::saveConfigToFile (key, &stored, 1, path()));
    // After the save the whole file is one 32-byte record and nothing else.
    EXPECT_EQ (record (32, 19, key, 1, oneByte (3)), readBytes (file()));

    EXPECT_EQ (1, load (value));
    EXPECT_EQ (3, value);
}

struct BadFile
{
    const char* what;
    juce::MemoryBlock bytes;
};

TEST_F (ConfigLoaderFile, RefusesInconsistentFilesAndLeavesTheDataAlone)
{
    // Each file breaks one rule. The total must equal the file size, the key must match in both
    // length and text, and the key length must stay under 256 and inside the file. An 8-byte file
    // is refused even though its total agrees.
    const BadFile cases[] = {
        { "total says 33", record (33, 19, key, 1, oneByte (3)) },
        { "total says 31", record (31, 19, key, 1, oneByte (3)) },
        { "another key", record (31, 18, "DRAVONEDITOR Confi", 1, oneByte (3)) },
        { "key length 256", record (32, 256, key, 1, oneByte (3)) },
        { "key length past the end", record (32, 40, key, 1, oneByte (3)) },
        { "too short for a header", juce::MemoryBlock ("\x08\0\0\0\0\0\0\0", 8) },
        { "empty", {} },
    };

    for (const auto& c : cases)
    {
        writeBytes (file(), c.bytes);
        juce::uint8 value = 0x55;
        // Each refusal returns -1 and leaves the buffer at 0x55.
        EXPECT_EQ (-1, load (value)) << c.what;
        EXPECT_EQ (0x55, value) << c.what;
    }

    // A folder at the path is refused in the same way.
    file().deleteFile();
    file().createDirectory();
    juce::uint8 value = 0;
    EXPECT_EQ (-1, load (value)) << "folder";
}

TEST_F (ConfigLoaderFile, ReadsWhatAConsistentFileHolds)
{
    // The stored data length is not trusted; the file's own size is.
    writeBytes (file(), record (32, 19, key, 5, oneByte (9)));
    // The total of 32 matches the file, so the one byte present is read even though the
    // data-length field says 5.
    juce::uint8 value = 0;
    EXPECT_EQ (1, load (value));
    EXPECT_EQ (9, value);

    // A record cut after its key gives nothing.
    writeBytes (file(), record (31, 19, key, 1, {}));
    // A total of 31 = 4 + 4 + 19 + 4 is consistent but holds no data byte, so the load returns 0
    // and leaves the buffer untouched.
    value = 0x55;
    EXPECT_EQ (0, load (value));
    EXPECT_EQ (0x55, value);

    // A longer stored block is read only up to the asked size.
    writeBytes (file(), record (34, 19, key, 3, juce::MemoryBlock ("\x01\x02\x03", 3)));
    // Here 34 = 31 + 3 data bytes; asking for two copies the first two and returns 2.
    juce::uint8 two[2] {};
    EXPECT_EQ (2, juce::ConfigLoader::loadConfigFromFile (key, two, 2, path()));
    EXPECT_EQ (2, two[1]);
}

TEST_F (ConfigLoaderFile, SaveReplacesARecordOfAnotherKey)
{
    // A consistent record under a shorter key is not merged: after the save only the new 32-byte
    // record is left.
    writeBytes (file(), record (31, 18, "DRAVONEDITOR Confi", 1, oneByte (3)));
    const juce::uint8 stored = 1;
    ASSERT_TRUE (juce::ConfigLoader::saveConfigToFile (key, &stored, 1, path()));
    EXPECT_EQ (record (32, 19, key, 1, oneByte (1)), readBytes (file()));
}

TEST_F (ConfigLoaderFile, AFailedSaveKeepsTheOldFile)
{
    const juce::uint8 first = 1, second = 2;
    ASSERT_TRUE (juce::ConfigLoader::saveConfigToFile (key, &first, 1, path()));

    // The switch is turned off straight after the save, so later writes in the run are real.
    LocalFiles::simulateInterruptedWrites (true);
    const bool saved = juce::ConfigLoader::saveConfigToFile (key, &second, 1, path());
    LocalFiles::simulateInterruptedWrites (false);

    EXPECT_FALSE (saved);
    juce::uint8 value = 0;
    EXPECT_EQ (1, load (value));
    EXPECT_EQ (1, value);
    // No file whose name starts with a dot is left beside the config.
    EXPECT_TRUE (file().getParentDirectory().findChildFiles (juce::File::findFiles, false, ".*").isEmpty());
}

TEST_F (ConfigLoaderFile, RefusesKeysALoadCouldNotRead)
{
    const juce::uint8 stored = 1;
    // A 256-character key is refused before anything is written, which matches the load's refusal
    // of a key length of 256.
    EXPECT_FALSE (juce::ConfigLoader::saveConfigToFile (juce::String::repeatedString ("k", 256), &stored, 1, path()));
    EXPECT_FALSE (file().exists());
}

TEST_F (ConfigLoaderFile, DefaultPathLiesInTheApplicationDataFolder)
{
    // The default path is the given folder and file name under the fixture's folder, and the
    // folder is created at once.
    juce::ConfigLoader::initDefaultPath ("ZAV", "com.zav.dravoneditor.cfg");
    EXPECT_EQ (fileIn ("ZAV/com.zav.dravoneditor.cfg").getFullPathName(), juce::ConfigLoader::fullpath);
    EXPECT_TRUE (fileIn ("ZAV").isDirectory());

    const juce::uint8 stored = 1;
    // An empty path falls back to that default.
    ASSERT_TRUE (juce::ConfigLoader::saveConfigToFile (key, &stored, 1, {}));
    EXPECT_EQ (32, fileIn ("ZAV/com.zav.dravoneditor.cfg").getSize());
}

using UserConfig = StoreFixture;

// The stores share the one config byte in the default file. Init reads the byte, or writes a fresh
// record of 0 when the file is missing or damaged, and a save by one store is seen by the next
// store's init.
TEST_F (UserConfig, StoresLoadTheSharedByteAndRewriteTheFile)
{
    const auto cfg = fileIn ("ZAV/com.zav.dravoneditor.cfg");

    auto* k1 = UserDataK1::GetInstancePtr();
    k1->init(); // no file yet: stays 0 and writes one
    EXPECT_EQ (0, k1->userConfig);
    EXPECT_EQ (record (32, 19, key, 1, oneByte (0)), readBytes (cfg));

    k1->userConfig = 1;
    ASSERT_TRUE (k1->saveLocalUserConfig());

    auto* j7 = UserDataJ7::GetInstancePtr();
    j7->init();
    EXPECT_EQ (1, j7->userConfig);

    writeBytes (cfg, record (33, 19, key, 1, oneByte (1))); // damaged
    auto* j4 = UserDataJ4::GetInstancePtr();
    j4->init();
    // The record with a total of 33 is refused, so init falls back to 0 and rewrites a sound
    // record.
    EXPECT_EQ (0, j4->userConfig);
    EXPECT_EQ (record (32, 19, key, 1, oneByte (0)), readBytes (cfg));
}
} // namespace
