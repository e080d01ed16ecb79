// The five embedded catalogues: type lists, the rows the editors depend on, and the rules every
// type keeps (offsets inside the module's parameter block, cabinet links, defaults).

#include <gtest/gtest.h>

#include "CatalogueTestHelpers.h"

#include <algorithm>
#include <map>

using namespace catalogue_test;

namespace
{
using Names = std::vector<std::string>;

// Amplifier names in ascending type-number order, as the tests expect them for R6, R9, J4 and J7.
// The test cases also expect device IDs DeviceIdNone, 0 and 8 to load these same lists.
const Names ampNamesRJ { "Jazz Clean", "Deluxe Rvb", "Bass Mate", "Tweedy", "Hiwire", "Cali Crunch", "Class A30",
                         "Plexi 100", "Plexi 45", "Brit 800", "1987 X 50", "Slo 100", "Fireman HBE", "Dual Rect",
                         "Die VH4", "Mr. Z38", "Super Rvb", "AGL", "MLD", "Verdan Glow", "Corvel" };
// The type number of each name in ampNamesRJ, matched position by position (21 entries each). The
// gaps (5, 8, 18, 19, 22 to 25) are the numbers those devices lack.
const std::vector<int> ampNumbersRJ { 1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26, 27, 28, 29 };

// 28 names; TypeNumbersKeepTheirGaps expects them numbered 1 to 28 without a gap on K3.
const Names ampNamesK3 { "Jazz Clean", "Deluxe Rvb", "Bass Mate", "Tweedy", "Twin Rvb", "Hiwire", "Cali Crunch",
                         "Class A15", "Class A30", "Plexi 100", "Plexi 45", "Brit 800", "1987 X 50", "Slo 100",
                         "Fireman HBE", "Dual Rect", "Die VH4", "Vibro King", "Budda", "Mr. Z38", "Super Rvb",
                         "Brit Blues", "Match", "Brit 2000", "Uber", "Vivo", "Princeton", "L Star" };

// The R line's 13 drive types. The J and K lists extend it through plus, so their first 13 numbers
// name the same types.
const Names efxNamesR { "Distortion+", "RC Boost", "AC Boost", "Dist One", "T Screamer", "Blues Drv", "Morning Drv",
                        "Eat Dist", "Red Dirt", "Crunch", "Muff Fuzz", "Katana", "ST Singer" };

// Takes the first list by value, so the shared const lists stay unchanged; returns the two lists
// joined in order.
Names plus (Names names, const Names& more)
{
    names.insert (names.end(), more.begin(), more.end());
    return names;
}

const Names modNamesR { "CE-1", "CE-2", "ST Chorus", "Vibrato", "Detune", "Flanger", "Phase 90", "Phase 100",
                        "S.C.F.", "U-Vibe", "Tremolo", "Rotary", "SCH-1" };
// The R list without Detune and Rotary. This is why S.C.F. is type 9 on R6 but type 8 on J7, K1
// and K5.
const Names modNamesJ { "CE-1", "CE-2", "ST Chorus", "Vibrato", "Flanger", "Phase 90", "Phase 100", "S.C.F.",
                        "U-Vibe", "Tremolo", "SCH-1" };
// The K3 and K5 list differs from the J list only in the name of the fourth entry (index 3).
Names modNamesK3()
{
    auto names = modNamesJ;
    names[3] = "Vibrator";
    return names;
}

const Names compNames { "Rose Comp", "K Comp", "Studio Comp" };
const Names delayNamesR { "Analog", "Digital", "Modulation", "Tape Echo", "Pan Delay" };
// Differs from the R list in the third and fifth names only.
const Names delayNamesJ { "Analog", "Digital", "Mod Delay", "Tape Echo", "Phi Delay" };
const Names reverbNamesR { "Room", "Hall", "Plate", "Spring", "Shimmer", "Damp" };
// The R list without Shimmer.
const Names reverbNamesJ { "Room", "Hall", "Plate", "Spring", "Damp" };
const Names eqNames { "6-Band", "10-Band" };

// 34 fixed cabinets followed by USER 1 to USER 20, 54 entries in all. That gives the one-based
// indices 35 for USER 1 and 54 for USER 20 checked below, and the type bound of 54 in
// EveryTypeFitsItsParameterBlock.
Names cabinetNames()
{
    Names names { "JZ120", "DR112", "TR212", "HIWIRE412", "CALI 112", "A112", "GB412", "M1960AX", "M1960AV",
                  "M1960TV", "SLO412", "FIREMAN 412", "RECT 412", "DIE412", "MATCH212", "UBER412", "BS410",
                  "A212", "M1960AHW", "M1936", "BUDDA112", "Z212", "SUPERVERB410", "VIBROKING310", "AGL_DB810",
                  "AMP_SV212", "AMP_SV410", "AMP_SV810", "BASSGUY410", "EDEN410", "MKB410", "G-HBIRD", "G-J15",
                  "M-D45" };
    for (int n = 1; n <= 20; ++n)
        names.push_back ("USER " + std::to_string (n));
    return names;
}

// One expected type list for one device and module. An empty names list means the module must
// offer no types at all.
struct TypeListCase
{
    int deviceID;
    int module;
    Names names;
};

std::vector<TypeListCase> typeListCases()
{
    // K1 takes the first 17 amplifier names (Jazz Clean to Die VH4). Their numbers are the first
    // 17 of ampNumbersRJ, so they end at 21, not 17.
    const auto ampNamesK1 = Names (ampNamesRJ.begin(), ampNamesRJ.begin() + 17);
    // 13 + 6 = 19 J drive types, numbered 1 to 19. Touch Wah is the 16th entry here and the 14th
    // in the K list, which gives the type numbers 16 and 14 in TouchWahHasItsChoiceList.
    const auto efxNamesJ = plus (efxNamesR, { "Rose Comp", "K Comp", "Touch Wah", "Tremolo", "U-Vibe", "PH 100" });
    const auto efxNamesK = plus (efxNamesR, { "Touch Wah" });

    std::vector<TypeListCase> cases;
    // The R line has entries in all ten modules, but no Send Return types.
    for (int id : { DeviceIdR6, DeviceIdR9 })
        cases.insert (cases.end(), { { id, AMP, ampNamesRJ }, { id, Comp, compNames }, { id, NoiseGate, { "Noise Gate" } },
                                     { id, EFX, efxNamesR }, { id, Mod, modNamesR }, { id, Delay, delayNamesR },
                                     { id, Reverb, reverbNamesR }, { id, EQ, eqNames }, { id, IR, cabinetNames() },
                                     { id, SendReturn, {} } });

    // The J lines have no compressors and no equaliser.
    for (int id : { DeviceIdJ4, DeviceIdJ7, DeviceIdNone, 0, 8 })
        cases.insert (cases.end(), { { id, AMP, ampNamesRJ }, { id, Comp, {} }, { id, NoiseGate, { "Noise Gate" } },
                                     { id, EFX, efxNamesJ }, { id, Mod, modNamesJ }, { id, Delay, delayNamesJ },
                                     { id, Reverb, reverbNamesJ }, { id, EQ, {} }, { id, IR, cabinetNames() },
                                     { id, SendReturn, {} } });

    // K1 has no cabinet list, unlike the R and J lines.
    cases.insert (cases.end(), { { DeviceIdK1, AMP, ampNamesK1 }, { DeviceIdK1, Comp, compNames },
                                 { DeviceIdK1, NoiseGate, { "Noise Gate" } }, { DeviceIdK1, EFX, efxNamesK },
                                 { DeviceIdK1, Mod, modNamesJ }, { DeviceIdK1, Delay, delayNamesJ },
                                 { DeviceIdK1, Reverb, reverbNamesJ }, { DeviceIdK1, EQ, eqNames },
                                 { DeviceIdK1, IR, {} }, { DeviceIdK1, SendReturn, {} } });

    // K3 and K5 agree in every module except SendReturn, which is added after the loop.
    for (int id : { DeviceIdK3, DeviceIdK5 })
        cases.insert (cases.end(), { { id, AMP, ampNamesK3 }, { id, Comp, compNames }, { id, NoiseGate, { "Noise Gate" } },
                                     { id, EFX, efxNamesK }, { id, Mod, modNamesK3() }, { id, Delay, delayNamesJ },
                                     { id, Reverb, reverbNamesJ }, { id, EQ, eqNames }, { id, IR, {} } });

    // Only K5 offers the Send Return type.
    cases.push_back ({ DeviceIdK3, SendReturn, {} });
    cases.push_back ({ DeviceIdK5, SendReturn, { "Send Return" } });
    return cases;
}
} // namespace

