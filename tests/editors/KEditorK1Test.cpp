/*
 * Exercises the K1 editor through the fixture's editor, device-state store and simulated
 * connection, and checks what reaches the device and the store. Most tests follow one order: seed
 * store bytes or a preset, settle the connection, record sentCount, act on a button, icon,
 * callback or notification, settle again, then inspect the messages sent since that count.
 * Settling before taking the count keeps traffic from the setup out of the comparison. Frames are
 * picked out by the two bytes after the F0 43 58 70 header, and program and control changes are
 * filtered out of the same captured stream.
 */
#include "KEditorTestSupport.h"

#include "ui/CommonCode.h"
#include "editors/ChainStrip.h"
#include "editors/k/MainComponentK1.h"
#include "model/catalogue/ModelerConfig.h"

using namespace dravon;
using namespace dravon::test;

// The K1 editor end to end: its buttons, strip and notifications through the real link to the
// simulated K1.
namespace
{
using KEditorK1 = KEditorFixture;

TEST_F (KEditorK1, BuildingAnEditorSendsAndWritesNothing)
{
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    const auto preset = store->copyCurrentPreset();
    const auto system = store->copyBlock (DeviceStateStore::Block::system);

    {
        // The inner scope destroys the second editor before the counts and blocks are compared, so
        // its teardown must also send and write nothing.
        MainComponentK1 another;
        EXPECT_EQ (another.getWidth(), 976);
        EXPECT_EQ (another.getHeight(), 440);
        EXPECT_EQ (another.knobList.size(), 7);
        ASSERT_TRUE (connection->settle());
    }

    EXPECT_EQ (sentCount(), before);
    EXPECT_TRUE (samePreset (store->copyCurrentPreset(), preset));
    EXPECT_EQ (store->copyBlock (DeviceStateStore::Block::system), system);
}

// Together with the sticky block these cases show how a channel button picks its program: (channel
// - 1) * 3 plus the scene index 0..2.
struct ChannelCase
{
    int channel;        // 1..7
    // Written to byte 0 of the sticky block; the cases use 0 for off and 1 for on.
    int stickyMode;
    int stickyByte;     // the scene remembered for the channel
    int program;        // expected program change
};

class KEditorK1Channels : public KEditorFixture, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P (KEditorK1Channels, ChannelButtonRecallsItsRememberedScene)
{
    const auto c = GetParam();
    // System byte 0x13 holds the channel bits that the list-edit test writes; 0x7F sets bits 0 to
    // 6, one for each of the seven channels.
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    store->setBlockByte (DeviceStateStore::Block::sticky, 0, (juce::uint8) c.stickyMode);
    // Index 0 of the sticky block is the mode, so a channel's remembered scene sits at the channel
    // number itself.
    store->setBlockByte (DeviceStateStore::Block::sticky, c.channel, (juce::uint8) c.stickyByte);
    editor->updatePresetState();
    ASSERT_TRUE (connection->settle());

    const auto before = sentCount();
    // The buttons are held zero-based, so channel 3 is channelButtons[2].
    click (*editor->channelButtons[(size_t) c.channel - 1]);
    ASSERT_TRUE (connection->settle());

    const auto sent = programChanges (sentSince (before));
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xC0, (juce::uint8) c.program }));
    // Byte 0 of the deviceState block holds the current preset number; the scene, save and copy
    // tests check it the same way.
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), c.program);
    EXPECT_TRUE (editor->channelButtons[(size_t) c.channel - 1]->getToggleState());
}

// Traced: channel 3 with sticky off gives 6 + 0 = 6, and with scene 2 remembered gives 6 + 2 = 8;
// 0xFF on channel 7 falls back to index 0, giving 18; channel 1 with scene 1 remembered gives 0 +
// 1 = 1.
INSTANTIATE_TEST_SUITE_P (Sticky, KEditorK1Channels, ::testing::Values (
    ChannelCase { 3, 0, 2, 6 },   // sticky off: scene 1
    ChannelCase { 3, 1, 2, 8 },   // sticky on: the remembered scene 3
    ChannelCase { 3, 1, 3, 6 },   // a remembered scene outside 0..2 counts as scene 1
    ChannelCase { 7, 1, 0xFF, 18 },
    ChannelCase { 1, 1, 1, 1 }));

