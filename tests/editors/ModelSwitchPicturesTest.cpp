// What a model switch leaves behind of the old model's editor: none of its pictures.
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include "ui/EmbeddedImages.h"
#include "editors/SidePanels.h"
#include "editors/ZavMainEditorBase.h"
#include "model/catalogue/DeviceIds.h"
#include "tuner/TunerDisplay.h"

#include <gtest/gtest.h>

using namespace dravon;
using namespace dravon::test;

namespace
{
// The decoded embedded picture as the image cache holds it (null once the cache let go of it).
juce::Image cachedPicture (const char* identifier)
{
    int size = 0;
    const auto* data = EmbeddedImages::findResource (identifier, size);
    return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) data);
}

bool showsEditorOf (MainWindow& window, int deviceId)
{
    auto* editor = dynamic_cast<ZavMainEditorBase*> (window.getMainComponent());
    return editor != nullptr && editor->getModelDeviceId() == deviceId;
}
} // namespace

TEST (ModelSwitch, TheOldEditorsPicturesAreReleasedWithIt)
{
    ConnectedEditor connected (sim::ModelCode::R9);
    ASSERT_TRUE (connected.waitForConnection());
    ASSERT_TRUE (cachedPicture ("UI_Main_Button_DeleteIR_N_png").isValid());
    // The background is kept only scaled to the editor.
    EXPECT_TRUE (cachedPicture ("UI_Main_Background_png").isNull());
    // The tuner keeps its pictures for the editor's later openings.
    const auto note = TunerDisplay::notePicture (3);
    const int tunerReferences = note.getPixelData()->getReferenceCount();

    connected.amp().device()->unplug();
    connected.link().poll();
    sim::SimOptions options;
    options.recordTraffic = false;
    sim::SimulatedAmp k1 (MidiPorts::useVirtualCable(), sim::ModelCode::K1, options);
    connected.link().poll();
    ASSERT_TRUE (pumpUntil ([&] { return showsEditorOf (connected.window(), DeviceIdK1); }));

    // At once, not when the image cache's timer comes round.
    EXPECT_TRUE (cachedPicture ("UI_Main_Button_DeleteIR_N_png").isNull());
    EXPECT_TRUE (cachedPicture ("UI_Main_Button_CopyScene_N_png").isValid());
    EXPECT_LT (note.getPixelData()->getReferenceCount(), tunerReferences);
    ASSERT_TRUE (connected.settle());
}

TEST (ModelSwitch, AClosedPanelsPicturesLeaveTheCacheOnceItIsGone)
{
    ConnectedEditor connected (sim::ModelCode::R9);
    ASSERT_TRUE (connected.waitForConnection());
    auto* editor = connected.window().getMainComponent();
    ASSERT_NE (editor, nullptr);

    auto panel = SidePanels::make (drumLoopPanel, DeviceIdR9, {});
    ASSERT_NE (panel, nullptr);
    editor->addAndMakeVisible (*panel);
    ASSERT_TRUE (cachedPicture ("UI_Loop_Button_Rec_N_png").isValid());

    editor->removeChildComponent (panel.get());
    panel.reset();
    // Not when the image cache's timer comes round, seconds later.
    EXPECT_TRUE (pumpUntil ([] { return cachedPicture ("UI_Loop_Button_Rec_N_png").isNull(); }, 1000));
    EXPECT_TRUE (cachedPicture ("UI_Main_Button_DeleteIR_N_png").isValid()); // the editor's own stay
    ASSERT_TRUE (connected.settle());
}
