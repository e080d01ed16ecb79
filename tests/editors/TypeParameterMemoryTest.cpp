#include "ParameterRowTestSupport.h"

#include "editors/r/R9EditorTraits.h"
#include "editors/TypeParameterMemory.h"
#include "model/store/StoreTraits.h"

using namespace dravon::test;
using Block = DeviceStateStore::Block;

namespace type_parameter_memory_test
{
using Sent = std::vector<std::pair<int, int>>;

class TypeParameterMemoryTest : public R9StoreFixture
{
protected:
    void SetUp() override
    {
        R9StoreFixture::SetUp();
        source = ParameterRowSource::withStore (&storePointer);
        source.sendController = [this] (int cc, int value) { sent.emplace_back (cc, value); };
        setCurrentPresetNumber (2);
    }

    static void setCurrentPresetNumber (int n) { store().setBlockByte (Block::deviceState, 0, (juce::uint8) n); }

    // Stored copy of the current preset (number 2) with module `module` of type `type`.
    static void setStoredType (int module, int type)
    {
        PresetRecord stored;
        ASSERT_TRUE (store().copyPreset (2, stored));
        stored[module] = (juce::uint8) type;
        ASSERT_TRUE (store().setPreset (2, stored));
    }

    static int tableByte (int index) { return store().getBlockByte (Block::paraFollow, index); }
    static void setTableByte (int index, int value) { ASSERT_TRUE (store().setBlockByte (Block::paraFollow, index, (juce::uint8) value)); }

    TypeParameterMemory memory() const { return TypeParameterMemory (R9EditorTraits::typeMemory(), source); }

    ParameterRowSource source;
    Sent sent;
};

struct RestoreCase
{
    const char* name;
    int module, type, storedType;
    std::vector<std::pair<int, int>> remembered; // table byte, value
    int firstByte;
    std::vector<int> before, after;              // current-preset bytes from firstByte
    Sent sent;
};

void PrintTo (const RestoreCase& c, std::ostream* os) { *os << c.name; }

class TypeParameterMemoryRestore : public TypeParameterMemoryTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P (TypeParameterMemoryRestore, RestoresAndSendsTheTypesValues)
{
    const auto& c = GetParam();
    setStoredType (c.module, c.storedType);
    for (const auto& [index, value] : c.remembered)
        setTableByte (index, value);
    setPresetBytes (c.firstByte, c.before);

    memory().initEffectPara (c.module, c.type, true);

