// Reading rules of the catalogue loader, on small texts made for each rule.

#include <gtest/gtest.h>

#include "CatalogueTestHelpers.h"

#include <cstring>

using namespace catalogue_test;

namespace
{
// Builds one element object whose showType is "knob", with valueType "v100" and an empty para
// list. The value defaults to 50, so the tests only ever vary the name, the offset and sometimes
// the value.
std::string knobElement (const std::string& name, int offset, int value = 50)
{
    return R"({"name":")" + name + R"(","valueType":"v100","value":)" + std::to_string (value)
           + R"(,"offset":)" + std::to_string (offset) + R"(,"showType":"knob","para":[]})";
}

// Wraps type members in an object keyed by the module key. For example, effectText ("Mod",
// "\"T\":{...}") gives {"Mod":{"T":{...}}}, so each test writes only the types it cares about.
std::string effectText (const std::string& module, const std::string& types)
{
    return "{\"" + module + "\":{" + types + "}}";
}
} // namespace

// Each text is either broken JSON or JSON whose top level is not an object. A trailing non-space
// word and a trailing comma count as broken too. A failed load must return false and drop the
// catalogue that init had already loaded. The preset config stays non-null but is empty, so even
// J7's JZ120 cabinet is gone.
TEST (CatalogueLoader, TextsThatDoNotLoadLeaveAnEmptyCatalogue)
{
    const char* const texts[] = {
        "",
        "{",
        "{\"AMP\": {}",
        "not json",
        "[1, 2, 3]",
        "42",
        "\"AMP\"",
        "{\"AMP\":{}} trailing",
        "{\"AMP\":{\"A\":{\"index\":1,\"element\":[]}},}", // trailing comma
    };

    for (const auto* text : texts)
    {
        SCOPED_TRACE (text);
        ModelerConfig config;
        config.setDeviceID (DeviceIdJ7);
        // init runs first, so the checks below show that a failed load clears a loaded catalogue,
        // not just that nothing was ever loaded.
        ASSERT_TRUE (config.init());

        EXPECT_FALSE (config.loadCatalogueText (text, std::strlen (text)));
        EXPECT_NE (config.getPresetConfig(), nullptr);
        EXPECT_TRUE (config.getTypeName (AMP).isEmpty());
        EXPECT_EQ (config.getAmpConfig (1), nullptr);
        EXPECT_EQ (config.getCabinetIndex ("JZ120"), -1);
    }

    ModelerConfig config;
    // A null pointer with zero length is also refused, on a config that never ran init.
    EXPECT_FALSE (config.loadCatalogueText (nullptr, 0));
    EXPECT_TRUE (config.getTypeName (AMP).isEmpty());
}

TEST (CatalogueLoader, DeeplyNestedTextIsRefusedWithoutCrashing)
{
    // The text nests arrays 200000 deep. The test only asks that the load finishes and leaves no
    // amplifier types.
    const std::string text = std::string (200000, '[') + std::string (200000, ']');
    EXPECT_TRUE (loadText (text)->getTypeName (AMP).isEmpty());
}

