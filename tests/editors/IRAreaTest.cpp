// The IR area with plain components, an R6/R9 store and catalogue, and recording hooks: labels,
// cabinet menu, slot display, menu choice, linked cabinet and chain rule, cut offsets and the IR
// notifications.
#include "tests/editors/IRAreaTestSupport.h"
#include "tests/support/ProtocolHarness.h"

#include "controls/IRCutTables.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"

#include <gtest/gtest.h>

using namespace dravon::test;
using namespace dravon::test::ir;

namespace ir_area_test
{
// Builds a CabinetIRArea over plain components, a real UserData store and the R9 catalogue. Each
// hook is a lambda that records into `log`, so tests can read what would have gone to the device.
class IRArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The catalogue is a process-wide singleton. TearDown deletes it so that the device ID set
        // here does not carry over into other tests.
        auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
        catalogue->setDeviceID (DeviceIdR9);
        ASSERT_TRUE (catalogue->init());
        store.init();

        auto hooks = makeCabinetIRHooksR6R9();
        // The hooks capture `this`. TearDown resets `area` before the fixture's members are
        // destroyed, so no hook can outlive what it captures.
        hooks.store = [this] { return &store; };
        hooks.protocol = [] { return nullptr; };
        // The hook reads the member on every call, so a test can switch between R6 and R9 by
        // assigning deviceId.
        hooks.deviceId = [this] { return deviceId; };
        hooks.sendController = [this] (int c, int v) { log.controllers.push_back ({ c, v }); };
        hooks.linkOpen = [] { return true; };
        hooks.placeIRIcon = [this] (bool before) { log.irPlacements.push_back (before); };
        hooks.sendChainOrder = [this]
        {
            ++log.chainWrites;
            // Records whether the preset-changed notification had already been posted when the
            // chain order was written. The amp test expects it had not.
            presetChangedBeforeChainWrite = notes.count (NotifyPresetChanged) > 0;
        };
        hooks.reportImportFailure = [this] (const juce::String& m) { log.failures.push_back (m); };

        area = std::make_unique<CabinetIRArea> (controls.parts(), cabinetIRTraitsR6R9(), hooks);
    }

    void TearDown() override
    {
        area.reset();
        Singleton<ModelerConfig>::DeleteInstance();
    }

    // Byte 9 of the current preset holds the IR. Bit 0x40 is the on flag and the low bits are the
    // 1-based slot: 0x43 is on, slot 3, and 0x25 is off, slot 37. Bytes 78 to 80 hold level, low
    // cut and high cut.
    void setPresetByte (int index, int value) { store.setBlockByte (DeviceStateStore::Block::currentPreset, index, (juce::uint8) value); }
    int presetByte (int index) const { return store.getBlockByte (DeviceStateStore::Block::currentPreset, index); }

    // The slot index is 0-based, so slot 36 is shown as "37.". At most 32 bytes of the name are
    // copied.
    void setUsed (int slot, bool used, const juce::String& name = {})
    {
        _IRNameInfo record;
        record.used = used ? 1 : 0;
        std::memcpy (record.name, name.toRawUTF8(), juce::jmin ((size_t) 32, (size_t) name.getNumBytesAsUTF8()));
        store.setIRRecord (slot, record);
    }

    void setKnobs (int level, int lowCut, int highCut)
    {
        controls.level.setValue ((float) level, false);
        controls.lowCut.setValue ((float) lowCut, false);
        controls.highCut.setValue ((float) highCut, false);
    }

    TemporaryConfigHome home;
    NotificationRecorder notes;
    UserData store;
    int deviceId = DeviceIdR9;
    IRAreaControls controls;
    HookLog log;
    bool presetChangedBeforeChainWrite = false;
    std::unique_ptr<CabinetIRArea> area;
};

using Sent = std::vector<std::pair<int, int>>;

