/*
 * Tests the in-memory blocks of the device-state stores. A constructed store holds no blocks until
 * init allocates them: an identity MIDI CC table, zeroed presets and IR records, and a para-follow
 * table written from the model's layout. That table is byte 0 followed by sections of rows, one
 * row per module type, each row a count byte followed by value slots. J layouts take 986 bytes and
 * R layouts 956. Further tests check IR names, the refusal of out-of-range indexes and lengths,
 * copy round trips, and that the lock keeps a copy from seeing a write half done.
 */
#include "StoreFixture.h"
#include "model/store/DeviceStateStores.h"

namespace
{
using Block = DeviceStateStore::Block;

bool allZero (const juce::uint8* bytes, int size)
{
    return std::all_of (bytes, bytes + size, [] (auto b) { return b == 0; });
}

// Entry i must equal i over exactly size entries; ASSERT stops at the first wrong one.
void expectIdentityTable (const DeviceStateStore& store, int size)
{
    ASSERT_EQ (size, store.getBlockSize (Block::midiCCTable));
    for (int i = 0; i < size; ++i)
        ASSERT_EQ (i, store.midiCCTable[i]) << "entry " << i;
}

using StoreInit = StoreFixture;

TEST_F (StoreInit, ConstructedStoreHasNoBlocks)
{
    auto* store = UserDataJ7::GetInstancePtr();
    EXPECT_EQ (nullptr, store->systemData);
    EXPECT_EQ (nullptr, store->paraFollowData);
    EXPECT_TRUE (store->presetDataList.isEmpty());
    EXPECT_TRUE (store->getName().isEmpty());
    EXPECT_EQ (0, store->userConfig);
    EXPECT_TRUE (store->copyBlock (Block::system).isEmpty());
    EXPECT_FALSE (store->setBlockByte (Block::system, 0, 1));
}

TEST_F (StoreInit, J7StartsZeroedWithIdentityTableAndTemplate)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();

    expectIdentityTable (*store, 116);
    EXPECT_EQ (6, store->getBlockSize (Block::deviceState));
    ASSERT_EQ (7, store->presetDataList.size());
    for (auto* preset : store->presetDataList)
        EXPECT_TRUE (allZero (preset, 128));
    ASSERT_EQ (54, store->irDataList.size());
    for (auto* record : store->irDataList)
        EXPECT_TRUE (allZero (reinterpret_cast<const juce::uint8*> (record), 36));
    EXPECT_TRUE (allZero (store->currentPresetData, 128));
    EXPECT_TRUE (allZero (store->systemData, 22));
    EXPECT_EQ (0, store->getBlockSize (Block::speakerEQ));
    EXPECT_EQ (0, store->getBlockSize (Block::sticky));

    const auto* table = store->paraFollowData;
    // A row for type t starts at section start + (t − 1) × row size. Comp rows start at 1 and are
    // 5 bytes, so type 3 is at 11. EFX rows start at 16 and are 7 bytes, so type 19 is at 142.
    EXPECT_EQ (1, table[0]);
    EXPECT_EQ (2, table[1]);                // Comp type 1
    EXPECT_EQ (4, table[11]);               // Comp type 3
    EXPECT_EQ (0xFF, table[2]);
    EXPECT_EQ (2, table[16 + 18 * 7]);      // EFX type 19
    EXPECT_EQ (11, table[410 + 2 * 13]);    // EQ type 3
    EXPECT_EQ (2, table[583 + 4 * 5]);      // Reverb type 5
    // IR rows start at 608 and are 7 bytes each. Offset 6 of type 49's row is its last value byte,
    // and the 54 rows end at 608 + 54 × 7 = 986.
    EXPECT_EQ (3, table[608 + 48 * 7]);     // IR type 49
    EXPECT_EQ (0xFF, table[608 + 48 * 7 + 6]);
    EXPECT_TRUE (allZero (table + 608 + 49 * 7, 986 - (608 + 49 * 7))); // IR types 50..54
}

TEST_F (StoreInit, TemplatesMatchTheirLayoutsByteForByte)
{
    // Every byte of a template is either byte 0, a count byte, 0xFF or a blank IR row.
    for (const auto* layout : { &StoreLayouts::paraFollowJ(), &StoreLayouts::paraFollowR() })
    {
        // Pre-filled with 0x55 so any byte the template does not write shows as a mismatch.
        std::vector<juce::uint8> table ((size_t) layout->size, 0x55);
        StoreLayouts::writeParaFollowTemplate (*layout, table.data());
        const auto& ir = layout->sections[8];
        EXPECT_EQ (layout->size, ir.start + ir.rows * ir.rowSize);

        int valueSlots = 0, countBytes = 0;
        for (const auto& section : layout->sections)
            for (int t = 1; t <= section.rows; ++t)
            {
                const auto* row = table.data() + section.rowOffset (t);
                EXPECT_EQ (section.counts[t - 1], row[0]);
                ++countBytes;
                // A row with a nonzero count has 0xFF in every value slot; a row with count 0 is
                // all zeros.
                for (int k = 1; k < section.rowSize; ++k, ++valueSlots)
                    EXPECT_EQ (row[0] == 0 ? 0 : 0xFF, row[k]);
            }
        // Byte 0, one count byte per row and all value slots together must make up the table's
        // size.
        EXPECT_EQ (layout->size, 1 + countBytes + valueSlots);
    }
}

