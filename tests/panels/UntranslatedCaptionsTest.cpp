// Captions that no string table holds read as written in a Chinese interface too: "Vol" under the
// first fader of the R6 and R9 Bluetooth panels and the R9 speaker panel, and "Patch Level" and
// "Pro Scene" on the K editors.
#include "BluetoothPanelTestSupport.h"

#include "editors/k/KLineEditor.h"
#include "panels/bluetooth/GroupEQSection.h"
#include "ui/LanguageManager.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
class UntranslatedCaptions : public BluetoothPanelFixture, public ::testing::WithParamInterface<LanguageType>
{
protected:
    void SetUp() override { LanguageManager::GetInstancePtr()->setType (GetParam()); }
    void TearDown() override
    {
        BluetoothPanelFixture::TearDown();
        LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
    }

    // One connected editor at a time: the last one's panel and window go first.
    void reconnect (sim::ModelCode model)
    {
        made.reset();
        connection.reset();
        connect (model);
    }
};

TEST_P (UntranslatedCaptions, TheFirstFaderOfTheGroupEqualisersReadsVol)
{
    struct Case
    {
        sim::ModelCode model;
        int deviceId;
        SidePanelKind kind;
        const char* what;
    };
    const Case cases[] { { sim::ModelCode::R6, DeviceIdR6, bluetoothPanel, "R6 Bluetooth" },
                         { sim::ModelCode::R9, DeviceIdR9, bluetoothPanel, "R9 Bluetooth" },
                         { sim::ModelCode::R9, DeviceIdR9, speakerPanel, "R9 speaker" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        reconnect (c.model);
        auto& eq = *open (c.kind, c.deviceId).groupEQ;
        EXPECT_EQ (eq.eqLabels[0]->getText(), "Vol");
        EXPECT_EQ (eq.eqLabels[1]->getText(), "31.25");
    }
}

TEST_P (UntranslatedCaptions, TheKEditorsPatchLevelAndProSceneCaptionsReadAsWritten)
{
    for (auto model : { sim::ModelCode::K1, sim::ModelCode::K3, sim::ModelCode::K5 })
    {
        reconnect (model);
        auto* editor = dynamic_cast<KLineEditor*> (connection->window().getMainComponent());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->patchLevelLabel->getText(), "Patch Level");
        EXPECT_EQ (editor->proSceneLabel->getText(), "Pro Scene");
        // The caption beside them has an entry ("预设" / "預設"): the editor was built in Chinese.
        EXPECT_NE (editor->presetLabel->getText(), "Preset");
    }
}

INSTANTIATE_TEST_SUITE_P (Chinese, UntranslatedCaptions, ::testing::Values (LanguageSimplifiedChinese, LanguageTraditionalChinese),
                          [] (const auto& info) { return info.param == LanguageSimplifiedChinese ? "Simplified" : "Traditional"; });
} // namespace
