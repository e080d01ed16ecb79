// What a model switch leaves behind of the old model's editor: none of its pictures.
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"

#include "ui/EmbeddedImages.h"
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
    ASSERT_TRUE (cachedPicture ("UI_Main_Background_png").isValid());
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
    EXPECT_TRUE (cachedPicture ("UI_Main_Background_png").isNull());
    EXPECT_TRUE (cachedPicture ("UI_K_Background_png").isValid());
    EXPECT_LT (note.getPixelData()->getReferenceCount(), tunerReferences);
    ASSERT_TRUE (connected.settle());
}