TEST_F (StoreInit, J4AndR6R9Differences)
{
    auto* j4 = UserDataJ4::GetInstancePtr();
    j4->init();
    EXPECT_EQ (5, j4->getBlockSize (Block::deviceState));
    EXPECT_EQ (986, j4->getBlockSize (Block::paraFollow));

    auto* r = UserData::GetInstancePtr();
    r->init();
    // R models have a 124-entry table and a 14-byte speaker EQ block.
    expectIdentityTable (*r, 124);
    ASSERT_NE (nullptr, r->speakerEQData);
    EXPECT_TRUE (allZero (r->speakerEQData, 14));
    EXPECT_EQ (956, r->getBlockSize (Block::paraFollow));
    // R IR rows start at 578. Types 50 to 54 are the last 35 bytes, from 578 + 49 × 7 = 921, and
    // byte 920 ends type 49's row.
    EXPECT_TRUE (allZero (r->paraFollowData + 921, 35));
    EXPECT_EQ (3, r->paraFollowData[578 + 48 * 7]);
    EXPECT_EQ (2, r->paraFollowData[548 + 5 * 5]); // Reverb type 6
    EXPECT_EQ (0xFF, r->paraFollowData[920]);
}

TEST_F (StoreInit, KLineHas21PresetsAndASticky)
{
    // K1, K3 and K5 share this shape: 21 presets, an 8-byte sticky block starting at zero, and no
    // para-follow table.
    for (DeviceStateStore* store : std::initializer_list<DeviceStateStore*> {
             UserDataK1::GetInstancePtr(), UserDataK3::GetInstancePtr(), UserDataK5::GetInstancePtr() })
    {
        store->init();
        EXPECT_EQ (21, store->presetDataList.size());
        EXPECT_EQ (5, store->getBlockSize (Block::deviceState));
        EXPECT_EQ (8, store->getBlockSize (Block::sticky));
        EXPECT_EQ (0, store->getBlockSize (Block::paraFollow));
        EXPECT_EQ (0, store->getBlockByte (Block::sticky, 7));
        expectIdentityTable (*store, 116);
    }
    EXPECT_EQ (21, UserDataK5::presetCount);
    EXPECT_EQ (7, UserDataK5::presetGroupCount);
}

TEST_F (StoreInit, PresetNamesAndIrNames)
{
    EXPECT_EQ (juce::String ("preset1"), UserDataJ7::getUserPresetName (0));
    EXPECT_EQ (juce::String ("preset7"), UserDataK5::getUserPresetName (6));

    auto* store = UserDataJ7::GetInstancePtr();
    store->init();
    // An unused record shows as its 1-based number, a dot and dashes; preset names are numbered
    // from 1 too.
    EXPECT_EQ (juce::String ("1.--------"), store->getIRName (0));

    store->setIRName (0, "Cab");
    EXPECT_EQ (juce::String ("1.Cab"), store->getIRName (0));
    EXPECT_EQ (1u, store->irDataList[0]->used);

    const juce::String forty ("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    store->setIRName (53, forty);
    // Of 40 single-byte characters, the first 32 remain.
    EXPECT_EQ ("54." + forty.substring (0, 32), store->getIRName (53));

    // A multi-byte character that would straddle the 32-byte limit is left out whole.
    const auto thirtyOne = juce::String::repeatedString ("a", 31);
    store->setIRName (5, thirtyOne + juce::String::fromUTF8 ("\xc3\xa9"));
    EXPECT_EQ ("6." + thirtyOne, store->getIRName (5));

    // Bytes that are no UTF-8 still give a name.
    std::memcpy (store->irDataList[7]->name, "A\xff" "B", 3);
    // After the 2-character prefix "8.", each of the 3 bytes gives one character, the invalid one
    // included.
    EXPECT_EQ (4, store->getIRName (7).length() - 1);
}

TEST_F (StoreInit, OutOfRangeIndexesChangeNothing)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();
    const auto irBefore = juce::MemoryBlock (store->irDataList[0], 36 * 1);

    store->setIRName (54, "X");
    store->setIRName (255, "X");
    EXPECT_TRUE (store->getIRName (54).isEmpty());
    EXPECT_EQ (nullptr, store->getIRRecord (54));
    EXPECT_EQ (nullptr, store->getIRRecord (-1));
    EXPECT_FALSE (store->setIRRecord (54, _IRNameInfo {}));

    PresetRecord preset;
    preset[0] = 9;
    // J7 has 7 presets, so 7 and −1 fail for every preset call, and the loop below shows that no
    // preset got byte 9.
    EXPECT_FALSE (store->setPreset (7, preset));
    EXPECT_FALSE (store->setPreset (-1, preset));
    EXPECT_FALSE (store->copyPreset (7, preset));
    EXPECT_EQ (nullptr, store->getPresetData (7));
    EXPECT_EQ (nullptr, store->presetDataList[200]);
    for (auto* p : store->presetDataList)
        EXPECT_TRUE (allZero (p, 128));

    const juce::uint8 bytes[30] {};
    // The system block is 22 bytes, and the arguments are length then offset. 23 bytes overflow, 2
    // bytes at 21 end at 23, and 1 byte at 21 fits exactly.
    EXPECT_FALSE (store->setBlock (Block::system, bytes, 23));
    EXPECT_FALSE (store->setBlock (Block::system, bytes, 2, 21));
    EXPECT_FALSE (store->setBlock (Block::sticky, bytes, 1));
    EXPECT_TRUE (store->setBlock (Block::system, bytes, 1, 21));
    EXPECT_EQ (-1, store->getBlockByte (Block::tuner, 4));
    EXPECT_FALSE (store->setCurrentPreset (bytes, 30));
}

