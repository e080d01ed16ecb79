// The virtual cable: the far end that simulated amplifiers and scripted devices plug into.

#include "LinkFixture.h"

using namespace linktest;

namespace
{
// Records each delivered message's bytes; nullSource stays true only while every delivery so far
// had a null source.
struct Collector : juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& m) override
    {
        messages.push_back (bytesOf (m));   // delivery thread only; read after waitUntilDelivered
        nullSource = nullSource && source == nullptr;
    }

    std::vector<Bytes> messages;
    bool nullSource = true;
};
} // namespace

// Unplugging removes a device from both lists and empties its identifier; replugging lists it
// again under a new identifier, and the old one opens nothing.
TEST (VirtualCable, DevicesAppearInTheListsUntilUnpluggedAndComeBackWithNewIdentifiers)
{
    dravon::VirtualCable cable;
    auto a = cable.plug ("ZAV QTA-J7", "ZAV QTA-J7 out");
    auto b = cable.plug ("Other", "Other");

    auto inputs = cable.getInputs();
    ASSERT_EQ (inputs.size(), 2);
    EXPECT_EQ (inputs[0].name, "ZAV QTA-J7");
    EXPECT_EQ (inputs[0].identifier, a->getInputIdentifier());
    EXPECT_EQ (cable.getOutputs()[0].name, "ZAV QTA-J7 out");

    const auto oldId = a->getInputIdentifier();
    a->unplug();
    EXPECT_EQ (cable.getInputs().size(), 1);
    EXPECT_TRUE (a->getInputIdentifier().isEmpty());

    a->replug();
    EXPECT_EQ (cable.getInputs().size(), 2);
    EXPECT_NE (a->getInputIdentifier(), oldId);
    EXPECT_EQ (cable.openInput (oldId, nullptr), nullptr);

    b.reset();   // destroying a device unplugs it
    EXPECT_EQ (cable.getOutputs().size(), 1);
}

// Messages sent before the input is started, and after it is stopped, are dropped rather than held
// for later.
TEST (VirtualCable, DeliversInOrderToAStartedInputWithNullSource)
{
    dravon::VirtualCable cable;
    auto device = cable.plug ("in", "out");
    Collector collector;
    auto input = cable.openInput (device->getInputIdentifier(), &collector);
    ASSERT_NE (input, nullptr);

    device->sendToEditor (messageOf ({ 0xC0, 0x01 }));   // not started yet: dropped
    ASSERT_TRUE (cable.waitUntilDelivered());

    input->start();
    EXPECT_TRUE (device->isEditorInputOpen());
    // The third byte carries the index, so the check below proves order, not only count.
    for (int i = 0; i < 100; ++i)
        device->sendToEditor (messageOf ({ 0xB0, 0x07, (juce::uint8) i }));
    ASSERT_TRUE (cable.waitUntilDelivered());

    ASSERT_EQ (collector.messages.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ (collector.messages[(size_t) i][2], i);
    EXPECT_TRUE (collector.nullSource);

    input->stop();
    device->sendToEditor (messageOf ({ 0xC0, 0x02 }));
    ASSERT_TRUE (cable.waitUntilDelivered());
    EXPECT_EQ (collector.messages.size(), 100u);
}

// The port listener gets (input, open) pairs: opening and releasing the output give (false, true)
// and (false, false), and only the first send arrives.
TEST (VirtualCable, FarEndReceivesWhatTheEditorSendsAndHearsPortChanges)
{
    dravon::VirtualCable cable;
    auto device = cable.plug ("in", "out");
    std::vector<Bytes> received;
    std::vector<std::pair<bool, bool>> portChanges;
    device->setReceiver ([&] (const juce::MidiMessage& m) { received.push_back (bytesOf (m)); });
    device->setPortListener ([&] (bool input, bool open) { portChanges.push_back ({ input, open }); });

    auto output = cable.openOutput (device->getOutputIdentifier());
    ASSERT_NE (output, nullptr);
    EXPECT_TRUE (device->isEditorOutputOpen());
    output->sendMessageNow (messageOf ({ 0xF0, 0x43, 0x58, 0x00, 0xF7 }));

    device->unplug();   // a dead port sends nowhere, even after a replug
    output->sendMessageNow (messageOf ({ 0xC0, 0x01 }));
    device->replug();
    output->sendMessageNow (messageOf ({ 0xC0, 0x02 }));
    output.reset();

    EXPECT_EQ (received, (std::vector<Bytes> { { 0xF0, 0x43, 0x58, 0x00, 0xF7 } }));
    EXPECT_EQ (portChanges, (std::vector<std::pair<bool, bool>> { { false, true }, { false, false } }));
}

// The MidiPorts lists show the device plugged into the fixture's cable; a known identifier gives
// its name and an unknown one an empty name.
TEST_F (LinkTest, ChosenBackEndIsWhatTheSystemListsShow)
{
    plug ("ZAV QTA-R9", "ZAV QTA-R9");
    const auto inputs = dravon::MidiPorts::getAvailableInputs();
    ASSERT_EQ (inputs.size(), 1);
    EXPECT_EQ (dravon::MidiPorts::findInputName (inputs[0].identifier), "ZAV QTA-R9");
    EXPECT_TRUE (dravon::MidiPorts::findOutputName ("nothing").isEmpty());
}

// Opening by an unknown identifier or an empty one returns null from the system back end.
TEST (SystemPorts, UnknownIdentifiersOpenNothing)
{
    dravon::SystemMidiBackend system;
    juce::ignoreUnused (system.getInputs(), system.getOutputs());   // may be empty without a sound card
    Collector collector;
    EXPECT_EQ (system.openInput ("no such port", &collector), nullptr);
    EXPECT_EQ (system.openOutput ({}), nullptr);
}