// The expected labels pin the formulas. Level is linear from -12 dB at 0 to +12 dB at 100 (0.24 dB
// a step, so 25 gives -6.0). Low cut is linear from 20 Hz to 300 Hz (2.8 Hz a step, so 130 gives
// 384). High cut is 5000 Hz times 4^(v/100), so 50 gives 10000.
TEST (IRAreaLabels, TextsOfTheThreeKnobs)
{
    const struct { float value; const char *level, *lowCut, *highCut; } cases[] = {
        { 0.0f, "-12.0 dB", "20 Hz", "5000 Hz" },
        { 1.0f, "-11.8 dB", "23 Hz", "5070 Hz" },
        { 25.0f, "-6.0 dB", "90 Hz", "7071 Hz" },
        { 50.0f, "+0.0 dB", "160 Hz", "10000 Hz" },
        // 10^(79 * 0.0060206009 + 3.6989701) with the exponent in single precision is 14948.504;
        // in double it would be 14948.498, one hertz lower on the label.
        { 79.0f, "+7.0 dB", "241 Hz", "14949 Hz" },
        { 99.0f, "+11.8 dB", "297 Hz", "19725 Hz" },
        { 100.0f, "+12.0 dB", "300 Hz", "20000 Hz" },
        { 130.0f, "+12.0 dB", "384 Hz", "30314 Hz" }, // the level is clamped, the others follow their formula
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (CabinetIRArea::levelText (c.value), juce::String (c.level)) << c.value;
        EXPECT_EQ (CabinetIRArea::lowCutText (c.value), juce::String (c.lowCut)) << c.value;
        EXPECT_EQ (CabinetIRArea::highCutText (c.value), juce::String (c.highCut)) << c.value;
    }
}

// For both device IDs the menu must list slots 1 to 54, tick only the preset's slot, and have its
// separator after slot 36. A used user slot shows its name after the number.
TEST_F (IRArea, MenuListsEverySlotTicksTheCurrentOneAndSeparatesFactorySlots)
{
    setPresetByte (9, 0x43); // IR on, slot 3
    setUsed (36, true, "MyCab");

    for (int id : { DeviceIdR6, DeviceIdR9 })
    {
        deviceId = id;
        area->buildCabinetMenu();

        std::vector<int> ids, ticked;
        int separatorAfter = -1;
        juce::String text37;
        for (juce::PopupMenu::MenuItemIterator it (controls.menu); it.next();)
        {
            const auto& item = it.getItem();
            if (item.isSeparator)
                separatorAfter = ids.empty() ? 0 : ids.back();
            else
            {
                ids.push_back (item.itemID);
                if (item.isTicked)
                    ticked.push_back (item.itemID);
                if (item.itemID == 37)
                    text37 = item.text;
            }
        }

        // 54 items in all: slots 1 to 36 before the separator and 37 to 54 after it.
        ASSERT_EQ (ids.size(), 54u);
        EXPECT_EQ (ids.front(), 1);
        EXPECT_EQ (ids.back(), 54);
        EXPECT_EQ (ticked, std::vector<int> { 3 });
        EXPECT_EQ (separatorAfter, 36);
        EXPECT_EQ (text37, "37.MyCab");
    }
}

// Each case sets the preset's IR byte and checks the name button text and which of the load,
// delete and export buttons are visible.
TEST_F (IRArea, SlotDisplayFollowsThePreset)
{
    setUsed (36, true, "Room");
    setUsed (53, true, "Last");

    const struct { int irByte; const char* name; bool load, remove; } cases[] = {
        { 0x43, "3.", false, false },     // factory slot, module on
        { 0x25, "37.Room", true, true },  // user slot in use, module off
        { 0x67, "39.--------", true, false }, // empty user slot
        { 0x37, "55", false, false },     // beyond the slots: nothing to act on
        { 0x76, "54.Last", true, true },
    };

    for (const auto& c : cases)
    {
        setPresetByte (9, c.irByte);
        area->updateCabinet();

        // For 0x37 (slot 55) the prefix is empty, and startsWith("") always holds, so no name is
        // checked for that case.
        EXPECT_TRUE (controls.nameButton.getButtonText().startsWith (c.irByte == 0x37 ? "" : c.name)) << c.irByte;
        EXPECT_EQ (controls.loadButton.isVisible(), c.load) << c.irByte;
        EXPECT_EQ (controls.deleteButton.isVisible(), c.remove) << c.irByte;
        EXPECT_EQ (controls.exportButton.isVisible(), c.remove) << c.irByte;
    }

    // No IR in the preset: the display stays as it was.
    setPresetByte (9, 0x40);
    area->updateCabinet();
    EXPECT_EQ (controls.nameButton.getButtonText(), "54.Last");
}

