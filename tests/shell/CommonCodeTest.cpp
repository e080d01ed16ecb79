/*
 * Exercises the singleton CommonCode helper: string splitting, closing the second panel through
 * its parentComponent, the timed hint overlay, the preset progress panel, the single bubble tip,
 * and the version error panel's layout. Overlays attach only to the component registered as
 * parentComponent, which a FakeEditor does when it is built. Each test starts in English and
 * deletes the helper afterwards, so no panel, tip or editor pointer carries over between tests.
 * Timer-driven behaviour is checked by running the message loop for fixed times or until a
 * condition holds.
 */
#include <gtest/gtest.h>

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "ui/ZavPanelHost.h"
#include "ui/ZavTipsComponent.h"
#include "ui/ZavVersionErrorPanel.h"
#include "support/MessagePump.h"

using dravon::test::pumpMessages;
using dravon::test::pumpUntil;

namespace
{
// Stands in for a main editor: the overlays are laid over it.
struct FakeEditor : public juce::Component, public ZavPanelHost
{
    // Registers itself as the helper's parent on construction. At 976 x 794 it is also the size a
    // hint must cover exactly.
    FakeEditor() { setSize (976, 794); CommonCode::GetInstancePtr()->parentComponent = this; }
    // Counts the calls, so a test can tell whether closeSecondPanel reached this editor.
    void closePanel() override { ++closed; }
    int closed = 0;
};

class CommonCodeTest : public ::testing::Test
{
protected:
    // Every expected label text below is English; the Chinese test switches language itself and
    // back.
    void SetUp() override { LanguageManager::GetInstancePtr()->setType (LanguageEnglish); }
    void TearDown() override
    {
        CommonCode::DeleteInstance(); // every test starts with a fresh helper
    }
    CommonCode& common() { return *CommonCode::GetInstancePtr(); }
};

TEST_F (CommonCodeTest, StringSplitKeepsEveryPiece)
{
    // Splitting on a single space keeps empty pieces: two spaces give an empty middle piece, a
    // leading or trailing space gives an empty end, and empty input gives one empty piece. A
    // multi-byte UTF-8 word stays whole.
    const std::pair<const char*, juce::StringArray> cases[] {
        { "GAIN 5.0", { "GAIN", "5.0" } },
        { "GAIN  5.0", { "GAIN", "", "5.0" } },
        { " GAIN ", { "", "GAIN", "" } },
        { "", { "" } },
        { "GAIN", { "GAIN" } },
        { "\xe5\xa2\x9e\xe7\x9b\x8a 5", { juce::String::fromUTF8 ("\xe5\xa2\x9e\xe7\x9b\x8a"), "5" } },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ (CommonCode::stringSplit (juce::String::fromUTF8 (text), " "), expected) << text;
}

TEST_F (CommonCodeTest, CloseSecondPanelReachesTheEditorOnScreenAndNeverADeletedOne)
{
    // No editor is registered yet, so the call must do nothing and not crash.
    common().closeSecondPanel(); // no editor yet: nothing
    auto first = std::make_unique<FakeEditor>();
    common().closeSecondPanel();
    EXPECT_EQ (first->closed, 1);

    // parentComponent reads null once its editor is deleted, as checked below, so the next call
    // finds no target.
    first.reset(); // a model switch deletes the editor
    common().closeSecondPanel(); // must not reach the deleted editor
    EXPECT_EQ (common().parentComponent.getComponent(), nullptr);

    FakeEditor second;
    common().closeSecondPanel();
    EXPECT_EQ (second.closed, 1);

    // A plain component is not a ZavPanelHost, so closeSecondPanel has nothing to call on it. The
    // test only checks that this passes quietly.
    juce::Component notAnEditor;
    common().parentComponent = &notAnEditor;
    common().closeSecondPanel(); // no effect
}

TEST_F (CommonCodeTest, OverlaysNeedAnEditor)
{
    // With no parent registered, neither overlay is created, and a progress step with no panel is
    // ignored.
    common().showHints (HintType::presetLoaded);
    common().showPresetProgressPanel (3, ZavPresetProgressPanel::importToDevice);
    common().addPresetProgress();
    EXPECT_EQ (common().getHintPanel(), nullptr);
    EXPECT_EQ (common().getPresetProgressPanel(), nullptr);
}

TEST_F (CommonCodeTest, HintCoversTheEditorAndGoesAfterTwoSeconds)
{
    FakeEditor editor;
    common().showHints (HintType::presetLoaded);
    auto* hint = common().getHintPanel();
    ASSERT_NE (hint, nullptr);
    // Added last among the editor's children, so it is drawn above everything else and fills the
    // editor's whole area.
    EXPECT_EQ (hint->getParentComponent(), &editor);
    EXPECT_EQ (editor.getChildren().getLast(), hint);
    EXPECT_EQ (hint->getBounds(), editor.getLocalBounds());
    EXPECT_TRUE (hint->getLoadedLabel().isVisible());
    EXPECT_FALSE (hint->getSavedLabel().isVisible());
    EXPECT_EQ (hint->getLoadedLabel().getText(), "Preset Loaded Successfully!");

    // At 1.7 s the hint is still up, and it must be gone by 3.2 s. This brackets its lifetime
    // around two seconds, after which it also leaves the editor's children.
    pumpMessages (1700);
    EXPECT_NE (common().getHintPanel(), nullptr);
    EXPECT_TRUE (pumpUntil ([this] { return common().getHintPanel() == nullptr; }, 1500));
    EXPECT_EQ (editor.getNumChildComponents(), 0);
}

TEST_F (CommonCodeTest, SecondHintKeepsItsOwnTwoSeconds)
{
    FakeEditor editor;
    common().showHints (HintType::presetLoaded);
    pumpMessages (1000);
    // Shown again at 1.0 s: the new hint must not inherit the first one's timer.
    common().showHints (HintType::presetLoaded);
    auto* second = common().getHintPanel();
    ASSERT_NE (second, nullptr);

    // Now at 2.3 s, past when the first hint would end, the second is still the current one. It
    // must then end within the next 1.5 s.
    pumpMessages (1300); // past the first hint's two seconds
    EXPECT_EQ (common().getHintPanel(), second);
    EXPECT_TRUE (pumpUntil ([this] { return common().getHintPanel() == nullptr; }, 1500));
}

TEST_F (CommonCodeTest, ProgressPanelCountsAndFinishes)
{
    FakeEditor editor;
    common().showPresetProgressPanel (7, ZavPresetProgressPanel::importToDevice);
    auto* panel = common().getPresetProgressPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (editor.getChildren().getLast(), panel);
    EXPECT_EQ (panel->getCountText(), "0/7");
    EXPECT_TRUE (panel->getImportTitleLabel().isVisible());
    EXPECT_FALSE (panel->getExportTitleLabel().isVisible());
    EXPECT_EQ (panel->getImportTitleLabel().getText(), "Import to Device");

    for (int i = 0; i < 3; ++i)
        common().addPresetProgress();
    // 3 of 7 is 0.428571, shown with two decimals as 42.86%. The bar's full width is 255, so it
    // fills about 109.29.
    EXPECT_EQ (panel->getPercentText(), "42.86%");
    EXPECT_EQ (panel->getCountText(), "3/7");
    EXPECT_NEAR (panel->getFillWidth(), 255.0f * 3.0f / 7.0f, 0.01f);

    for (int i = 0; i < 4; ++i)
        common().addPresetProgress();
    EXPECT_EQ (panel->getPercentText(), "100.00%");
    EXPECT_EQ (panel->getCountText(), "7/7");
    // Reaching 7/7 does not finish the panel at once; a timer switches it to the finished state
    // within a second.
    EXPECT_FALSE (panel->isFinished());
    EXPECT_TRUE (pumpUntil ([panel] { return panel->isFinished(); }, 1000));
    EXPECT_TRUE (panel->getFinishedLabel().isVisible());
    EXPECT_EQ (panel->getFinishedLabel().getText(), "Finished!");
}

TEST_F (CommonCodeTest, ProgressPanelOfNoPresetsNeverDividesByZero)
{
    FakeEditor editor;
    // A total of 0 keeps the fill at 0 and the percentage at 0.00%. The count still advances to
    // 1/0.
    common().showPresetProgressPanel (0, ZavPresetProgressPanel::exportToFile);
    auto* panel = common().getPresetProgressPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getFillWidth(), 0.0f);
    common().addPresetProgress();
    EXPECT_EQ (panel->getFillWidth(), 0.0f);
    EXPECT_EQ (panel->getPercentText(), "0.00%");
    EXPECT_EQ (panel->getCountText(), "1/0");

    juce::Image canvas (juce::Image::ARGB, 976, 794, true);
    juce::Graphics g (canvas);
    // Painting with a zero total must complete without drawing a bar.
    panel->paintEntireComponent (g, false); // draws without a fill
}

TEST_F (CommonCodeTest, NewProgressPanelReplacesTheOpenOneAndOkClosesIt)
{
    FakeEditor editor;
    common().showPresetProgressPanel (3, ZavPresetProgressPanel::exportToFile);
    common().addPresetProgress();
    // A second show replaces the open panel: the count restarts at 0/5 and the editor holds a
    // single child.
    common().showPresetProgressPanel (5, ZavPresetProgressPanel::exportToFile);
    auto* panel = common().getPresetProgressPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getCountText(), "0/5");
    EXPECT_EQ (editor.getNumChildComponents(), 1);
    EXPECT_FALSE (panel->getImportTitleLabel().isVisible());
    EXPECT_TRUE (panel->getExportTitleLabel().isVisible());
    EXPECT_EQ (panel->getExportTitleLabel().getText(), "Export to Computer");

