// IR import, delete and export of the IR area against the simulated R9, through the real link and
// protocol, with the file dialogs answered through the seam.
#include "tests/editors/IRAreaTestSupport.h"
#include "tests/editors/IRImportTestSupport.h"
#include "tests/support/MessagePump.h"
#include "tests/support/ProtocolHarness.h"

#include "editors/IRFileReads.h"
#include "ui/FileChooserSeam.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace dravon;
using namespace dravon::test;
using namespace dravon::test::ir;

namespace ir_slots_r9_test
{
// Hands the bus's notifications to the area, as the editor does.
struct AreaForwarder : juce::ZavMessageManagerListener
{
    explicit AreaForwarder (CabinetIRArea& a) : area (a) { juce::ZavMessageManager::getInstance()->addListener (this); }
    ~AreaForwarder() override
    {
        if (auto* bus = juce::ZavMessageManager::manager.load())
            bus->remove (this);
    }
    void handleNotification (int id, void* data, int size) override { area.handleNotification (id, data, size); }

    CabinetIRArea& area;
};

class IRSlotsR9 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = std::make_unique<ConnectedEditor> (sim::ModelCode::R9);
        ASSERT_TRUE (editor->waitForConnection());
        store = UserData::GetInstancePtr();

        auto hooks = makeCabinetIRHooksR6R9();
        hooks.reportImportFailure = [this] (const juce::String& m) { failures.push_back (m); };
        area = std::make_unique<CabinetIRArea> (controls.parts(), cabinetIRTraitsR6R9(), hooks);
        forwarder = std::make_unique<AreaForwarder> (*area);

        folder = makeUniqueTempFolder ("dravon-irslots");
        folder.createDirectory();
        editor->amp().clearTraffic();
        notes.clear();
    }

    void TearDown() override
    {
        forwarder.reset();
        area.reset();
        editor.reset();
        folder.deleteRecursively();
    }

    void setIRByte (int value) { store->setBlockByte (DeviceStateStore::Block::currentPreset, 9, (juce::uint8) value); }

    // Waits until the upload of `name` into the 0-based `slot` has begun. The slot's new name is
    // written as the upload starts and stays, where the pending upload itself can come and go
    // between two looks on a loaded machine.
    bool uploadBegins (int slot, const juce::String& name)
    {
        const auto expected = juce::String (slot + 1) + "." + name;
        return pumpUntil ([&] { return store->getIRName ((unsigned char) slot) == expected; }, 20000);
    }

    // Answers the next dialog later, when the test says so.
    struct HeldDialog
    {
        std::vector<FileChooserRequest> requests;
        FileChooserDone done;
    };
    FileChooserSeam::Handler holdInto (HeldDialog& held)
    {
        return [&held] (const FileChooserRequest& r, FileChooserDone d) { held.requests.push_back (r); held.done = std::move (d); };
    }

    std::unique_ptr<ConnectedEditor> editor;
    UserData* store = nullptr;
    IRAreaControls controls;
    std::unique_ptr<CabinetIRArea> area;
    std::unique_ptr<AreaForwarder> forwarder;
    NotificationRecorder notes;
    std::vector<juce::String> failures;
    juce::File folder;
};

