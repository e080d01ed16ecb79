/*
 * Tests the R9 editor's EQ parameter panel against a simulated R9 reached through the real link.
 * Each test gets a connected editor from the fixture and seeds EQ bytes in the current preset
 * block of the UserData store. It then opens the panel through the editor's EQ menu callback and
 * brackets each action with markSent() and sent(), so it sees exactly what the editor sent in
 * between. The tests check that the current preset block and the para-follow memory change only as
 * expected. Device-side changes arrive through amp().sendControlChange and are awaited with
 * pumpUntil.
 */
#include "EQPanelTestSupport.h"

#include "editors/r/MainContentComponent.h"
#include "model/store/UserData.h"
#include "panels/eq/ZavEQParameterPanel.h"

using namespace dravon;
using namespace dravon::test;

// The R6/R9 EQ panel in the R9 editor, against the simulated R9 through the real link.
namespace
{
// Index of the EQ type byte in the current preset. The same number is the controller of the type
// messages these tests expect, as in cc (4, 0x41).
constexpr int eqModule = 4;
constexpr int bandCountByte = 35;
// Band i lives at byte 36 + i, and these tests expect it on the wire as controller 31 + i. For
// example, setCurrentPresetMidiCCValue (31, 77) lands in this byte.
constexpr int firstBandByte = 36;
// The row's band values start one byte later, so tenBandRow + 1 holds band 0.
constexpr int tenBandRow = 394; // parameter memory: row of EQ type number 3, count byte first

class EQPanelR9 : public ::testing::Test
{
protected:
    // A failing ASSERT returns from SetUp early and can leave editor null, which is why TearDown
    // checks it.
    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (sim::ModelCode::R9);
        ASSERT_TRUE (connection->waitForConnection());
        editor = dynamic_cast<MainContentComponent*> (connection->window().getMainComponent());
        ASSERT_NE (editor, nullptr);
        store = Singleton<UserData>::GetInstancePtr();
    }

    // The editor lives in the connection's window, so the panel is closed before the connection,
    // and that window, is destroyed.
    void TearDown() override
    {
        if (editor != nullptr)
            editor->closePanel();
        connection.reset();
    }

    // A 6-Band preset with bands 60..65 that says it holds `count` EQ values.
    void setSixBandPreset (int count = 6)
    {
        // 0x41 is the type byte that menu choice 1 sends, and the panel names it 6-Band. Another
        // test treats 0x01 as the same type switched off.
        store->setBlockByte (Block::currentPreset, eqModule, 0x41);
        store->setBlockByte (Block::currentPreset, bandCountByte, (juce::uint8) count);
        // Twelve bytes, 60..71, are written and not just six. That way byte firstBandByte + 11,
        // which should stay 71, shows whether a type change wrote past the 11 bands of the 10-Band
        // type.
        for (int i = 0; i < 12; ++i)
            store->setBlockByte (Block::currentPreset, firstBandByte + i, (juce::uint8) (60 + i));
    }

    // Opens the panel from the editor's EQ type menu with `choice`.
    ZavEQParameterPanelBase* openFromEditorMenu (int choice)
    {
        // The editor's static menu callback takes the editor as its context, and the panel it
        // opens is looked up by its id afterwards. The result is null if no EQ panel is open.
        MainContentComponent::eqSelectCallback (choice, editor);
        return dynamic_cast<ZavEQParameterPanelBase*> (editor->getPanel (eqParameterPanel));
    }

    // Settles the link first so that messages still in flight are counted as before the mark. A
    // failing ASSERT here only leaves this helper.
    void markSent()
    {
        ASSERT_TRUE (connection->settle());
        before = connection->sentByEditor().size();
    }

    // Uses EXPECT rather than ASSERT because the helper returns a value. Any message from before
    // markSent() is excluded.
    std::vector<Bytes> sent()
    {
        EXPECT_TRUE (connection->settle());
        return sentSince (*connection, before);
    }

    juce::MemoryBlock preset() const { return store->copyBlock (Block::currentPreset); }
    juce::MemoryBlock memory() const { return store->copyBlock (Block::paraFollow); }

    std::unique_ptr<ConnectedEditor> connection;
    MainContentComponent* editor = nullptr;
    UserData* store = nullptr;
    size_t before = 0;
};

