/*
 * Tests the tuner panels of both lines against a simulated amp. Each test connects an editor to a
 * simulated model and opens a panel, either through the editor or directly. It then checks the
 * layout, the tuner frames the editor sends, and which store the tuner block lands in.
 * tunerWritesSince picks the tuner writes out of everything sent since a mark, so a test counts
 * only the frames a step caused. Destroying a panel sends one tuner-off frame with the last
 * settings when the current model has a tuner block, and nothing when it has none.
 */
#include "TunerTestSupport.h"

#include "ui/CommonCode.h"
#include "ui/LanguageManager.h"
#include "editors/r/MainContentComponent.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStores.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"
#include "support/ProtocolHarness.h"
#include "tuner/TunerDravonPanel.h"
#include "tuner/TunerPanel.h"

#include <gtest/gtest.h>

using namespace dravon;
using namespace dravon::test;

// The tuner panels of both lines against simulated amps: layout, the tuner block on its way to
// the device, the tuner-off frame, and the model each panel serves.
namespace tuner_panel_test
{
using Block = DeviceStateStore::Block;

// Recognises tuner writes by the two bytes isFrame looks for, so the other frames the editor sends
// are skipped.
bool isTunerWrite (const Bytes& m) { return isFrame (m, 0x6F, 0x01); }

// The expected tuner write in the first framing: a 15-byte SysEx message with the four tuner bytes
// at offsets 6 to 9, followed by four zero bytes and the end byte.
Bytes tunerWrite (juce::uint8 b0, juce::uint8 b1, juce::uint8 b2, juce::uint8 b3)
{
    return { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x01, b0, b1, b2, b3, 0x00, 0x00, 0x00, 0x00, 0xF7 };
}

// A missing store gives an empty result, so comparisons still work when a model's store was never
// created or was deleted.
Bytes tunerBlock (DeviceStateStore* store)
{
    if (store == nullptr)
        return {};
    const auto block = store->copyBlock (Block::tuner);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    return Bytes (bytes, bytes + block.getSize());
}

class TunerPanelFixture : public ::testing::TestWithParam<sim::ModelCode>
{
protected:
    // playTuner makes the simulated amp stream tuner readings. The language is set after the
    // connection is made, before any panel exists.
    void connect (sim::ModelCode model, bool playTuner = false)
    {
        sim::SimOptions options;
        options.playTuner = playTuner;
        connection = std::make_unique<ConnectedEditor> (model, std::move (options));
        ASSERT_TRUE (connection->waitForConnection());
        Singleton<LanguageManager>::GetInstancePtr()->setType (LanguageEnglish);
    }

    // The panel goes first, because destroying it sends a tuner-off frame through the connection.
    void TearDown() override
    {
        panel.reset();
        connection.reset();
    }

    // The editor's tuner read, as the editors send it right after opening the panel.
    template <typename Protocol>
    void readTuner()
    {
        // settle waits until the reply has been handled, so the model's store holds the device's
        // tuner block afterwards.
        Singleton<Protocol>::GetInstancePtr()->getTuner();
        ASSERT_TRUE (connection->settle());
    }

    // Takes a copy of the sent list and scans it from `from`, keeping only tuner writes in the
    // order they were sent.
    std::vector<Bytes> tunerWritesSince (size_t from) const
    {
        std::vector<Bytes> out;
        const auto all = connection->sentByEditor();
        for (size_t i = from; i < all.size(); ++i)
            if (isTunerWrite (all[i]))
                out.push_back (all[i]);
        return out;
    }

    size_t sentCount() const { return connection->sentByEditor().size(); }

