/*
 * Sets up and tears down what a protocol test drives: an editor window wired to a simulated amp
 * over the virtual cable, a recorder of numbered bus notifications, and a throwaway configuration
 * folder. ConnectedEditor builds the folder first, then the amp, a fast-polling link and the
 * window. Its destructor removes them and deletes the process-wide transmission objects, stores
 * and catalogue. settle counts the exchange as quiet only when the link's queue, the amp and the
 * deferred steps are all empty together.
 */
#include "tests/support/ProtocolHarness.h"

#include "tests/support/MessagePump.h"

#include "ui/CommonCode.h"
#include "protocol/ZavProtocolSupport.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"

#include <cstdlib>

namespace dravon::test
{
Bytes bytesOf (const juce::MidiMessage& m)
{
    return Bytes (m.getRawData(), m.getRawData() + m.getRawDataSize());
}

juce::MidiMessage messageOf (const Bytes& bytes)
{
    return juce::MidiMessage (bytes.data(), (int) bytes.size());
}

bool isFrame (const Bytes& m, juce::uint8 command, juce::uint8 direction)
{
    // A message shorter than seven bytes never matches. Only the four fixed header bytes, the
    // command and the direction are compared; the bytes after them are not checked.
    return m.size() >= 7 && m[0] == 0xF0 && m[1] == 0x43 && m[2] == 0x58 && m[3] == 0x70
        && m[4] == command && m[5] == direction;
}

//==============================================================================
NotificationRecorder::NotificationRecorder() { juce::ZavMessageManager::getInstance()->addListener (this); }

NotificationRecorder::~NotificationRecorder()
{
    // Removes itself only while a bus still exists, so a recorder that outlives the bus does not
    // touch it.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
}

void NotificationRecorder::handleNotification (juce::String, void*, int) {}

void NotificationRecorder::handleNotification (int id, void* data, int size)
{
    const std::lock_guard<std::mutex> sl (lock);
    Bytes payload;
    // The payload is copied under the lock so it stays valid after the sender's buffer goes away.
    // Null or empty data, and the main-component-created id, are stored with an empty payload but
    // still counted.
    if (data != nullptr && size > 0 && id != NotifyMainComponentCreated)
        payload.assign (static_cast<const juce::uint8*> (data), static_cast<const juce::uint8*> (data) + size);
    received.emplace_back (id, std::move (payload));
}

int NotificationRecorder::count (int id) const
{
    const std::lock_guard<std::mutex> sl (lock);
    return (int) std::count_if (received.begin(), received.end(), [id] (auto& r) { return r.first == id; });
}

std::vector<int> NotificationRecorder::ids() const
{
    const std::lock_guard<std::mutex> sl (lock);
    std::vector<int> result;
    for (auto& r : received)
        result.push_back (r.first);
    return result;
}

Bytes NotificationRecorder::lastPayload (int id) const
{
    const std::lock_guard<std::mutex> sl (lock);
    // Searching from the newest entry means a repeated id yields its latest payload. An id never
    // seen yields an empty vector, which looks the same as an empty payload.
    for (auto it = received.rbegin(); it != received.rend(); ++it)
        if (it->first == id)
            return it->second;
    return {};
}

void NotificationRecorder::clear()
{
    const std::lock_guard<std::mutex> sl (lock);
    received.clear();
}

juce::File makeUniqueTempFolder (const juce::String& prefix)
{
    // The Uuid keeps the name unique when several test processes share the temporary folder.
    // Whether createDirectory succeeded is not checked.
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile (prefix + "-" + juce::Uuid().toString());
    folder.createDirectory();
    return folder;
}

//==============================================================================
TemporaryConfigHome::TemporaryConfigHome()
{
    // Overwrites XDG_CONFIG_HOME for the whole process, so stores built afterwards place their
    // files under this folder.
    folder = makeUniqueTempFolder ("dravon-protocol-test");
    ::setenv ("XDG_CONFIG_HOME", folder.getFullPathName().toRawUTF8(), 1);
}

TemporaryConfigHome::~TemporaryConfigHome()
{
    folder.deleteRecursively();
}

void deleteProtocolSingletons()
{
    // Transmission objects go first, then the stores, and the catalogue last.
    ZavMidiTransmissionJ7::DeleteInstance();
    ZavMidiTransmissionJ4::DeleteInstance();
    ZavMidiTransmission::DeleteInstance();
    ZavMidiTransmissionK1::DeleteInstance();
    ZavMidiTransmissionK3::DeleteInstance();
    ZavMidiTransmissionK5::DeleteInstance();
    ZavMidiTransmissionK5_V2::DeleteInstance();
    UserDataJ7::DeleteInstance();
    UserDataJ4::DeleteInstance();
    UserData::DeleteInstance();
    UserDataK1::DeleteInstance();
    UserDataK3::DeleteInstance();
    UserDataK5::DeleteInstance();
    ModelerConfig::DeleteInstance();
}

//==============================================================================
ConnectedEditor::ConnectedEditor (sim::ModelCode model, sim::SimOptions options)
    : configHome (std::make_unique<TemporaryConfigHome>())
{
    // configHome is built in the initialiser list, before this body, so the amp, link and window
    // all start with the temporary folder in place.
    auto& cable = dravon::MidiPorts::useVirtualCable();
    simulatedAmp = std::make_unique<sim::SimulatedAmp> (cable, model, std::move (options));

    // Poll at once and often, so the ports open within milliseconds.
    juce::ZAV_MIDI_IO::_TimerDelayParams delays;
    delays.pollInterval = 5;
    delays.pollStartDelay = 0;
    delays.pollWindow = 60000;
    // The window is created only after the shared link is replaced, so link() returns this
    // fast-polling link for the whole test.
    ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);