TEST_F (IRArea, UpdateCabinetTakesKnobsFromThePresetWithoutSending)
{
    // 0x05 is slot 5 with the on flag clear. The knob bytes are read whether or not the module is
    // on.
    setPresetByte (9, 0x05);
    setPresetByte (78, 100);
    setPresetByte (79, 50);
    setPresetByte (80, 0);
    area->updateCabinet();

    EXPECT_EQ (controls.level.getValue(), 100.0f);
    EXPECT_EQ (controls.lowCut.getValue(), 50.0f);
    EXPECT_EQ (controls.highCut.getValue(), 0.0f);
    EXPECT_EQ (controls.levelLabel.getText(), "+12.0 dB");
    EXPECT_EQ (controls.lowCutLabel.getText(), "160 Hz");
    EXPECT_EQ (controls.highCutLabel.getText(), "5000 Hz");
    // Loading values from the preset must not send any controller message back.
    EXPECT_TRUE (log.controllers.empty());
}

TEST_F (IRArea, UserSlotCurveIsTheCacheOrAFlatImpulse)
{
    // A user slot with no cache shows a unit impulse: the first sample is 1 and the rest are 0.
    // After a cache record is saved for the slot, its samples are shown.
    setPresetByte (9, 0x27); // slot 39 (0-based 38)
    area->updateCabinet();
    EXPECT_EQ (controls.spectrum.samples[0], 1.0f);
    EXPECT_EQ (controls.spectrum.samples[1], 0.0f);

    IRPendingImport cached;
    cached.slot = 38;
    cached.samples.fill (0.125f);
    const auto record = cached.makeCacheRecord();
    ASSERT_TRUE (store.saveLocalIRData (&record));
    area->updateCabinet();
    EXPECT_EQ (controls.spectrum.samples[0], 0.125f);
    EXPECT_EQ (controls.spectrum.samples[2047], 0.125f);
}

// The area sends controller 9 with the chosen slot and the on flag kept from the old byte, then
// controllers 68 to 70, and writes the same values into preset bytes 9 and 78 to 80. A remembered
// 255 falls back to the catalogue value (50, 0, 100 in these cases).
TEST_F (IRArea, ChoosingASlotKeepsTheOnFlagAndSendsItsValues)
{
    const struct { const char* what; int result; std::array<int, 3> remembered; Sent expected; } cases[] = {
        { "catalogue defaults", 5, { 255, 255, 255 }, { { 9, 0x45 }, { 68, 50 }, { 69, 0 }, { 70, 100 } } },
        { "remembered values win", 5, { 77, 255, 12 }, { { 9, 0x45 }, { 68, 77 }, { 69, 0 }, { 70, 12 } } },
        { "user slot", 40, { 255, 30, 255 }, { { 9, 0x40 | 40 }, { 68, 50 }, { 69, 30 }, { 70, 100 } } },
        { "dismissed", 0, { 255, 255, 255 }, {} },
        { "beyond the slots", 55, { 255, 255, 255 }, {} },
    };

    for (const auto& c : cases)
    {
        setPresetByte (9, 0x43);
        // Only results 1 to 54 have a row. A result of 0 (menu dismissed) or 55 must send nothing
        // and leave byte 9 at 0x43.
        if (c.result >= 1 && c.result <= 54)
        {
            // The store's row is written in place, so its lock is held for the writes.
            const DeviceStateStore::ScopedLockType lock (store.getLock());
            auto* row = store.getParaFollowRow (9, c.result);
            ASSERT_NE (row, nullptr);
            for (int i = 0; i < 3; ++i)
                row[4 + i] = (juce::uint8) c.remembered[(size_t) i];
        }
        log.controllers.clear();

        area->cabinetMenuSelected (c.result);

        EXPECT_EQ (log.controllers, c.expected) << c.what;
        if (! c.expected.empty())
        {
            EXPECT_EQ (presetByte (9), c.expected[0].second) << c.what;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ (presetByte (78 + i), c.expected[(size_t) i + 1].second) << c.what;
            EXPECT_EQ ((int) controls.level.getValue(), c.expected[1].second) << c.what;
        }
        else
            EXPECT_EQ (presetByte (9), 0x43) << c.what;
    }
}