TEST_F (KEditorK1, SceneButtonSendsItsPresetAndRemembersTheScene)
{
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    store->setBlockByte (DeviceStateStore::Block::sticky, 0, 1);
    setCurrentPresetNumber (9); // channel 4, scene 1
    // Preset 9 is channel 4's first scene, so its second scene button carries the number 9 + 1 =
    // 10 as its ID.
    ASSERT_EQ (editor->sceneButtons[1]->getComponentID(), "10");
    ASSERT_TRUE (connection->settle());

    const auto before = sentCount();
    click (*editor->sceneButtons[1]);
    ASSERT_TRUE (connection->settle());

    const auto sent = programChanges (sentSince (before));
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xC0, 10 }));
    // Channel 4's sticky entry now holds 1, the index of the scene just pressed.
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::sticky, 4), 1);
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 10);
}

TEST_F (KEditorK1, ListEditWritesTheChannelListAndSendsNoProgramChange)
{
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0xFF);
    click (*editor->listEditButton);
    ASSERT_TRUE (editor->listEditButton->getToggleState());
    // Channels 1 and 3 start on and the rest off; dontSendNotification keeps these settings from
    // writing anything before the count is taken.
    for (size_t k = 0; k < 7; ++k)
        editor->channelButtons[k]->setToggleState (k == 0 || k == 2, juce::dontSendNotification);
    ASSERT_TRUE (connection->settle());

    const auto before = sentCount();
    // The click on channel 3 leaves it on.
    editor->channelButtons[2]->setToggleState (false, juce::dontSendNotification);
    // The written byte follows the toggle states: channel 1 gives bit 0 and channel 3 gives bit 2,
    // while bit 7 is kept from the earlier 0xFF.
    click (*editor->channelButtons[2]);
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::system, 0x13), 0x85); // bits 0, 2 and the untouched bit 7
    const auto sent = sentSince (before);
    EXPECT_TRUE (programChanges (sent).empty());
    const auto frames = framesOf (sent, 0x14, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    // 29 bytes are the six header bytes, 22 block bytes and the closing 0xF7, so system byte 0x13
    // sits at offset 6 + 0x13.
    EXPECT_EQ (frames[0].size(), 29u);
    EXPECT_EQ (frames[0][6 + 0x13], 0x05); // 0x85 goes out as 0x05
}

TEST_F (KEditorK1, SaveWritesThePresetUnderItsNumber)
{
    auto preset = store->copyCurrentPreset();
    preset[10] = 0x83;
    preset[127] = 0x55;
    store->setCurrentPreset (preset);
    setCurrentPresetNumber (7);
    ASSERT_TRUE (connection->settle());

    const auto before = sentCount();
    click (*editor->saveButton);
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0B, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    const auto& f = frames[0];
    // 135 bytes are six header bytes, the preset number at offset 6, preset bytes 0..126 from
    // offset 7, and 0xF7.
    ASSERT_EQ (f.size(), 135u);
    EXPECT_EQ (f[6], 7);
    // Only the frame loses the top bit of 0x83; the store keeps the full 0x83, as checked below.
    EXPECT_EQ (f[7 + 10], 0x03);
    EXPECT_EQ (f.back(), 0xF7); // byte 127 is not sent
    PresetRecord stored;
    ASSERT_TRUE (store->copyPreset (7, stored));
    EXPECT_EQ (stored[10], 0x83);
}

TEST_F (KEditorK1, SaveWithANumberPastTheLastPresetIsRefused)
{
    PresetRecord before0;
    ASSERT_TRUE (store->copyPreset (0, before0));
    auto preset = store->copyCurrentPreset();
    // Flipping two bits makes byte 20 differ from preset 0, so any write landing on slot 0 would
    // show in the comparison below.
    preset[20] = (juce::uint8) (before0[20] ^ 0x11);
    store->setCurrentPreset (preset);
    setCurrentPresetNumber (25);
    ASSERT_TRUE (connection->settle());

    const auto before = sentCount();
    click (*editor->saveButton);
    ASSERT_TRUE (connection->settle());

    EXPECT_TRUE (framesOf (sentSince (before), 0x0B, 0x01).empty());
    PresetRecord after0;
    ASSERT_TRUE (store->copyPreset (0, after0));
    EXPECT_TRUE (samePreset (after0, before0));
    // The refused save still leaves 25 as the current number.
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 25);
}