TEST (CatalogueContents, TypeListsPerModelAreCompleteAndAscending)
{
    // Each catalogue is loaded once and reused for all of its modules' cases.
    std::map<int, std::unique_ptr<ModelerConfig>> loaded;

    for (const auto& c : typeListCases())
    {
        SCOPED_TRACE ("device " + std::to_string (c.deviceID) + ", module " + std::to_string (c.module));

        // operator[] inserts a null pointer on a device's first case, which triggers the single
        // load.
        auto& config = loaded[c.deviceID];
        if (config == nullptr)
            config = loadForDevice (c.deviceID);

        EXPECT_EQ (toStd (config->getTypeName ((_imodule_t) c.module)), c.names);

        // The list order is ascending type number, and name i belongs to the i-th number.
        const auto numbers = typeNumbers (*config, c.module);
        // Asserted, not expected: the loop below indexes c.names with positions from numbers.
        ASSERT_EQ (numbers.size(), c.names.size());
        EXPECT_TRUE (std::is_sorted (numbers.begin(), numbers.end()));
        for (size_t i = 0; i < numbers.size(); ++i)
        {
            const auto* entry = findType (*config, c.module, numbers[i]);
            ASSERT_NE (entry, nullptr);
            EXPECT_EQ (entry->name.toStdString(), c.names[i]);
            // The entry found by number must report that same number and module, so a lookup
            // cannot land on a neighbouring type.
            EXPECT_EQ (entry->index, numbers[i]);
            EXPECT_EQ (entry->module, c.module);
        }
    }
}