TEST_F (StoreInit, CopyOperationsRoundTrip)
{
    auto* store = UserDataK5::GetInstancePtr();
    store->init();

    PresetRecord preset;
    for (int i = 0; i < 128; ++i)
        preset[i] = (juce::uint8) i;

    store->setCurrentPreset (preset);
    EXPECT_EQ (0, std::memcmp (preset.bytes, store->copyCurrentPreset().bytes, 128));

    ASSERT_TRUE (store->setPreset (20, preset.bytes, 128));
    EXPECT_EQ (0, std::memcmp (preset.bytes, store->presetDataList[20], 128));

    const juce::uint8 sticky[8] { 1, 2, 0, 1, 2, 0, 1, 2 };
    ASSERT_TRUE (store->setBlock (Block::sticky, sticky, 8));
    EXPECT_EQ (juce::MemoryBlock (sticky, 8), store->copyBlock (Block::sticky));
    // The sticky write is seen both through copyBlock and directly in stickyData.
    EXPECT_EQ (2, store->stickyData[1]);
}

TEST_F (StoreInit, LockedWritesAreNeverSeenHalfDone)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();

    std::atomic<bool> done { false };
    // The writer alternates presets of all 0x11 and all 0x22; any copy holding both values counts
    // as a torn read.
    std::thread writer ([&] {
        PresetRecord a, b;
        std::fill (std::begin (a.bytes), std::end (a.bytes), juce::uint8 { 0x11 });
        std::fill (std::begin (b.bytes), std::end (b.bytes), juce::uint8 { 0x22 });
        for (int i = 0; i < 20000; ++i)
            store->setCurrentPreset (i % 2 == 0 ? a : b);
        done = true;
    });

    int mixed = 0;
    while (! done)
    {
        const auto copy = store->copyCurrentPreset();
        if (! std::all_of (std::begin (copy.bytes), std::end (copy.bytes), [&] (auto v) { return v == copy[0]; }))
            ++mixed;
    }
    writer.join();
    EXPECT_EQ (0, mixed);
}
} // namespace

namespace
{
TEST_F (StoreInit, ParaFollowRowsAreCheckedByModuleAndType)
{
    auto* store = UserData::GetInstancePtr();
    store->init();

    // In the R layout, EQ is module 4 with 13-byte rows from 368, so type 2 starts at 381 with
    // count 8 and 12 value slots. IR is module 9, and type 54 is its last row.
    EXPECT_EQ (store->paraFollowData + 368 + 13, store->getParaFollowRow (4, 2)); // EQ type 2
    EXPECT_EQ (8, store->getParaFollowRow (4, 2)[0]);
    EXPECT_EQ (12, store->getParaFollowValueSlots (4));
    EXPECT_EQ (store->paraFollowData + 578 + 53 * 7, store->getParaFollowRow (9, 54));

    // Type 0, a type past the module's rows, and modules 0 and 10 all give null; an unknown module
    // has no value slots.
    EXPECT_EQ (nullptr, store->getParaFollowRow (4, 0));
    EXPECT_EQ (nullptr, store->getParaFollowRow (4, 4));
    EXPECT_EQ (nullptr, store->getParaFollowRow (2, 14));
    EXPECT_EQ (nullptr, store->getParaFollowRow (0, 1));
    EXPECT_EQ (nullptr, store->getParaFollowRow (10, 1));
    EXPECT_EQ (0, store->getParaFollowValueSlots (10));
}
} // namespace
