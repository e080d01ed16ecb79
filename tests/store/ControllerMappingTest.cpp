/*
 * Checks how each device store maps MIDI controllers onto the bytes of its current preset. Setting
 * a controller writes its value into every preset byte bound to it in the controller table. For a
 * parameter byte of a module whose type has a row, the value is also copied into the
 * parameter-follow block. Reading returns the last bound byte, and an IR slot takes precedence
 * over a parameter slot. Stores come from their singletons and are initialised first, except in
 * the last case, where an uninitialised store ignores controllers.
 */
#include "StoreFixture.h"
#include "model/store/DeviceStateStores.h"
#include "model/catalogue/ModelerConfig.h"

namespace
{
// One value for each store singleton that makeStore hands out.
enum class Model { J7, J4, R6R9, K1, K3, K5 };

// Used only to name the parameterised cases; the fallback serves only values outside the enum.
const char* modelName (Model m)
{
    switch (m)
    {
        case Model::J7: return "J7";
        case Model::J4: return "J4";
        case Model::R6R9: return "R6R9";
        case Model::K1: return "K1";
        case Model::K3: return "K3";
        case Model::K5: return "K5";
    }
    return "?";
}

// Initialises the shared instance before handing it back, so each case starts from the state init
// sets.
DeviceStateStore* makeStore (Model m)
{
    DeviceStateStore* store = nullptr;
    switch (m)
    {
        case Model::J7: store = UserDataJ7::GetInstancePtr(); break;
        case Model::J4: store = UserDataJ4::GetInstancePtr(); break;
        case Model::R6R9: store = UserData::GetInstancePtr(); break;
        case Model::K1: store = UserDataK1::GetInstancePtr(); break;
        case Model::K3: store = UserDataK3::GetInstancePtr(); break;
        case Model::K5: store = UserDataK5::GetInstancePtr(); break;
    }
    store->init();
    return store;
}

struct SetCase
{
    Model model;
    int presetByte, presetValue; // prepared module type byte
    // cc is the controller number set and value is the value written.
    unsigned char cc, value;
    int expectedByte;            // -1: the preset must stay unchanged
    int expectedTableOffset;     // -1: the parameter memory must stay unchanged
};

class SetCurrentPresetMidiCCValue : public StoreFixture, public ::testing::WithParamInterface<SetCase> {};

TEST_P (SetCurrentPresetMidiCCValue, WritesTheBoundByteAndRemembersItForTheType)
{
    const auto c = GetParam();
    auto* store = makeStore (c.model);
    // Setting the module's type byte first decides which parameter row, if any, will remember the
    // value.
    store->currentPresetData[c.presetByte] = (juce::uint8) c.presetValue;

    // The snapshots are taken after the type is set, so any difference can only come from the call
    // under test.
    const auto presetBefore = store->copyCurrentPreset();
    const auto tableBefore = store->copyBlock (DeviceStateStore::Block::paraFollow);

    store->setCurrentPresetMidiCCValue (c.cc, c.value);

    auto expectedPreset = presetBefore;
    // At most one preset byte and one table byte may change; everything else must match the
    // snapshots.
    if (c.expectedByte >= 0)
        expectedPreset[c.expectedByte] = c.value;
    EXPECT_EQ (0, std::memcmp (expectedPreset.bytes, store->currentPresetData, 128));

    auto expectedTable = tableBefore;
    if (c.expectedTableOffset >= 0)
        static_cast<juce::uint8*> (expectedTable.getData())[c.expectedTableOffset] = c.value;
    EXPECT_EQ (expectedTable, store->copyBlock (DeviceStateStore::Block::paraFollow));
}

// In the first case the offset 16 + 2 × 7 + 1 + 3 = 34 is also what the second case expects, since
// 0x43 without bit 6 is type 3. Test names join the model and the case index.
INSTANTIATE_TEST_SUITE_P (Cases, SetCurrentPresetMidiCCValue, ::testing::Values (
    SetCase { Model::J7, 2, 3, 20, 77, 23, 16 + 2 * 7 + 1 + 3 },        // EFX type 3, param 4
    SetCase { Model::J7, 2, 0x43, 20, 77, 23, 34 },                    // bit 6 is not part of the type
    SetCase { Model::J7, 9, 2, 69, 10, 79, 608 + 7 + 1 + 4 },          // IR low cut -> IR row slot 4
    SetCase { Model::J7, 2, 20, 20, 77, 23, -1 },                      // EFX has 19 rows: not remembered
    SetCase { Model::J7, 2, 0, 20, 77, 23, -1 },                       // type 0 has no row
    SetCase { Model::J7, 3, 0xBF, 30, 9, 34, -1 },                     // AMP type 191: no row
    SetCase { Model::J7, 1, 1, 5, 0x41, 5, -1 },                       // module byte: no memory
    SetCase { Model::J7, 1, 1, 71, 5, 82, -1 },
    SetCase { Model::J7, 1, 1, 73, 5, 84, -1 },                        // patch level, kept on every model
    SetCase { Model::J7, 1, 1, 11, 5, -1, -1 },                        // unused slot
    SetCase { Model::J4, 1, 1, 71, 5, 82, -1 },
    SetCase { Model::J4, 4, 3, 42, 60, 47, 410 + 2 * 13 + 1 + 11 },    // EQ type 3, param 12
    SetCase { Model::R6R9, 3, 2, 25, 33, 29, 107 + 9 + 1 + 2 },        // AMP type 2
    SetCase { Model::R6R9, 9, 1, 68, 44, 78, 578 + 1 + 3 },            // IR level
    SetCase { Model::R6R9, 1, 1, 71, 5, -1, -1 },                      // tuner slot on R6/R9
    SetCase { Model::R6R9, 2, 14, 17, 5, 20, -1 },                     // R EFX has 13 rows
    SetCase { Model::R6R9, 4, 4, 31, 5, 36, -1 },                      // EQ type 4: no row
    SetCase { Model::K1, 1, 1, 5, 0x41, 5, -1 },
    SetCase { Model::K3, 1, 1, 72, 8, 83, -1 },
    SetCase { Model::K5, 1, 1, 70, 8, 80, -1 },
    SetCase { Model::J4, 1, 1, 73, 30, 84, -1 },
    SetCase { Model::R6R9, 1, 1, 73, 30, 84, -1 },
    SetCase { Model::K1, 1, 1, 73, 30, 84, -1 },
    SetCase { Model::K3, 1, 1, 73, 30, 84, -1 },
    SetCase { Model::K5, 1, 1, 73, 30, 84, -1 }),
    [] (const auto& p) { return std::string (modelName (p.param.model)) + "_case" + std::to_string (p.index); });

// cc is the controller read back; expectedByte is the preset index whose value should come back.
struct GetCase
{
    Model model;
    unsigned char cc;
    int expectedByte; // -1: result 0
};

class GetCurrentPresetMidiCCValue : public StoreFixture, public ::testing::WithParamInterface<GetCase> {};

TEST_P (GetCurrentPresetMidiCCValue, ReadsTheBoundByte)
{
    const auto c = GetParam();
    auto* store = makeStore (c.model);
    // Each byte holds its own index plus 100, so the returned value shows which byte it came from.
    // For example, controller 13 on the first store should give 115, from byte 15.
    for (int i = 0; i < 128; ++i)
        store->currentPresetData[i] = (juce::uint8) (i + 100);

    // A controller with no bound byte, or one bound only to a byte that is not read back, gives 0.
    EXPECT_EQ (c.expectedByte < 0 ? 0 : c.expectedByte + 100, store->getCurrentPresetMidiCCValue (c.cc));
}

INSTANTIATE_TEST_SUITE_P (Cases, GetCurrentPresetMidiCCValue, ::testing::Values (
    GetCase { Model::J7, 5, -1 },   // module bytes are not read back
    GetCase { Model::J7, 13, 15 },
    GetCase { Model::J7, 25, 29 },
    GetCase { Model::J7, 64, 73 },
    GetCase { Model::J7, 70, 80 },
    GetCase { Model::J7, 71, -1 },
    GetCase { Model::R6R9, 68, 78 },
    GetCase { Model::K3, 71, -1 },
    GetCase { Model::K1, 72, -1 },
    GetCase { Model::K5, 71, 82 },
    GetCase { Model::K5, 72, 83 }),
    [] (const auto& p) { return std::string (modelName (p.param.model)) + "_cc" + std::to_string (p.param.cc); });

using ControllerTable = StoreFixture;

TEST_F (ControllerTable, AControllerOnSeveralSlotsSetsAllButOnlyTheFirstIrSlot)
{
    auto* store = makeStore (Model::J7);
    store->midiCCTable[14] = 13; // cc 13 now drives Comp params 1 and 2
    store->midiCCTable[69] = 68; // cc 68 drives IR level and low cut
    store->midiCCTable[70] = 68;

    // A set reaches every bound parameter slot, so bytes 15 and 16 both take 50.
    store->setCurrentPresetMidiCCValue (13, 50);
    EXPECT_EQ (50, store->currentPresetData[15]);
    EXPECT_EQ (50, store->currentPresetData[16]);

    store->currentPresetData[16] = 7;
    EXPECT_EQ (7, store->getCurrentPresetMidiCCValue (13)); // the last match wins

    // Among the IR slots only the first bound one is written: byte 78 takes 60 while bytes 79 and
    // 80 keep 0.
    store->setCurrentPresetMidiCCValue (68, 60);
    EXPECT_EQ (60, store->currentPresetData[78]);
    EXPECT_EQ (0, store->currentPresetData[79]);
    EXPECT_EQ (0, store->currentPresetData[80]);

    store->currentPresetData[30] = 99;
    store->midiCCTable[26] = 68; // an IR slot wins over a parameter slot when reading
    EXPECT_EQ (60, store->getCurrentPresetMidiCCValue (68));
}

TEST_F (ControllerTable, ATypeByteAndItsParameterOnOneControllerUseTheNewType)
{
    auto* store = UserDataJ7::GetInstancePtr();
    store->init();
    store->midiCCTable[1] = 13; // Comp type byte and Comp param 1 on cc 13

    // The type byte and a parameter share a controller, and the value is remembered in the row of
    // the new type 2, at offset 1 + 5 + 1 = 7.
    store->setCurrentPresetMidiCCValue (13, 2);
    EXPECT_EQ (2, store->currentPresetData[1]);
    EXPECT_EQ (2, store->currentPresetData[15]);
    EXPECT_EQ (2, store->paraFollowData[1 + 5 + 1]); // Comp row of type 2, slot 0
}

TEST_F (ControllerTable, UninitialisedStoreIgnoresControllers)
{
    // Without init the preset pointer stays null, so a set does nothing and a get returns 0.
    auto* store = UserDataJ7::GetInstancePtr();
    store->setCurrentPresetMidiCCValue (20, 1);
    EXPECT_EQ (0, store->getCurrentPresetMidiCCValue (20));
    EXPECT_EQ (nullptr, store->currentPresetData);
}
} // namespace
