/*
 * Checks what the K editor sends and shows on the K3, K5 and K5_V1. Each test lets the simulated
 * connection settle, records the sent count, acts through the fixture (clicks, drags, editor
 * callbacks, bus notifications), settles again and reads only the bytes sent since that count. The
 * parameter picks the model, and the fixture's helpers say which framing to expect and where a
 * frame's data begins.
 */
#include "KEditorTestSupport.h"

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
    // K5_V1 counts as a K5 for its modules (the Send Return icon) but keeps the first framing.
    // Only K5 uses the second, as secondFraming shows.
    bool isK5() const { return GetParam() == sim::ModelCode::K5 || GetParam() == sim::ModelCode::K5_V1; }
    bool secondFraming() const { return GetParam() == sim::ModelCode::K5; }
    // Where a frame's data starts: byte 6 in the first framing, byte 7 in the second.
    size_t dataAt() const { return secondFraming() ? 7 : 6; }

    // Selects a module as the user does, with a left press and release at the centre of its chain
    // icon. The type-choice test calls it first so that the callback's Delay control change
    // follows.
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
    // The component ID names the controller the knob sends on: here 30, so a value of 42 goes out
    // as channel-one control change 30 with value 42, and the store's copy of controller 30
    // follows.
    knob->setComponentID ("30");
    ASSERT_TRUE (connection->settle());
    // Counting only after settling keeps the connection's earlier traffic out of sentSince.
    const auto before = sentCount();

    knob->setValue (42.0f, true);
    ASSERT_TRUE (connection->settle());
    const auto ccs = controlChanges (sentSince (before));
    ASSERT_EQ (ccs.size(), 1u);
    EXPECT_EQ (ccs[0], (Bytes { 0xB0, 30, 42 }));
    EXPECT_EQ (store->getCurrentPresetMidiCCValue (30), 42);

    // The notification packs the controller above bit 8 and the value in the low byte: (30 << 8) |
    // 7 is 7687, which must move the knob with ID 30 to 7.
    juce::uint32 payload = (30u << 8) | 7u;
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &payload, (int) sizeof (payload));
    EXPECT_EQ (knob->getValue(), 7.0f);
}

TEST_P (KEditorModels, TypeChoiceAsksForTheModulesValues)
{
    auto preset = store->copyCurrentPreset();
    // Delay starts at type 1. The callback then picks type 2, which the control change carries as
    // its value.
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

    // The query goes out in the amp's framing.
    const auto queries = framesOf (sent, 0x5E, 0x00);
    ASSERT_EQ (queries.size(), 1u);
    EXPECT_EQ (isSecondFramingFrame (queries[0], 0x5E, 0x00), secondFraming());
    EXPECT_EQ (queries[0][dataAt()], 8);      // Delay: eight parameter slots
    EXPECT_EQ (queries[0][dataAt() + 1], 53); // from controller-table entry 53
}

TEST_P (KEditorModels, DroppedIconWritesTheWholeChain)
{
    auto preset = store->copyCurrentPreset();
    // Eleven bytes from preset byte 89: a 0 at each end and the nine modules in chain order
    // between.
    const juce::uint8 order[11] { 0, 5, 2, 3, 4, 1, 8, 7, 6, 10, 0 };
    std::copy (order, order + 11, preset.bytes + 89);
    showPreset (preset);
    ASSERT_TRUE (connection->settle());

    juce::Array<juce::Component*> ampOrder;
    // The icons expected on screen, in the order stored; Send Return's icon is expected only on
    // the K5 models.
    for (int module : { 5, 2, 3, 4, 1, 8, 7, 6, 10 })
        if (module != SendReturn || isK5())
            ampOrder.add (editor->moduleIcons[(size_t) module].get());
    ASSERT_EQ (editor->getChainIcons(), ampOrder);
    const auto before = sentCount();

    // Dragging AMP 400 pixels left puts it first, so 5, 2, 3, 4, ... becomes 3, 5, 2, 4, ...
    dragIcon (AMP, -400.0f);
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0D, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    const Bytes k5Block { 0, 3, 5, 2, 4, 1, 8, 7, 6, 10, 0 };
    const Bytes kBlock { 0, 3, 5, 2, 4, 1, 8, 7, 6, 0, 0 };
    // The chain write goes out once, in the amp's framing, and is not answered.
    EXPECT_EQ (isSecondFramingFrame (frames[0], 0x0D, 0x01), secondFraming());
    // The slice skips the header and the closing byte. On the K3 the place that held 10 goes out
    // as 0.
    EXPECT_EQ (Bytes (frames[0].begin() + (std::ptrdiff_t) dataAt(), frames[0].end() - 1), isK5() ? k5Block : kBlock);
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
    // The save frame names the preset being written, here the current number 11.
    EXPECT_EQ (frames[0][dataAt()], 11);
}

TEST_P (KEditorModels, SceneCopyGoesOutAndTheNextSaveWritesTheTargetScene)
{
    // Channel 4, scene 2 shown; its parameters are copied to scene 1 (preset 9).
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    setCurrentPresetNumber (10);
    ASSERT_TRUE (connection->settle());
    auto before = sentCount();

    KLineEditor::copySceneParaCallback (1, editor);
    ASSERT_TRUE (connection->settle());

    const auto copies = framesOf (sentSince (before), 0x0C, 0x01);
    ASSERT_EQ (copies.size(), 1u);
    EXPECT_EQ (isSecondFramingFrame (copies[0], 0x0C, 0x01), secondFraming());
    // 135 bytes are the six-byte header, the target preset, 127 preset bytes and the closing byte.
    // The second framing's header is one byte longer.
    EXPECT_EQ (copies[0].size(), secondFraming() ? 136u : 135u);
    EXPECT_EQ (copies[0][dataAt()], 9);
    // The copy also makes 9 the current number in the device state, which is why the save below
    // writes 9 and not 10.
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 9);

    // The next save writes the shown preset under the number that is current.
    before = sentCount();
    click (*editor->saveButton);
    ASSERT_TRUE (connection->settle());
    const auto saves = framesOf (sentSince (before), 0x0B, 0x01);
    ASSERT_EQ (saves.size(), 1u);
    EXPECT_EQ (saves[0][dataAt()], 9);
}

TEST_P (KEditorModels, AmplifierMenuListsTypesWhoseFirstParameterIsSecond)
{
    select (AMP);
    editor->buildTypeMenu();

    auto* config = Singleton<ModelerConfig>::GetInstancePtr()->getPresetConfig();
    ASSERT_NE (config, nullptr);
    int expected = 0;
    // The expected count is every non-null amplifier entry whose first or second element name is
    // non-empty.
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