    mainWindow = std::make_unique<MainWindow>();
}

ConnectedEditor::~ConnectedEditor()
{
    // Gives steps already on the message thread up to 2 s to run while the window still exists.
    // Then it removes the window, the link and the process-wide objects before the amp, and pumps
    // 5 ms so calls posted during teardown run.
    waitForDeferredSteps (2000);
    mainWindow.reset();
    shutDownZavLink();
    deleteProtocolSingletons();
    simulatedAmp.reset();
    pumpMessages (5);
}

bool ConnectedEditor::waitForConnection (int timeoutMs)
{
    // A main component appearing counts as the model being recognised. settle then gets a fresh
    // timeoutMs, so with the default of 10000 the whole wait can run to about 20 s.
    if (! pumpUntil ([this] { return mainWindow->getMainComponent() != nullptr; }, timeoutMs))
        return false;
    return settle (timeoutMs);
}

bool waitForDeferredSteps (int timeoutMs)
{
    return pumpUntil ([] { return dravon::protocol::pendingDeferredSteps() == 0; }, timeoutMs);
}

bool ConnectedEditor::settle (int timeoutMs)
{
    // Messages still on the cable first; then quiet means: nothing queued, nothing pending at the
    // amp, and still so after the deferred 1 ms steps had time to run (they may queue requests).
    dravon::MidiPorts::useVirtualCable().waitUntilDelivered (timeoutMs);

    auto quiet = [this]
    {
        return link().getNumQueuedMessages() == 0 && simulatedAmp->isIdle()
            && dravon::protocol::pendingDeferredSteps() == 0;
    };
    // One deadline bounds the loop, and each pumpUntil gets only the time that is left.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    // A reply handled on the MIDI thread may post its next step to the message thread after the
    // queue looked empty; so the calls posted while the cable delivered are run too, and quiet
    // must hold for two rounds in a row (a loaded machine can hold a thread back for longer
    // than one round).
    int quietRounds = 0;
    while (juce::Time::getMillisecondCounter() < deadline)
    {
        if (! pumpUntil (quiet, (int) (deadline - juce::Time::getMillisecondCounter())))
            return false;

        pumpMessages (2);
        dravon::MidiPorts::useVirtualCable().waitUntilDelivered (timeoutMs);
        pumpMessages (1);
        // A busy check resets the count. Quiet, busy, quiet, quiet returns true after the fourth
        // round; two quiet checks in a row return after the second.
        quietRounds = quiet() ? quietRounds + 1 : 0;
        if (quietRounds == 2)
            return true;
    }
    return false;
}

std::vector<Bytes> ConnectedEditor::sentByEditor() const
{
    std::vector<Bytes> result;
    for (auto& m : simulatedAmp->received())
        result.emplace_back (m.begin(), m.end());
    return result;
}
} // namespace dravon::test