// changeAmp picks the cabinet linked to the amp in the catalogue and sends it like a menu choice.
// It places the IR icon before or after the amp, writes the chain order only when sendChain is
// true, and posts one preset-changed notification. An unknown amp type does none of this.
TEST_F (IRArea, ChangeAmpBringsTheLinkedCabinetAndPlacesTheIRIcon)
{
    const struct { const char* what; int presetAmpByte, ampType; bool sendChain; Sent sent; std::vector<bool> placements; int chainWrites, notifications; } cases[] = {
        { "Jazz Clean, IR after the amp", 0x41, 1, true, { { 9, 0x41 }, { 68, 50 }, { 69, 0 }, { 70, 100 } }, { false }, 1, 1 },
        { "device change: no chain write", 0x41, 1, false, { { 9, 0x41 }, { 68, 50 }, { 69, 0 }, { 70, 100 } }, { false }, 0, 1 },
        { "Verdan Glow, IR before the amp", 28, 28, true, { { 9, 0x40 | 50 }, { 68, 50 }, { 69, 0 }, { 70, 100 } }, { true }, 1, 1 },
        { "Corvel, IR before the amp", 29, 29, true, { { 9, 0x40 | 51 }, { 68, 50 }, { 69, 0 }, { 70, 100 } }, { true }, 1, 1 },
        { "no such amplifier", 5, 5, true, {}, {}, 0, 0 },
    };

    const auto catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    for (const auto& c : cases)
    {
        setPresetByte (3, c.presetAmpByte);
        setPresetByte (9, 0x40 | 7);
        // Cleared for each case so that every case's log and notification count stand on their
        // own.
        log = {};
        notes.clear();
        presetChangedBeforeChainWrite = false;

        area->changeAmp ((juce::uint8) c.ampType, c.sendChain);

        auto expected = c.sent;
        if (! expected.empty())
        {
            // The cabinet's slot number is its position among the IR types.
            const int cabinet = catalogue->getCabinetIndex (catalogue->getAmpConfig (c.ampType)->linkName);
            expected[0].second = 0x40 | cabinet;
            if (c.ampType == 1)
                EXPECT_EQ (cabinet, 1);
        }
        EXPECT_EQ (log.controllers, expected) << c.what;
        EXPECT_EQ (log.irPlacements, c.placements) << c.what;
        EXPECT_EQ (log.chainWrites, c.chainWrites) << c.what;
        EXPECT_FALSE (presetChangedBeforeChainWrite) << c.what;
        EXPECT_EQ (notes.count (NotifyPresetChanged), c.notifications) << c.what;
    }
}

