#include "KEditorTestSupport.h"

#include "model/catalogue/ModelerConfig.h"

#include <algorithm>

using namespace dravon;
using namespace dravon::test;

// How wide each K model spreads an amplifier's knobs. Each model counts the places of its row
// its own way: the K1 every element of the type, its cabinet link included; the K3 every
// element but the link; the K5 the parameter slots. Amplifiers whose parameters leave slots
// empty (Tweedy, Princeton) therefore stand differently on each.
namespace
{
struct AmpRowCase
{
    sim::ModelCode model;
    const char* name;        // test name
    const char* amp;         // the type's name in the model's catalogue
    std::vector<int> centres; // knob centres at the editor's natural width, left to right
};

class KEditorAmpRow : public KEditorFixture, public ::testing::WithParamInterface<AmpRowCase>
{
protected:
    sim::ModelCode model() const override { return GetParam().model; }

    int ampNumber (const juce::String& name) const
    {
        if (auto* config = Singleton<ModelerConfig>::GetInstancePtr()->getPresetConfig())
            for (const auto& [number, amp] : config->ampConfigs)
                if (amp != nullptr && amp->name == name)
                    return number;
        return -1;
    }
};

TEST_P (KEditorAmpRow, KnobsStandWhereTheModelsCountPutsThem)
{
    const auto& c = GetParam();
    const int type = ampNumber (c.amp);
    ASSERT_GT (type, 0) << c.amp;

    auto preset = store->copyCurrentPreset();
    preset[AMP] = (juce::uint8) type;
    showPreset (preset);
    ASSERT_TRUE (connection->settle());
    const auto at = editor->moduleIcons[AMP]->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (at, at, left()));
    editor->mouseUp (mouseAt (at, at, left()));
    ASSERT_EQ (editor->getCurrentModule(), AMP);
    ASSERT_EQ (editor->getCurrentType(), type);
    ASSERT_EQ (editor->getWidth(), KLineEditor::editorWidth);

    std::vector<int> centres;
    for (auto* knob : editor->knobList)
        if (knob->isVisible())
            centres.push_back (knob->getBounds().getCentreX());
    std::sort (centres.begin(), centres.end());
    EXPECT_EQ (centres, c.centres);
}

INSTANTIATE_TEST_SUITE_P (
    Amps, KEditorAmpRow,
    ::testing::Values (
        // K1: Gain, Level, Tone and the cabinet link are four elements: 0.16 to 0.60.
        AmpRowCase { sim::ModelCode::K1, "K1Tweedy", "Tweedy", { 156, 371, 586 } },
        // K3: four elements besides the link, 0.16 to 0.60.
        AmpRowCase { sim::ModelCode::K3, "K3Tweedy", "Tweedy", { 156, 299, 442, 586 } },
        AmpRowCase { sim::ModelCode::K3, "K3Princeton", "Princeton", { 156, 299, 442, 586 } },
        // K5: offsets up to 7 make eight slots, 0.06 to 0.75.
        AmpRowCase { sim::ModelCode::K5, "K5Tweedy", "Tweedy", { 59, 283, 507, 732 } },
        AmpRowCase { sim::ModelCode::K5, "K5Princeton", "Princeton", { 59, 283, 507, 732 } },
        AmpRowCase { sim::ModelCode::K5_V1, "K5FirstFramingTweedy", "Tweedy", { 59, 283, 507, 732 } }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace
