#include "KEditorTestSupport.h"

#include "editors/ChainStrip.h"
#include "ui/CommonCode.h"
#include "ui/EmbeddedFonts.h"
#include "ui/LanguageManager.h"
#include "ui/ZavTipsComponent.h"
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

TEST_P (KEditorModels, DroppedIconWritesTheWholeChainWhereTheAmpTakesIt)
{
    auto preset = store->copyCurrentPreset();
    const juce::uint8 order[11] { 0, 5, 2, 3, 4, 1, 8, 7, 6, 10, 0 };
    std::copy (order, order + 11, preset.bytes + 89);
    showPreset (preset);
    ASSERT_TRUE (connection->settle());

    juce::Array<juce::Component*> ampOrder;
    for (int module : { 5, 2, 3, 4, 1, 8, 7, 6, 10 })
        if (module != SendReturn || isK5())
            ampOrder.add (editor->moduleIcons[(size_t) module].get());
    ASSERT_EQ (editor->getChainIcons(), ampOrder);
    const auto before = sentCount();

    dragIcon (AMP, -400.0f);
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0D, 0x01);
    if (secondFraming())
    {
        // No chain-order command in this framing: nothing goes out in either framing, and the
        // icons stand in the amp's order again, left to right, with the tip saying why.
        EXPECT_TRUE (frames.empty());
        EXPECT_EQ (editor->getChainIcons(), ampOrder);
        for (int i = 1; i < ampOrder.size(); ++i)
            EXPECT_LT (ampOrder[i - 1]->getX(), ampOrder[i]->getX()) << i;
        const auto kept = store->copyCurrentPreset();
        EXPECT_TRUE (std::equal (order, order + 11, kept.bytes + 89));
        const auto* tip = Singleton<CommonCode>::GetInstancePtr()->getCurrentTip();
        ASSERT_NE (tip, nullptr);
        EXPECT_EQ (tip->getTipText(), "Changing the chain order is not available on this device.");
        Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
        return;
    }

    ASSERT_EQ (frames.size(), 1u);
    const Bytes k5Block { 0, 3, 5, 2, 4, 1, 8, 7, 6, 10, 0 };
    const Bytes kBlock { 0, 3, 5, 2, 4, 1, 8, 7, 6, 0, 0 };
    // The chain write is the first-framing frame, sent once without an answer.
    EXPECT_EQ (Bytes (frames[0].begin(), frames[0].begin() + 6), (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x01 }));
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

TEST_P (KEditorModels, SceneCopyMovesThePresetNumberOnlyWhenItGoesOut)
{
    // Channel 4, scene 2 shown; its parameters are copied to scene 1 (preset 9).
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    setCurrentPresetNumber (10);
    ASSERT_TRUE (connection->settle());
    auto before = sentCount();

    KLineEditor::copySceneParaCallback (1, editor);
    ASSERT_TRUE (connection->settle());

    const auto copies = framesOf (sentSince (before), 0x0C, 0x01);
    const int current = secondFraming() ? 10 : 9;
    if (secondFraming())
    {
        // No scene write in this framing: nothing goes out and the shown scene stays current.
        EXPECT_TRUE (copies.empty());
        const auto* tip = Singleton<CommonCode>::GetInstancePtr()->getCurrentTip();
        EXPECT_NE (tip, nullptr);
        if (tip != nullptr)
            EXPECT_EQ (tip->getTipText(), "Scene copy is not available on this device.");
    }
    else
    {
        ASSERT_EQ (copies.size(), 1u);
        EXPECT_EQ (copies[0].size(), 135u);
        EXPECT_EQ (copies[0][6], 9);
    }
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), current);

    // The next save writes the shown preset under the number that is current.
    before = sentCount();
    click (*editor->saveButton);
    ASSERT_TRUE (connection->settle());
    const auto saves = framesOf (sentSince (before), 0x0B, 0x01);
    ASSERT_EQ (saves.size(), 1u);
    EXPECT_EQ (saves[0][secondFraming() ? 7 : 6], current);
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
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

// A K5 served in the second framing, which has neither the scene write, the tuner nor the
// chain-order commands.
namespace
{
class KEditorSecondFraming : public KEditorFixture
{
protected:
    sim::ModelCode model() const override { return sim::ModelCode::K5; }

