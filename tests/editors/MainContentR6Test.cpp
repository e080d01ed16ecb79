/*
 * Runs the R9 editor fixture against a simulated R6, by overriding only the model. It checks the
 * R6's title picture, hidden speaker button, moved tuner button and preset file pattern. It also
 * checks that the patch level fader's edit reaches the store, the MIDI traffic and the simulated
 * amp.
 */
#include "MainContentTestSupport.h"

#include "ui/FileChooserSeam.h"

using namespace dravon;
using namespace dravon::test;

// What differs on an R6: the title, no speaker button (the tuner takes its place), the preset
// file pattern; the edits reach the simulated R6 as they reach the R9.
namespace
{
class MainContentR6 : public MainContentFixture
{
protected:
    // The base fixture builds and connects to whichever model this returns.
    sim::ModelCode model() const override { return sim::ModelCode::R6; }
};

TEST_F (MainContentR6, TitleTunerAndSpeakerOfTheR6)
{
    EXPECT_EQ (editor->getTitlePicture(), 250);
    juce::ZavMessageManager::postNotification (NotifyPresetChanged, nullptr, 0);
    EXPECT_FALSE (editor->speakerButton->isVisible());
    // The tuner sits at x = 772, 48 pixels right of its 724 on the R9, in the place the speaker
    // button leaves free.
    EXPECT_EQ (editor->tunerButton->getBounds(), juce::Rectangle<int> (772, 14, 32, 33));

    // The speaker button opens nothing on an R6, even when clicked.
    SidePanels::ScopedFactory panels ([] (SidePanelKind, int, const juce::File&) { return std::make_unique<juce::Component>(); });
    editor->speakerButton->triggerClick();
    pumpMessages (5);
    EXPECT_EQ (editor->getPanel (speakerPanel), nullptr);

    std::vector<FileChooserRequest> requests;
    // Every chooser request is answered with an empty file, which counts as a cancel, so only the
    // request itself is checked.
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest& r, FileChooserDone done) { requests.push_back (r); done ({}); });
    editor->presetImportButton->triggerClick();
    pumpMessages (5);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].patterns, "*.r6patch");
}

TEST_F (MainContentR6, PatchLevelFaderSendsTheControllerOfItsTableEntry)
{
    const auto before = sentCount();
    auto& fader = *editor->patchLevelFader;
    juce::Component* thumb = nullptr;
    // The thumb is found as the ImageComponent among the fader's children; the last one found is
    // kept.
    for (auto* child : fader.getChildren())
        if (dynamic_cast<juce::ImageComponent*> (child) != nullptr)
            thumb = child;
    ASSERT_NE (thumb, nullptr);
    // The drag starts on the thumb's centre and moves it up by 30 pixels.
    const auto down = thumb->getBounds().getCentre().toFloat();
    fader.mouseDown (mouseAt (down, down, left(), &fader));
    fader.mouseDrag (mouseAt (down.translated (0, -30), down, left(), &fader));
    fader.mouseUp (mouseAt (down.translated (0, -30), down, left(), &fader));
    ASSERT_TRUE (connection->settle());

    // The test reads back whatever value the drag produced, so it does not depend on the fader's
    // scale.
    const int v = (int) fader.getValue();
    EXPECT_EQ (store->copyCurrentPreset()[84], v);
    bool found = false;
    for (const auto& m : sentSince (before))
        found = found || isControlChange (m, 73, v);
    EXPECT_TRUE (found);
    // The simulated amp's own state holds the same value in the same byte as the store.
    EXPECT_EQ (connection->amp().stateSnapshot().current[84], v);
}
} // namespace