// elementCount is the highest usable offset plus one, and never below one. offsets[i] holds i when
// an element sits in slot i, and -1 otherwise. Traces: "gap" has offsets 0 and 3, giving count 4
// and slots {0,-1,-1,3}. An offset of 2000000000 is dropped, so count 2 comes from offset 1 alone.
// A missing offset and a string offset "3" both count as 0.
TEST (CatalogueLoader, SlotCountFollowsTheHighestOffset)
{
    const struct { const char* what; std::string elements; int count; std::vector<int> offsets; } cases[] = {
        { "no elements", "", 1, { -1 } },
        { "one at 0", knobElement ("A", 0), 1, { 0 } },
        { "gap", knobElement ("A", 0) + "," + knobElement ("B", 3), 4, { 0, -1, -1, 3 } },
        { "unsorted", knobElement ("B", 2) + "," + knobElement ("A", 0), 3, { 0, -1, 2 } },
        { "negative only", knobElement ("A", -1), 1, { -1 } },
        { "without offset counts as 0", R"({"name":"A","value":7,"showType":"knob"})", 1, { 0 } },
        { "out-of-range offset is ignored", knobElement ("A", 1) + "," + knobElement ("Huge", 2000000000), 2, { -1, 1 } },
        { "mistyped offset counts as absent", R"({"name":"A","offset":"3","showType":"knob"})", 1, { 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case becomes type "T" with index 1 under module "Mod", with the case's elements
        // spliced into its element array.
        auto config = loadText (effectText ("Mod", R"("T":{"index":1,"element":[)" + c.elements + "]}"));
        const auto* entry = config->getEffectConfig (Mod, 1);
        ASSERT_NE (entry, nullptr);
        EXPECT_EQ (entry->elementCount, c.count);
        EXPECT_EQ (toStd (entry->offsets), c.offsets);
    }
}

// A type with no element member still gets exactly one slot, with an empty name, value 0 and
// offset -1.
TEST (CatalogueLoader, TypeWithoutElementsHasOneEmptySlot)
{
    auto config = loadText (effectText ("Delay", R"("Bare":{"index":2})"));
    const auto* entry = config->getEffectConfig (Delay, 2);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->name, "Bare");
    EXPECT_EQ (entry->elementCount, 1);
    EXPECT_EQ (toStd (entry->elementNames), (std::vector<std::string> { "" }));
    EXPECT_EQ (toStd (entry->values), (std::vector<int> { 0 }));
    EXPECT_EQ (toStd (entry->offsets), (std::vector<int> { -1 }));
}

// paraMin and paraMax come from the choice values of the last segment or knobList element. For
// "later segment decides", 0..9 is replaced by 3..3. A segment with no choices leaves min 255 and
// max -255. A type with only knobs keeps 0 and 0. knobList names keep adding up across elements,
// while the range still follows the last element, so the two knobLists give names A,B but a range
// of 7..7. The HPF slider gives 0..2 with an empty para list.
TEST (CatalogueLoader, ChoiceRanges)
{
    const struct { const char* what; std::string module; std::string elements; int min; int max; std::vector<std::string> names; } cases[] = {
        { "segment", "Mod", R"({"name":"M","offset":0,"showType":"segment","para":[{"name":"a","value":2},{"name":"b","value":-1}]})", -1, 2, {} },
        { "segment without choices", "Mod", R"({"name":"M","offset":0,"showType":"segment","para":[]})", 255, -255, {} },
        { "segment without para", "Mod", R"({"name":"M","offset":0,"showType":"segment"})", 255, -255, {} },
        { "choice without value counts 0", "Mod", R"({"name":"M","offset":0,"showType":"segment","para":[{"name":"a","value":5},{"name":"b"}]})", 0, 5, {} },
        { "knobList", "EFX", R"({"name":"T","offset":0,"showType":"knobList","para":[{"name":"X","value":1},{"name":"Y","value":4}]})", 1, 4, { "X", "Y" } },
        { "knobList name absent", "EFX", R"({"name":"T","offset":0,"showType":"knobList","para":[{"value":1},{"name":"Y","value":2}]})", 1, 2, { "", "Y" } },
        { "two knobLists append", "EFX",
          R"({"name":"T","offset":0,"showType":"knobList","para":[{"name":"A","value":0}]},{"name":"U","offset":1,"showType":"knobList","para":[{"name":"B","value":7}]})",
          7, 7, { "A", "B" } },
        { "later segment decides", "Mod",
          R"({"name":"M","offset":0,"showType":"segment","para":[{"name":"a","value":0},{"name":"b","value":9}]},{"name":"N","offset":1,"showType":"segment","para":[{"name":"c","value":3}]})",
          3, 3, {} },
        { "hpf slider", "EQ", R"({"name":"HPF","offset":0,"showType":"slider_label_v_hpf","para":[]})", 0, 2, {} },
        { "knobs only", "Reverb", knobElement ("Decay", 0), 0, 0, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case uses type "T" at index 4, under the module key given by the case.
        auto config = loadText (effectText (c.module, R"("T":{"index":4,"element":[)" + c.elements + "]}"));
        const auto* entry = config->getEffectConfig ((_imodule_t) findModuleByKey (c.module), 4);
        ASSERT_NE (entry, nullptr);
        EXPECT_EQ (entry->paraMin, c.min);
        EXPECT_EQ (entry->paraMax, c.max);
        EXPECT_EQ (toStd (entry->paraNames), c.names);
    }
}

// The linkSet element's para must be an array of five items with a string second item. Only then
// are linkName and the three numbers filled in. A shorter array, a number in the name position, or
// a plain string leaves the name empty and the values at zero. The linkSet sits at offset -1, so
// the count of 2 comes from Gain at 0 and Bright at 1. Bright's segment choices give the range
// 0..1.
TEST (CatalogueLoader, AmplifierSegmentAndCabinetLink)
{
    const struct { const char* what; std::string link; std::string linkName; std::array<int, 3> values; } cases[] = {
        { "full link", R"(["IR","DR112",40,10,90])", "DR112", { 40, 10, 90 } },
        { "short link is no link", R"(["IR","DR112",40])", "", { 0, 0, 0 } },
        { "mistyped link is no link", R"(["IR",7,40,10,90])", "", { 0, 0, 0 } },
        { "link para no array", R"("DR112")", "", { 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const std::string amp = R"("Amp":{"index":2,"element":[)" + knobElement ("Gain", 0, 35)
                                + R"(,{"name":"Bright","valueType":"raw","value":1,"offset":1,"showType":"segment","para":[{"name":"Off","value":0},{"name":"On","value":1}]})"
                                + R"(,{"name":"IR Link","valueType":-1,"value":-1,"offset":-1,"showType":"linkSet","para":)" + c.link + "}]}";
        // The module key here is "AMP". The key "Amp" in the type-number test below is skipped as
        // unknown.
        auto config = loadText ("{\"AMP\":{" + amp + "}}");
        const auto* entry = config->getAmpConfig (2);
        ASSERT_NE (entry, nullptr);
        EXPECT_EQ (entry->module, AMP);
        EXPECT_EQ (entry->elementCount, 2);
        EXPECT_EQ (toStd (entry->elementNames), (std::vector<std::string> { "Gain", "Bright" }));
        EXPECT_EQ (entry->paraMin, 0);
        EXPECT_EQ (entry->paraMax, 1);
        EXPECT_EQ (entry->linkName.toStdString(), c.linkName);
        EXPECT_EQ (entry->linkValues, c.values);
    }
}

// A linkSet element with offset 2 still raises elementCount to 3, but leaves every slot at -1. Its
// link name is still read.
TEST (CatalogueLoader, IRLinkElementFillsNoSlotEvenWithAnOffset)
{
    auto config = loadText (R"({"AMP":{"A":{"index":1,"element":[{"name":"IR Link","offset":2,"showType":"linkSet","para":["IR","JZ120",50,0,100]}]}}})");
    const auto* amp = config->getAmpConfig (1);
    ASSERT_NE (amp, nullptr);
    EXPECT_EQ (amp->elementCount, 3); // its offset still counts
    EXPECT_EQ (toStd (amp->offsets), (std::vector<int> { -1, -1, -1 }));
    EXPECT_EQ (amp->linkName, "JZ120");
}

// A type with no index, or with a string index, is numbered 0. A negative index or 99999 leaves
// the type out. When two types share a number, the later one replaces the earlier. getTypeName
// lists names by ascending type number, whatever the text order, past 100 too (2, 101, 150).
// Module keys must match exactly: "Amp" and "Reverb " with a trailing space find nothing. A
// repeated module key replaces the earlier one unless the repeat is empty, while repeated AMP keys
// merge. A module whose value is an array yields no types. A type whose value is not an object is
// still listed.
TEST (CatalogueLoader, TypeNumbersAndModuleKeys)
{
    const struct { const char* what; std::string text; int module; std::vector<std::string> names; } cases[] = {
        { "index absent is 0", effectText ("Mod", R"("A":{"element":[]})"), Mod, { "A" } },
        { "negative index left out", effectText ("Mod", R"("A":{"index":-3},"B":{"index":1})"), Mod, { "B" } },
        { "huge index left out", effectText ("Mod", R"("A":{"index":99999},"B":{"index":1})"), Mod, { "B" } },
        { "mistyped index is 0", effectText ("Mod", R"("A":{"index":"5"})"), Mod, { "A" } },
        { "same number replaces", effectText ("Mod", R"("A":{"index":1},"B":{"index":1})"), Mod, { "B" } },
        { "ascending whatever the text order", effectText ("Mod", R"("C":{"index":30},"A":{"index":2},"B":{"index":11})"), Mod, { "A", "B", "C" } },
        { "numbers above 100 stay ascending", effectText ("EFX", R"("C":{"index":150},"A":{"index":2},"B":{"index":101})"), EFX, { "A", "B", "C" } },
        { "unknown module key skipped", R"({"Amp":{"A":{"index":1}},"Reverb ":{"B":{"index":1}}})", AMP, {} },
        { "module listed twice keeps the last", R"({"Mod":{"A":{"index":1}},"Mod":{"B":{"index":2}}})", Mod, { "B" } },
        { "empty repeat keeps the earlier", R"({"Mod":{"A":{"index":1}},"Mod":{}})", Mod, { "A" } },
        { "amplifiers listed twice merge", R"({"AMP":{"A":{"index":1}},"AMP":{"B":{"index":2}}})", AMP, { "A", "B" } },
        { "module value no object", R"({"Mod":[{"index":1}]})", Mod, {} },
        { "type value no object", effectText ("Mod", R"("A":5)"), Mod, { "A" } },
        { "send return", R"({"Send Return":{"Send Return":{"index":1}}})", SendReturn, { "Send Return" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto config = loadText (c.text);
        EXPECT_EQ (toStd (config->getTypeName ((_imodule_t) c.module)), c.names);
    }
}

// Each member of the wrong JSON kind is read as absent. The numeric name becomes "" and the string
// value becomes 0, while the numeric offset 1 is kept. Count 2 therefore leaves slot 0 empty and
// puts the element in slot 1.
TEST (CatalogueLoader, MistypedMembersCountAsAbsent)
{
    auto config = loadText (effectText ("Comp", R"("C":{"index":1,"element":[{"name":5,"value":"7","offset":1,"showType":[],"para":{}}]})"));
    const auto* entry = config->getEffectConfig (Comp, 1);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->elementCount, 2);
    EXPECT_EQ (toStd (entry->elementNames), (std::vector<std::string> { "", "" }));
    EXPECT_EQ (toStd (entry->values), (std::vector<int> { 0, 0 }));
    EXPECT_EQ (toStd (entry->offsets), (std::vector<int> { -1, 1 }));
}

TEST (CatalogueLoader, InvalidUtf8NamesBecomeEmpty)
{
    // The type key and the element name each contain bytes that are not valid UTF-8. The type is
    // still found by its index, but both names come back empty.
    const std::string text = "{\"Mod\":{\"Bad\xff\":{\"index\":1,\"element\":[{\"name\":\"x\xc3\",\"offset\":0}]}}}";
    auto config = loadText (text);
    const auto* entry = config->getEffectConfig (Mod, 1);
    ASSERT_NE (entry, nullptr);
    EXPECT_TRUE (entry->name.isEmpty());
    EXPECT_TRUE (entry->elementNames[0].isEmpty());
}