    struct ScopedEnglishAfterwards
    {
        ~ScopedEnglishAfterwards() { Singleton<LanguageManager>::GetInstancePtr()->setType (LanguageEnglish); }
    };
};

TEST_F (KEditorSecondFraming, ControlsWhoseCommandTheAmpLacksSaySoOnScreen)
{
    auto* common = Singleton<CommonCode>::GetInstancePtr();
    auto* languages = Singleton<LanguageManager>::GetInstancePtr();
    const ScopedEnglishAfterwards english;
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    setCurrentPresetNumber (10);
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    struct Case
    {
        LanguageType language;
        const char* copyText;
        const char* tunerText;
        const char* chainText;
    };
    const Case cases[] {
        { LanguageEnglish, "Scene copy is not available on this device.", "The tuner is not available on this device.",
          "Changing the chain order is not available on this device." },
        { LanguageSimplifiedChinese, "\xe6\x9c\xac\xe8\xae\xbe\xe5\xa4\x87\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8c\x81\xe5\x9c\xba\xe6\x99\xaf\xe5\xa4\x8d\xe5\x88\xb6\xe3\x80\x82",
          "\xe6\x9c\xac\xe8\xae\xbe\xe5\xa4\x87\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8c\x81\xe8\xb0\x83\xe9\x9f\xb3\xe5\x99\xa8\xe3\x80\x82",
          "\xe6\x9c\xac\xe8\xae\xbe\xe5\xa4\x87\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8c\x81\xe6\x9b\xb4\xe6\x94\xb9\xe6\x95\x88\xe6\x9e\x9c\xe9\x93\xbe\xe9\xa1\xba\xe5\xba\x8f\xe3\x80\x82" },
        { LanguageTraditionalChinese, "\xe6\x9c\xac\xe8\xa8\xad\xe5\x82\x99\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8f\xb4\xe5\xa0\xb4\xe6\x99\xaf\xe8\xa4\x87\xe8\xa3\xbd\xe3\x80\x82",
          "\xe6\x9c\xac\xe8\xa8\xad\xe5\x82\x99\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8f\xb4\xe8\xaa\xbf\xe9\x9f\xb3\xe5\x99\xa8\xe3\x80\x82",
          "\xe6\x9c\xac\xe8\xa8\xad\xe5\x82\x99\xe4\xb8\x8d\xe6\x94\xaf\xe6\x8f\xb4\xe6\x9b\xb4\xe6\x94\xb9\xe6\x95\x88\xe6\x9e\x9c\xe9\x8f\x88\xe9\xa0\x86\xe5\xba\x8f\xe3\x80\x82" },
    };
    const auto ampOrder = editor->getChainIcons();

    for (const auto& c : cases)
    {
        languages->setType (c.language);
        const bool chinese = c.language != LanguageEnglish;

        // Tuner: no empty tuner panel, the tip tells why.
        click (*editor->tunerButton);
        EXPECT_EQ (editor->getPanel (tunerPanel), nullptr);
        auto* tip = common->getCurrentTip();
        ASSERT_NE (tip, nullptr);
        EXPECT_EQ (tip->getTipText(), juce::String (juce::CharPointer_UTF8 (c.tunerText)));
        EXPECT_EQ (tip->getTipFont().getTypefaceName() == dravon::EmbeddedFonts::cjkFamily, chinese);

        // Scene copy: no menu of scenes, the tip tells why.
        click (*editor->copySceneButton);
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
        juce::PopupMenu::dismissAllActiveMenus();
        tip = common->getCurrentTip();
        ASSERT_NE (tip, nullptr);
        EXPECT_EQ (tip->getTipText(), juce::String (juce::CharPointer_UTF8 (c.copyText)));
        EXPECT_EQ (tip->getTipFont().getTypefaceName() == dravon::EmbeddedFonts::cjkFamily, chinese);
        common->hideGlobalTips();

        // Chain order: the dragged icon goes back, the tip tells why.
        dragIcon (AMP, -400.0f);
        EXPECT_EQ (editor->getChainIcons(), ampOrder);
        tip = common->getCurrentTip();
        ASSERT_NE (tip, nullptr);
        EXPECT_EQ (tip->getTipText(), juce::String (juce::CharPointer_UTF8 (c.chainText)));
        EXPECT_EQ (tip->getTipFont().getTypefaceName() == dravon::EmbeddedFonts::cjkFamily, chinese);
        common->hideGlobalTips();
    }

    ASSERT_TRUE (connection->settle());
    EXPECT_TRUE (framesOf (sentSince (before), 0x0C, 0x01).empty());
    EXPECT_TRUE (framesOf (sentSince (before), 0x0D, 0x01).empty());
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 10);
}
} // namespace