TEST_F (IRSlotsR9, ImportUploadsToTheSlotChosenAtTheStartAndCachesAfterTheAcknowledgement)
{
    const auto wav = folder.getChildFile ("Room.A.wav");
    ASSERT_TRUE (writeWav (wav, decayingClick (3000), 44100.0));

    HeldDialog dialog;
    FileChooserSeam::ScopedOverride seam (holdInto (dialog));

    setIRByte (0x40 | 37); // user slot 37, 0-based 36
    area->loadIRClicked();
    ASSERT_EQ (dialog.requests.size(), 1u);
    EXPECT_EQ (dialog.requests[0].title, "Choose a wav file to load.");
    EXPECT_EQ (dialog.requests[0].patterns, "*.wav");
    EXPECT_FALSE (dialog.requests[0].isSave());

    // The user moves to another slot while the dialog is open.
    setIRByte (0x40 | 41);
    // A slower amp, so that the upload is still waiting for its acknowledgement when looked at
    // (a loaded machine can otherwise run the whole upload within one look).
    editor->amp().setReplyDelay (50);
    dialog.done (wav);

    // The file is read off the message thread; the upload follows on it.
    ASSERT_TRUE (pumpUntil ([&] { return area->getPendingImports().size() > 0; }, 20000));
    ASSERT_EQ (area->getPendingImports().size(), 1);
    EXPECT_EQ (store->loadLocalIRData (36).used, 0u); // nothing cached before the device acknowledges
    EXPECT_EQ (store->getIRName (36), "37.Room.A");
    EXPECT_EQ (notes.count (NotifyIRSpectrumData), 0); // the screen shows another slot
    const auto uploaded = area->getPendingImports().oldest()->samples;

    ASSERT_TRUE (editor->settle());

    const auto sent = editor->sentByEditor();
    ASSERT_EQ (sent.size(), 65u);
    for (size_t i = 0; i < 64; ++i)
    {
        ASSERT_TRUE (isFrame (sent[i], 0x10, 0x01) && sent[i].size() == 205) << i;
        EXPECT_EQ (sent[i][7], 36 << 1) << i; // packed slot 36
    }
    EXPECT_TRUE (isFrame (sent[64], 0x09, 0x01));
    EXPECT_EQ (sent[64].size(), 61u);
    EXPECT_EQ (sent[64][6], 36);

    const auto state = editor->amp().stateSnapshot();
    EXPECT_EQ (juce::String ((const char*) state.irSlots[36].name.data()), "Room.A");
    EXPECT_EQ (state.irSlots[36].samples[2047], uploaded[2047]);

    const auto cached = store->loadLocalIRData (36);
    EXPECT_EQ (cached.used, 1u);
    EXPECT_STREQ (cached.name, "Room.A");
    for (size_t i = 0; i < uploaded.size(); ++i)
        ASSERT_EQ (cached.samples[i], state.irSlots[36].samples[i]) << i;
    EXPECT_EQ (area->getPendingImports().size(), 0);
    EXPECT_TRUE (failures.empty());
}

TEST_F (IRSlotsR9, ImportIntoTheCurrentSlotShowsTheNewCurveAtOnce)
{
    const auto wav = folder.getChildFile ("Hall.wav");
    ASSERT_TRUE (writeWav (wav, decayingClick (1500), 48000.0));
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (wav); });

    setIRByte (40);
    editor->amp().setReplyDelay (50); // keeps the upload pending until it is looked at
    area->loadIRClicked();
    ASSERT_TRUE (pumpUntil ([&] { return area->getPendingImports().size() > 0; }, 20000));
    ASSERT_EQ (notes.count (NotifyIRSpectrumData), 1);
    EXPECT_EQ (controls.spectrum.samples[2047], area->getPendingImports().oldest()->samples[2047]);
    ASSERT_TRUE (editor->settle());
    EXPECT_EQ (store->loadLocalIRData (39).used, 1u);
}

TEST_F (IRSlotsR9, AnAreaGoneWhileItsFileIsReadUploadsNothing)
{
    const auto wav = folder.getChildFile ("Late.wav");
    ASSERT_TRUE (writeWav (wav, decayingClick (1500), 48000.0));
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (wav); });

    setIRByte (40);
    area->loadIRClicked();
    forwarder.reset();
    area.reset(); // the editor closes before the read has come back

    pumpMessages (300);
    ASSERT_TRUE (editor->settle());
    EXPECT_TRUE (editor->sentByEditor().empty());
    EXPECT_EQ (store->getIRName (39), juce::String ("40.--------"));
}

TEST_F (IRSlotsR9, APipeChosenAsTheFileIsRefusedAndTheNextImportRuns)
{
    // A pipe never ends opening: the import refuses it as a file it cannot read, and goes on.
    const auto pipe = folder.getChildFile ("Pipe.wav");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0);
    const auto wav = folder.getChildFile ("Room.wav");
    ASSERT_TRUE (writeWav (wav, decayingClick (1500), 48000.0));
    juce::File answer = pipe;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (answer); });

    setIRByte (40);
    area->loadIRClicked();
    ASSERT_TRUE (pumpUntil ([&] { return ! failures.empty(); }, 20000));
    EXPECT_EQ (failures, (std::vector<juce::String> { "file format error" }));

    answer = wav;
    area->loadIRClicked();
    ASSERT_TRUE (uploadBegins (39, "Room"));
    ASSERT_TRUE (editor->settle());
    EXPECT_EQ (store->loadLocalIRData (39).used, 1u);
    EXPECT_EQ (failures.size(), 1u);
}