    std::unique_ptr<ConnectedEditor> connection;
    std::unique_ptr<TunerPanelBase> panel;
};

using TunerPanelR9 = TunerPanelFixture;
using TunerPanelJ = TunerPanelFixture;
using TunerPanelK = TunerPanelFixture;

TEST_F (TunerPanelR9, OpensFromTheEditorOverItsWholeAreaAndSwitchesTheTunerOnAndOff)
{
    connect (sim::ModelCode::R9);
    auto* editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    // The amp starts with the tuner off (byte 0 is 0) and mode 2, pitch 10 and mute 1.
    connection->amp().withState ([] (sim::AmpState& s) { s.tuner = { 0, 2, 10, 1 }; return 0; });

    const auto before = sentCount();
    // The click arrives through the message queue, so messages are pumped before the panel is
    // looked up.
    editor->tunerButton->triggerClick();
    pumpMessages (5);
    auto* open = dynamic_cast<ZavTunerPanel*> (editor->getPanel (tunerPanel));
    ASSERT_NE (open, nullptr);
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (open->getBounds(), juce::Rectangle<int> (0, 0, 976, 794));
    EXPECT_EQ (open->boxImage->getBounds(), juce::Rectangle<int> (238, 87, 500, 620));
    EXPECT_EQ (open->exitButton->getBounds(), juce::Rectangle<int> (426, 659, 124, 34));
    EXPECT_EQ (open->tunerComponent->getBounds(), juce::Rectangle<int> (238, 150, 500, 500));
    // The close button covers the whole panel behind the box, so any point outside the box hits
    // it.
    EXPECT_EQ (open->closeButton->getBounds(), juce::Rectangle<int> (0, 0, 976, 794));
    EXPECT_EQ (open->titleLabel->getText(), "Tuner");
    EXPECT_FALSE (open->tunerToggle->isVisible());

    // The read found the tuner off: it is switched on with the device's own settings.
    EXPECT_EQ (tunerWritesSince (before), (std::vector<Bytes> { tunerWrite (1, 2, 10, 1) }));
    EXPECT_EQ (connection->amp().stateSnapshot().tuner[0], 1);
    EXPECT_EQ (Bytes (open->tunerData, open->tunerData + 4), (Bytes { 1, 2, 10, 1 }));
    EXPECT_TRUE (open->tunerToggle->getToggleState());
    EXPECT_EQ (open->tunerComponent->modeLabel->getText(), "Guitar Standard");

    // Clicks inside the box hit the box; outside, the close button.
    EXPECT_EQ (open->getComponentAt (300, 100), open->boxImage.get());
    EXPECT_EQ (open->getComponentAt (100, 400), open->closeButton.get());
    EXPECT_EQ (open->getComponentAt (400, 720), open->closeButton.get());

    // A click outside the box closes the panel and switches the tuner off.
    const auto beforeClose = sentCount();
    // Closing sends the same settings with byte 0 at 0, and the amp's state follows.
    open->closeButton->triggerClick();
    pumpMessages (5);
    EXPECT_EQ (editor->getPanel (tunerPanel), nullptr);
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (tunerWritesSince (beforeClose), (std::vector<Bytes> { tunerWrite (0, 2, 10, 1) }));
    EXPECT_EQ (connection->amp().stateSnapshot().tuner[0], 0);
}

TEST_F (TunerPanelR9, ShowsTheSimulatedAmpsDriftingString)
{
    connect (sim::ModelCode::R9, true);
    auto* editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
    ASSERT_NE (editor, nullptr);
    editor->tunerButton->triggerClick();
    pumpMessages (5);
    auto* open = dynamic_cast<ZavTunerPanel*> (editor->getPanel (tunerPanel));
    ASSERT_NE (open, nullptr);

    // Low E first, after a moment of silence.
    auto& display = *open->tunerComponent;
    // The simulated amp starts on the low E string: string 6, note 7. It may stay silent briefly,
    // hence the 5 s wait.
    ASSERT_TRUE (pumpUntil ([&] { return display.hasSignal != 0; }, 5000));
    EXPECT_EQ (display.stringNumber, 6);
    EXPECT_EQ (display.noteIndex, 7);
    EXPECT_TRUE (display.noteImage->getImage() == TunerDisplay::notePicture (7));
    const int firstCents = display.currentCent;
    // The simulated string drifts, so the cents reading changes within 3 s.
    EXPECT_TRUE (pumpUntil ([&] { return display.currentCent != firstCents; }, 3000));

    // Closing through the editor also switches the amp's tuner off.
    editor->closePanel();
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (connection->amp().stateSnapshot().tuner[0], 0);
}

TEST_F (TunerPanelJ, SettingsGoToTheJ7BlockAndTheJ7ProtocolOnly)
{
    connect (sim::ModelCode::J7);
    panel = std::make_unique<ZavTunerPanel>();
    readTuner<ZavMidiTransmissionJ7>();
    auto* j7 = existingInstance<UserDataJ7>();
    ASSERT_NE (j7, nullptr);
    // Only the J7 store holds the read block. The R and J4 blocks are kept to show that they do
    // not change.
    ASSERT_EQ (tunerBlock (j7), (Bytes { 1, 0, 10, 0 }));
    const auto otherR = tunerBlock (existingInstance<UserData>());
    const auto otherJ4 = tunerBlock (existingInstance<UserDataJ4>());

    auto& display = static_cast<ZavTunerPanel&> (*panel).display();
    display.tunerParams[0] = 1; // the Standard display is never sent
    const auto before = sentCount();
    // Id 4 is Bass (mode byte 3). The store, the one write and the amp's state all become {1, 3,
    // 10, 0}.
    ZavTunerComponent::modeSelectCallback (4, &display);
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (tunerBlock (j7), (Bytes { 1, 3, 10, 0 }));
    EXPECT_EQ (tunerWritesSince (before), (std::vector<Bytes> { tunerWrite (1, 3, 10, 0) }));
    EXPECT_EQ (connection->amp().stateSnapshot().tuner, (std::array<std::uint8_t, 4> { 1, 3, 10, 0 }));
    EXPECT_EQ (tunerBlock (existingInstance<UserData>()), otherR);
    EXPECT_EQ (tunerBlock (existingInstance<UserDataJ4>()), otherJ4);

    // Pitch and mute go the same way; each change sends the whole block once.
    ZavTunerComponent::pitchSelectCallback (445, &display);
    display.muteToggle->triggerClick();
    pumpMessages (5);
    ASSERT_TRUE (connection->settle());
    // Each of the three changes (mode, pitch, mute) sends the whole block once. Pitch 445 becomes
    // byte 15.
    EXPECT_EQ (tunerWritesSince (before).size(), 3u);
    EXPECT_EQ (tunerBlock (j7), (Bytes { 1, 3, 15, 1 }));

    // Closing: exactly one tuner-off frame with the last settings.
    const auto beforeClose = sentCount();
    panel.reset();
    ASSERT_TRUE (connection->settle());
    // The close frame carries every later change, with only byte 0 cleared.
    EXPECT_EQ (tunerWritesSince (beforeClose), (std::vector<Bytes> { tunerWrite (0, 3, 15, 1) }));
}

TEST_F (TunerPanelJ, TunerBlocksAndReadingsReachThePanelAsTheyShould)
{
    connect (sim::ModelCode::J4);
    panel = std::make_unique<ZavTunerPanel>();
    const auto before = sentCount();

    // A tuner block reaches the panel's tunerData, and byte 0 set to 0 leaves the toggle off.
    postTuner (NotifyTunerChanged, { 0, 1, 12, 0 });
    EXPECT_EQ (Bytes (panel->tunerData, panel->tunerData + 4), (Bytes { 0, 1, 12, 0 }));
    EXPECT_FALSE (panel->tunerToggle->getToggleState());

    // Other notification ids carrying a four-byte payload must not overwrite tunerData. Receiving
    // blocks sends no writes.
    for (int id : { (int) NotifyTunerSignal, (int) NotifyTunerNote, (int) NotifyTunerString, (int) NotifyTunerCents, (int) NotifyPresetChanged })
        postTuner (id, { 9, 9, 9, 9 });
    EXPECT_EQ (Bytes (panel->tunerData, panel->tunerData + 4), (Bytes { 0, 1, 12, 0 }));
    ASSERT_TRUE (connection->settle());
    EXPECT_TRUE (tunerWritesSince (before).empty());
}

TEST_F (TunerPanelJ, ClosingBeforeAnyReplySendsWhatTheStoreLastHeld)
{
    connect (sim::ModelCode::J7);
    // The store is filled directly and no read is made, so closing sends exactly these bytes with
    // byte 0 at 0.
    Singleton<UserDataJ7>::GetInstancePtr()->setBlock (Block::tuner, Bytes { 0, 2, 5, 0 }.data(), 4);
    panel = std::make_unique<ZavTunerPanel>();
    const auto before = sentCount();
    panel.reset();
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (tunerWritesSince (before), (std::vector<Bytes> { tunerWrite (0, 2, 5, 0) }));
}

TEST_F (TunerPanelJ, WithoutATunerBlockNothingIsSentAndThePanelStillCloses)
{
    connect (sim::ModelCode::K3); // the J-line panel then serves the R6/R9 row
    // With UserData deleted there is no tuner block: a mode change and closing send nothing, and
    // the destructor still runs.
    UserData::DeleteInstance();
    panel = std::make_unique<ZavTunerPanel>();
    const auto before = sentCount();
    ZavTunerComponent::modeSelectCallback (2, &static_cast<ZavTunerPanel&> (*panel).display());
    panel.reset();
    ASSERT_TRUE (connection->settle());
    EXPECT_TRUE (tunerWritesSince (before).empty());
}

TEST_F (TunerPanelJ, AfterAModelSwitchTheOldModelsSettingsAreNeverSent)
{
    connect (sim::ModelCode::J7);
    panel = std::make_unique<ZavTunerPanel>();
    readTuner<ZavMidiTransmissionJ7>();
    EXPECT_STREQ (panel->getModelRow().name, "J7");

    // Another model is recognised while the panel stays open.
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    // The device id switches to R9 while the panel still serves J7. After this, neither a mode
    // change nor closing sends anything, and the R block is untouched.
    catalogue->setDeviceID (DeviceIdR9);
    Singleton<UserData>::GetInstancePtr();
    const auto rBlock = tunerBlock (existingInstance<UserData>());
    const auto before = sentCount();
    ZavTunerComponent::modeSelectCallback (3, &static_cast<ZavTunerPanel&> (*panel).display());
    panel.reset();
    ASSERT_TRUE (connection->settle());
    EXPECT_TRUE (tunerWritesSince (before).empty());
    EXPECT_EQ (tunerBlock (existingInstance<UserData>()), rBlock);
    // Puts back the connected model's id before teardown.
    catalogue->setDeviceID (DeviceIdJ7);
}

TEST_F (TunerPanelJ, LogoOpensTheMakersPageAndTheLanguageFollows)
{
    connect (sim::ModelCode::J7);
    panel = std::make_unique<ZavTunerPanel>();
    std::vector<juce::URL> opened;
    // The opener collects URLs instead of opening a browser. Both clicks must give the same URL in
    // either language.
    TunerPanelBase::setWebPageOpener ([&] (const juce::URL& url) { opened.push_back (url); });

    for (auto type : { LanguageEnglish, LanguageTraditionalChinese })
    {
        auto* language = Singleton<LanguageManager>::GetInstancePtr();
        language->setType (type);
        language->updateCurrentLanguage();
        panel->helpButton->triggerClick();
        pumpMessages (5);
    }
    // Cleared before the checks so the opener does not keep a reference to `opened` past this
    // test.
    TunerPanelBase::setWebPageOpener ({});
    ASSERT_EQ (opened.size(), 2u);
    EXPECT_EQ (opened[0].toString (true), opened[1].toString (true));
    EXPECT_EQ (panel->titleLabel->getText(), juce::String (juce::CharPointer_UTF8 ("\xe8\xaa\xbf\xe9\x9f\xb3\xe5\x99\xa8"))); // 調音器
    // The exit button's picture suffix follows the current language, and the picture exists.
    EXPECT_EQ (panel->exitButton->suffix, "_FT_png");
    EXPECT_FALSE (panel->exitButton->getNormalImage().isNull());

    Singleton<LanguageManager>::GetInstancePtr()->setType (LanguageEnglish);
    Singleton<LanguageManager>::GetInstancePtr()->updateCurrentLanguage();
    EXPECT_EQ (panel->titleLabel->getText(), "Tuner");
}

TEST_F (TunerPanelK, OwnLayoutOverTheKEditor)
{
    connect (sim::ModelCode::K1);
    // The panel's own size is used until the editor places it. Giving it 976 width moves the box,
    // the display and the exit button to new positions.
    panel = std::make_unique<ZavTunerDravonPanel>();
    // At its own size, before the editor places it.
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 980, 440));
    EXPECT_EQ (panel->boxImage->getX(), 57);
    EXPECT_EQ (panel->tunerComponent->getX(), 70);
    EXPECT_EQ (panel->exitButton->getPosition(), juce::Point<int> (714, 319));

    panel->setBounds (0, 0, 976, 440);
    panel->setVisible (true);
    EXPECT_EQ (panel->boxImage->getBounds(), juce::Rectangle<int> (55, 0, 866, 405));
    EXPECT_EQ (panel->tunerComponent->getBounds(), juce::Rectangle<int> (68, 58, 840, 325));
    EXPECT_EQ (panel->exitButton->getBounds(), juce::Rectangle<int> (711, 319, 134, 36));
    EXPECT_EQ (panel->closeButton->getBounds(), juce::Rectangle<int> (0, 0, 976, 440));
    EXPECT_EQ (panel->tunerIcon->getBounds(), juce::Rectangle<int> (73, 20, 26, 24));
    EXPECT_EQ (panel->helpButton->getBounds(), juce::Rectangle<int> (731, 10, 103, 40));
    EXPECT_EQ (panel->titleLabel->getBounds(), juce::Rectangle<int> (102, 16, 100, 30));
    // This panel draws no box picture. The box component is still there and catches clicks inside
    // it.
    EXPECT_TRUE (panel->boxImage->getImage().isNull());

    // The strip below the box and both sides outside it hit the close button.
    EXPECT_EQ (panel->getComponentAt (500, 420), panel->closeButton.get());
    EXPECT_EQ (panel->getComponentAt (30, 100), panel->closeButton.get());
    EXPECT_EQ (panel->getComponentAt (940, 100), panel->closeButton.get());
    EXPECT_EQ (panel->getComponentAt (460, 30), panel->boxImage.get());
}

