#include "ParameterRowTestSupport.h"

#include "editors/r/R9EditorTraits.h"
#include "editors/j/MainComponentJ7.h"

using namespace dravon::test;

namespace parameter_row_test
{
struct RowCase
{
    const char* name;
    int module, type;
    int previousModule, previousType;                  // filled first when not 0
    std::vector<std::string> shown;                    // visible controls
    std::vector<std::pair<std::string, int>> placed;   // centre x right after the layout
    std::vector<std::pair<std::string, int>> centred;  // centre x once the 1 ms centring ran
    std::vector<std::pair<int, const char*>> labels;   // visible labels and their texts
    std::vector<int> shadows;                          // visible shadows
    float firstFraction, lastFraction;
    int rowStart, rowEnd;
    std::vector<std::pair<int, int>> shadowCentres {}; // centre x of shadows, once centred
    std::vector<std::pair<int, int>> labelCentres {};  // centre x of labels, once centred
};

void PrintTo (const RowCase& c, std::ostream* os) { *os << c.name; }

class ParameterRowLayoutTest : public R9StoreFixture, public ::testing::WithParamInterface<RowCase> {};
class ParameterRowJLayoutTest : public J7StoreFixture, public ::testing::WithParamInterface<RowCase> {};
class ParameterRowTest : public R9StoreFixture {};
class ParameterRowJ : public J7StoreFixture {};

// The rules the J-line editors give their row.
const ParameterRowTraits& jLineRowTraits()
{
    static const auto profile = JLineEditor::makeProfile (MainComponentJ7::model());
    return *profile.parameterRow;
}

std::vector<int> visibleLabelIndexes (RowScreen& screen)
{
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i)
        if (screen.labels[(size_t) i]->isVisible())
            shown.push_back (i);
    return shown;
}

// Fills and lays out the row of `c` with `traits` over the fixture's store and catalogue.
void checkRow (const RowCase& c, const ParameterRowTraits& traits, DeviceStateStore* (*storeGetter)())
{
    RowScreen screen;
    ParameterRow row (screen.controls(), traits, ParameterRowSource::withStore (storeGetter));

    if (c.previousModule != 0)
    {
        row.updateKnobInfo (c.previousModule, c.previousType);
        row.updateKnobPosition (c.previousModule, c.previousType);
    }

    row.updateKnobInfo (c.module, c.type);
    row.updateKnobPosition (c.module, c.type);

    EXPECT_EQ (screen.visibleControls(), c.shown);
    for (const auto& [key, x] : c.placed)
        EXPECT_EQ (RowScreen::centreX (screen.control (key)), x) << key << " after the layout";

    std::vector<int> labelIndexes;
    for (const auto& [index, text] : c.labels)
    {
        labelIndexes.push_back (index);
        EXPECT_EQ (screen.labels[(size_t) index]->getText(), juce::String (text));
    }
    EXPECT_EQ (visibleLabelIndexes (screen), labelIndexes);

    std::vector<int> shadows;
    for (int i = 0; i < 7; ++i)
        if (screen.shadows[(size_t) i]->isVisible())
            shadows.push_back (i);
    EXPECT_EQ (shadows, c.shadows);

    EXPECT_FLOAT_EQ (row.getKnobRowFractions().first, c.firstFraction);
    EXPECT_FLOAT_EQ (row.getKnobRowFractions().last, c.lastFraction);
    EXPECT_EQ (row.getKnobRowStart(), c.rowStart);
    EXPECT_EQ (row.getKnobRowEnd(), c.rowEnd);

    ASSERT_TRUE (pumpUntil ([&] { return row.getPendingCentrings() == 0; }));
    for (const auto& [key, x] : c.centred)
        EXPECT_EQ (RowScreen::centreX (screen.control (key)), x) << key << " after the centring";
    for (const auto& [index, x] : c.shadowCentres)
        EXPECT_EQ (RowScreen::centreX (*screen.shadows[(size_t) index]), x) << "shadow " << index;
    for (const auto& [index, x] : c.labelCentres)
        EXPECT_EQ (RowScreen::centreX (*screen.labels[(size_t) index]), x) << "label " << index;

    EXPECT_EQ (screen.notifications.count, 0) << "filling the row must notify no one";
}