TEST_F (IRSlotsR9, AReadThatNeverEndsHoldsUpNeitherTheNextImportNorTheAreasEnd)
{
    // The first read hangs (a file on a share that stopped answering) until the test lets it go.
    auto started = std::make_shared<juce::WaitableEvent> (true);
    auto release = std::make_shared<juce::WaitableEvent> (true);
    const auto hanging = folder.getChildFile ("Hanging.wav");
    IRFileReads::setRead ([started, release, hanging] (const juce::File& chosen)
    {
        if (chosen != hanging)
            return IRImport::readFile (chosen);
        started->signal();
        release->wait (-1);
        return IRImport::readFile (chosen);
    });
    const auto wav = folder.getChildFile ("Room.wav");
    ASSERT_TRUE (writeWav (wav, decayingClick (1500), 48000.0));
    ASSERT_TRUE (writeWav (hanging, decayingClick (1500, 0.25f), 48000.0));
    juce::File answer = hanging;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (answer); });

    setIRByte (0x40 | 38); // slot 37
    area->loadIRClicked();
    ASSERT_TRUE (pumpUntil ([&] { return started->wait (0); }, 20000));

    answer = wav;
    setIRByte (40); // slot 39
    area->loadIRClicked();
    ASSERT_TRUE (uploadBegins (39, "Room"));
    ASSERT_TRUE (editor->settle());
    EXPECT_EQ (store->loadLocalIRData (39).used, 1u);

    // The editor goes (a model switch, or quit) while the read still hangs: nothing waits for it.
    forwarder.reset();
    area.reset();
    editor->amp().clearTraffic();

    release->signal();
    IRFileReads::setRead ({});
    pumpMessages (300);
    ASSERT_TRUE (editor->settle());
    EXPECT_TRUE (editor->sentByEditor().empty());
    EXPECT_EQ (store->getIRName (37), juce::String ("38.--------"));
    EXPECT_TRUE (failures.empty());
}

TEST_F (IRSlotsR9, TheLastFileChosenForASlotIsTheOneItGets)
{
    // The first read ends after the second: what it read is dropped.
    auto release = std::make_shared<juce::WaitableEvent> (true);
    auto firstDone = std::make_shared<juce::WaitableEvent> (true);
    const auto first = folder.getChildFile ("First.wav");
    const auto second = folder.getChildFile ("Second.wav");
    ASSERT_TRUE (writeWav (first, decayingClick (1500), 48000.0));
    ASSERT_TRUE (writeWav (second, decayingClick (1500, 0.25f), 48000.0));
    IRFileReads::setRead ([release, firstDone, first] (const juce::File& chosen)
    {
        if (chosen != first)
            return IRImport::readFile (chosen);
        release->wait (-1);
        auto read = IRImport::readFile (chosen);
        firstDone->signal();
        return read;
    });
    juce::File answer = first;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (answer); });

    setIRByte (40);
    area->loadIRClicked();
    answer = second;
    area->loadIRClicked();
    ASSERT_TRUE (uploadBegins (39, "Second"));
    ASSERT_TRUE (editor->settle());

    release->signal();
    ASSERT_TRUE (firstDone->wait (20000));
    IRFileReads::setRead ({});
    pumpMessages (300);
    ASSERT_TRUE (editor->settle());

    EXPECT_EQ (store->getIRName (39), "40.Second");
    EXPECT_EQ (area->getPendingImports().size(), 0);
    EXPECT_EQ (juce::String ((const char*) editor->amp().stateSnapshot().irSlots[39].name.data()), "Second");
}

