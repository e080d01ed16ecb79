// Quitting with the tuner open: the window's teardown deletes the editor, whose tuner panel
// switches the amp's tuner off, and that frame reaches the amp once before the link closes its
// ports; also when the amp answers nothing any more, and without waiting for it. What waited in
// the queue before the quit is not sent.
// Quitting with a file dialog open: the window's teardown closes it, so that the framework's
// shutdown finds no dialog left to delete.
// Needs an X display: CTest runs *WindowTest* cases under a private Xvfb.
#include "app/MainWindow.h"
#include "app/StandaloneFilterWindow.h"
#include "editors/signalchain/SignalChainEditor.h"
#include "editors/k/KLineEditor.h"
#include "panels/presets/PresetExportPanel.h"
#include "ui/FileChooserSeam.h"
#include "editors/IRFileReads.h"
#include "protocol/ZavProtocolSupport.h"
#include "tests/editors/IRImportTestSupport.h"
#include "support/MessagePump.h"
#include "support/ProtocolHarness.h"
#include "support/WindowTestSupport.h"
#include "tools/devicesim/AmpState.h"
#include "tools/devicesim/SimFraming.h"
#include "tools/devicesim/SimModel.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace dravon;
using namespace dravon::test;

namespace quit_window_test
{
// The tuner write: F0 43 58 70 6F 01, the four bytes of the tuner block, four zero bytes, F7.
Bytes tunerWrite (juce::uint8 on, juce::uint8 mode, juce::uint8 pitch, juce::uint8 mute)
{
    return { 0xF0, 0x43, 0x58, 0x70, 0x6F, 0x01, on, mode, pitch, mute, 0x00, 0x00, 0x00, 0x00, 0xF7 };
}

juce::Button* tunerButtonOf (juce::Component* editor)
{
    if (auto* e = dynamic_cast<SignalChainEditor*> (editor))
        return e->tunerButton.get();
    if (auto* e = dynamic_cast<KLineEditor*> (editor))
        return e->tunerButton.get();
    return nullptr;
}

// The window of a model connected to its simulated amp, quit as the application quits it.
class QuitWindow : public ::testing::Test
{
protected:
    // `prepare` sets the amp up before the window connects to it.
    void start (sim::ModelCode model, const std::function<void (sim::AmpState&)>& prepare = {})
    {
        ASSERT_TRUE (openWindowTestDisplay()) << "no X display: run it through CTest";

        home = std::make_unique<TemporaryConfigHome>();
        sim::SimOptions options;
        options.playTuner = false;
        amp = std::make_unique<sim::SimulatedAmp> (MidiPorts::useVirtualCable(), model, options);
        amp->withState ([&prepare] (sim::AmpState& s)
        {
            s.tuner = { 0, 2, 12, 1 }; // tuner off, mode 2, A4 index 12, muted
            if (prepare != nullptr)
                prepare (s);
            return 0;
        });

        makeFastPollingLink();
        window = std::make_unique<StandaloneFilterWindow> ("DRAVONEDITOR", juce::Colours::black);
        ASSERT_TRUE (pumpUntil ([this] { return window->isConnected() && isQuiet(); }, 15000));
    }

    void TearDown() override
    {
        window.reset();
        amp.reset();
        home.reset();
    }

    bool isQuiet() const
    {
        auto* link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        return link != nullptr && link->getNumQueuedMessages() == 0 && amp->isIdle();
    }

    // The editor's tuner button: the panel opens, and the tuner read switches the amp's tuner on.
    void openTuner()
    {
        auto* button = tunerButtonOf (window->getMainWindow()->getMainComponent());
        ASSERT_NE (button, nullptr);
        button->triggerClick();
        ASSERT_TRUE (pumpUntil ([this] { return amp->stateSnapshot().tuner[0] == 1 && isQuiet(); }, 5000));
    }

    // Quits as the application does, then lets the cable hand the amp what it still carries.
    void quit()
    {
        window.reset();
        ASSERT_TRUE (MidiPorts::useVirtualCable().waitUntilDelivered());
    }