    EXPECT_EQ (presetBytes (c.firstByte, (int) c.after.size()), c.after);
    EXPECT_EQ (sent, c.sent);
}

INSTANTIATE_TEST_SUITE_P (TypeParameterMemoryR9, TypeParameterMemoryRestore, ::testing::Values (
    // Count 1, nothing remembered: the catalogue default, one change on entry 47's controller.
    RestoreCase { "Phase90", Mod, 7, 1, {}, 54, { 9, 9 }, { 70, 9 }, { { 47, 70 } } },
    // Defaults by parameter number although the catalogue lists Mode first.
    RestoreCase { "SCF", Mod, 9, 1, {}, 54, { 9, 9, 9, 9, 9, 9 }, { 50, 50, 0, 50, 9, 9 },
                  { { 47, 50 }, { 48, 50 }, { 49, 0 }, { 50, 50 } } },
    // Element count 6, row count 3: six bytes set, three sent, Tone (byte 32) not.
    RestoreCase { "Tweedy", AMP, 4, 1, {}, 27, { 7, 7, 7, 7, 7, 7, 7, 7 }, { 45, 100, 0, 0, 0, 50, 7, 7 },
                  { { 23, 45 }, { 24, 100 }, { 25, 0 } } },
    // Remembered values win over the defaults; 255 means none.
    RestoreCase { "SCFRemembered", Mod, 9, 1, { { 468 + 1, 20 }, { 468 + 3, 1 } }, 54, { 9, 9, 9, 9 }, { 20, 50, 1, 50 },
                  { { 47, 20 }, { 48, 50 }, { 49, 1 }, { 50, 50 } } },
    // Back to the stored type: the row's values unchanged, and "nothing remembered" keeps the
    // preset's byte instead of writing 255 into it.
    RestoreCase { "StoredTypeAgain", Comp, 2, 2, { { 6 + 1, 33 }, { 6 + 3, 44 } }, 15, { 1, 2, 3, 4 }, { 33, 2, 44, 4 },
                  { { 13, 33 }, { 14, 2 }, { 15, 44 } } },
    // A type with neither a row nor a catalogue entry changes and sends nothing.
    RestoreCase { "TypeWithoutRow", Comp, 9, 1, {}, 15, { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, {} }
), [] (const auto& info) { return std::string (info.param.name); });

TEST_F (TypeParameterMemoryTest, JazzCleanRestoredFromWhatTheRefreshFiled)
{
    setStoredType (AMP, 1);
    setPresetByte (AMP, 0x41);
    setPresetBytes (27, { 11, 12, 13, 14, 15, 16, 17, 18 });

    memory().storeCurrentValues();
    setPresetBytes (27, std::vector<int> (8, 0));
    memory().initEffectPara (AMP, 1, true);

    EXPECT_EQ (presetBytes (27, 8), (std::vector<int> { 11, 12, 13, 14, 15, 16, 0, 0 }));
    EXPECT_EQ (sent, (Sent { { 23, 11 }, { 24, 12 }, { 25, 13 }, { 26, 14 }, { 27, 15 }, { 28, 16 } }));
}

TEST_F (TypeParameterMemoryTest, SendsOnTheControllerTableNumbersAndOnlyWhenAsked)
{
    setStoredType (Mod, 1);
    setControllerEntry (47, 100);

    memory().initEffectPara (Mod, 7, false);
    EXPECT_EQ (presetByte (54), 70);
    EXPECT_TRUE (sent.empty());

    memory().initEffectPara (Mod, 7, true);
    EXPECT_EQ (sent, (Sent { { 100, 70 } }));
}

TEST_F (TypeParameterMemoryTest, RefreshFilesValuesUnderTheStoredType)
{
    // The user switched Mod from Flanger (stored) to U-Vibe without saving.
    setStoredType (Mod, 6);
    setPresetByte (Mod, 10);
    setPresetBytes (54, { 1, 2, 3, 4, 5, 6 });

    memory().storeCurrentValues();

    const int flanger = 412 + 5 * 7, uVibe = 412 + 9 * 7;
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ (tableByte (flanger + 1 + j), 1 + j);
    EXPECT_EQ (tableByte (flanger + 5), 255) << "beyond the type's count";
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ (tableByte (uVibe + 1 + j), 255);
}

TEST_F (TypeParameterMemoryTest, DeviceNumbersOutsideTheTableChangeNothing)
{
    const auto untouched = store().copyBlock (Block::paraFollow);

    // A current-preset number with no stored preset: no stored type to file under.
    setCurrentPresetNumber (9);
    memory().storeCurrentValues();
    EXPECT_EQ (store().copyBlock (Block::paraFollow), untouched);

    // ... and initEffectPara takes the defaults as for another type.
    memory().initEffectPara (Mod, 7, true);
    EXPECT_EQ (presetByte (54), 70);

    // A stored type past the module's rows, and a module without a region.
    setCurrentPresetNumber (2);
    setStoredType (Comp, 0x3F);
    setStoredType (NoiseGate, 2);
    for (int m = 1; m <= 9; ++m)
        if (m != Comp && m != NoiseGate)
            setStoredType (m, 0);
    memory().storeCurrentValues();
    EXPECT_EQ (store().copyBlock (Block::paraFollow), untouched);

    sent.clear();
    const auto preset = store().copyCurrentPreset();
    memory().initEffectPara (SendReturn, 1, true);
    memory().initEffectPara (0, 1, true);
    memory().initEffectPara (Mod, 200, true);
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (juce::MemoryBlock (store().copyCurrentPreset().bytes, 128), juce::MemoryBlock (preset.bytes, 128));
}

TEST_F (TypeParameterMemoryTest, CountAboveTheRowStaysInsideTheRow)
{
    // Comp type 1's count byte claims 200 values: only its 4 value bytes are written, the next
    // row's count (Comp type 2, byte 6) stays.
    setTableByte (1, 200);
    setStoredType (Comp, 1);
    setPresetBytes (15, { 40, 41, 42, 43, 44, 45 });

    memory().storeCurrentValues();
    EXPECT_EQ (tableByte (5), 43);
    EXPECT_EQ (tableByte (6), 3);

    memory().initEffectPara (Comp, 1, true);
    EXPECT_EQ (sent.size(), 4u);
    EXPECT_EQ (presetByte (19), 44) << "the byte after Comp's parameters is not touched";
}

TEST (TypeParameterMemoryTraits, R9RegionsMatchTheStoresTable)
{
    const auto& traits = R9EditorTraits::typeMemory();
    const auto& layout = StoreLayouts::paraFollowR();
    int end = 1;

    for (int m = 1; m <= 9; ++m)
    {
        const auto* module = traits.findModule (m);
        ASSERT_NE (module, nullptr);
        const auto& section = layout.sections[(size_t) (m - 1)];
        EXPECT_EQ (module->rowsFirst, section.start) << m;
        EXPECT_EQ (module->rowLength, section.rowSize) << m;
        EXPECT_EQ (module->rows, section.rows) << m;
        EXPECT_EQ (module->rowsFirst, end) << "regions lie end to end";
        end = module->rowsFirst + module->rows * module->rowLength;
    }

    EXPECT_EQ (end, layout.size);
    EXPECT_EQ (traits.findModule (10), nullptr);
}
} // namespace type_parameter_memory_test