TEST (CatalogueContents, TypeNumbersKeepTheirGaps)
{
    // K3 numbers its amplifiers without gaps. Equaliser types 1 and 3 exist while type 2 does not,
    // which EqualiserTypes also checks.
    const struct { int deviceID; int module; std::vector<int> numbers; } cases[] = {
        { DeviceIdR6, AMP, ampNumbersRJ },
        { DeviceIdJ7, AMP, ampNumbersRJ },
        { DeviceIdK1, AMP, { 1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21 } },
        { DeviceIdK3, AMP, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28 } },
        { DeviceIdR9, EQ, { 1, 3 } },
        { DeviceIdK5, EQ, { 1, 3 } },
        { DeviceIdJ4, EFX, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 } },
        { DeviceIdK5, SendReturn, { 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("device " + std::to_string (c.deviceID) + ", module " + std::to_string (c.module));
        EXPECT_EQ (typeNumbers (*loadForDevice (c.deviceID), c.module), c.numbers);
    }
}

TEST (CatalogueContents, CabinetIndexIsOneBasedAndExact)
{
    // Matching is exact: a different letter case or a trailing space gives -1, as does the empty
    // name. Devices without a cabinet list (K1, K3, K5) give -1 for every name. Indices are
    // one-based positions in cabinetNames().
    const struct { int deviceID; const char* name; int expected; } cases[] = {
        { DeviceIdJ7, "JZ120", 1 },      { DeviceIdJ7, "USER 1", 35 },   { DeviceIdJ7, "jz120", -1 },
        { DeviceIdJ7, "M-D45", 34 },     { DeviceIdJ7, "USER 20", 54 },  { DeviceIdJ7, "", -1 },
        { DeviceIdJ7, "JZ120 ", -1 },    { DeviceIdR6, "CALI 112", 5 },  { DeviceIdR9, "USER 10", 44 },
        { DeviceIdK3, "JZ120", -1 },     { DeviceIdK1, "JZ120", -1 },    { DeviceIdK5, "USER 1", -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string ("device ") + std::to_string (c.deviceID) + " cabinet '" + c.name + "'");
        EXPECT_EQ (loadForDevice (c.deviceID)->getCabinetIndex (c.name), c.expected);
    }
}