TEST_F (EQPanelR9, OpeningAndResizingSendNothingAndKeepTheBands)
{
    setSixBandPreset();
    // Row 1's band 1 gets 20 in the para-follow memory. The faders must still show the preset's
    // 60..65 after opening.
    store->getParaFollowRow (EQ, 1)[1] = 20; // a remembered value that must not come back
    const auto presetBefore = preset();
    const auto memoryBefore = memory();
    markSent();

    auto* panel = openFromEditorMenu (1);
    ASSERT_NE (panel, nullptr);
    // Opening sends only the type message of the menu choice: no band values and no restored row.
    EXPECT_EQ (sent(), (std::vector<Bytes> { cc (4, 0x41) })); // the menu's own choice only
    EXPECT_EQ (panel->getBounds(), editor->getLocalBounds());
    EXPECT_EQ (panel->typeNameLabel->getText(), "6-Band");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (panel->faderArray[i]->getValue(), 60.0f + (float) i) << i;

    markSent();
    editor->setSize (1200, 900);
    // Left edges: centres 195 .. 1042 in steps of 169, less half a 37-pixel fader.
    EXPECT_EQ (visibleFaderXs (*panel), (std::vector<int> { 177, 346, 515, 684, 853, 1024 }));
    editor->setSize (976, 794);
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (preset(), presetBefore);
    EXPECT_EQ (memory(), memoryBefore);
}

TEST_F (EQPanelR9, ARealTypeChangeRestoresTheRowAndSendsTheBoundedCount)
{
    // The count byte bounds how many band messages go out. With 6 it is 6, with 200 it is clamped
    // to the 11 bands of the 10-Band type, and with 0 none are sent. The preset bytes are still
    // restored for all 11 bands in every case.
    const struct { int count; size_t bandsSent; } cases[] { { 6, 6 }, { 200, 11 }, { 0, 0 } };
    for (const auto& c : cases)
    {
        setSixBandPreset (c.count);
        // Rewrites the template on each pass so every case starts from the same remembered row,
        // whose band values are 50.
        StoreLayouts::writeParaFollowTemplate (StoreLayouts::paraFollowR(), store->paraFollowData);
        store->paraFollowData[tenBandRow + 1] = 70; // band 0 remembered, the rest take the defaults
        auto* panel = openFromEditorMenu (1);
        ASSERT_NE (panel, nullptr);
        markSent();

        ZavEQParameterPanelBase::eqSelectCallback (3, panel); // "10-Band" in the panel's menu
        auto messages = sent();
        ASSERT_EQ (messages.size(), 1 + c.bandsSent) << c.count;
        // The type message comes first, then one message per band on controllers 31, 32 and so on.
        EXPECT_EQ (messages[0], cc (4, 0x43)) << c.count;
        for (size_t i = 0; i < c.bandsSent; ++i)
            EXPECT_EQ (messages[1 + i], cc (31 + (int) i, i == 0 ? 70 : 50)) << c.count << " band " << i;

        EXPECT_EQ (store->getBlockByte (Block::currentPreset, firstBandByte), 70);
        for (int i = 1; i < 11; ++i)
            EXPECT_EQ (store->getBlockByte (Block::currentPreset, firstBandByte + i), 50) << i;
        EXPECT_EQ (store->getBlockByte (Block::currentPreset, firstBandByte + 11), 71); // past the type
        EXPECT_EQ (visibleFaderXs (*panel).size(), 11u);
        EXPECT_EQ (panel->faderArray[0]->getValue(), 70.0f);

        // Choosing the shown type again changes nothing but the type byte.
        markSent();
        ZavEQParameterPanelBase::eqSelectCallback (3, panel);
        EXPECT_EQ (sent(), (std::vector<Bytes> { cc (4, 0x43) }));
        // Closing here lets the next case open the panel again from the editor menu.
        editor->closePanel();
    }
}

