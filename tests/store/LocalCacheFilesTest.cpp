/*
 * Tests the local cache files the device-state stores keep below ZAV in the user data folder. Each
 * model writes its para-follow table to its own folder, 986 bytes for J7 and J4 and 956 for R6 and
 * R9. A store reads back only a file of exactly its size and otherwise keeps the template. Saves
 * go through LocalFiles, so an interrupted one keeps the old file, and a successful one also
 * deletes the temporary files that killed saves of the same target left. IR cache records go one
 * per slot to IR<slot>.bin, and slots from 54 up are refused.
 */
#include "StoreFixture.h"
#include "model/store/DeviceStateStores.h"
#include "model/store/LocalFiles.h"
#include "model/catalogue/ModelerConfig.h"

namespace
{
// R6/R9 UserData takes its folder and table size from this ID at init.
void setDeviceId (int id)
{
    Singleton<ModelerConfig>::GetInstancePtr()->setDeviceID (id);
}

juce::MemoryBlock filled (size_t size, juce::uint8 value)
{
    juce::MemoryBlock block (size);
    block.fillWith (value);
    return block;
}

// Matches hidden names containing _temp, the shape of a save's temporary file.
bool hasLeftoverTempFiles (const juce::File& folder)
{
    return ! folder.findChildFiles (juce::File::findFiles, false, ".*_temp*").isEmpty();
}

using LocalCacheFiles = StoreFixture;

TEST_F (LocalCacheFiles, ParaFollowSurvivesTheStore)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();
    store->currentPresetData[2] = 3;
    store->setCurrentPresetMidiCCValue (20, 77);
    // Copied before DeleteInstance, which writes the table to ParaFollow.bin.
    const juce::MemoryBlock table (store->paraFollowData, 986);
    UserDataJ7::DeleteInstance();

    const auto file = fileIn ("ZAV/J7/ParaFollow.bin");
    EXPECT_EQ (table, readBytes (file));

    store = UserDataJ7::GetInstancePtr();
    store->init();
    // init of a new instance loads that file, so the edited entry comes back instead of the
    // template byte.
    EXPECT_EQ (77, store->paraFollowData[34]);
}

TEST_F (LocalCacheFiles, EachModelUsesItsOwnFolder)
{
    UserDataJ7::GetInstancePtr()->init();
    UserDataJ4::GetInstancePtr()->init();
    // R6 and R9 share UserData, so it is deleted and initialised again after switching the ID to
    // R9.
    setDeviceId (DeviceIdR6);
    UserData::GetInstancePtr()->init();
    EXPECT_TRUE (UserData::GetInstancePtr()->getLocalIRDataFullPath (7).endsWith ("/ZAV/R6/IR7.bin"));
    UserData::DeleteInstance();
    setDeviceId (DeviceIdR9);
    UserData::GetInstancePtr()->init();
    EXPECT_TRUE (UserData::GetInstancePtr()->getLocalIRDataFullPath (53).endsWith ("/ZAV/DRAVONR9/IR53.bin"));

    UserDataJ7::DeleteInstance();
    UserDataJ4::DeleteInstance();
    UserData::DeleteInstance();

    // Each store wrote its table on deletion, into its own folder and at its model's size.
    EXPECT_EQ (986, fileIn ("ZAV/J7/ParaFollow.bin").getSize());
    EXPECT_EQ (986, fileIn ("ZAV/J4/ParaFollow.bin").getSize());
    EXPECT_EQ (956, fileIn ("ZAV/R6/ParaFollow.bin").getSize());
    EXPECT_EQ (956, fileIn ("ZAV/DRAVONR9/ParaFollow.bin").getSize());
}

TEST_F (LocalCacheFiles, R6R9StoreKeepsTheFolderOfTheModelItWasInitialisedFor)
{
    setDeviceId (DeviceIdR9);
    auto* store = UserData::GetInstancePtr();
    store->init();
    store->currentPresetData[1] = 1;
    store->setCurrentPresetMidiCCValue (13, 42);

    // Initialised for R9, the store keeps that folder through a disconnect and a new ID, and
    // writes there when deleted.
    setDeviceId (DeviceIdNone); // disconnected
    EXPECT_TRUE (store->getLocalParaFollowFullPath().contains ("/ZAV/DRAVONR9/"));
    setDeviceId (DeviceIdR6);   // next model recognised before the old store goes
    UserData::DeleteInstance();

    EXPECT_EQ (42, static_cast<const juce::uint8*> (readBytes (fileIn ("ZAV/DRAVONR9/ParaFollow.bin")).getData())[2]);
    EXPECT_FALSE (fileIn ("ZAV/R6/ParaFollow.bin").exists());
}