TEST (CatalogueContents, JazzCleanOfTheRLine)
{
    // Amplifier type 1 on one R and one J device. Its last slot is a two-state segment (paraMin 0,
    // paraMax 1), and its cabinet link defaults to 50, 0, 100, which are the IR defaults checked
    // at the end.
    for (int id : { DeviceIdR6, DeviceIdJ7 })
    {
        auto config = loadForDevice (id);
        const auto* amp = config->getAmpConfig (1);
        ASSERT_NE (amp, nullptr);
        EXPECT_EQ (amp->name, "Jazz Clean");
        EXPECT_EQ (amp->module, AMP);
        EXPECT_EQ (amp->elementCount, 6);
        EXPECT_EQ (toStd (amp->elementNames), (Names { "Gain", "Master", "Bass", "Middle", "Treble", "Bright" }));
        EXPECT_EQ (toStd (amp->showTypes), (Names { "knob", "knob", "knob", "knob", "knob", "segment" }));
        EXPECT_EQ (toStd (amp->values), (std::vector<int> { 35, 80, 50, 50, 50, 1 }));
        EXPECT_EQ (toStd (amp->offsets), (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
        EXPECT_EQ (amp->paraMin, 0);
        EXPECT_EQ (amp->paraMax, 1);
        EXPECT_EQ (amp->linkName, "JZ120");
        EXPECT_EQ (amp->linkValues, (std::array<int, 3> { 50, 0, 100 }));
    }
}

TEST (CatalogueContents, TweedyLeavesGapSlots)
{
    auto config = loadForDevice (DeviceIdJ7);
    const auto* amp = config->getAmpConfig (4);
    ASSERT_NE (amp, nullptr);
    // elementCount 6 covers slots up to the highest used offset, 5. Slots 2 to 4 are gaps with
    // offset -1, an empty name and show type, and value 0.
    EXPECT_EQ (amp->elementCount, 6);
    EXPECT_EQ (toStd (amp->offsets), (std::vector<int> { 0, 1, -1, -1, -1, 5 }));
    EXPECT_EQ (toStd (amp->values), (std::vector<int> { 45, 100, 0, 0, 0, 50 }));
    EXPECT_EQ (toStd (amp->elementNames), (Names { "Gain", "Master", "", "", "", "Tone" }));
    EXPECT_EQ (toStd (amp->elementShowTypes), (Names { "knob", "knob", "", "", "", "knob" }));

    // K3 and K5 add the output level at offset 7.
    for (int id : { DeviceIdK3, DeviceIdK5 })
    {
        auto k = loadForDevice (id);
        ASSERT_NE (k->getAmpConfig (4), nullptr);
        // Eight slots on K3 and K5, with slot 6 a gap as well.
        EXPECT_EQ (toStd (k->getAmpConfig (4)->offsets), (std::vector<int> { 0, 1, -1, -1, -1, 5, -1, 7 }));
    }
}

TEST (CatalogueContents, TouchWahHasItsChoiceList)
{
    const struct { int deviceID; int type; } cases[] = {
        { DeviceIdJ7, 16 }, { DeviceIdJ4, 16 }, { DeviceIdK1, 14 }, { DeviceIdK3, 14 }, { DeviceIdK5, 14 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("device " + std::to_string (c.deviceID));
        auto config = loadForDevice (c.deviceID);
        const auto* wah = config->getEffectConfig (EFX, c.type);
        ASSERT_NE (wah, nullptr);
        EXPECT_EQ (wah->name, "Touch Wah");
        // Four choice names for the knobList in slot 0. paraMin 0 and paraMax 3 span exactly those
        // four.
        EXPECT_EQ (toStd (wah->paraNames), (Names { "CRY", "VX", "FULL", "TALK" }));
        EXPECT_EQ (wah->paraMin, 0);
        EXPECT_EQ (wah->paraMax, 3);
        EXPECT_EQ (wah->elementCount, 3);
        EXPECT_EQ (toStd (wah->elementNames), (Names { "Type", "Wow", "Sense" }));
        EXPECT_EQ (toStd (wah->showTypes), (Names { "knobList", "knob", "knob" }));
    }

    // The R line has no Touch Wah.
    const auto rNames = toStd (loadForDevice (DeviceIdR6)->getTypeName (EFX));
    // Checked by name, because the R line's drive numbers stop at 13.
    EXPECT_EQ (std::count (rNames.begin(), rNames.end(), "Touch Wah"), 0);
}

TEST (CatalogueContents, SCFModeIsAThreeChoiceSegmentListedFirst)
{
    // The type number follows the mod lists above: 9 on R6, where Detune comes earlier, and 8
    // elsewhere.
    const struct { int deviceID; int type; } cases[] = {
        { DeviceIdR6, 9 }, { DeviceIdJ7, 8 }, { DeviceIdK1, 8 }, { DeviceIdK5, 8 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("device " + std::to_string (c.deviceID));
        auto config = loadForDevice (c.deviceID);
        const auto* scf = config->getEffectConfig (Mod, c.type);
        ASSERT_NE (scf, nullptr);
        EXPECT_EQ (scf->name, "S.C.F.");
        EXPECT_EQ (scf->paraMin, 0);
        EXPECT_EQ (scf->paraMax, 2);
        // Mode has three states (paraMax 2) but no choice names. Slot 2 is shown as a segment with
        // default 0.
        EXPECT_TRUE (scf->paraNames.isEmpty());
        EXPECT_EQ (toStd (scf->elementNames), (Names { "Speed", "Width", "Mode", "Intensity" }));
        EXPECT_EQ (toStd (scf->values), (std::vector<int> { 50, 50, 0, 50 }));
        EXPECT_EQ (scf->showTypes[2], "segment");
    }
}

TEST (CatalogueContents, EqualiserTypes)
{
    for (int id : { DeviceIdR6, DeviceIdR9, DeviceIdK1, DeviceIdK3, DeviceIdK5 })
    {
        SCOPED_TRACE ("device " + std::to_string (id));
        auto config = loadForDevice (id);

        // The equaliser numbers skip 2, so asking for it gives null rather than the next type.
        EXPECT_EQ (config->getEffectConfig (EQ, 2), nullptr);

        const auto* six = config->getEffectConfig (EQ, 1);
        ASSERT_NE (six, nullptr);
        EXPECT_EQ (six->elementCount, 6);
        EXPECT_EQ (toStd (six->elementNames), (Names { "100", "220", "500", "1.2K", "2.6K", "6.4K" }));
        EXPECT_EQ (toStd (six->elementShowTypes), (Names { "slider_label_v_15", "slider_label_v", "slider_label_v",
                                                           "slider_label_v_15", "slider_label_v", "slider_label_v" }));
        EXPECT_EQ (toStd (six->elementValues), std::vector<int> (6, 50));

        const auto* ten = config->getEffectConfig (EQ, 3);
        ASSERT_NE (ten, nullptr);
        EXPECT_EQ (ten->elementCount, 11);
        EXPECT_EQ (toStd (ten->elementNames),
                   (Names { "Vol", "31.25", "62.5", "125", "250", "500", "1K", "2K", "4K", "8K", "16K" }));
        for (int slot = 0; slot < 11; ++slot)
        {
            // Volume and the 250 Hz and 4 kHz bands use the _15 slider variant; every other band
            // uses the plain one.
            const bool wide = slot == 0 || slot == 4 || slot == 8;
            EXPECT_EQ (ten->showTypes[slot], wide ? "slider_label_v_15" : "slider_label_v") << "slot " << slot;
            // The offsets run 0 to 10, so the 11 slots fit the equaliser's 12-byte block.
            EXPECT_EQ (ten->offsets[slot], slot);
        }
        EXPECT_EQ (ten->paraMin, 0); // no choice parameter
        EXPECT_EQ (ten->paraMax, 0);
    }
}

TEST (CatalogueContents, EmptyModulesGiveNothing)
{
    const struct { int deviceID; int module; } cases[] = {
        { DeviceIdJ7, Comp }, { DeviceIdJ7, EQ }, { DeviceIdJ4, Comp }, { DeviceIdK1, IR }, { DeviceIdK3, IR },
        { DeviceIdK5, IR }, { DeviceIdR6, SendReturn }, { DeviceIdJ7, SendReturn }, { DeviceIdK3, SendReturn },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("device " + std::to_string (c.deviceID) + ", module " + std::to_string (c.module));
        auto config = loadForDevice (c.deviceID);
        // Each module is asked three ways: its name list, its first type and the preset's effect
        // map. None of them may report a type.
        EXPECT_TRUE (config->getTypeName ((_imodule_t) c.module).isEmpty());
        EXPECT_EQ (config->getEffectConfig ((_imodule_t) c.module, 1), nullptr);
        // The preset configuration must not hold even an empty entry for a module without types.
        EXPECT_EQ (config->getPresetConfig()->effectConfigs.count (c.module), 0u);
    }
}

TEST (CatalogueContents, SendReturnOfK5)
{
    auto config = loadForDevice (DeviceIdK5);
    const auto* sendReturn = config->getEffectConfig (SendReturn, 1);
    ASSERT_NE (sendReturn, nullptr);
    EXPECT_EQ (sendReturn->name, "Send Return");
    EXPECT_EQ (sendReturn->module, SendReturn);
    EXPECT_EQ (toStd (sendReturn->elementNames), (Names { "Send", "Return" }));
    // Two slots, both defaulting to the middle value 50.
    EXPECT_EQ (toStd (sendReturn->values), (std::vector<int> { 50, 50 }));
}

TEST (CatalogueContents, AbsentTypesGiveNull)
{
    auto j7 = loadForDevice (DeviceIdJ7);
    // Numbers below 1, past the last type (29) and in a gap all give null. Negative numbers do
    // too.
    EXPECT_EQ (j7->getAmpConfig (5), nullptr);  // gap in the amplifier numbers
    EXPECT_EQ (j7->getAmpConfig (0), nullptr);
    EXPECT_EQ (j7->getAmpConfig (30), nullptr);
    EXPECT_EQ (j7->getAmpConfig (-1), nullptr);
    EXPECT_EQ (j7->getEffectConfig (Comp, 1), nullptr);
    // Past the 19 J drive types.
    EXPECT_EQ (j7->getEffectConfig (EFX, 20), nullptr);
    // Past the 54 cabinets.
    EXPECT_EQ (j7->getEffectConfig (IR, 55), nullptr);
    EXPECT_EQ (j7->getEffectConfig (AMP, 1), nullptr); // amplifiers are asked with getAmpConfig
    // Module numbers 0 and 11 are asked to show that out-of-range modules give null rather than
    // failing.
    EXPECT_EQ (j7->getEffectConfig ((_imodule_t) 0, 1), nullptr);
    EXPECT_EQ (j7->getEffectConfig ((_imodule_t) 11, 1), nullptr);
    EXPECT_TRUE (j7->getTypeName ((_imodule_t) 0).isEmpty());
    EXPECT_TRUE (j7->getTypeName ((_imodule_t) 42).isEmpty());

    // A failed lookup changes nothing the other queries return.
    EXPECT_EQ (j7->getTypeName (AMP).size(), 21);
    EXPECT_EQ (j7->getCabinetIndex ("USER 1"), 35);
}

// Rules every type of every catalogue keeps, so that the editors can index the preset with
// what they read.
TEST (CatalogueContents, EveryTypeFitsItsParameterBlock)
{
    // Bytes of each module's parameter block in the preset.
    const std::map<int, int> blockSize { { Comp, 4 }, { EFX, 6 }, { AMP, 8 }, { EQ, 12 }, { NoiseGate, 4 },
                                         { Mod, 6 }, { Delay, 8 }, { Reverb, 4 }, { IR, 6 }, { SendReturn, 2 } };
    const auto cabinets = cabinetNames();

    for (int id : { DeviceIdR6, DeviceIdJ7, DeviceIdK1, DeviceIdK3, DeviceIdK5 })
    {
        auto config = loadForDevice (id);
        // K3 and K5 amplifiers have eight slots, because of the output level at offset 7.
        const bool k3Line = id == DeviceIdK3 || id == DeviceIdK5;

        for (int module = firstModule; module <= lastModule; ++module)
        {
            for (int type : typeNumbers (*config, module))
            {
                SCOPED_TRACE ("device " + std::to_string (id) + ", module " + std::to_string (module)
                              + ", type " + std::to_string (type));
                const auto* entry = findType (*config, module, type);
                ASSERT_NE (entry, nullptr);
                // For example, the 11 equaliser slots fit its 12 bytes, and the 8 K3 amplifier
                // slots fill the amplifier's 8 bytes exactly.
                EXPECT_LE (entry->elementCount, blockSize.at (module));
                // These are asserted so the slot loop below can index all four lists up to
                // elementCount.
                ASSERT_EQ (entry->elementNames.size(), entry->elementCount);
                ASSERT_EQ (entry->showTypes.size(), entry->elementCount);
                ASSERT_EQ (entry->values.size(), entry->elementCount);
                ASSERT_EQ (entry->offsets.size(), entry->elementCount);
                EXPECT_GE (type, 1);
                // 54 is the largest number any module uses: the last cabinet.
                EXPECT_LE (type, 54);

                for (int slot = 0; slot < entry->elementCount; ++slot)
                {
                    const bool used = entry->offsets[slot] >= 0;
                    // A used slot's offset equals its index, so slot i edits byte i of the block.
                    // An unused slot (offset below 0) must have an empty name.
                    EXPECT_TRUE (used ? entry->offsets[slot] == slot : entry->elementNames[slot].isEmpty());
                    EXPECT_GE (entry->values[slot], 0);
                    EXPECT_LE (entry->values[slot], 100);
                }

                if (module == AMP)
                {
                    const auto* amp = config->getAmpConfig (type);
                    // Every amplifier's linked cabinet must be one of the 54 cabinet names,
                    // compared exactly.
                    EXPECT_TRUE (std::find (cabinets.begin(), cabinets.end(), amp->linkName.toStdString()) != cabinets.end());
                    EXPECT_EQ (amp->linkValues, (std::array<int, 3> { 50, 0, 100 }));
                    EXPECT_EQ (amp->elementCount, k3Line ? 8 : (amp->elementCount == 5 ? 5 : 6)); // highest offset 4, 5 or 7
                    // At least one of the first two slots is named. Princeton, which starts at the
                    // second slot, is the reason both are allowed.
                    EXPECT_FALSE (amp->elementNames[0].isEmpty() && amp->elementNames[1].isEmpty());
                }

                if (module == IR)
                {
                    // "\\n" in the source is a backslash followed by n, so the catalogue is
                    // expected to hold those two characters, not a line break.
                    EXPECT_EQ (toStd (entry->elementNames), (Names { "Level\\n(dB)", "Low Cut\\n(Hz)", "High Cut\\n(Hz)" }));
                    EXPECT_EQ (toStd (entry->values), (std::vector<int> { 50, 0, 100 }));
                }
            }
        }
    }
}

TEST (CatalogueContents, PrincetonStartsAtTheSecondSlot)
{
    for (int id : { DeviceIdK3, DeviceIdK5 })
    {
        auto config = loadForDevice (id);
        // Type 27 is the 27th name in ampNamesK3, since K3 numbers have no gaps.
        const auto* amp = config->getAmpConfig (27);
        ASSERT_NE (amp, nullptr);
        EXPECT_EQ (amp->name, "Princeton");
        EXPECT_TRUE (amp->elementNames[0].isEmpty());
        EXPECT_FALSE (amp->elementNames[1].isEmpty());
    }
}