TEST_F (EQPanelR9, TheDeviceChangingTheTypeRestoresButItsOnBitAloneDoesNot)
{
    setSixBandPreset();
    auto* panel = openFromEditorMenu (1);
    ASSERT_NE (panel, nullptr);
    markSent();

    // Only the on bit changes, so the store follows the device without restoring any row or
    // sending anything.
    connection->amp().sendControlChange (4, 0x01); // the module switched off, same type
    ASSERT_TRUE (pumpUntil ([&] { return store->getBlockByte (Block::currentPreset, eqModule) == 0x01; }));
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (store->getBlockByte (Block::currentPreset, firstBandByte), 60);

    connection->amp().sendControlChange (4, 0x43);
    // A type byte of 0x43 from the device makes the panel report type 2. The panel then restores
    // the row and sends as many bands as the preset's count byte, here 6, with the row's value 50.
    ASSERT_TRUE (pumpUntil ([&] { return panel->getEQType() == 2; }));
    const auto messages = sent();
    ASSERT_EQ (messages.size(), 6u); // the preset holds six EQ values
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (messages[(size_t) i], cc (31 + i, 50)) << i;
}

TEST_F (EQPanelR9, ATypeByteWithoutARowWritesNoRow)
{
    // The parameter memory has EQ rows for type numbers 1..3 only.
    for (int type : { 0, 4, 63, 0x80, 191 })
    {
        store->setBlockByte (Block::currentPreset, eqModule, (juce::uint8) type);
        const auto memoryBefore = memory();
        store->setCurrentPresetMidiCCValue (31, 77);
        EXPECT_EQ (store->getBlockByte (Block::currentPreset, firstBandByte), 77) << type;
        EXPECT_EQ (memory(), memoryBefore) << type;
    }

    // The same through the device, with the panel open: type 0 shows no band and sends nothing.
    setSixBandPreset();
    auto* panel = openFromEditorMenu (1);
    ASSERT_NE (panel, nullptr);
    markSent();
    connection->amp().sendControlChange (4, 0);
    // For type 0 the panel reports 255 and hides every fader, while the label keeps the last type
    // name.
    ASSERT_TRUE (pumpUntil ([&] { return panel->getEQType() == 255; }));
    // Lets deferred work from the type change finish before the memory is snapshotted, so a late
    // write cannot be mistaken for one caused by the band change.
    ASSERT_TRUE (waitForDeferredSteps());
    const auto memoryBefore = memory();
    connection->amp().sendControlChange (31, 77);
    ASSERT_TRUE (pumpUntil ([&] { return store->getBlockByte (Block::currentPreset, firstBandByte) == 77; }));
    ASSERT_TRUE (waitForDeferredSteps());
    EXPECT_EQ (memory(), memoryBefore);
    EXPECT_EQ (panel->getEQType(), 255);
    EXPECT_TRUE (visibleFaderXs (*panel).empty());
    EXPECT_EQ (panel->typeNameLabel->getText(), "6-Band");
    EXPECT_TRUE (sent().empty());
}

TEST_F (EQPanelR9, OnlyAFourBytePayloadIsAControlChange)
{
    setSixBandPreset();
    auto* panel = openFromEditorMenu (1);
    ASSERT_NE (panel, nullptr);
    markSent();

    // The controller sits in bits 8..15 and the value in the low byte. Controller 32 is band 1 and
    // the value is 80, so only the 4-byte post may move fader 1 from 61 to 80.
    juce::uint32 word = (32u << 8) | 80u; // band 1 to 80, if it were a control change
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &word, 2);
    EXPECT_EQ (panel->faderArray[1]->getValue(), 61.0f);
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &word, 4);
    EXPECT_EQ (panel->faderArray[1]->getValue(), 80.0f);
    EXPECT_TRUE (sent().empty());
}

TEST_F (EQPanelR9, CloseSurfaceAndASecondMenuChoiceCloseThePanel)
{
    setSixBandPreset();
    auto* panel = openFromEditorMenu (1);
    ASSERT_NE (panel, nullptr);
    markSent();
    panel->closeButton->triggerClick();
    // The close button shuts the panel asynchronously, hence the wait before checking that it is
    // gone.
    ASSERT_TRUE (pumpUntil ([&] { return editor->getPanel (eqParameterPanel) == nullptr; }));
    EXPECT_TRUE (sent().empty());

    ASSERT_NE (openFromEditorMenu (1), nullptr);
    markSent();
    // A second menu choice while the panel is open closes it, and only the new type byte is sent.
    MainContentComponent::eqSelectCallback (3, editor);
    EXPECT_EQ (editor->getPanel (eqParameterPanel), nullptr);
    EXPECT_EQ (sent(), (std::vector<Bytes> { cc (4, 0x43) }));
}
} // namespace