    // The click removes the panel asynchronously, so the loop is pumped until the helper drops it.
    panel->getOkButton().triggerClick();
    EXPECT_TRUE (pumpUntil ([this] { return common().getPresetProgressPanel() == nullptr; }, 1000));
    EXPECT_EQ (editor.getNumChildComponents(), 0);
}

TEST_F (CommonCodeTest, ProgressPanelClosedBeforeItsFinishTimerIsLeftAlone)
{
    FakeEditor editor;
    common().showPresetProgressPanel (1, ZavPresetProgressPanel::importToDevice);
    common().addPresetProgress();
    // The last step has started the finish timer. Closing now must leave nothing for that timer to
    // bring back.
    common().closePresetProgressPanel();
    pumpMessages (200); // the finish timer finds the panel gone
    EXPECT_EQ (common().getPresetProgressPanel(), nullptr);
}

TEST_F (CommonCodeTest, ChineseProgressPanelUsesChineseTitlesAndButtonPictures)
{
    // Set before the panel is built, so it picks Chinese texts and the _CN button pictures. It is
    // put back to English at the end.
    LanguageManager::GetInstancePtr()->setType (LanguageSimplifiedChinese);
    FakeEditor editor;
    common().showPresetProgressPanel (2, ZavPresetProgressPanel::importToDevice);
    auto* panel = common().getPresetProgressPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getImportTitleLabel().getText(), juce::String::fromUTF8 ("导入到设备"));
    auto* ok = dynamic_cast<juce::ImageButton*> (&panel->getOkButton());
    ASSERT_NE (ok, nullptr);
    EXPECT_EQ (ok->getNormalImage(), CommonCode::getImageFromMemory ("UI_Button_OK_N_CN_png"));
    common().closePresetProgressPanel();
    LanguageManager::GetInstancePtr()->setType (LanguageEnglish);
}

