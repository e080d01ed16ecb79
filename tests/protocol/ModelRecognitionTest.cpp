// Which model a pair of port names belongs to, and the not-connected state.
#include "tests/support/ProtocolHarness.h"
#include "tests/protocol/ProtocolTestModels.h"
#include "tests/support/MessagePump.h"

#include "editors/k/MainComponentK1.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavMidiTransmissionK1.h"

#include <mutex>

using namespace dravon;
using namespace dravon::test;

TEST (ModelRecognition, PortNamesGiveTheDeviceId)
{
    // Each row gives an input port name, an output port name and the device id they must yield, or
    // -1.
    struct Case { const char* input; const char* output; int id; };
    // The J7 row shows the names only need to contain the model text. When the input names two
    // models, the one the output also names wins.
    const Case cases[] = {
        { "ZAV QPX-R6", "ZAV QPX-R6", 1 },
        { "ZAV QTA-R9", "ZAV QTA-R9", 2 },
        { "ZAV QTA-J4", "ZAV QTA-J4", 3 },
        { "USB ZAV QTA-J7 MIDI 1", "ZAV QTA-J7 out", 4 },
        { "ZAV QTA-K1", "ZAV QTA-K1", 5 },
        { "ZAV QTA-K3", "ZAV QTA-K3", 6 },
        { "ZAV QTA-K5", "ZAV QTA-K5", 7 },
        { "zav qta-j7", "zav qta-j7", -1 },      // case-sensitive
        { "ZAV QTA-J7", "ZAV QTA-K1", -1 },      // two different models
        { "", "ZAV QTA-J7", -1 },
        { "ZAV QPX-R6 ZAV QTA-R9", "ZAV QTA-R9", 2 },
    };

    for (auto& c : cases)
        EXPECT_EQ (MainWindow::recogniseDeviceId (c.input, c.output), c.id) << c.input << " / " << c.output;
}

TEST (ModelRecognition, DisconnectLeavesTheEditorAndStopsListening)
{
    NotificationRecorder notes;
    ConnectedEditor editor (sim::ModelCode::J7);
    ASSERT_TRUE (editor.waitForConnection());
    auto* shown = editor.window().getMainComponent();

    // Unplugs the simulated device and polls the link so the disconnection is noticed. The test
    // then waits until the device id falls to -1.
    editor.amp().device()->unplug();
    editor.link().poll();
    ASSERT_TRUE (pumpUntil ([] { return ModelerConfig::GetInstancePtr()->getDeviceID() == -1; }));

    // The shown editor is kept, the connection state is reported as 0, and nothing still listens
    // on ZavMidi.
    EXPECT_EQ (editor.window().getMainComponent(), shown);
    EXPECT_EQ (notes.lastPayload (NotifyConnectionState), Bytes { 0 });
    EXPECT_EQ (Singleton<ZavMidi>::GetInstancePtr()->getNumListeners(), 0);
}

TEST (ModelRecognition, KModelShowsItsEditorAndAsksItsVersion)
{
    auto& cable = dravon::MidiPorts::useVirtualCable();
    auto device = cable.plug ("ZAV QTA-K1", "ZAV QTA-K1");
    std::mutex lock;
    std::vector<Bytes> received;
    // The receiver callback and the test share the received list, so both take the lock.
    device->setReceiver ([&] (const juce::MidiMessage& m) { const std::lock_guard<std::mutex> sl (lock); received.push_back (bytesOf (m)); });

    TemporaryConfigHome home;
    juce::ZAV_MIDI_IO::_TimerDelayParams delays;
    // A 5 ms poll with no start delay and a long window makes the device get found quickly.
    delays.pollInterval = 5;
    delays.pollStartDelay = 0;
    delays.pollWindow = 60000;
    ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);
    {
        // Scoped so that the window is destroyed before the link and the singletons are shut down.
        MainWindow window;
        ASSERT_TRUE (pumpUntil ([&window] { return window.getMainComponent() != nullptr; }));
        auto* editor = dynamic_cast<MainComponentK1*> (window.getMainComponent());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getHeight(), 440);
        // Id 5 matches the K1 row of the recognition table.
        EXPECT_EQ (ModelerConfig::GetInstancePtr()->getDeviceID(), 5);

        // Nobody answers: the inquiry is the first request and holds the queue.
        ASSERT_TRUE (pumpUntil ([&] { const std::lock_guard<std::mutex> sl (lock); return ! received.empty(); }));
        const std::lock_guard<std::mutex> sl (lock);
        // With no reply from the device, the five-byte inquiry stays the first and only message
        // sent.
        EXPECT_EQ (received.front(), (Bytes { 0xF0, 0x43, 0x58, 0x00, 0xF7 }));
    }
    shutDownZavLink();
    deleteProtocolSingletons();
    ZavMidiTransmissionK1::DeleteInstance();
}
