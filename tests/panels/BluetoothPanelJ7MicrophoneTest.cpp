/*
 * Tests the J7 panel's microphone section against the simulated J7. Knobs and the noise gate send
 * control changes and store device-state bytes, while the level knob and the speaker switch write
 * the system block. The tests also check that controllers sent by the device update the knobs
 * without an echo, and that the captions follow the current language.
 */
#include "BluetoothPanelTestSupport.h"

#include "ui/LanguageManager.h"

using namespace dravon;
using namespace dravon::test;

// The J7 panel's microphone knobs and switches against the simulated J7.
namespace bluetooth_panel_j7_microphone_test
{
// SetUp stops the test if the J7 panel has no microphone section, so mic is usable in every test
// body.
class J7Microphone : public BluetoothPanelFixture
{
protected:
    void SetUp() override
    {
        connect (sim::ModelCode::J7);
        open (bluetoothPanel, DeviceIdJ7);
        mic = panel->microphone.get();
        ASSERT_NE (mic, nullptr);
    }

    bluetooth::MicrophoneSection* mic = nullptr;
};

// Sens, decay and reverb send go out on entries 109..111 and are stored in device-state bytes
// 3..5, one place lower than on the R6. The level knob writes system byte 20, and the amp's state
// confirms it.
TEST_F (J7Microphone, KnobsSendTheirControllersAndTheLevelSendsTheSystemBlock)
{
    auto from = sentCount();
    mic->sensKnob->setValue (37.0f, true);
    mic->decayKnob->setValue (12.0f, true);
    mic->revSendKnob->setValue (80.0f, true);
    auto sent = settledSince (from);
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_TRUE (isControlChangeOfEntry (sent[0], 109, 37));
    EXPECT_TRUE (isControlChangeOfEntry (sent[1], 110, 12));
    EXPECT_TRUE (isControlChangeOfEntry (sent[2], 111, 80));
    EXPECT_EQ (byte (Block::deviceState, 3), 37);
    EXPECT_EQ (byte (Block::deviceState, 4), 12);
    EXPECT_EQ (byte (Block::deviceState, 5), 80);

    from = sentCount();
    mic->micLevelKnob->setValue (45.0f, true);
    sent = settledSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (commandOf (sent[0]), std::make_pair (cmdSystem, dirWrite));
    EXPECT_EQ (dataByte (sent[0], 20), 45);
    EXPECT_EQ (connection->amp().stateSnapshot().system[20], 45);
}

// Both toggles start on without notification, so each click turns them off. The noise gate sends 0
// on entry 108 and stores 0 in device-state byte 2. The speaker switch stores its inverse, so off
// writes 1 to system byte 0.
TEST_F (J7Microphone, SwitchAndNoiseGateStoreTheirBytes)
{
    mic->noiseGateToggle->setToggleState (true, juce::dontSendNotification);
    mic->micSpeakerToggle->setToggleState (true, juce::dontSendNotification);

    const auto from = sentCount();
    click (*mic->noiseGateToggle);  // off
    click (*mic->micSpeakerToggle); // off
    const auto sent = settledSince (from);

    ASSERT_EQ (sent.size(), 2u);
    EXPECT_TRUE (isControlChangeOfEntry (sent[0], 108, 0));
    EXPECT_EQ (commandOf (sent[1]), std::make_pair (cmdSystem, dirWrite));
    EXPECT_EQ (dataByte (sent[1], 0), 1);
    EXPECT_EQ (byte (Block::deviceState, 2), 0);
    EXPECT_EQ (byte (Block::system, 0), 1);
}

// Entry 84 moves the level knob and entry 111 the reverb send. A value of 120 on entry 110 leaves
// the decay knob at its top of 100, and none of the three is echoed.
TEST_F (J7Microphone, FollowsTheDevicesControllersWithoutEcho)
{
    const auto from = sentCount();
    auto& amp = connection->amp();
    amp.sendControlChange (device().controllerAt (84), 66);  // level
    amp.sendControlChange (device().controllerAt (111), 33); // reverb send
    amp.sendControlChange (device().controllerAt (110), 120); // beyond the knob's range
    EXPECT_TRUE (pumpUntil ([&]
    {
        return mic->micLevelKnob->getValue() == 66.0f && mic->revSendKnob->getValue() == 33.0f
            && mic->decayKnob->getValue() == 100.0f;
    }, 3000));
    EXPECT_TRUE (settledSince (from).empty());
}

// Each caption is looked up again from its key when the language changes. The Chinese texts are
// compared as UTF-8 literals, and the previous language is put back afterwards.
TEST_F (J7Microphone, CaptionsFollowTheLanguageFromTheirKeys)
{
    auto* languages = Singleton<LanguageManager>::GetInstancePtr();
    const auto previous = languages->getType();

    languages->setType (LanguageEnglish);
    languages->updateCurrentLanguage();
    EXPECT_EQ (mic->revSendLabel->getText(), "Rev.Send");
    EXPECT_EQ (mic->micLevelLabel->getText(), "MicLevel");

    languages->setType (LanguageSimplifiedChinese);
    languages->updateCurrentLanguage();
    EXPECT_EQ (mic->revSendLabel->getText(), juce::CharPointer_UTF8 ("\xe6\xb7\xb7\xe5\x93\x8d\xe5\x8f\x91\xe9\x80\x81"));
    EXPECT_EQ (panel->fourBandEQ->bandLabels[1]->getText(), juce::CharPointer_UTF8 ("\xe4\xbd\x8e\xe9\x9f\xb3"));

    languages->setType (previous);
    languages->updateCurrentLanguage();
}
} // namespace bluetooth_panel_j7_microphone_test