TEST_P (ParameterRowLayoutTest, FillsPlacesAndCentresTheRow)
{
    checkRow (GetParam(), r6r9ParameterRowTraits(), &storePointer);
}

TEST_P (ParameterRowJLayoutTest, FillsPlacesAndCentresTheRow)
{
    checkRow (GetParam(), jLineRowTraits(), &storePointer);
}

INSTANTIATE_TEST_SUITE_P (ParameterRowR9, ParameterRowLayoutTest, ::testing::Values (
    // Five knobs and the AMP switch appended last, without a shadow; AMP controls never move.
    RowCase { "JazzClean", AMP, 1, 0, 0, { "k0", "k1", "k2", "k3", "k4", "A" },
              { { "k0", 59 }, { "k1", 183 }, { "k2", 307 }, { "k3", 431 }, { "k4", 555 }, { "A", 683 - 36 + 48 } },
              { { "k4", 555 }, { "A", 695 } },
              { { 0, "Gain" }, { 1, "Master" }, { 2, "Bass" }, { 3, "Middle" }, { 4, "Treble" }, { 5, "Bright" } },
              { 0, 1, 2, 3, 4 }, 0.06f, 0.70f, 59, 683 },
    // Parameters 2..4 have no element: three knobs spread over the six-parameter width.
    RowCase { "Tweedy", AMP, 4, 0, 0, { "k0", "k1", "k5" },
              { { "k0", 59 }, { "k1", 371 }, { "k5", 683 } }, { { "k5", 683 } },
              { { 0, "Gain" }, { 1, "Master" }, { 5, "Tone" } }, { 0, 1, 2 }, 0.06f, 0.70f, 59, 683 },
    // The last knob stands at the row's end, not at start + 3 steps.
    RowCase { "Flanger", Mod, 6, 0, 0, { "k0", "k1", "k2", "k3" },
              { { "k0", 156 }, { "k1", 299 }, { "k2", 442 }, { "k3", 586 } }, { { "k3", 586 } },
              { { 0, "Rate" }, { 1, "Depth" }, { 2, "Feedback" }, { 3, "Mix" } }, { 0, 1, 2, 3 }, 0.16f, 0.60f, 156, 586 },
    // The two-choice switch is laid out before the last knob; the centring swaps them back
    // under the labels of the parameters they edit.
    RowCase { "UVibe", Mod, 10, 0, 0, { "k0", "k1", "k2", "B" },
              { { "k0", 156 }, { "k1", 299 }, { "B", 406 + 48 }, { "k2", 586 } },
              { { "k0", 156 }, { "k1", 299 }, { "k2", 454 }, { "B", 586 } },
              { { 0, "Speed" }, { 1, "Volume" }, { 2, "Intensity" }, { 3, "Mode" } }, { 0, 1, 3 }, 0.16f, 0.60f, 156, 586 },
    // Three choices: the choice button over "Mode", by parameter number, although the catalogue
    // lists Mode first; nothing moves in the centring.
    RowCase { "SCF", Mod, 9, 0, 0, { "k0", "k1", "k3", "P" },
              { { "k0", 156 }, { "k1", 299 }, { "P", 454 }, { "k3", 586 } },
              { { "k0", 156 }, { "k1", 299 }, { "P", 454 }, { "k3", 586 } },
              { { 0, "Speed" }, { 1, "Width" }, { 2, "Mode" }, { 3, "Intensity" } }, { 0, 1, 3 }, 0.16f, 0.60f, 156, 586 },
    // One parameter: the fractions of the previous type stay; the knob is centred at 0.4 W and
    // its shadow keeps the visibility the fill gave it.
    RowCase { "Phase90AfterFlanger", Mod, 7, Mod, 6, { "k0" }, { { "k0", 390 } }, { { "k0", 390 } },
              { { 0, "Speed" } }, {}, 0.16f, 0.60f, 390, 586 },
    // An unknown type leaves the row empty and the fractions as they were.
    RowCase { "UnknownType", Mod, 60, 0, 0, {}, {}, {}, {}, {}, 0.06f, 0.70f, 0, 0 }
), [] (const auto& info) { return std::string (info.param.name); });

