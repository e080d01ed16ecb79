#pragma once

#include <zav_link/zav_link.h>

#include "app/MainWindow.h"
#include "tools/devicesim/SimulatedAmp.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

// Shared pieces of the protocol tests: a recorder of bus notifications, a private configuration
// folder, and an editor connected to a simulated amplifier through the real link and cable.
namespace dravon::test
{
using Bytes = std::vector<juce::uint8>;

Bytes bytesOf (const juce::MidiMessage& m);
juce::MidiMessage messageOf (const Bytes& bytes);

// Records every notification posted on the bus while it exists (message thread).
class NotificationRecorder : public juce::ZavMessageManagerListener
{
public:
    NotificationRecorder();
    ~NotificationRecorder() override;

    void handleNotification (juce::String name, void* data, int size) override;
    void handleNotification (int id, void* data, int size) override;

    int count (int id) const;
    std::vector<int> ids() const;
    Bytes lastPayload (int id) const;
    void clear();

private:
    mutable std::mutex lock;
    std::vector<std::pair<int, Bytes>> received;
};

// Points XDG_CONFIG_HOME at a fresh temporary folder (removed afterwards), so the stores' local
// files of a test never touch the user's.
class TemporaryConfigHome
{
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();
    juce::File getFolder() const { return folder; }

private:
    juce::File folder;
};

// Deletes every process-wide object a test may have created (protocol objects, stores, catalogue,
// link, bus listeners stay with their owners).
void deleteProtocolSingletons();

// The editor (MainWindow) connected to a simulated amp of one model through the real link and the
// virtual cable, with fast polling. Destruction tears everything down again.
class ConnectedEditor
{
public:
    explicit ConnectedEditor (sim::ModelCode model, sim::SimOptions options = {});
    ~ConnectedEditor();

    sim::SimulatedAmp& amp() { return *simulatedAmp; }
    MainWindow& window() { return *mainWindow; }
    juce::ZAV_MIDI_IO& link() { return *ZAV_MIDI_IO_Manager::sharedMidiIO; }

    // Waits until the model is recognised and every queued request has been answered.
    bool waitForConnection (int timeoutMs = 10000);
    // Waits until the link's queue is empty and the amp has nothing pending, then lets the
    // deferred message-thread steps run.
    bool settle (int timeoutMs = 10000);

    // Editor -> amp messages recorded so far.
    std::vector<Bytes> sentByEditor() const;

private:
    std::unique_ptr<TemporaryConfigHome> configHome;
    std::unique_ptr<sim::SimulatedAmp> simulatedAmp;
    std::unique_ptr<MainWindow> mainWindow;
};

// Runs the message loop until every step the protocol handed to the message thread has run.
bool waitForDeferredSteps (int timeoutMs = 10000);

// A new, empty folder in the temporary folder, unique across test processes running at once.
juce::File makeUniqueTempFolder (const juce::String& prefix);

// Messages of the form F0 43 58 70 <command> <direction> ...
bool isFrame (const Bytes& m, juce::uint8 command, juce::uint8 direction);
} // namespace dravon::test