TEST_F (CommonCodeTest, OneBubbleTipFollowsTheLastCallAndGoesAfterASecond)
{
    juce::Component window, knob, fader;
    window.setSize (400, 300);
    knob.setBounds (100, 100, 40, 40);
    fader.setBounds (200, 100, 20, 100);
    window.addAndMakeVisible (knob);
    window.addAndMakeVisible (fader);

    // The tip is placed in the target's parent. A second call for the same target reuses that tip
    // object and only changes its text.
    common().showGlobalTips (&knob, "5.0", 1);
    auto* tip = common().getCurrentTip();
    ASSERT_NE (tip, nullptr);
    EXPECT_EQ (tip->getParentComponent(), &window);
    common().showGlobalTips (&knob, "5.5", 1);
    EXPECT_EQ (common().getCurrentTip(), tip);
    EXPECT_EQ (tip->getTipText(), "5.5");

    // Another target moves the single tip to it rather than adding a second one.
    common().showGlobalTips (&fader, "-3.0 dB", 4);
    EXPECT_NE (common().getCurrentTip(), nullptr);
    EXPECT_EQ (common().getCurrentTip()->getTargetComponent(), &fader);

    // The tip removes itself within 1.5 s, leaving only the two controls in the window.
    EXPECT_TRUE (pumpUntil ([this] { return common().getCurrentTip() == nullptr; }, 1500));
    EXPECT_EQ (window.getNumChildComponents(), 2);
}

