#include "KEditorTestSupport.h"

#include "editors/ChainStrip.h"
#include "model/catalogue/ModelerConfig.h"

using namespace dravon;
using namespace dravon::test;

// What the K3 and K5 editors add to the K1 one: the eighth knob, the read-back after a type
// choice, the Send Return module, and (K5) the framing the amp speaks.
namespace
{
class KEditorModels : public KEditorFixture, public ::testing::WithParamInterface<sim::ModelCode>
{
protected:
    sim::ModelCode model() const override { return GetParam(); }
    bool isK5() const { return GetParam() == sim::ModelCode::K5 || GetParam() == sim::ModelCode::K5_V1; }
    bool secondFraming() const { return GetParam() == sim::ModelCode::K5; }

    void select (int module)
    {
        const auto at = editor->moduleIcons[(size_t) module]->getBounds().getCentre().toFloat();
        editor->mouseDown (mouseAt (at, at, left()));
        editor->mouseUp (mouseAt (at, at, left()));
    }
};

TEST_P (KEditorModels, EighthKnobEditsItsController)
{
    ASSERT_EQ (editor->knobList.size(), 8);
    auto* knob = editor->knobList[7];
    knob->setVisible (true);
    knob->setComponentID ("30");
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    knob->setValue (42.0f, true);
    ASSERT_TRUE (connection->settle());
    const auto ccs = controlChanges (sentSince (before));
    ASSERT_EQ (ccs.size(), 1u);
    EXPECT_EQ (ccs[0], (Bytes { 0xB0, 30, 42 }));
    EXPECT_EQ (store->getCurrentPresetMidiCCValue (30), 42);

    juce::uint32 payload = (30u << 8) | 7u;
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &payload, (int) sizeof (payload));
    EXPECT_EQ (knob->getValue(), 7.0f);
}

TEST_P (KEditorModels, TypeChoiceAsksForTheModulesValues)
{
    auto preset = store->copyCurrentPreset();
    preset[Delay] = 0x01;
    showPreset (preset);
    select (Delay);
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    KLineEditor::effectSelectCallback (2, editor);
    ASSERT_TRUE (connection->settle());

    const auto sent = sentSince (before);
    const auto ccs = controlChanges (sent);
    ASSERT_EQ (ccs.size(), 1u);
    EXPECT_EQ (ccs[0], (Bytes { 0xB0, Delay, 0x02 }));

    // The second framing has no controller-value query: the request is not queued at all.
    const auto queries = framesOf (sent, 0x5E, 0x00);
    if (secondFraming())
    {
        EXPECT_TRUE (queries.empty());
    }
    else
    {
        ASSERT_EQ (queries.size(), 1u);
        EXPECT_EQ (queries[0][6], 8);  // Delay: eight parameter slots
        EXPECT_EQ (queries[0][7], 53); // from controller-table entry 53
    }
}

TEST_P (KEditorModels, DroppedIconWritesTheWholeChain)
{
    auto preset = store->copyCurrentPreset();
    const juce::uint8 order[11] { 0, 5, 2, 3, 4, 1, 8, 7, 6, 10, 0 };
    std::copy (order, order + 11, preset.bytes + 89);
    showPreset (preset);
    ASSERT_TRUE (connection->settle());

    const int expectedIcons = isK5() ? 9 : 8;
    ASSERT_EQ (editor->getChainIcons().size(), expectedIcons);
    const auto before = sentCount();

    auto* amp = editor->moduleIcons[AMP].get();
    const auto down = amp->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (down, down, left()));
    editor->mouseDrag (mouseAt (down.translated (1, 0), down, left()));
    editor->mouseDrag (mouseAt (down.translated (-400, 0), down, left()));
    editor->mouseUp (mouseAt (down.translated (-400, 0), down, left()));
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0D, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    const Bytes k5Block { 0, 3, 5, 2, 4, 1, 8, 7, 6, 10, 0 };
    const Bytes kBlock { 0, 3, 5, 2, 4, 1, 8, 7, 6, 0, 0 };
    // The chain write is sent once without an answer and keeps the first framing.
    EXPECT_EQ (Bytes (frames[0].begin() + 6, frames[0].end() - 1), isK5() ? k5Block : kBlock);
}

TEST_P (KEditorModels, SaveGoesOutInTheAmpsFraming)
{
    setCurrentPresetNumber (11);
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    click (*editor->saveButton);
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0B, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    EXPECT_EQ (isSecondFramingFrame (frames[0], 0x0B, 0x01), secondFraming());
    EXPECT_EQ (frames[0][secondFraming() ? 7 : 6], 11);
}

TEST_P (KEditorModels, AmplifierMenuListsTypesWhoseFirstParameterIsSecond)
{
    select (AMP);
    editor->buildTypeMenu();

    auto* config = Singleton<ModelerConfig>::GetInstancePtr()->getPresetConfig();
    ASSERT_NE (config, nullptr);
    int expected = 0;
    for (const auto& [number, amp] : config->ampConfigs)
        if (amp != nullptr && (amp->elementNames[0].isNotEmpty() || amp->elementNames[1].isNotEmpty()))
            ++expected;
    EXPECT_EQ (editor->getMenu().getNumItems(), expected);
}

INSTANTIATE_TEST_SUITE_P (Models, KEditorModels,
                          ::testing::Values (sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          [] (const auto& info) {
                              return std::string (info.param == sim::ModelCode::K3 ? "K3" : info.param == sim::ModelCode::K5 ? "K5" : "K5_V1");
                          });
} // namespace