    int received (const Bytes& message) const
    {
        return amp->countReceived ([message] (const Bytes& m) { return m == message; });
    }

    // A first-framing frame as the amp takes it: a newer K5 wants F0 00 21 7A 70 ... for
    // F0 43 58 70 ...
    Bytes inAmpsFraming (const Bytes& firstFraming) const
    {
        return amp->model().framing == sim::Framing::second ? sim::toSecondFraming (firstFraming) : firstFraming;
    }

    std::unique_ptr<TemporaryConfigHome> home;
    std::unique_ptr<sim::SimulatedAmp> amp;
    std::unique_ptr<StandaloneFilterWindow> window;
};

class QuitWindowTest : public QuitWindow, public ::testing::WithParamInterface<sim::ModelCode>
{
protected:
    void SetUp() override { start (GetParam()); }
};

TEST_P (QuitWindowTest, SwitchesTheAmpsTunerOffBeforeTheLinkCloses)
{
    openTuner();
    ASSERT_EQ (received (inAmpsFraming (tunerWrite (1, 2, 12, 1))), 1);

    quit();
    EXPECT_EQ (received (inAmpsFraming (tunerWrite (0, 2, 12, 1))), 1);
    EXPECT_EQ (amp->stateSnapshot().tuner[0], 0);
}

TEST_P (QuitWindowTest, SendsTheTunerOffFrameButNothingThatWaitedWhenTheAmpNoLongerAnswers)
{
    openTuner();

    // From now on the amp answers nothing; a read waits at the head of the queue for its reply,
    // and behind it a control change, a program change and a block write wait to go out.
    amp->ignoreNext ([] (const Bytes&) { return true; }, 1 << 30);
    amp->clearTraffic();
    auto& link = *ZAV_MIDI_IO_Manager::sharedMidiIO;
    const auto neverAnswered = [] (const juce::MidiMessage&, juce::ZAV_MIDI_IO::SendData*) { return -1; };
    const Bytes systemRead { 0xF0, 0x43, 0x58, 0x70, 0x14, 0x00, 0xF7 };
    link.addOutputMessageFromData (systemRead.data(), (int) systemRead.size(), neverAnswered, {}, false, 60000);
    ASSERT_TRUE (pumpUntil ([&] { return received (systemRead) == 1; }, 5000));

    const Bytes change { 0xB0, 0x07, 0x21 }, program { 0xC0, 0x03 };
    const Bytes loopWrite { 0xF0, 0x43, 0x58, 0x70, 0x18, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
    link.addControllerEvent (change[1], change[2]);
    link.addProgramChange (program[1]);
    link.addOutputMessageFromData (loopWrite.data(), (int) loopWrite.size(), neverAnswered, {}, false, 1000);

    quit();
    // What the closing tuner panel queued goes out once; what waited before the quit does not,
    // and what went out already is not sent again.
    EXPECT_EQ (received (inAmpsFraming (tunerWrite (0, 2, 12, 1))), 1);
    EXPECT_EQ (received (systemRead), 1);
    EXPECT_EQ (received (change), 0);
    EXPECT_EQ (received (program), 0);
    EXPECT_EQ (received (loopWrite), 0);
}

// One model of each tuner panel: the J7 and R6/R9 panel, and the K line's in both framings.
INSTANTIATE_TEST_SUITE_P (Models, QuitWindowTest,
                          ::testing::Values (sim::ModelCode::J7, sim::ModelCode::R9, sim::ModelCode::K3, sim::ModelCode::K5),
                          [] (const auto& info) { return std::string (sim::traitsOf (info.param).codeText); });

// The file dialogs a user can leave open.
enum class Dialog
{
    presetImport, // the editor's import button
    presetExport, // the export panel's Export button, every row marked
    irImport      // the load button of a user IR slot
};

struct DialogCase
{
    sim::ModelCode model;
    Dialog dialog;
    const char* name;
};

void PrintTo (const DialogCase& c, std::ostream* out) { *out << c.name; }

juce::FileChooserDialogBox* fileDialogOnScreen()
{
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            return box;
    return nullptr;
}

class QuitWithDialogWindowTest : public QuitWindow, public ::testing::WithParamInterface<DialogCase>
{
protected:
    void SetUp() override
    {
        if (GetParam().dialog != Dialog::irImport)
            return start (GetParam().model);
        // The IR module (preset byte 9 on the signal-chain models) on user slot 40.
        start (GetParam().model, [] (sim::AmpState& s) { s.current[9] = 40; });
    }

    // Presses the button the user presses for `dialog` and waits until the real dialog is shown.
    void openDialog (Dialog dialog)
    {
        auto* editor = window->getMainWindow()->getMainComponent();
        auto* chain = dynamic_cast<SignalChainEditor*> (editor);
        auto* kLine = dynamic_cast<KLineEditor*> (editor);
        ASSERT_TRUE (chain != nullptr || kLine != nullptr);

        const auto press = [] (juce::Button* button)
        {
            ASSERT_NE (button, nullptr);
            button->triggerClick();
            pumpMessages (10);
        };

        switch (dialog)
        {
            case Dialog::presetImport:
                press (chain != nullptr ? chain->presetImportButton.get() : kLine->importButton.get());
                break;
            case Dialog::presetExport:
            {
                press (chain != nullptr ? chain->presetExportButton.get() : kLine->exportButton.get());
                auto* base = dynamic_cast<ZavMainEditorBase*> (editor);
                ASSERT_NE (base, nullptr);
                auto* panel = dynamic_cast<PresetExportPanel*> (base->getPanel (presetExportPanel));
                ASSERT_NE (panel, nullptr);
                press (&panel->getSelectAllToggle());
                ASSERT_TRUE (panel->getExportButton().isEnabled());
                press (&panel->getExportButton());
                break;
            }
            case Dialog::irImport:
                ASSERT_NE (chain, nullptr);
                ASSERT_TRUE (chain->loadIRButton->isVisible()) << "the amp's preset is not on a user IR slot";
                press (chain->loadIRButton.get());
                break;
        }

        ASSERT_TRUE (pumpUntil ([] { return fileDialogOnScreen() != nullptr; }, 5000)) << "no file dialog";
        ASSERT_EQ (FileChooserSeam::openDialogCount(), 1);
    }
};

TEST_P (QuitWithDialogWindowTest, ClosesTheDialogBeforeTheFrameworkShutsDown)
{
    ASSERT_FALSE (FileChooserSeam::hasOverride());
    openDialog (GetParam().dialog);
    ASSERT_FALSE (HasFatalFailure());

    quit();
    EXPECT_EQ (FileChooserSeam::openDialogCount(), 0);
    EXPECT_EQ (fileDialogOnScreen(), nullptr);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

    // The framework's shutdown then deletes the modal manager with whatever it still holds; a
    // dialog left open would be deleted there a second time.
    juce::ModalComponentManager::deleteInstance();
}

INSTANTIATE_TEST_SUITE_P (Dialogs, QuitWithDialogWindowTest,
                          ::testing::Values (DialogCase { sim::ModelCode::J7, Dialog::presetImport, "J7_PresetImport" },
                                             DialogCase { sim::ModelCode::J7, Dialog::presetExport, "J7_PresetExport" },
                                             DialogCase { sim::ModelCode::J7, Dialog::irImport, "J7_IRImport" },
                                             DialogCase { sim::ModelCode::R9, Dialog::presetImport, "R9_PresetImport" },
                                             DialogCase { sim::ModelCode::R9, Dialog::presetExport, "R9_PresetExport" },
                                             DialogCase { sim::ModelCode::R9, Dialog::irImport, "R9_IRImport" },
                                             DialogCase { sim::ModelCode::K1, Dialog::presetImport, "K1_PresetImport" },
                                             DialogCase { sim::ModelCode::K3, Dialog::presetImport, "K3_PresetImport" },
                                             DialogCase { sim::ModelCode::K3, Dialog::presetExport, "K3_PresetExport" }),
                          [] (const auto& info) { return std::string (info.param.name); });

// Quitting while a chosen IR file is being read: the read may never end (a pipe chosen as the
// file, a network share that stopped answering), and the quit neither waits for it nor kills it.
struct ReadCase
{
    sim::ModelCode model;
    bool pipe; // a pipe is chosen; otherwise a sound file whose read hangs until the test lets it go
    const char* name;
};

void PrintTo (const ReadCase& c, std::ostream* out) { *out << c.name; }

class QuitWhileReadingIRWindowTest : public QuitWindow, public ::testing::WithParamInterface<ReadCase>
{
protected:
    // The IR module on user slot 40.
    void SetUp() override { start (GetParam().model, [] (sim::AmpState& s) { s.current[9] = 40; }); }

    void TearDown() override
    {
        release->signal();
        IRFileReads::setRead ({});
        protocol::setRefusalHandler ({});
        QuitWindow::TearDown();
        folder.deleteRecursively();
    }

    std::shared_ptr<juce::WaitableEvent> started = std::make_shared<juce::WaitableEvent> (true);
    std::shared_ptr<juce::WaitableEvent> release = std::make_shared<juce::WaitableEvent> (true);
    juce::File folder = makeUniqueTempFolder ("dravon-quit-ir");
};

TEST_P (QuitWhileReadingIRWindowTest, QuitsWithoutWaitingForTheRead)
{
    juce::StringArray told;
    protocol::setRefusalHandler ([&told] (const juce::String&, const juce::String& message) { told.add (message); });

    const auto chosen = folder.getChildFile ("Cabinet.wav");
    if (GetParam().pipe)
    {
        ASSERT_EQ (::mkfifo (chosen.getFullPathName().toRawUTF8(), 0644), 0);
    }
    else
    {
        ASSERT_TRUE (ir::writeWav (chosen, ir::decayingClick (1500), 48000.0));
        IRFileReads::setRead ([started = started, release = release] (const juce::File& file)
        {
            started->signal();
            release->wait (-1);
            return IRImport::readFile (file);
        });
    }

    FileChooserSeam::ScopedOverride seam ([chosen] (const FileChooserRequest&, FileChooserDone done) { done (chosen); });
    auto* chain = dynamic_cast<SignalChainEditor*> (window->getMainWindow()->getMainComponent());
    ASSERT_NE (chain, nullptr);
    ASSERT_TRUE (chain->loadIRButton->isVisible()) << "the amp's preset is not on a user IR slot";
    amp->clearTraffic();
    chain->loadIRButton->triggerClick();

    if (GetParam().pipe)
        ASSERT_TRUE (pumpUntil ([&told] { return ! told.isEmpty(); }, 20000)) << "the pipe is still being read";
    else
        ASSERT_TRUE (pumpUntil ([this] { return started->wait (0); }, 20000)) << "the read did not start";

    quit();

    // What the read brings back afterwards reaches nothing.
    release->signal();
    pumpMessages (100);
    const auto expected = GetParam().pipe ? juce::StringArray (juce::String ("file format error")) : juce::StringArray();
    EXPECT_EQ (told, expected);
    EXPECT_EQ (amp->countReceived ([] (const Bytes& m) { return m.size() > 6 && m[4] == 0x10; }), 0) << "IR data was sent";
}

INSTANTIATE_TEST_SUITE_P (Reads, QuitWhileReadingIRWindowTest,
                          ::testing::Values (ReadCase { sim::ModelCode::R9, true, "R9_Pipe" },
                                             ReadCase { sim::ModelCode::R9, false, "R9_ReadThatHangs" },
                                             ReadCase { sim::ModelCode::J7, false, "J7_ReadThatHangs" }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace quit_window_test
