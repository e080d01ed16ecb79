/*
 * Drives the R9 editor's IR buttons and IR knobs against the simulated amp and checks what reaches
 * it. Each test sets the preset's IR byte through showIRSlot and installs a FileChooserSeam
 * override that answers any file dialog at once with a prepared file. It then clicks a button and
 * pumps messages until frames are sent or a file appears. Last, it compares the frames, the
 * store's IR cache, the amp's slot state and which buttons are visible.
 */
#include "MainContentTestSupport.h"

#include "editors/CabinetIRArea.h"
#include "ui/FileChooserSeam.h"
#include "tests/editors/IRImportTestSupport.h"

using namespace dravon;
using namespace dravon::test;

// The IR buttons of the editor against the simulated R9: import of a real sound file, delete and
// export of a user slot, with the file dialogs answered through the seam.
namespace
{
class MainContentIRR9 : public MainContentFixture
{
protected:
    // irByte is the preset's IR byte: 0x40 is the on bit and the low bits hold the 1-based slot,
    // so 0x40 | 38 is slot 38 (0-based 37), switched on. A failing assertion here returns only
    // from this helper, not from the test.
    void showIRSlot (int irByte)
    {
        auto preset = store->copyCurrentPreset();
        preset[9] = (juce::uint8) irByte;
        showPreset (preset);
        ASSERT_TRUE (connection->settle());
    }
};

TEST_F (MainContentIRR9, ImportOfAWavFileUploadsItAndCachesItAfterTheAcknowledgement)
{
    const auto folder = makeUniqueTempFolder ("dravon-editor-import-ir");
    ASSERT_TRUE (folder.createDirectory());
    const auto recording = folder.getChildFile ("Cab.A.wav");
    ASSERT_TRUE (ir::writeWav (recording, ir::decayingClick (3000), 44100.0));

    showIRSlot (0x40 | 38); // user slot 38 (0-based 37), on
    ASSERT_TRUE (editor->loadIRButton->isVisible());
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (recording); });

    const auto before = sentCount();
    editor->loadIRButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    const auto sent = sentSince (before);
    // The upload is 64 data frames of command 0x10, each 205 bytes long, followed by one closing
    // frame of command 0x09 whose byte 6 is the 0-based slot.
    ASSERT_EQ (sent.size(), 65u);
    for (size_t i = 0; i < 64; ++i)
        EXPECT_TRUE (isFrame (sent[i], 0x10, 0x01) && sent[i].size() == 205) << i;
    EXPECT_TRUE (isFrame (sent[64], 0x09, 0x01));
    EXPECT_EQ (sent[64][6], 37);

    // This is read only after settle, as the cache follows the amp's acknowledgement. The cached
    // name drops the .wav extension, and getIRName puts the 1-based slot number in front of it.
    const auto cached = store->loadLocalIRData (37);
    EXPECT_EQ (cached.used, 1u);
    EXPECT_STREQ (cached.name, "Cab.A");
    EXPECT_EQ (store->getIRName (37), "38.Cab.A");
    EXPECT_EQ (cached.samples[2047], connection->amp().stateSnapshot().irSlots[37].samples[2047]);
    EXPECT_EQ (editor->spectrumView->samples[2047], cached.samples[2047]);
    // The slot now holds an IR: delete and export show.
    EXPECT_TRUE (editor->deleteIRButton->isVisible());
    EXPECT_TRUE (editor->exportIRButton->isVisible());
    folder.deleteRecursively();
}

TEST_F (MainContentIRR9, DeleteAndExportOfTheCurrentUserSlot)
{
    // A used user slot of the simulated amp's bank.
    int used = -1;
    // User slots are searched from 0-based 36 up to 53, taking the first used one. showIRSlot then
    // gets the 1-based number with the on bit clear.
    for (int slot = 36; slot < 54 && used < 0; ++slot)
        if (connection->amp().stateSnapshot().irSlots[(size_t) slot].used != 0)
            used = slot;
    ASSERT_GE (used, 0);
    showIRSlot (used + 1);
    ASSERT_TRUE (editor->exportIRButton->isVisible());

    const auto folder = makeUniqueTempFolder ("dravon-editor-export");
    ASSERT_TRUE (folder.createDirectory());
    const auto target = folder.getChildFile ("exported.wav");
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest&, FileChooserDone done) { done (target); });

    editor->exportIRButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return target.existsAsFile(); }, 10000));
    ASSERT_TRUE (connection->settle());
    EXPECT_GT (target.getSize(), 8192);

    const auto before = sentCount();
    editor->deleteIRButton->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());
    const auto sent = sentSince (before);
    ASSERT_FALSE (sent.empty());
    // The delete frame carries command 0x16, the 0-based slot in byte 6, and seven zero bytes
    // before the closing 0xF7.
    EXPECT_EQ (sent[0], (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x16, 0x01, (juce::uint8) used, 0, 0, 0, 0, 0, 0, 0, 0xF7 }));
    EXPECT_EQ (connection->amp().stateSnapshot().irSlots[(size_t) used].used, 0u);
    EXPECT_FALSE (editor->deleteIRButton->isVisible());
    EXPECT_TRUE (editor->loadIRButton->isVisible());

    folder.deleteRecursively();
}

TEST_F (MainContentIRR9, FactorySlotsHideTheIRButtonsAndIRKnobsCarryTheirControllers)
{
    // 0x43 is slot 3 with the on bit set, which lies below the user range searched above, so
    // neither the load button nor the delete button shows.
    showIRSlot (0x43);
    EXPECT_FALSE (editor->loadIRButton->isVisible());
    EXPECT_FALSE (editor->deleteIRButton->isVisible());
    // Each IR knob's component ID is its controller number; 70 is the controller that the high-cut
    // change below is sent on.
    EXPECT_EQ (editor->irLevelKnob->getComponentID(), "68");
    EXPECT_EQ (editor->irLowCutKnob->getComponentID(), "69");
    EXPECT_EQ (editor->irHighCutKnob->getComponentID(), "70");

    // An IR knob change: label first, then the store and the control change.
    const auto before = sentCount();
    editor->irHighCutKnob->setValue (0.0f, true);
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (editor->irHighCutLabel->getText(), "5000 Hz");
    // Knob value 0 is stored in preset byte 80 and goes out as controller 70 with value 0, and the
    // label shows it as 5000 Hz.
    EXPECT_EQ (store->copyCurrentPreset()[80], 0);
    const auto sent = sentSince (before);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isControlChange (sent[0], 70, 0));

    // 5000 * 4^(79 / 100) with the exponent in single precision is 14948.504.
    editor->irHighCutKnob->setValue (79.0f, true);
    ASSERT_TRUE (connection->settle());
    // The label rounds to the nearest hertz; dropping the fraction would read 14948.
    EXPECT_EQ (editor->irHighCutLabel->getText(), "14949 Hz");
}
} // namespace