TEST_F (LocalCacheFiles, ParaFollowOfTheWrongSizeIsIgnoredAndKept)
{
    // 985 and 987 are off by one and 956 is the R size, so J7 reads none of them. init keeps the
    // template, whose byte 1 is 2, and leaves the file at its size.
    for (size_t size : { (size_t) 985, (size_t) 987, (size_t) 956 })
    {
        const auto file = fileIn ("ZAV/J7/ParaFollow.bin");
        writeBytes (file, filled (size, 0x07));

        auto* store = UserDataJ7::GetInstancePtr();
        store->init();
        EXPECT_EQ (2, store->paraFollowData[1]) << size;
        EXPECT_EQ ((juce::int64) size, file.getSize()) << size;
        UserDataJ7::DeleteInstance();
    }
}

TEST_F (LocalCacheFiles, R9ReadsOnly956ByteFilesFromItsFolder)
{
    setDeviceId (DeviceIdR9);
    // The 986-byte J-size file is ignored; only the 956-byte file of 7s is loaded.
    writeBytes (fileIn ("ZAV/DRAVONR9/ParaFollow.bin"), filled (986, 0x07));
    auto* store = UserData::GetInstancePtr();
    store->init();
    EXPECT_EQ (2, store->paraFollowData[1]);
    UserData::DeleteInstance();

    writeBytes (fileIn ("ZAV/DRAVONR9/ParaFollow.bin"), filled (956, 0x07));
    store = UserData::GetInstancePtr();
    store->init();
    EXPECT_EQ (7, store->paraFollowData[1]);
}

TEST_F (LocalCacheFiles, ResetParaFollowWritesTheTemplate)
{
    writeBytes (fileIn ("ZAV/J4/ParaFollow.bin"), filled (986, 0x07));
    auto* store = UserDataJ4::GetInstancePtr();
    store->init();
    ASSERT_EQ (7, store->paraFollowData[0]);
    // The reset replaces the loaded 7s, and the save must then write exactly the J template.
    store->resetParaFollow();
    ASSERT_TRUE (store->saveParaFollow());

    std::vector<juce::uint8> expected (986);
    StoreLayouts::writeParaFollowTemplate (StoreLayouts::paraFollowJ(), expected.data());
    EXPECT_EQ (juce::MemoryBlock (expected.data(), expected.size()), readBytes (fileIn ("ZAV/J4/ParaFollow.bin")));
}

TEST_F (LocalCacheFiles, AnInterruptedSaveKeepsTheOldFile)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();
    ASSERT_TRUE (store->saveParaFollow());
    const auto file = fileIn ("ZAV/J7/ParaFollow.bin");
    const auto before = readBytes (file);

    store->paraFollowData[1] = 99;
    LocalFiles::simulateInterruptedWrites (true);
    const bool saved = store->saveParaFollow();
    LocalFiles::simulateInterruptedWrites (false);

    // Byte 1 set to 99 never reaches the file, and the temporary file is gone too.
    EXPECT_FALSE (saved);
    EXPECT_EQ (before, readBytes (file));
    EXPECT_FALSE (hasLeftoverTempFiles (file.getParentDirectory()));
}

TEST_F (LocalCacheFiles, ASaveRemovesTheTemporaryFilesKilledSavesOfTheSameFileLeft)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();
    LocalIRData record;
    record.slot = 3;

    // The same cleanup is checked for the user config at the ZAV root, the para-follow table and
    // an IR record.
    const struct { const char* target; std::function<bool()> save; } writers[] {
        { "ZAV/com.zav.dravoneditor.cfg", [store] { return store->saveLocalUserConfig(); } },
        { "ZAV/J7/ParaFollow.bin",        [store] { return store->saveParaFollow(); } },
        { "ZAV/J7/IR3.bin",               [store, &record] { return store->saveLocalIRData (&record); } },
    };

    for (const auto& w : writers)
    {
        const auto target = fileIn (w.target);
        const auto stem = target.getFileNameWithoutExtension(), extension = target.getFileExtension();
        // A killed save leaves its temporary file: "." + name + "_temp" + hexadecimal number + extension.
        const juce::StringArray leftovers { "." + stem + "_temp1f3a9c" + extension, "." + stem + "_tempdeadbeef" + extension };
        // These near misses must survive: an extra character before _temp, no digits, non-hex
        // digits, no leading dot, another extension, and an unrelated name.
        const juce::StringArray others { "." + stem + "7_temp1f3a9c" + extension, "." + stem + "_temp" + extension,
                                         "." + stem + "_tempxyz" + extension, stem + "_temp1f3a9c" + extension,
                                         "." + stem + "_temp1f3a9c.bak", "notes.txt" };
        for (const auto& name : leftovers)
            writeBytes (target.getSiblingFile (name), filled (10, 1));
        for (const auto& name : others)
            writeBytes (target.getSiblingFile (name), filled (10, 1));

        ASSERT_TRUE (w.save()) << w.target;

        for (const auto& name : leftovers)
            EXPECT_FALSE (target.getSiblingFile (name).exists()) << w.target << ": " << name;
        for (const auto& name : others)
            EXPECT_TRUE (target.getSiblingFile (name).exists()) << w.target << ": " << name << " is not its leftover";
    }
}

