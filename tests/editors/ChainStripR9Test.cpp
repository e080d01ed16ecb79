#include "ChainStripTestSupport.h"

#include "model/store/UserData.h"
#include "tests/support/MessagePump.h"
#include "tests/support/ProtocolHarness.h"
#include "tools/devicesim/AmpState.h"

using namespace dravon;
using namespace dravon::test;
using namespace dravon::test::chain;

// The strip with the R6/R9 device side, against the simulated R9 through the real link: a drag
// writes the current preset and sends one 18-byte chain write, which the amp takes.
TEST (ChainStripR9, DraggedOrderReachesTheAmpAsOneChainWrite)
{
    ConnectedEditor editor (sim::ModelCode::R9);
    ASSERT_TRUE (editor.waitForConnection());

    auto* store = Singleton<UserData>::GetInstancePtr();
    const std::vector<juce::uint8> shownOrder { 0x12, 3, 1, 2, 4, 5, 6, 7, 8, 9, 0x34 };
    ASSERT_TRUE (store->setBlock (DeviceStateStore::Block::currentPreset, shownOrder.data(), 11, 89));

    juce::Component host;
    host.setSize (976, 794);
    auto device = makeR9ChainStripDevice();
    ASSERT_TRUE (device->isLinkOpen());
    std::vector<std::unique_ptr<juce::ImageComponent>> icons;
    ChainStrip strip (host, makeR9ChainStripTraits(), *device);
    for (int m = 1; m <= 9; ++m)
    {
        icons.push_back (std::make_unique<juce::ImageComponent>());
        host.addAndMakeVisible (*icons.back());
        icons.back()->setBounds (0, 128, 52, 70);
        strip.setIcon (m, icons.back().get());
    }
    strip.setLimits (98, 625);
    strip.updateHeadLink();

    const auto sentBefore = editor.sentByEditor().size();

    // Drag the icon at list position 4 (Noise Gate) beyond the right end of the strip.
    auto* gate = strip.getChainIcons()[4];
    ASSERT_EQ (strip.getModule (gate), 5);
    const auto down = gate->getBounds().getCentre().toFloat();
    ASSERT_EQ (strip.beginPress (mouseEvent (host, down, down)), gate);
    strip.drag (mouseEvent (host, down.translated (2.0f, 0.0f), down));
    strip.drag (mouseEvent (host, down.translated (400.0f, 0.0f), down));
    EXPECT_EQ (strip.release (mouseEvent (host, down.translated (400.0f, 0.0f), down)), nullptr);
    // The write expects no answer: wait for the amp to have it, not for the link's queue to drain.
    ASSERT_TRUE (pumpUntil ([&] { return editor.sentByEditor().size() > sentBefore; }));

    // Bytes 89 and 99 pass through untouched in frame bytes 6 and 16; the gate is now last.
    const Bytes expectedFrame { 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x01, 0x12, 3, 1, 2, 4, 6, 7, 8, 9, 5, 0x34, 0xF7 };
    const Bytes expectedBlock (expectedFrame.begin() + 6, expectedFrame.end() - 1);
    const auto sent = editor.sentByEditor();
    ASSERT_EQ (sent.size(), sentBefore + 1);
    EXPECT_EQ (sent.back(), expectedFrame);

    const auto preset = store->copyCurrentPreset();
    EXPECT_EQ (Bytes (preset.bytes + 89, preset.bytes + 100), expectedBlock);
    const auto amp = editor.amp().stateSnapshot();
    EXPECT_EQ (Bytes (amp.current.begin() + 89, amp.current.begin() + 100), expectedBlock);
}
