// The R6/R9 editor's drum button and the panel in its slot.
#include "DrumLoopPanelTestSupport.h"

#include "editors/r/MainContentComponent.h"
#include "panels/drumloop/ZavDrumLoopPanels.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
// Opens a full R6 or R9 editor window on a simulated amp, so the tests can drive the drum button
// and the editor's panel slot directly.
class DrumLoopInR9Editor : public DrumLoopPanelFixture
{
protected:
    // Replaces any earlier connection, so each call tears down the previous editor first. Returns
    // null when the window's main component is not a MainContentComponent, which callers check
    // with ASSERT_NE.
    MainContentComponent* editorFor (sim::ModelCode model)
    {
        connection = std::make_unique<ConnectedEditor> (model);
        EXPECT_TRUE (connection->waitForConnection());
        return dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
    }

    // Delivers a bare mouse-up straight to the component at `at`, with no modifiers, zero
    // pressure, a click count of 1 and the component as both event and originator; no mouse-down
    // comes before it.
    static void release (juce::Component& c, juce::Point<float> at)
    {
        const auto now = juce::Time::getCurrentTime();
        c.mouseUp (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                     &c, &c, now, at, now, 1, false));
    }
};

TEST_F (DrumLoopInR9Editor, TheDrumButtonOpensTheModelsPanelAtTheEditorsSize)
{
    for (auto model : { sim::ModelCode::R6, sim::ModelCode::R9 })
    {
        SCOPED_TRACE (nameOf (model).toStdString());
        auto* editor = editorFor (model);
        ASSERT_NE (editor, nullptr);

        editor->drumLoopButton->triggerClick();
        ASSERT_TRUE (pumpUntil ([&] { return editor->getPanel (drumLoopPanel) != nullptr; }));
        auto* shown = editor->getPanel (drumLoopPanel);
        ASSERT_NE (shown, nullptr);
        // Each model must get its own panel class: R9 gets ZavDrumLoopPanelR9 and R6 gets
        // ZavDrumLoopPanel, never the other.
        EXPECT_EQ (dynamic_cast<ZavDrumLoopPanelR9*> (shown) != nullptr, model == sim::ModelCode::R9);
        EXPECT_EQ (dynamic_cast<ZavDrumLoopPanel*> (shown) != nullptr, model == sim::ModelCode::R6);
        EXPECT_EQ (shown->getBounds(), editor->getLocalBounds());

        // A second click closes the panel again. The connection is reset at the end of each pass,
        // so the next model starts on a fresh editor.
        editor->drumLoopButton->triggerClick();
        EXPECT_TRUE (pumpUntil ([&] { return editor->getPanel (drumLoopPanel) == nullptr; }));
        EXPECT_EQ (editor->getPanel (drumLoopPanel), nullptr);
        connection.reset();
    }
}

TEST_F (DrumLoopInR9Editor, AReleaseOutsideTheBoxClosesThePanelAndSendsNothing)
{
    auto* editor = editorFor (sim::ModelCode::R9);
    ASSERT_NE (editor, nullptr);
    editor->drumLoopButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return editor->getPanel (drumLoopPanel) != nullptr; }));
    auto* shown = editor->getPanel (drumLoopPanel);
    ASSERT_NE (shown, nullptr);

    const auto from = mark();
    release (*shown, { 700.0f, 250.0f }); // inside the box (the R9 looper): stays open
    EXPECT_NE (editor->getPanel (drumLoopPanel), nullptr);

    // SafePointer clears itself when the panel is deleted, so this shows the release both emptied
    // the slot and destroyed the panel.
    juce::Component::SafePointer<juce::Component> watch (shown);
    release (*shown, { 100.0f, 100.0f });
    EXPECT_EQ (editor->getPanel (drumLoopPanel), nullptr);
    EXPECT_EQ (watch.getComponent(), nullptr);
    EXPECT_TRUE (sentSince (from).empty());
}
} // namespace