TEST_F (IRSlotsR9, RefusedImportsSendNothing)
{
    const auto silent = folder.getChildFile ("silence.wav");
    ASSERT_TRUE (writeWav (silent, std::vector<float> (2048, 0.0f), 48000.0));
    int asked = 0;
    juce::File answer;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { ++asked; done (answer); });

    const struct { const char* what; int irByte; juce::File file; int dialogs; std::vector<juce::String> failures; } cases[] = {
        { "factory slot", 3, silent, 0, {} },
        { "no IR", 0, silent, 0, {} },
        { "cancelled", 40, juce::File(), 1, {} },
        { "silent file", 40, silent, 1, { "The IR file holds no sound in its level band." } },
    };

    for (const auto& c : cases)
    {
        asked = 0;
        failures.clear();
        answer = c.file;
        setIRByte (c.irByte);
        area->loadIRClicked();
        if (! c.failures.empty())
            pumpUntil ([&] { return ! failures.empty(); });
        EXPECT_EQ (asked, c.dialogs) << c.what;
        EXPECT_EQ (failures, c.failures) << c.what;
    }

    ASSERT_TRUE (editor->settle());
    EXPECT_TRUE (editor->sentByEditor().empty());
    EXPECT_EQ (area->getPendingImports().size(), 0);
}

TEST_F (IRSlotsR9, DeleteSendsTheSlotsFrame)
{
    for (int irByte : { 3, 0 }) // factory slot, no IR: nothing
    {
        setIRByte (irByte);
        area->deleteIRClicked();
    }

    setIRByte (0x25); // slot 37, module off
    area->deleteIRClicked();
    ASSERT_TRUE (editor->settle());

    const auto sent = editor->sentByEditor();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x16, 0x01, 0x24, 0, 0, 0, 0, 0, 0, 0, 0xF7 }));
    EXPECT_EQ (notes.count (NotifyIRDeleted), 1);
}

TEST_F (IRSlotsR9, ExportWritesTheChosenFile)
{
    const auto& used = sim::factoryUserIRSlots();
    ASSERT_FALSE (used.empty());
    const int slot = used.front();

    const auto target = folder.getChildFile ("exported.wav");
    std::vector<FileChooserRequest> requests;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest& r, FileChooserDone done)
    {
        requests.push_back (r);
        done (target);
    });

    setIRByte (0x40 | (slot + 1));
    area->exportIRClicked();
    ASSERT_TRUE (editor->settle());

    ASSERT_EQ (requests.size(), 1u);
    EXPECT_TRUE (requests[0].isSave());
    ASSERT_TRUE (target.existsAsFile());
    EXPECT_GE (target.getSize(), (juce::int64) (2048 * 4));

    int readFrames = 0;
    for (const auto& m : editor->sentByEditor())
        readFrames += isFrame (m, 0x10, 0x00) ? 1 : 0;
    EXPECT_EQ (readFrames, 64);
}

TEST_F (IRSlotsR9, EveryExportProposesTheDesktopWhereverFilesWereChosenBefore)
{
    // The save dialog proposes the desktop (the home folder where there is none) every time,
    // after an export into one folder and an import from another alike: there it proposes the
    // slot's number, a full stop, its name and ".wav".
    const auto desktop = juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
    const auto proposedFolder = desktop.isDirectory() ? desktop : juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const int slot = sim::factoryUserIRSlots().front();
    const auto importFolder = folder.getChildFile ("irs");
    ASSERT_TRUE (importFolder.createDirectory());
    const auto wav = importFolder.getChildFile ("Room.wav");
    ASSERT_TRUE (writeWav (wav, decayingClick (1500), 48000.0));

    std::vector<FileChooserRequest> requests;
    juce::File answer;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest& r, FileChooserDone done)
    {
        requests.push_back (r);
        done (answer);
    });
    setIRByte (0x40 | (slot + 1));

    answer = folder.getChildFile ("kept.wav");
    area->exportIRClicked();
    ASSERT_TRUE (editor->settle());
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].initialLocation.getParentDirectory(), proposedFolder) << requests[0].initialLocation.getFullPathName();
    ASSERT_TRUE (answer.existsAsFile());

    answer = wav;
    area->loadIRClicked();
    ASSERT_TRUE (uploadBegins (slot, "Room"));
    ASSERT_TRUE (editor->settle());
    ASSERT_EQ (store->getIRName ((unsigned char) slot), juce::String (slot + 1) + ".Room");

    answer = juce::File();
    area->exportIRClicked();
    ASSERT_TRUE (editor->settle());
    ASSERT_EQ (requests.size(), 3u);
    EXPECT_TRUE (requests[2].isSave());
    EXPECT_EQ (requests[2].initialLocation, proposedFolder.getChildFile (juce::String (slot + 1) + ".Room.wav"))
        << requests[2].initialLocation.getFullPathName();
}
} // namespace ir_slots_r9_test