TEST_F (CommonCodeTest, ATipWhoseWindowWentIsMadeAgainInTheTargetsNewWindow)
{
    juce::Component knob;
    knob.setBounds (100, 100, 40, 40);
    auto first = std::make_unique<juce::Component>();
    first->setSize (400, 300);
    first->addAndMakeVisible (knob);
    common().showGlobalTips (&knob, "5", 1);
    ASSERT_NE (common().getCurrentTip(), nullptr);

    // The window closes (a side panel deleted while its tip shows); the control lives on elsewhere.
    first.reset();
    juce::Component second;
    second.setSize (400, 300);
    second.addAndMakeVisible (knob);
    // The old tip went with its window. Showing for the same target builds a new tip in the
    // target's current parent.
    common().showGlobalTips (&knob, "6", 1);
    ASSERT_NE (common().getCurrentTip(), nullptr);
    EXPECT_EQ (common().getCurrentTip()->getParentComponent(), &second);
    EXPECT_EQ (common().getCurrentTip()->getTipText(), "6");
    common().hideGlobalTips();
}

TEST_F (CommonCodeTest, EmptyTipHasTheSmallestContentAndATopLevelTargetHostsItsOwnTip)
{
    juce::Component lonely;
    lonely.setSize (200, 100);
    // A target with no parent hosts the tip itself. Empty text gives the smallest content size, 18
    // x 25.
    common().showGlobalTips (&lonely, "", 2);
    auto* tip = common().getCurrentTip();
    ASSERT_NE (tip, nullptr);
    EXPECT_EQ (tip->getParentComponent(), &lonely);
    int w = 0, h = 0;
    tip->getContentSize (w, h);
    EXPECT_EQ (w, 18);
    EXPECT_EQ (h, 25);
    common().hideGlobalTips();
    EXPECT_EQ (common().getCurrentTip(), nullptr);
}

// The label scales with the panel. At 976 x 794 and at 976 x 440 it sits at about 20% of width and
// height, and spans about 60% of the width and 30% of the height (e.g. 238/794 and 132/440 are
// both 0.3). Its font stays at 23.
TEST (VersionErrorPanel, LabelLayoutAtTheEditorSizes)
{
    ZavVersionErrorPanel panel;
    EXPECT_EQ (panel.getMessageLabel().getBounds(), juce::Rectangle<int> (196, 154, 588, 230));
    panel.setSize (976, 794);
    EXPECT_EQ (panel.getMessageLabel().getBounds(), juce::Rectangle<int> (195, 159, 586, 238));
    panel.setSize (976, 440);
    EXPECT_EQ (panel.getMessageLabel().getBounds(), juce::Rectangle<int> (195, 88, 586, 132));
    EXPECT_FLOAT_EQ (panel.getMessageLabel().getFont().getHeight(), 23.0f);
    EXPECT_TRUE (panel.getMessageLabel().getText().startsWith ("The device's current firmware"));
}

TEST (VersionErrorPanel, TakesTheClicksOverItsWholeArea)
{
    ZavVersionErrorPanel panel;
    panel.setSize (976, 794);
    panel.setVisible (true);
    // Corner, centre and far corner all hit the panel or one of its children, so no click falls
    // through to what lies beneath.
    for (auto point : { juce::Point<int> (2, 2), juce::Point<int> (488, 400), juce::Point<int> (970, 790) })
    {
        auto* hit = panel.getComponentAt (point);
        ASSERT_NE (hit, nullptr);
        EXPECT_TRUE (hit == &panel || panel.isParentOf (hit));
    }
}
} // namespace