// The J line's catalogue at 976 x 794 (knobs 72 wide, switches 96), controller = entry.
INSTANTIATE_TEST_SUITE_P (ParameterRowJ, ParameterRowJLayoutTest, ::testing::Values (
    // Slots 59, 183, 307, 431, 555, 683; the switch placed with the first knob's half width.
    RowCase { "JazzClean", AMP, 1, 0, 0, { "k0", "k1", "k2", "k3", "k4", "A" },
              { { "k0", 59 }, { "k1", 183 }, { "k2", 307 }, { "k3", 431 }, { "k4", 555 }, { "A", 695 } },
              { { "k4", 555 }, { "A", 695 } },
              { { 0, "Gain" }, { 1, "Master" }, { 2, "Bass" }, { 3, "Middle" }, { 4, "Treble" }, { 5, "Bright" } },
              { 0, 1, 2, 3, 4 }, 0.06f, 0.70f, 59, 683, { { 0, 59 }, { 4, 555 } }, { { 5, 695 } } },
    // Positions 0, 1 and 5 over three slots, with the first three backgrounds behind them.
    RowCase { "Tweedy", AMP, 4, 0, 0, { "k0", "k1", "k5" },
              { { "k0", 59 }, { "k1", 371 }, { "k5", 683 } }, { { "k5", 683 } },
              { { 0, "Gain" }, { 1, "Master" }, { 5, "Tone" } }, { 0, 1, 2 }, 0.06f, 0.70f, 59, 683,
              { { 0, 59 }, { 1, 371 }, { 2, 683 } } },
    // The lever switch at 293, the knob at 437; only the knob's slot has a background.
    RowCase { "Katana", EFX, 12, 0, 0, { "k1", "B" }, { { "B", 293 }, { "k1", 437 } }, { { "B", 293 }, { "k1", 437 } },
              { { 0, "Boost" }, { 1, "Volume" } }, { 1 }, 0.30f, 0.46f, 293, 449, { { 1, 437 } } },
    // The text-stepped "Type" knob and "Wow", "Sense" at 215, 371, 527.
    RowCase { "TouchWah", EFX, 16, 0, 0, { "k0", "k1", "k2" },
              { { "k0", 215 }, { "k1", 371 }, { "k2", 527 } }, { { "k0", 215 }, { "k1", 371 }, { "k2", 527 } },
              { { 0, "Type" }, { 1, "Wow" }, { 2, "Sense" } }, { 0, 1, 2 }, 0.22f, 0.54f, 215, 527,
              { { 0, 215 }, { 1, 371 }, { 2, 527 } }, { { 0, 215 }, { 1, 371 }, { 2, 527 } } },
    // The three-way "Mode" centred at 454 with no background behind it.
    RowCase { "SCF", Mod, 8, 0, 0, { "k0", "k1", "k3", "P" },
              { { "k0", 156 }, { "k1", 299 }, { "P", 454 }, { "k3", 586 } },
              { { "k0", 156 }, { "k1", 299 }, { "P", 454 }, { "k3", 586 } },
              { { 0, "Speed" }, { 1, "Width" }, { 2, "Mode" }, { 3, "Intensity" } }, { 0, 1, 3 }, 0.16f, 0.60f, 156, 586,
              { { 0, 156 }, { 1, 299 }, { 3, 586 } } },
    // One control: knob "Speed" with its background and label at 390; the span stays.
    RowCase { "Phase90AfterFlanger", Mod, 6, Mod, 5, { "k0" }, { { "k0", 390 } }, { { "k0", 390 } },
              { { 0, "Speed" } }, { 0 }, 0.16f, 0.60f, 390, 586, { { 0, 390 } }, { { 0, 390 } } },
    RowCase { "NoiseGate", NoiseGate, 1, 0, 0, { "k0", "k1" }, { { "k0", 293 }, { "k1", 449 } },
              { { "k0", 293 }, { "k1", 449 } }, { { 0, "Sens" }, { 1, "Decay" } }, { 0, 1 }, 0.30f, 0.46f, 293, 449,
              { { 0, 293 }, { 1, 449 } } }
), [] (const auto& info) { return std::string (info.param.name); });