TEST_F (KEditorK1, DeviceControlChangeMovesTheKnobAndSendsNothingBack)
{
    auto* knob = editor->knobList[0];
    knob->setVisible (true);
    knob->setComponentID ("20");
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    // The four-byte form carries the control number 20 in bits 8 to 15 and the value 64 in the low
    // byte; 20 matches the knob's component ID.
    juce::uint32 payload = (20u << 8) | 64u;
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &payload, (int) sizeof (payload));
    // The value is checked straight after posting, so the notification is expected to reach the
    // knob before postNotification returns.
    EXPECT_EQ (knob->getValue(), 64.0f);

    // The 2-byte form (an IR slot refreshed) is no control change.
    juce::uint16 slot = (20u << 8) | 10u;
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, &slot, (int) sizeof (slot));
    EXPECT_EQ (knob->getValue(), 64.0f);

    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (sentCount(), before);
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
}

TEST_F (KEditorK1, DraggingAnIconWritesTheChainBlock)
{
    auto preset = store->copyCurrentPreset();
    // The 11-byte chain block sits at preset offset 89. Its first and last bytes, 0x21 and 0x33,
    // pass through unchanged, and the module order 5, 2, 3, 4, 1, 8, 7, 6 lies between them.
    const juce::uint8 order[11] { 0x21, 5, 2, 3, 4, 1, 8, 7, 6, 0, 0x33 };
    std::copy (order, order + 11, preset.bytes + 89);
    showPreset (preset);
    ASSERT_TRUE (connection->settle());

    auto* gate = editor->moduleIcons[NoiseGate].get();
    ASSERT_EQ (editor->getChainIcons()[0], gate);
    const auto before = sentCount();

    const auto down = gate->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (down, down, left()));
    // A short drag comes first, then the 600-pixel move that carries the gate past the last icon.
    editor->mouseDrag (mouseAt (down.translated (2, 0), down, left()));
    editor->mouseDrag (mouseAt (down.translated (600, 0), down, left()));
    editor->mouseUp (mouseAt (down.translated (600, 0), down, left()));
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0D, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    // The gate, first in the old order, is dropped at the end: 2, 3, 4, 1, 8, 7, 6, 5, followed by
    // the untouched trailing bytes.
    EXPECT_EQ (frames[0], (Bytes { 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x01, 0x21, 2, 3, 4, 1, 8, 7, 6, 5, 0, 0x33, 0xF7 }));
    EXPECT_EQ (editor->getCurrentModule(), NoiseGate);
}

TEST_F (KEditorK1, ChainBlockFromTheAmpIsClampedToTheStrip)
{
    // Each case pairs a raw 11-byte chain block with the modules the strip is expected to show, in
    // order.
    struct Case { std::array<juce::uint8, 11> block; std::vector<int> modules; };
    const Case cases[] {
        { { 9, 5, 2, 3, 4, 1, 8, 7, 6, 10, 99 }, { 5, 2, 3, 4, 1, 8, 7, 6 } }, // unknown ids skipped
        { { 0, 3, 3, 5, 3, 5, 0, 0, 0, 0, 0 }, { 3, 5 } },                     // a repeat keeps its first place
        { { 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, { 4 } },                        // one icon: no division by zero
        { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
    };

    for (const auto& c : cases)
    {
        auto preset = store->copyCurrentPreset();
        std::copy (c.block.begin(), c.block.end(), preset.bytes + 89);
        showPreset (preset);

        const auto icons = editor->getChainIcons();
        ASSERT_EQ (icons.size(), (int) c.modules.size());
        for (size_t i = 0; i < c.modules.size(); ++i)
            EXPECT_EQ (editor->getChainStrip().getModule (icons[(int) i]), c.modules[i]);
        // Whenever icons exist, the first one is placed at the strip's chain left edge.
        if (! icons.isEmpty())
            EXPECT_EQ (icons[0]->getX(), editor->getChainStrip().getChainLeft());
    }
}

TEST_F (KEditorK1, PressingAnIconOnlyShowsItsModule)
{
    auto preset = store->copyCurrentPreset();
    // The byte 0x42 reads as type 2 below.
    preset[Mod] = 0x42;
    showPreset (preset);
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    const auto at = editor->moduleIcons[Mod]->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (at, at, left()));
    editor->mouseUp (mouseAt (at, at, left()));
    EXPECT_EQ (editor->getCurrentModule(), Mod);
    // Pressing an icon only selects it, as the settled count and unchanged preset below confirm.
    EXPECT_EQ (editor->getCurrentType(), 2);

    // EQ shows the amplifier.
    const auto eq = editor->moduleIcons[EQ]->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (eq, eq, left()));
    editor->mouseUp (mouseAt (eq, eq, left()));
    EXPECT_EQ (editor->getCurrentModule(), AMP);

    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (sentCount(), before);
    EXPECT_TRUE (samePreset (store->copyCurrentPreset(), preset));
}