TEST_F (LocalCacheFiles, IrCacheRoundTrip)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();

    LocalIRData record;
    record.slot = 3;
    record.used = 1;
    std::memcpy (record.name, "Cab", 3);
    record.samples[0] = 0.5f;
    record.samples[2047] = -0.25f;
    ASSERT_TRUE (store->saveLocalIRData (&record));
    // The whole record goes to IR3.bin, named after its slot.
    EXPECT_EQ (8276, fileIn ("ZAV/J7/IR3.bin").getSize());

    const auto loaded = store->loadLocalIRData (3);
    EXPECT_EQ (0, std::memcmp (&record, &loaded, sizeof (record)));

    // A missing file and a slot past 53 both give a record with used 0.
    EXPECT_EQ (0u, store->loadLocalIRData (4).used);  // no file
    EXPECT_EQ (0u, store->loadLocalIRData (54).used); // no slot
    EXPECT_FALSE (store->saveLocalIRData (nullptr));
}

TEST_F (LocalCacheFiles, DamagedIrCacheFilesReadAsNothingCached)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();

    // The file is shorter than a record, so the load returns all zeros rather than part of the
    // file.
    writeBytes (fileIn ("ZAV/J7/IR3.bin"), filled (100, 0x01)); // cut short
    const auto shortRecord = store->loadLocalIRData (3);
    EXPECT_TRUE (std::all_of (reinterpret_cast<const char*> (&shortRecord),
                              reinterpret_cast<const char*> (&shortRecord) + sizeof (shortRecord),
                              [] (char c) { return c == 0; }));

    LocalIRData other;
    other.slot = 4;
    other.used = 1;
    // A full record whose slot field is 4 sits in IR3.bin; the load checks the slot and reports
    // nothing cached.
    writeBytes (fileIn ("ZAV/J7/IR3.bin"), juce::MemoryBlock (&other, sizeof (other))); // another slot's record
    EXPECT_EQ (0u, store->loadLocalIRData (3).used);
}

TEST_F (LocalCacheFiles, OutOfRangeIrSlotsTouchNoFile)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();

    LocalIRData record;
    record.slot = 54;
    EXPECT_FALSE (store->saveLocalIRData (&record));
    record.slot = 0x103; // its low byte would be a valid slot
    EXPECT_FALSE (store->saveLocalIRData (&record));
    EXPECT_FALSE (fileIn ("ZAV/J7/IR54.bin").exists());
    EXPECT_FALSE (fileIn ("ZAV/J7/IR3.bin").exists());

    writeBytes (fileIn ("ZAV/J7/IR54.bin"), filled (8, 0));
    writeBytes (fileIn ("ZAV/J7/IR60.bin"), filled (8, 0));
    // Out-of-range slots are not removed even when a file of that name exists.
    store->removeLocalIRData (54);
    store->removeLocalIRData (60);
    EXPECT_TRUE (fileIn ("ZAV/J7/IR54.bin").exists());
    EXPECT_TRUE (fileIn ("ZAV/J7/IR60.bin").exists());

    writeBytes (fileIn ("ZAV/J7/IR5.bin"), filled (8, 0));
    EXPECT_TRUE (store->removeLocalIRData (5));
    EXPECT_FALSE (fileIn ("ZAV/J7/IR5.bin").exists());
    EXPECT_FALSE (store->removeLocalIRData (5)); // already gone: nothing to do
}
} // namespace