// The text-stepped knob of "Touch Wah" covers its four values and names them; a plain knob
// shown on it next covers 0..100 again without names.
TEST_F (ParameterRowJ, TextSteppedKnobCarriesItsValueNames)
{
    RowScreen screen;
    ParameterRow row (screen.controls(), jLineRowTraits(), ParameterRowSource::withStore (&storePointer));

    setPresetBytes (20, { 3, 40, 60 });
    row.updateKnobInfo (EFX, 16);
    auto& type = *screen.knobs[0];
    EXPECT_EQ (type.getComponentID(), "17");
    EXPECT_DOUBLE_EQ (type.range.start, 0.0);
    EXPECT_DOUBLE_EQ (type.range.end, 3.0);
    EXPECT_FLOAT_EQ (type.getValue(), 3.0f);
    EXPECT_EQ (type.getName(), "CRY VX FULL TALK ");
    EXPECT_EQ (ParameterRow::tipText (type), "TALK");
    EXPECT_EQ (screen.knobs[1]->getComponentID(), "18");
    EXPECT_EQ (screen.knobs[2]->getComponentID(), "19");

    setPresetByte (20, 80);
    row.updateKnobInfo (EFX, 1);
    EXPECT_DOUBLE_EQ (type.range.end, 100.0);
    EXPECT_TRUE (type.getName().isEmpty());
    EXPECT_FLOAT_EQ (type.getValue(), 80.0f);
    EXPECT_EQ (ParameterRow::tipText (type), "80");
    EXPECT_EQ (screen.notifications.count, 0);
    EXPECT_TRUE (pumpPastDelay());
}

TEST_F (ParameterRowTest, ShowsPresetValuesUnderTheControllerTableNumbers)
{
    RowScreen screen;
    ParameterRow row (screen.controls(), r6r9ParameterRowTraits(), ParameterRowSource::withStore (&storePointer));

    // AMP type 1 with its parameters at bytes 27.., the switch (parameter 5) on; entry 24 names
    // controller 99, so the Master knob carries 99 and still shows byte 28.
    setPresetByte (3, 0x41);
    setPresetBytes (27, { 10, 11, 12, 13, 14, 15 });
    setControllerEntry (24, 99);
    screen.knobs[1]->setRange (0, 10, 1);
    screen.knobs[1]->setName ("old");

    row.updateKnobInfo (AMP, 1);

    const char* ids[] = { "23", "99", "25", "26", "27" };
    for (int p = 0; p < 5; ++p)
    {
        EXPECT_EQ (screen.knobs[(size_t) p]->getComponentID(), juce::String (ids[p]));
        EXPECT_FLOAT_EQ (screen.knobs[(size_t) p]->getValue(), (float) (10 + p));
    }
    EXPECT_DOUBLE_EQ (screen.knobs[1]->range.end, 100.0) << "AMP knobs take the range 0..100";
    EXPECT_TRUE (screen.knobs[1]->getName().isEmpty());
    EXPECT_EQ (screen.switchToggle.getComponentID(), "28");
    EXPECT_TRUE (screen.switchToggle.getToggleState());

    // U-Vibe: the switch (parameter 3, byte 57) off; S.C.F.: the choice button shows byte 56.
    setPresetByte (57, 0);
    row.updateKnobInfo (Mod, 10);
    EXPECT_EQ (screen.twoChoiceToggle.getComponentID(), "50");
    EXPECT_FALSE (screen.twoChoiceToggle.getToggleState());

    setPresetByte (56, 2);
    row.updateKnobInfo (Mod, 9);
    EXPECT_EQ (screen.choiceButton.getComponentID(), "49");
    EXPECT_EQ (screen.choiceButton.getIndex(), 2);

    EXPECT_EQ (screen.notifications.count, 0);
}

TEST_F (ParameterRowTest, CentringFollowsEveryLayout)
{
    RowScreen screen;
    ParameterRow row (screen.controls(), r6r9ParameterRowTraits(), ParameterRowSource::withStore (&storePointer));

    // After a new layout at another width the knobs end up over their labels again.
    row.updateKnobInfo (Mod, 10);
    row.updateKnobPosition (Mod, 10);
    ASSERT_TRUE (pumpPastDelay());
    screen.host.setSize (1200, 976);
    row.updateRowLimits();
    row.updateKnobPosition (Mod, 10);
    EXPECT_EQ (row.getKnobRowStart(), 192);
    EXPECT_EQ (row.getKnobRowEnd(), 720);
    ASSERT_TRUE (pumpPastDelay());
    EXPECT_EQ (RowScreen::centreX (*screen.knobs[2]), RowScreen::centreX (*screen.labels[2]));
    EXPECT_EQ (RowScreen::centreX (screen.twoChoiceToggle), RowScreen::centreX (*screen.labels[3]));
    EXPECT_EQ (RowScreen::centreX (*screen.labels[3]), 720);
}