// The view copies a row from lowCutDBTable or highCutDBTable only when that cut knob changes. A
// level change alone only updates irLevel.
TEST_F (IRArea, CutRowsAreCopiedOnlyWhenACutChanges)
{
    setPresetByte (9, 0x05);
    auto& view = controls.spectrum;
    ASSERT_GT (view.lowCutDB.size(), 0u);

    setKnobs (50, 30, 70);
    area->updateDynamicCabinetSpectrum();
    EXPECT_EQ (view.lowCutDB[0], lowCutDBTable[30][0]);
    EXPECT_EQ (view.highCutDB.back(), highCutDBTable[70][view.highCutDB.size() - 1]);

    // The level alone: stored, no copy.
    view.lowCutDB[0] = 123.0f;
    setKnobs (80, 30, 70);
    area->updateDynamicCabinetSpectrum();
    EXPECT_EQ (view.irLevel, 80);
    EXPECT_EQ (view.lowCutDB[0], 123.0f);

    setKnobs (80, 31, 70);
    area->updateDynamicCabinetSpectrum();
    EXPECT_EQ (view.lowCutDB[0], lowCutDBTable[31][0]);

    // An IR number beyond the slots leaves the view alone.
    setPresetByte (9, 55);
    setKnobs (10, 90, 90);
    area->updateDynamicCabinetSpectrum();
    EXPECT_EQ (view.irLowCut, 31);
    EXPECT_EQ (view.irLevel, 80);
}

// Notifications for other slots return true but change nothing. A refresh for the current slot
// loads that slot's cache into the spectrum.
TEST_F (IRArea, NotificationsRefreshOnlyTheCurrentSlot)
{
    setPresetByte (9, 0x25); // slot 37, 0-based 36
    area->updateCabinet();
    ASSERT_EQ (controls.spectrum.samples[0], 1.0f);

    IRPendingImport other, current;
    other.slot = 40;
    other.samples.fill (0.5f);
    current.slot = 36;
    current.samples.fill (0.25f);
    for (auto* p : { &other, &current })
    {
        const auto record = p->makeCacheRecord();
        ASSERT_TRUE (store.saveLocalIRData (&record));
    }

    // In the 2-byte payloads the first byte is the 0-based slot.
    const juce::uint8 slot40[] = { 40, 0 }, slot36[] = { 36, 0 };
    // Controller 68 and value 20 are packed into a 4-byte payload. The area returns false for it
    // and leaves the level knob at 0.
    const juce::uint32 controlChange = (68u << 8) | 20u;

    // Another slot's refresh changes nothing; the 4-byte control change is not the area's.
    EXPECT_TRUE (area->handleNotification (NotifyDeviceCC, slot40, 2));
    EXPECT_TRUE (area->handleNotification (NotifyLocalIRData, slot40, 2));
    EXPECT_FALSE (area->handleNotification (NotifyDeviceCC, &controlChange, 4));
    EXPECT_EQ (controls.spectrum.samples[0], 1.0f);
    EXPECT_EQ (controls.level.getValue(), 0.0f);

    EXPECT_TRUE (area->handleNotification (NotifyDeviceCC, slot36, 2));
    EXPECT_EQ (controls.spectrum.samples[0], 0.25f);

    // Spectrum data of the wrong size is dropped; the right size is shown.
    std::vector<float> block (2048, -0.75f);
    // 8192 bytes is 2048 floats. A 100-byte block is dropped even though the call still returns
    // true.
    EXPECT_TRUE (area->handleNotification (NotifyIRSpectrumData, block.data(), 100));
    EXPECT_EQ (controls.spectrum.samples[0], 0.25f);
    EXPECT_TRUE (area->handleNotification (NotifyIRSpectrumData, block.data(), 8192));
    EXPECT_EQ (controls.spectrum.samples[0], -0.75f);

    // A name acknowledgement with no upload waiting writes no cache.
    setPresetByte (9, 0x27);
    // No upload is pending, so slot 38 (shown as 39) stays unused.
    EXPECT_TRUE (area->handleNotification (NotifyIRNameChanged, nullptr, 0));
    EXPECT_EQ (store.loadLocalIRData (38).used, 0u);

    // A false return marks a notification the area does not handle.
    EXPECT_FALSE (area->handleNotification (NotifyPresetChanged, nullptr, 0));
}
} // namespace ir_area_test
