// A patch level the player sets on the amp is kept: the amp's control change lands in the current
// preset, so the next refresh still shows it and Save writes it back. End to end on every model.
#include "KEditorTestSupport.h"
#include "MainContentTestSupport.h"

#include "controls/ZavFaderComponent.h"
#include "editors/signalchain/SignalChainEditor.h"
#include "tools/devicesim/SimModel.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
// The patch level travels on controller-table entry 73 (controller 73 with the default table)
// and lives in current-preset byte 84.
constexpr int patchLevelController = 73;
constexpr int patchLevelPresetByte = 84;
constexpr int levelFromAmp = 30;

struct EditorControls
{
    juce::Button* save = nullptr;
    ZavFaderComponent* patchLevel = nullptr;
};

EditorControls controlsOf (juce::Component* editor)
{
    if (auto* e = dynamic_cast<SignalChainEditor*> (editor))
        return { e->saveButton.get(), e->patchLevelFader.get() };
    if (auto* e = dynamic_cast<KLineEditor*> (editor))
        return { e->saveButton.get(), e->patchLevelFader.get() };
    return {};
}

// The save frame carries the current preset from its byte 0 on, right after the slot: at frame
// byte 7 in F0 43 58 70 0B 01 slot ..., at byte 8 in the second framing F0 00 21 7A 70 0B 01 slot ....
int presetStartInSaveFrame (sim::ModelCode model)
{
    return sim::traitsOf (model).framing == sim::Framing::second ? 8 : 7;
}

class PatchLevelFromAmp : public ::testing::TestWithParam<sim::ModelCode>
{
protected:
    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (GetParam());
        ASSERT_TRUE (connection->waitForConnection());
        controls = controlsOf (connection->window().getMainComponent());
        ASSERT_NE (controls.save, nullptr);
        ASSERT_NE (controls.patchLevel, nullptr);
    }

    void TearDown() override { connection.reset(); }

    std::unique_ptr<ConnectedEditor> connection;
    EditorControls controls;
};

TEST_P (PatchLevelFromAmp, IsShownAfterARefreshAndSavedWithThePreset)
{
    const auto model = GetParam();
    ASSERT_NE (connection->amp().stateSnapshot().current[patchLevelPresetByte], levelFromAmp);

    connection->amp().sendControlChange (patchLevelController, levelFromAmp);
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (controls.patchLevel->getValue(), (float) levelFromAmp);

    // The next refresh of the preset on screen keeps it.
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    EXPECT_EQ (controls.patchLevel->getValue(), (float) levelFromAmp);

    const auto before = connection->sentByEditor().size();
    controls.save->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return connection->sentByEditor().size() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    const auto all = connection->sentByEditor();
    const auto saves = framesOf ({ all.begin() + (std::ptrdiff_t) before, all.end() }, 0x0B, 0x01);
    ASSERT_EQ (saves.size(), 1u);
    const auto at = (size_t) (presetStartInSaveFrame (model) + patchLevelPresetByte);
    ASSERT_GT (saves[0].size(), at);
    EXPECT_EQ (saves[0][at], levelFromAmp);

    // The save's acknowledgement refreshes the screen once more: still the amp's level.
    EXPECT_EQ (controls.patchLevel->getValue(), (float) levelFromAmp);
}

INSTANTIATE_TEST_SUITE_P (Models, PatchLevelFromAmp,
                          ::testing::Values (sim::ModelCode::R6, sim::ModelCode::R9, sim::ModelCode::J4, sim::ModelCode::J7,
                                             sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5, sim::ModelCode::K5_V1),
                          [] (const auto& info) { return std::string (sim::traitsOf (info.param).codeText); });
} // namespace