TEST_F (ParameterRowTest, PendingCentringOutlivedByNoOne)
{
    // The editor (row and controls) can go at a model switch while a centring waits.
    auto screen = std::make_unique<RowScreen>();
    auto row = std::make_unique<ParameterRow> (screen->controls(), r6r9ParameterRowTraits(),
                                               ParameterRowSource::withStore (&storePointer));
    row->updateKnobInfo (Mod, 10);
    row->updateKnobPosition (Mod, 10);
    row.reset();
    screen.reset();
    EXPECT_TRUE (pumpPastDelay());
}

TEST_F (ParameterRowTest, RefusesCatalogueEntriesOutsideTheRow)
{
    // Offsets past the module's parameter bytes (Comp has 4) or the seven controls, a count
    // above seven, and a slot list shorter than the count.
    EffectConfig entry;
    entry.resetSlots (9);
    for (int i = 0; i < 9; ++i)
    {
        entry.showTypes.set (i, "knob");
        entry.elementNames.set (i, "P" + juce::String (i));
        entry.offsets.set (i, i);
    }
    entry.offsets.set (1, 12);
    entry.offsets.set (2, -1);
    entry.elementCount = 12;

    auto source = ParameterRowSource::withStore (&storePointer);
    source.findType = [&entry] (int, int) -> const TypeConfig* { return &entry; };

    RowScreen screen;
    ParameterRow row (screen.controls(), r6r9ParameterRowTraits(), source);
    row.updateKnobInfo (Comp, 1);
    row.updateKnobPosition (Comp, 1);

    EXPECT_EQ (screen.visibleControls(), (std::vector<std::string> { "k0", "k3" }));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (screen.labels[(size_t) i]->isVisible(), i == 0 || i == 3) << i;
    EXPECT_EQ (screen.knobs[3]->getComponentID(), "16");

    // No store at all: nothing has a controller, the row stays empty.
    ParameterRow storeless (screen.controls(), r6r9ParameterRowTraits(),
                            ParameterRowSource::withStore ([]() -> DeviceStateStore* { return nullptr; }));
    storeless.updateKnobInfo (AMP, 1);
    storeless.updateKnobPosition (AMP, 1);
    EXPECT_TRUE (screen.visibleControls().empty());
    EXPECT_TRUE (pumpPastDelay());
}

TEST (ParameterRowTraits, FractionsByParameterCount)
{
    const auto& traits = R9EditorTraits::parameterRow();
    const ParameterRowTraits::Fractions current { 0.5f, 0.9f };
    const struct { int count; float first, last; } cases[] = {
        { 0, 0.5f, 0.9f }, { 1, 0.5f, 0.9f }, { 2, 0.30f, 0.46f }, { 3, 0.22f, 0.54f },
        { 4, 0.16f, 0.60f }, { 5, 0.06f, 0.70f }, { 8, 0.06f, 0.70f },
    };
    for (const auto& c : cases)
    {
        const auto f = traits.fractionsFor (c.count, current);
        EXPECT_FLOAT_EQ (f.first, c.first) << c.count;
        EXPECT_FLOAT_EQ (f.last, c.last) << c.count;
    }

    // Single precision, ties to even.
    EXPECT_EQ (ParameterRow::scaledWidth (976, 0.06f), 59);
    EXPECT_EQ (ParameterRow::scaledWidth (976, 0.4f), 390);
    EXPECT_EQ (ParameterRow::scaledWidth (5, 0.5f), 2);
    EXPECT_EQ (ParameterRow::scaledWidth (7, 0.5f), 4);
    EXPECT_EQ (ParameterRow::scaledWidth (0, 0.7f), 0);
}
} // namespace parameter_row_test
