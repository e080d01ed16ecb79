/*
 * Tests both tuner display components without a device. Each test builds a fresh display whose
 * animation clock is the fixture's counter. It then posts readings and tuner blocks through the
 * support helpers and checks the pictures, labels, menus and listener calls that result. Readings
 * are dropped until open() passes the reading gate, so most tests call it first. Choices made
 * through the menu callbacks or the mute toggle reach the counting listener, and settings from the
 * device do not. The display style skips the listener and goes to the current model's store.
 */
#include "TunerTestSupport.h"

#include "ui/LanguageManager.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStores.h"
#include "support/ProtocolHarness.h"
#include "tuner/ZavTunerComponent.h"
#include "tuner/ZavTunerDravonComponent.h"

#include <gtest/gtest.h>

#include <set>

using namespace dravon::test;

// The tuner displays on their own: readings, meter, animation, menus and settings.
namespace tuner_display_test
{
// Counts the display's change reports and keeps the last source, so tests can compare calls with
// the number of user changes they made.
template <typename Display>
struct CountingListener : Display::Listener
{
    void tunerParameterChanged (Display* source) override
    {
        ++calls;
        last = source;
    }
    int calls = 0;
    Display* last = nullptr;
};

// One fixture for both display types; each test gets its own display, listener and config home.
template <typename Display>
class DisplayFixture : public ::testing::Test
{
protected:
    // Language and device id are set before the display exists, which the first-text checks such
    // as "Tuning Mode:" and the R9 store rely on.
    void SetUp() override
    {
        configHome = std::make_unique<TemporaryConfigHome>();
        Singleton<LanguageManager>::GetInstancePtr()->setType (LanguageEnglish);
        Singleton<ModelerConfig>::GetInstancePtr()->setDeviceID (DeviceIdR9);
        display = std::make_unique<Display>();
        display->addListener (&listener);
        // The display reads the fixture's `now` instead of real time, so runFor moves the
        // animation by exact steps.
        display->setClock ([this] { return now; });
    }

    // The display goes first, while the protocol singletons it is registered with still exist.
    void TearDown() override
    {
        display.reset();
        deleteProtocolSingletons();
        configHome.reset();
    }

    // Readings flow from here on.
    void open() { openReadingGate (*display); }

    juce::Image meter() const { return display->meterImage->getImage(); }

    // Runs the animation's 10 ms ticks for `ms` of the test's clock.
    void runFor (int ms)
    {
        // Calls timerCallback directly once per started 10 ms, so runFor (25) makes three ticks
        // and advances `now` by 30.
        for (int t = 0; t < ms; t += 10)
        {
            now += 10;
            display->timerCallback();
        }
    }