TEST_F (TunerPanelK, SettingsGoToTheK3BlockAndClosingSwitchesItOff)
{
    connect (sim::ModelCode::K3);
    panel = std::make_unique<ZavTunerDravonPanel>();
    readTuner<ZavMidiTransmissionK3>();
    auto* k3 = existingInstance<UserDataK3>();
    ASSERT_NE (k3, nullptr);
    const auto k1 = tunerBlock (existingInstance<UserDataK1>());
    const auto k5 = tunerBlock (existingInstance<UserDataK5>());
    const auto r = tunerBlock (existingInstance<UserData>());

    const auto before = sentCount();
    // 432Hz becomes pitch byte 2, that is 432 minus 430. The K3 store and the single write both
    // become {1, 0, 2, 0}.
    ZavTunerDravonComponent::pitchSelectCallback (432, &static_cast<ZavTunerDravonPanel&> (*panel).display());
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (tunerBlock (k3), (Bytes { 1, 0, 2, 0 }));
    EXPECT_EQ (tunerWritesSince (before), (std::vector<Bytes> { tunerWrite (1, 0, 2, 0) }));

    const auto beforeClose = sentCount();
    panel.reset();
    ASSERT_TRUE (connection->settle());
    // Closing clears only byte 0. The K1, K5 and R stores stay as they were before.
    EXPECT_EQ (tunerWritesSince (beforeClose), (std::vector<Bytes> { tunerWrite (0, 0, 2, 0) }));
    EXPECT_EQ (tunerBlock (existingInstance<UserDataK1>()), k1);
    EXPECT_EQ (tunerBlock (existingInstance<UserDataK5>()), k5);
    EXPECT_EQ (tunerBlock (existingInstance<UserData>()), r);
}