TEST_F (KEditorK1, TypeChoiceSendsTheControlChangeOnly)
{
    auto preset = store->copyCurrentPreset();
    preset[Mod] = 0x41;
    showPreset (preset);
    const auto at = editor->moduleIcons[Mod]->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (at, at, left()));
    editor->mouseUp (mouseAt (at, at, left()));
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    // Choosing type 2 over the byte 0x41 sends 0x42, so the 0x40 part stays and the type replaces
    // the low part.
    KLineEditor::effectSelectCallback (2, editor);
    ASSERT_TRUE (connection->settle());

    const auto sent = sentSince (before);
    const auto ccs = controlChanges (sent);
    ASSERT_EQ (ccs.size(), 1u);
    EXPECT_EQ (ccs[0], (Bytes { 0xB0, Mod, 0x42 }));
    // No 0x5E 0x00 frame accompanies the control change.
    EXPECT_TRUE (framesOf (sent, 0x5E, 0x00).empty());
    EXPECT_EQ (editor->getCurrentType(), 2);

    // Dismissed menus and deleted editors change nothing.
    KLineEditor::effectSelectCallback (0, editor);
    // A result of 0 stands for a dismissed menu and a null pointer for a deleted editor; neither
    // changes the type shown.
    KLineEditor::effectSelectCallback (3, nullptr);
    EXPECT_EQ (editor->getCurrentType(), 2);
}

TEST_F (KEditorK1, CopySceneMenuOffersTheOtherScenesAndWritesTheCurrentPreset)
{
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    setCurrentPresetNumber (4); // channel 2, scene 2
    editor->buildCopySceneMenu();

    juce::Array<int> ids;
    for (juce::PopupMenu::MenuItemIterator it (editor->getMenu()); it.next();)
        if (! it.getItem().isSeparator)
            ids.add (it.getItem().itemID);
    EXPECT_EQ (ids, (juce::Array<int> { 255, 1, 3 }));

    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    // Item 3 writes the current preset under number 5, the third scene of channel 2, and makes 5
    // the current number.
    KLineEditor::copySceneParaCallback (3, editor);
    ASSERT_TRUE (connection->settle());

    const auto frames = framesOf (sentSince (before), 0x0C, 0x01);
    ASSERT_EQ (frames.size(), 1u);
    // 135 bytes, the same layout as a save frame, with the target number at offset 6.
    EXPECT_EQ (frames[0].size(), 135u);
    EXPECT_EQ (frames[0][6], 5);
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 5);
}
} // namespace

namespace
{
// The knob row as the K1 catalogue fills it.
class KEditorK1Row : public KEditorFixture
{
};

TEST_F (KEditorK1Row, ChoiceKnobRangesOverItsWordsAndTipsTheWord)
{
    const int touchWah = typeNumber (EFX, "Touch Wah");
    ASSERT_GT (touchWah, 0);
    showType (EFX, touchWah);

    auto* knob = editor->knobList[0];
    ASSERT_TRUE (knob->isVisible());
    // Each of the four words is followed by a space, and the knob ranges over their indexes 0 to
    // 3.
    EXPECT_EQ (knob->getName(), "CRY VX FULL TALK ");
    EXPECT_EQ (knob->range.end, 3.0);

    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    knob->setValue (2.0f, true);
    ASSERT_TRUE (connection->settle());
    const auto ccs = controlChanges (sentSince (before));
    ASSERT_EQ (ccs.size(), 1u);
    // The control change carries the word's index, 2, rather than a scaled value.
    EXPECT_EQ (ccs[0][2], 2);
    Singleton<CommonCode>::GetInstancePtr()->hideGlobalTips();
}

TEST_F (KEditorK1Row, AmplifierRowSpreadsItsKnobsAndSwitch)
{
    const int jazz = typeNumber (AMP, "Jazz Clean");
    ASSERT_GT (jazz, 0);
    showType (AMP, jazz);

    // Five knobs from 59 to 555, then the switch whose left edge is 683 less half a knob.
    const int centres[] { 59, 183, 307, 431, 555 };
    // The centres are 124 pixels apart.
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_TRUE (editor->knobList[i]->isVisible()) << i;
        EXPECT_EQ (editor->knobList[i]->getBounds().getCentreX(), centres[i]) << i;
    }
    ASSERT_TRUE (editor->ampSegmentToggle->isVisible());
    // 36 is half of a 72-pixel knob, so the switch's left edge lands at 647.
    EXPECT_EQ (editor->ampSegmentToggle->getX(), 683 - 36);
}
} // namespace