    std::unique_ptr<TemporaryConfigHome> configHome;
    std::unique_ptr<Display> display;
    CountingListener<Display> listener;
    juce::int64 now = 1'000'000;
};

using TunerDisplay_J = DisplayFixture<ZavTunerComponent>;
using TunerDisplay_K = DisplayFixture<ZavTunerDravonComponent>;

// Pitch shows 440Hz for the default pitch byte 10, because the pitch is 430 plus that byte. Only
// note pictures 0 to 11 exist.
TEST_F (TunerDisplay_J, StartsIdleWithTheDefaultSettingsShown)
{
    EXPECT_EQ (display->getWidth(), 500);
    EXPECT_EQ (display->getHeight(), 500);
    EXPECT_EQ (display->meterImage->getBounds(), juce::Rectangle<int> (101, 43, 323, 114));
    EXPECT_TRUE (meter() == TunerDisplay::idlePicture());
    EXPECT_FALSE (meter().isNull());
    EXPECT_TRUE (display->noteImage->getImage().isNull());
    EXPECT_TRUE (display->stringImage->getImage().isNull());
    EXPECT_FALSE (display->muteToggle->getToggleState());
    EXPECT_EQ (display->modeTitleLabel->getText(), "Tuning Mode:");
    EXPECT_EQ (display->modeLabel->getText(), "Chromatic");
    EXPECT_EQ (display->displayLabel->getText(), "Flowing Display");
    EXPECT_EQ (display->pitchLabel->getText(), "440Hz");
    EXPECT_FALSE (display->centLabel->isVisible());
    EXPECT_FALSE (display->centInputLabel->isVisible());
    for (int note = 0; note < 12; ++note)
        EXPECT_FALSE (TunerDisplay::notePicture (note).isNull()) << note;
    EXPECT_TRUE (TunerDisplay::notePicture (12).isNull());
}

// Pixel-data pointers tell whether two images are one picture. After releaseAll, the local `note`
// holds one reference and the image cache holds the other, and the scaled copy is held only here.
TEST_F (TunerDisplay_J, PicturesAreSharedUntilReleasedAndThoseOnScreenStay)
{
    // Shared: every ask gives the one decoded picture, and a scaled copy is made once.
    const auto note = TunerDisplay::notePicture (3);
    EXPECT_EQ (TunerDisplay::notePicture (3).getPixelData(), note.getPixelData());
    const auto half = TunerPicture::scaledCopy (note, note.getWidth() / 2, note.getHeight() / 2);
    EXPECT_EQ (TunerPicture::scaledCopy (note, note.getWidth() / 2, note.getHeight() / 2).getPixelData(), half.getPixelData());

    // Released with the editor: nothing is kept, the next ask decodes afresh, and the picture
    // the display shows is still its own.
    const auto shown = meter();
    TunerPicture::releaseAll();
    EXPECT_EQ (note.getPixelData()->getReferenceCount(), 2); // ours and the image cache's
    EXPECT_EQ (half.getPixelData()->getReferenceCount(), 1);
    EXPECT_TRUE (meter() == shown);
    EXPECT_FALSE (TunerDisplay::notePicture (3).isNull());
}

// Before open(), readings leave noteIndex and hasSignal at 0, but the block {1, 2, 15, 1} still
// applies: mode 2 shows "Guitar Standard", pitch byte 15 gives 445Hz and the last byte sets mute.
TEST_F (TunerDisplay_J, ReadingsOfTheFirst50msAreIgnoredButTheTunerBlockIsNot)
{
    postReading (NotifyTunerNote, 5);
    postReading (NotifyTunerSignal, 1);
    postTuner (NotifyTunerChanged, { 1, 2, 15, 1 });
    EXPECT_EQ (display->noteIndex, 0);
    EXPECT_EQ (display->hasSignal, 0);
    EXPECT_EQ (display->modeLabel->getText(), "Guitar Standard");
    EXPECT_EQ (display->pitchLabel->getText(), "445Hz");
    EXPECT_TRUE (display->muteToggle->getToggleState());
    EXPECT_EQ (listener.calls, 0); // settings from the device are not reported back

    open();
    postReading (NotifyTunerNote, 5);
    EXPECT_EQ (display->noteIndex, 5);
    EXPECT_TRUE (display->noteImage->getImage() == TunerDisplay::notePicture (5));
}

// Deleting within the gate removes one listener from the bus. The 80 ms of messages let the gate's
// deferred call fire after the display is gone.
TEST_F (TunerDisplay_J, ClosingWithin50msLeavesNothingBehind)
{
    const auto listenersBefore = juce::ZavMessageManager::getInstance()->size();
    display.reset();
    EXPECT_EQ (juce::ZavMessageManager::getInstance()->size(), listenersBefore - 1);
    pumpMessages (80); // the gate's deferred call finds no display and touches nothing

    display = std::make_unique<ZavTunerComponent>();
    // A new display ignores live values again until its own gate opens.
    EXPECT_TRUE (display->isIgnoringLiveValues());
    open();
    EXPECT_FALSE (display->isIgnoringLiveValues());
}

// tunerParams[0] = 1 selects the bar display. The reading is cents + 50, so 47..53 (−3..+3 cents)
// is in tune, and each further 11 or 12 values is one bar. For example, 62 is +12 cents and bar 1,
// and 89 is +39 cents and bar 4.
TEST_F (TunerDisplay_J, StandardDisplayShowsTheBarOfEachDeviation)
{
    open();
    display->tunerParams[0] = 1;
    const struct { int value, bar; } cases[] {
        { 11, -4 }, { 12, -3 }, { 23, -3 }, { 24, -2 }, { 35, -2 }, { 36, -1 }, { 46, -1 },
        { 47, 0 }, { 53, 0 }, { 54, 1 }, { 64, 1 }, { 65, 2 }, { 76, 2 }, { 77, 3 }, { 88, 3 }, { 89, 4 },
    };
    for (const auto& c : cases)
    {
        postReading (NotifyTunerCents, (juce::uint8) c.value);
        const auto expected = c.bar == 0 ? TunerDisplay::inTunePicture() : TunerDisplay::barImage (c.bar);
        EXPECT_FALSE (expected.isNull());
        EXPECT_TRUE (meter() == expected) << "controller value " << c.value;
    }
}

TEST_F (TunerDisplay_J, FlowingDisplayStepsAtTheSpeedOfTheDeviation)
{
    open();
    postReading (NotifyTunerSignal, 1);

    // +4 cents: a red frame every 510 ms, the four frames in turn.
    postReading (NotifyTunerCents, 54);
    // A deviation in the flowing display starts the animation timer.
    EXPECT_TRUE (display->isTimerRunning());
    // The first tick only marks the animation's start, and frame times are measured from after it.
    runFor (10); // starts the clock
    const auto start = now;
    std::vector<juce::int64> frameTimes;
    auto shown = meter();
    // 300 ticks are 3 s, enough for at least four 510 ms frames.
    for (int i = 0; i < 300; ++i)
    {
        runFor (10);
        if (meter() != shown)
        {
            frameTimes.push_back (now - start);
            shown = meter();
        }
    }
    ASSERT_GE (frameTimes.size(), 4u);
    EXPECT_LE (frameTimes[0], 520);  // the first tick past 510 ms from the clock's start
    EXPECT_EQ (frameTimes[1] - frameTimes[0], 510);
    EXPECT_EQ (frameTimes[2] - frameTimes[1], 510);
    // After N frame changes the index is N mod 4, so the frames start at 0 and advance one per
    // change.
    EXPECT_EQ (display->sharpFrameIndex, frameTimes.size() % 4);

    // -50 cents: blue frames every 40 ms, cycling through all four.
    postReading (NotifyTunerCents, 0);
    // Reading 0 is −50 cents, the fastest flat speed.
    std::vector<juce::int64> blueTimes;
    std::set<const void*> seen;
    for (int t = 0; t < 400; t += 10)
    {
        const auto before = meter();
        runFor (10);
        if (meter() != before)
        {
            blueTimes.push_back (now);
            seen.insert (meter().getPixelData());
        }
    }
    ASSERT_GE (blueTimes.size(), 9u);
    // The first two changes follow the switch from the sharp animation and are left out. From the
    // third on, the changes must be exactly 40 ms apart; 400 ms allows up to ten.
    for (size_t i = 2; i < blueTimes.size(); ++i)
        EXPECT_EQ (blueTimes[i] - blueTimes[i - 1], 40);
    // Four distinct pixel pointers, each matching one flat frame, show that all four frames appear
    // in the cycle.
    EXPECT_EQ (seen.size(), 4u);
    for (int i = 0; i < TunerDisplay::flowFrameCount; ++i)
        EXPECT_EQ (seen.count (TunerDisplay::flatFramePicture (i).getPixelData()), 1u);

    // In tune: the animation stops on the in-tune picture.
    postReading (NotifyTunerCents, 50);
    // Reading 50 is 0 cents: the timer stops and the in-tune picture stays.
    EXPECT_FALSE (display->isTimerRunning());
    EXPECT_TRUE (meter() == TunerDisplay::inTunePicture());
}

TEST_F (TunerDisplay_J, SignalLostAndBackShowsTheLastReadingAgain)
{
    open();
    // Mode 2 is a guitar mode, so the string place is shown and its picture can be checked.
    display->tunerParams[0] = 1; // bars, so the meter tells the deviation at once
    display->tunerParams[1] = 2;
    postReading (NotifyTunerNote, 7);
    postReading (NotifyTunerString, 6);
    postReading (NotifyTunerCents, 70);
    postReading (NotifyTunerSignal, 1);

    // Losing the signal shows the no-note picture, blanks the string, idles the meter and zeroes
    // currentCent. The readings themselves are kept.
    postReading (NotifyTunerSignal, 0);
    EXPECT_TRUE (display->noteImage->getImage() == TunerDisplay::noNoteImage());
    EXPECT_FALSE (TunerDisplay::noNoteImage().isNull());
    EXPECT_TRUE (display->stringImage->getImage().isNull());
    EXPECT_TRUE (meter() == TunerDisplay::idlePicture());
    EXPECT_EQ (display->currentCent, 0);

    // With the signal back, the kept readings return: note 7, and string 6 as stringPicture (5)
    // because string pictures count from 0. Reading 70 gives +20 cents and bar 2.
    postReading (NotifyTunerSignal, 1);
    EXPECT_TRUE (display->noteImage->getImage() == TunerDisplay::notePicture (7));
    EXPECT_TRUE (display->stringImage->getImage() == TunerDisplay::stringPicture (5));
    EXPECT_TRUE (meter() == TunerDisplay::barImage (2));
    EXPECT_EQ (display->currentCent, 20);
}

// Note 12 is outside 0..11, and strings 0 and 7 are outside 1..6, so none of them changes the
// state.
TEST_F (TunerDisplay_J, OutOfRangeReadingsAndTheBassStrings)
{
    open();
    postReading (NotifyTunerNote, 12);
    EXPECT_EQ (display->noteIndex, 0);
    EXPECT_TRUE (display->noteImage->getImage().isNull());
    postReading (NotifyTunerString, 0);
    postReading (NotifyTunerString, 7);
    EXPECT_EQ (display->stringNumber, 0);

    // In Bass mode (3), string 4 uses stringPicture (3), while strings 5 and 6 share the
    // low-string picture. stringNumber still records 6.
    display->tunerParams[1] = 3; // Bass
    postReading (NotifyTunerString, 4);
    EXPECT_TRUE (display->stringImage->getImage() == TunerDisplay::stringPicture (3));
    postReading (NotifyTunerString, 5);
    EXPECT_TRUE (display->stringImage->getImage() == TunerDisplay::bassLowStringPicture());
    postReading (NotifyTunerString, 6);
    EXPECT_EQ (display->stringNumber, 6);
    EXPECT_TRUE (display->stringImage->getImage() == TunerDisplay::bassLowStringPicture());
}

TEST_F (TunerDisplay_J, CloseTunerBlanksAndResumesAtTheLastReading)
{
    open();
    postReading (NotifyTunerSignal, 1);
    postReading (NotifyTunerNote, 3);
    postReading (NotifyTunerCents, 20); // -30 cents
    // closeTuner stops the timer and blanks the meter and note, but keeps the last readings.
    display->closeTuner();
    EXPECT_FALSE (display->isTimerRunning());
    EXPECT_TRUE (meter() == TunerDisplay::idlePicture());
    EXPECT_TRUE (display->noteImage->getImage().isNull());

    // Restarting the timer resumes from the kept −30 cents, so a flat frame shows within 200 ms.
    display->startTimer (10);
    runFor (200);
    bool aFlatFrame = false;
    for (int i = 0; i < TunerDisplay::flowFrameCount; ++i)
        aFlatFrame = aFlatFrame || meter() == TunerDisplay::flatFramePicture (i);
    EXPECT_TRUE (aFlatFrame);
}

// Mode menu ids are the mode byte plus one, listed in the order Chromatic (0), Guitar Standard
// (2), Guitar Compensated (1), Bass (3), so mode 1 ticks id 2. The style ids are 1 and 2 for bytes
// 0 and 1. The pitch ids are the Hz values 430..450, with byte 10 ticking 440 at index 10.
TEST_F (TunerDisplay_J, MenusListTheirChoicesWithTheCurrentOneTicked)
{
    display->tunerParams[1] = 1;
    display->fillMenu (TunerDisplay::Menu::mode);
    EXPECT_EQ (entriesOf (display->tunerMenu), (std::vector<MenuEntry> {
        { 1, "Chromatic", false }, { 3, "Guitar Standard", false }, { 2, "Guitar Compensated", true }, { 4, "Bass", false } }));

    display->fillMenu (TunerDisplay::Menu::style);
    EXPECT_EQ (entriesOf (display->tunerMenu), (std::vector<MenuEntry> {
        { 1, "Flowing Display", true }, { 2, "Standard Display", false } }));

    display->fillMenu (TunerDisplay::Menu::pitch);
    const auto pitches = entriesOf (display->tunerMenu);
    ASSERT_EQ (pitches.size(), 21u);
    EXPECT_EQ (pitches.front(), (MenuEntry { 430, "430Hz", false }));
    EXPECT_EQ (pitches[10], (MenuEntry { 440, "440Hz", true }));
    EXPECT_EQ (pitches.back(), (MenuEntry { 450, "450Hz", false }));
}

TEST_F (TunerDisplay_J, DeviceSettingsAreReportedOnceAndTheStringPlaceFollowsTheMode)
{
    // Id 3 becomes mode byte 2. Guitar modes show the string place.
    ZavTunerComponent::modeSelectCallback (3, display.get());
    EXPECT_EQ (display->tunerParams[1], 2);
    EXPECT_EQ (display->modeLabel->getText(), "Guitar Standard");
    EXPECT_TRUE (display->stringImage->isVisible());
    EXPECT_EQ (listener.calls, 1);
    EXPECT_EQ (listener.last, display.get());

    // Chromatic (id 1) hides the string place, and a later device block with mode 2 leaves it
    // hidden. The listener count rises only for the callback.
    ZavTunerComponent::modeSelectCallback (1, display.get());
    EXPECT_FALSE (display->stringImage->isVisible());
    // A mode from the device does not bring the string place back.
    postTuner (NotifyTunerChanged, { 1, 2, 10, 0 });
    EXPECT_FALSE (display->stringImage->isVisible());
    EXPECT_EQ (listener.calls, 2);

    // 445Hz is stored as byte 15, that is 445 minus 430.
    ZavTunerComponent::pitchSelectCallback (445, display.get());
    EXPECT_EQ (display->tunerParams[2], 15);
    EXPECT_EQ (display->pitchLabel->getText(), "445Hz");
    EXPECT_EQ (listener.calls, 3);

    display->muteToggle->triggerClick();
    // triggerClick delivers the click through the message queue, so messages are pumped before the
    // mute byte is checked.
    pumpMessages (5);
    EXPECT_EQ (display->tunerParams[3], 1);
    EXPECT_EQ (listener.calls, 4);

    // Dismissed menus change nothing.
    ZavTunerComponent::modeSelectCallback (0, display.get());
    ZavTunerComponent::pitchSelectCallback (0, display.get());
    ZavTunerComponent::displaySelectCallback (0, display.get());
    ZavTunerComponent::modeSelectCallback (2, nullptr);
    EXPECT_EQ (listener.calls, 4);
    EXPECT_EQ (display->tunerParams[1], 2);
}

TEST_F (TunerDisplay_J, DisplayStyleGoesToTheModelsStoreAndNotToTheListeners)
{
    // The style store follows the current device id: J4 and J7 have their own stores, while R6 and
    // no device both use UserData.
    const struct { int deviceId; DeviceStateStore* (*store)(); } cases[] {
        { DeviceIdJ4, [] () -> DeviceStateStore* { return Singleton<UserDataJ4>::GetInstancePtr(); } },
        { DeviceIdJ7, [] () -> DeviceStateStore* { return Singleton<UserDataJ7>::GetInstancePtr(); } },
        { DeviceIdR6, [] () -> DeviceStateStore* { return Singleton<UserData>::GetInstancePtr(); } },
        { DeviceIdNone, [] () -> DeviceStateStore* { return Singleton<UserData>::GetInstancePtr(); } },
    };
    open();
    postReading (NotifyTunerSignal, 1);
    postReading (NotifyTunerCents, 62); // 12 cents sharp
    for (const auto& c : cases)
    {
        Singleton<ModelerConfig>::GetInstancePtr()->setDeviceID (c.deviceId);
        c.store()->userConfig = 0;
        // Choosing Standard (id 2) writes userConfig 1 and redraws the meter at once as bars.
        // Reading 62 is +12 cents, which is bar 1.
        ZavTunerComponent::displaySelectCallback (2, display.get());
        EXPECT_EQ (c.store()->userConfig, 1) << c.deviceId;
        EXPECT_TRUE (meter() == TunerDisplay::barImage (1));
        ZavTunerComponent::displaySelectCallback (1, display.get());
        EXPECT_EQ (c.store()->userConfig, 0) << c.deviceId;
    }
    // Style choices are never reported to the listener.
    EXPECT_EQ (listener.calls, 0);

    // The next tuner block takes the style from the store.
    Singleton<UserDataJ7>::GetInstancePtr()->userConfig = 1;
    Singleton<ModelerConfig>::GetInstancePtr()->setDeviceID (DeviceIdJ7);
    // A tuner block arriving after the J7 store holds userConfig 1 shows the Standard display.
    postTuner (NotifyTunerChanged, { 1, 0, 10, 0 });
    EXPECT_EQ (display->tunerParams[0], 1);
    EXPECT_EQ (display->displayLabel->getText(), "Standard Display");
}

// Changing language needs both setType and updateCurrentLanguage before the labels change. The
// pitch label is the same in both languages.
TEST_F (TunerDisplay_J, ChineseTextsComeFromTheirNames)
{
    auto* language = Singleton<LanguageManager>::GetInstancePtr();
    language->setType (LanguageSimplifiedChinese);
    language->updateCurrentLanguage();
    EXPECT_EQ (display->modeTitleLabel->getText(), juce::String (juce::CharPointer_UTF8 ("\xe6\xa0\xa1\xe9\x9f\xb3\xe6\xa8\xa1\xe5\xbc\x8f"))); // 校音模式
    EXPECT_EQ (display->pitchLabel->getText(), "440Hz");
    language->setType (LanguageEnglish);
    language->updateCurrentLanguage();
    EXPECT_EQ (display->modeTitleLabel->getText(), "Tuning Mode:");
}

TEST_F (TunerDisplay_J, ListenersAreKeptOnceAndDeletedDisplaysLeaveTheBus)
{
    // SetUp already added this listener, so adding it again still leaves one.
    display->addListener (&listener);
    EXPECT_EQ (display->getNumListeners(), 1);
    display->removeListener (&listener);
    EXPECT_EQ (display->getNumListeners(), 0);

    const auto listenersBefore = juce::ZavMessageManager::getInstance()->size();
    // Deleting the display takes its entry off the message bus.
    display.reset();
    EXPECT_EQ (juce::ZavMessageManager::getInstance()->size(), listenersBefore - 1);
}

// The wide display is 840 by 325. Its mode menu has no Bass entry, and mode 0 ticks Chromatic.
TEST_F (TunerDisplay_K, WideLayoutWithoutTheBassMode)
{
    EXPECT_EQ (display->getWidth(), 840);
    EXPECT_EQ (display->getHeight(), 325);
    EXPECT_EQ (display->tunerBackground->getBounds(), juce::Rectangle<int> (38, 0, 414, 212));
    EXPECT_EQ (display->meterImage->getBounds(), juce::Rectangle<int> (97, 37, 323, 114));
    EXPECT_EQ (display->noteImage->getBounds(), juce::Rectangle<int> (215, 220, 96, 105));
    EXPECT_EQ (display->stringImage->getBounds(), juce::Rectangle<int> (162, 220, 41, 105));
    EXPECT_EQ (display->muteToggle->getBounds(), juce::Rectangle<int> (375, 253, 41, 41));
    EXPECT_EQ (display->modeButton->getBounds(), juce::Rectangle<int> (633, 28, 200, 30));
    EXPECT_EQ (display->pitchLabel->getBounds(), juce::Rectangle<int> (658, 168, 150, 30));

    display->fillMenu (TunerDisplay::Menu::mode);
    EXPECT_EQ (entriesOf (display->tunerMenu), (std::vector<MenuEntry> {
        { 1, "Chromatic", true }, { 3, "Guitar Standard", false }, { 2, "Guitar Compensated", false } }));

    // Bass from the device still shows.
    postTuner (NotifyTunerChanged, { 1, 3, 10, 0 });
    // Bass (3) from the device is shown as a label, but with no Bass entry in the menu, nothing is
    // ticked.
    EXPECT_EQ (display->modeLabel->getText(), "Bass");
    display->fillMenu (TunerDisplay::Menu::mode);
    for (const auto& e : entriesOf (display->tunerMenu))
        EXPECT_FALSE (e.ticked);

    // Id 2 becomes mode byte 1, as in the narrow display, and is reported once.
    ZavTunerDravonComponent::modeSelectCallback (2, display.get());
    EXPECT_EQ (display->tunerParams[1], 1);
    EXPECT_EQ (listener.calls, 1);
}

// Each K model writes the style to its own store, and no device falls back to UserData.
TEST_F (TunerDisplay_K, DisplayStyleGoesToTheKStores)
{
    const struct { int deviceId; DeviceStateStore* (*store)(); } cases[] {
        { DeviceIdK1, [] () -> DeviceStateStore* { return Singleton<UserDataK1>::GetInstancePtr(); } },
        { DeviceIdK3, [] () -> DeviceStateStore* { return Singleton<UserDataK3>::GetInstancePtr(); } },
        { DeviceIdK5, [] () -> DeviceStateStore* { return Singleton<UserDataK5>::GetInstancePtr(); } },
        { DeviceIdNone, [] () -> DeviceStateStore* { return Singleton<UserData>::GetInstancePtr(); } },
    };
    for (const auto& c : cases)
    {
        Singleton<ModelerConfig>::GetInstancePtr()->setDeviceID (c.deviceId);
        ZavTunerDravonComponent::displaySelectCallback (2, display.get());
        EXPECT_EQ (c.store()->userConfig, 1) << c.deviceId;
    }
}
} // namespace tuner_display_test