TEST_F (TunerPanelK, ASecondFramingK5TakesTheTunerFramesInItsFraming)
{
    connect (sim::ModelCode::K5);
    // The simulated K5 answers in the second framing, so protocol version 2 is in use before the
    // panel opens.
    ASSERT_EQ (Singleton<ZavMidiTransmissionK5>::GetInstancePtr()->protocolVersion.load(), 2);
    panel = std::make_unique<ZavTunerDravonPanel>();
    EXPECT_STREQ (panel->getModelRow().name, "K5");
    // The read goes through the second-framing protocol. Byte 0 is 1, so the tuner is on.
    readTuner<ZavMidiTransmissionK5_V2>();
    const auto on = tunerBlock (existingInstance<UserDataK5>());
    ASSERT_EQ (on.size(), 4u);
    EXPECT_EQ (on[0], 1);

    // The write F0 43 58 70 6F 01 <the four tuner bytes> 00 00 00 00 F7, one byte later.
    const auto before = sentCount();
    panel.reset();
    ASSERT_TRUE (connection->settle());
    const auto sent = connection->sentByEditor();
    // Every frame sent after `before` is compared, not just the tuner writes, so closing must send
    // this one 16-byte frame and nothing else. In it, byte 0 (off) sits at offset 7 and bytes 1 to
    // 3 at offsets 8 to 10.
    const std::vector<Bytes> writes (sent.begin() + (std::ptrdiff_t) before, sent.end());
    EXPECT_EQ (writes, (std::vector<Bytes> { { 0xF0, 0x00, 0x21, 0x7A, 0x70, 0x6F, 0x01, 0x00, on[1], on[2], on[3],
                                               0x00, 0x00, 0x00, 0x00, 0xF7 } }));
    EXPECT_EQ (connection->amp().stateSnapshot().tuner[0], 0);
}

TEST_F (TunerPanelK, AFirstFramingK5TakesTheTunerFrames)
{
    connect (sim::ModelCode::K5_V1);
    panel = std::make_unique<ZavTunerDravonPanel>();
    readTuner<ZavMidiTransmissionK5>();
    const auto before = sentCount();
    panel.reset();
    ASSERT_TRUE (connection->settle());
    // A first-framing K5 sends exactly one frame that isTunerWrite recognises, the first-framing
    // tuner write.
    EXPECT_EQ (tunerWritesSince (before).size(), 1u);
}
} // namespace tuner_panel_test
