#include "MainContentTestSupport.h"

#include "ui/CommonCode.h"
#include "editors/CabinetIRArea.h"
#include "editors/ChainStrip.h"
#include "model/catalogue/ModelerConfig.h"
#include "tools/devicesim/AmpState.h"

using namespace dravon;
using namespace dravon::test;

// The edits of the R9 editor, end to end through the real link to the simulated amp.
namespace
{
using MainContentEditsR9 = MainContentFixture;

std::vector<Bytes> channelMessages (const std::vector<Bytes>& all)
{
    std::vector<Bytes> out;
    for (const auto& m : all)
        if (isChannelMessage (m))
            out.push_back (m);
    return out;
}

TEST_F (MainContentEditsR9, DraggingAChainIconSendsTheChainWrite)
{
    auto preset = store->copyCurrentPreset();
    const juce::uint8 order[11] { 0x12, 3, 1, 2, 4, 5, 6, 7, 8, 9, 0x34 };
    std::copy (order, order + 11, preset.bytes + 89);
    showPreset (preset);
    ASSERT_TRUE (connection->settle());

    auto* gate = editor->gateIcon.get();
    ASSERT_EQ (editor->getChainIcons()[4], gate);
    const auto before = sentCount();

    const auto down = gate->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (down, down, left()));
    editor->mouseDrag (mouseAt (down.translated (2, 0), down, left()));   // the first drag event only arms
    editor->mouseDrag (mouseAt (down.translated (500, 0), down, left()));
    editor->mouseUp (mouseAt (down.translated (500, 0), down, left()));
    ASSERT_TRUE (connection->settle());

    // Noise Gate (5) is last now; bytes 89 and 99 pass through.
    const Bytes expected { 0xF0, 0x43, 0x58, 0x70, 0x0D, 0x01, 0x12, 3, 1, 2, 4, 6, 7, 8, 9, 5, 0x34, 0xF7 };
    std::vector<Bytes> chainWrites;
    for (const auto& m : sentSince (before))
        if (isFrame (m, 0x0D, 0x01))
            chainWrites.push_back (m);
    ASSERT_EQ (chainWrites.size(), 1u);
    EXPECT_EQ (chainWrites[0], expected);
    EXPECT_EQ (editor->getChainIcons().getLast(), gate);
    EXPECT_EQ (connection->amp().stateSnapshot().current[98], 5);

    // Pressing the Noise Gate icon selected its module.
    EXPECT_EQ (editor->getCurrentModule(), 5);
}

TEST_F (MainContentEditsR9, RightClickSwitchesTheModuleUnderThePointer)
{
    auto preset = store->copyCurrentPreset();
    preset[1] = 0x01; // Comp type 1, off
    showPreset (preset);
    ASSERT_TRUE (connection->settle());
    const int moduleBefore = editor->getCurrentModule();

    const auto at = editor->compIcon->getBounds().getCentre().toFloat();
    const auto before = sentCount();
    editor->mouseDown (mouseAt (at, at, right()));
    editor->mouseUp (mouseAt (at, at, right()));
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (store->copyCurrentPreset()[1], 0x41);
    const auto sent = channelMessages (sentSince (before));
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isControlChange (sent[0], 1, 0x41));
    EXPECT_EQ (editor->getCurrentModule(), moduleBefore); // a right click never selects
}

TEST_F (MainContentEditsR9, PressingTheEQOrIRIconShowsTheAmplifier)
{
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();
    for (auto* icon : { editor->modIcon.get(), editor->eqIcon.get(), editor->modIcon.get(), editor->irIcon.get() })
    {
        const auto at = icon->getBounds().getCentre().toFloat();
        editor->mouseDown (mouseAt (at, at, left()));
        editor->mouseUp (mouseAt (at, at, left()));
        const int module = editor->getChainStrip().getModule (icon);
        EXPECT_EQ (editor->getCurrentModule(), module == EQ || module == IR ? AMP : module);
    }

    // Selecting only shows: the module's remembered values are not sent over unsaved edits.
    ASSERT_TRUE (connection->settle());
    EXPECT_EQ (sentCount(), before);
}

// Choosing an amplifier brings its linked cabinet with the link's values and sends the chain.
TEST_F (MainContentEditsR9, ChoosingAnAmplifierBringsItsLinkedCabinet)
{
    auto* amp = Singleton<ModelerConfig>::GetInstancePtr()->getAmpConfig (1);
    ASSERT_NE (amp, nullptr);
    const int cabinet = Singleton<ModelerConfig>::GetInstancePtr()->getCabinetIndex (amp->linkName);
    ASSERT_GT (cabinet, 0);

    auto preset = store->copyCurrentPreset();
    preset[3] = 0x42;  // AMP type 2, on
    preset[9] = 0x45;  // IR slot 5, on
    const juce::uint8 order[11] { 0, 5, 2, 9, 3, 4, 1, 8, 7, 6, 0 }; // IR before AMP
    std::copy (order, order + 11, preset.bytes + 89);
    showPreset (preset);
    // Nothing remembered for the cabinet: the link's values count.
    if (auto* row = store->getParaFollowRow (IR, cabinet))
        std::fill (row + 1, row + 7, (juce::uint8) 255);
    ASSERT_TRUE (connection->settle());

    const auto before = sentCount();
    MainContentComponent::effectSelectCallback (1, editor);
    ASSERT_TRUE (connection->settle());

    const auto now = store->copyCurrentPreset();
    EXPECT_EQ (now[3], 0x41);                               // type 1, still on
    EXPECT_EQ (now[9], 0x40 | cabinet);                     // linked cabinet, IR still on
    EXPECT_EQ (now[78], amp->linkValues[0]);
    EXPECT_EQ (now[79], amp->linkValues[1]);
    EXPECT_EQ (now[80], amp->linkValues[2]);
    EXPECT_EQ (editor->getCurrentType(), 1);

    const auto sent = sentSince (before);
    auto find = [&] (auto predicate) {
        return std::find_if (sent.begin(), sent.end(), predicate);
    };
    const auto typeChange = find ([] (const Bytes& m) { return isControlChange (m, 3, 0x41); });
    const auto cabinetChange = find ([&] (const Bytes& m) { return isControlChange (m, 9, 0x40 | cabinet); });
    const auto chainWrite = find ([] (const Bytes& m) { return isFrame (m, 0x0D, 0x01); });
    ASSERT_NE (typeChange, sent.end());
    ASSERT_NE (cabinetChange, sent.end());
    ASSERT_NE (chainWrite, sent.end());
    EXPECT_LT (typeChange, cabinetChange);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE (find ([&] (const Bytes& m) { return isControlChange (m, 68 + i, amp->linkValues[(size_t) i]); }), sent.end()) << i;

    // The IR icon now stands just after the AMP icon, in the preset and on the amp.
    const Bytes chain (chainWrite->begin() + 7, chainWrite->begin() + 16);
    const auto ampAt = std::find (chain.begin(), chain.end(), 3);
    ASSERT_NE (ampAt, chain.end());
    ASSERT_NE (ampAt + 1, chain.end());
    EXPECT_EQ (*(ampAt + 1), 9);
    EXPECT_EQ (connection->amp().stateSnapshot().current[9], 0x40 | cabinet);
}

TEST_F (MainContentEditsR9, TypeMenuKeepsTheOnBitAndTicksTheCurrentType)
{
    // Mod module, type 3, off.
    auto preset = store->copyCurrentPreset();
    preset[6] = 0x03;
    showPreset (preset);
    const auto at = editor->modIcon->getBounds().getCentre().toFloat();
    editor->mouseDown (mouseAt (at, at, left()));
    ASSERT_EQ (editor->getCurrentModule(), Mod);
    ASSERT_EQ (editor->getCurrentType(), 3);

    editor->buildTypeMenu();
    const auto names = Singleton<ModelerConfig>::GetInstancePtr()->getTypeName (Mod);
    int items = 0, ticked = 0;
    for (juce::PopupMenu::MenuItemIterator it (editor->popupMenu); it.next();)
    {
        ++items;
        if (it.getItem().isTicked)
            ticked = it.getItem().itemID;
    }
    EXPECT_EQ (items, names.size());
    EXPECT_EQ (ticked, 3);

    MainContentComponent::effectSelectCallback (2, editor);
    EXPECT_EQ (store->copyCurrentPreset()[6], 0x02);   // still off
    EXPECT_EQ (editor->getCurrentType(), 2);
    EXPECT_EQ (editor->typeNameLabel->getText(), names[1]);

    // Dismissed menus and vanished editors change nothing.
    MainContentComponent::effectSelectCallback (0, editor);
    MainContentComponent::effectSelectCallback (5, nullptr);
    EXPECT_EQ (store->copyCurrentPreset()[6], 0x02);
}

TEST_F (MainContentEditsR9, PresetButtonsSelectAndEditModeEditsTheEnableBits)
{
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x7F);
    juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
    ASSERT_TRUE (connection->settle());

    PresetRecord stored3;
    ASSERT_TRUE (store->copyPreset (3, stored3));
    auto before = sentCount();
    editor->presetButtonToggles[3]->triggerClick();
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    auto sent = channelMessages (sentSince (before));
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent[0], (Bytes { 0xC0, 0x03 }));
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 3);
    EXPECT_EQ (juce::MemoryBlock (store->copyCurrentPreset().bytes, 128), juce::MemoryBlock (stored3.bytes, 128));
    EXPECT_TRUE (editor->presetButtonToggles[3]->getToggleState());

    // Edit mode: buttons 0 and 3 on, a click on 3 clears its bit; a system write, no program change.
    editor->editBoxToggle->triggerClick();
    pumpMessages (5);
    ASSERT_TRUE (editor->editBoxToggle->getToggleState());
    store->setBlockByte (DeviceStateStore::Block::system, 0x13, 0x09);
    juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
    ASSERT_TRUE (editor->presetButtonToggles[0]->getToggleState());
    ASSERT_TRUE (editor->presetButtonToggles[3]->getToggleState());

    before = sentCount();
    editor->presetButtonToggles[3]->triggerClick();
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return sentCount() > before; }, 5000));
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::system, 0x13), 0x01);
    sent = sentSince (before);
    EXPECT_TRUE (channelMessages (sent).empty());
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isFrame (sent[0], 0x14, 0x01));
    EXPECT_EQ (sent[0].size(), 29u);
    EXPECT_EQ (sent[0][6 + 0x13], 0x01);
}

// Program and control changes from the amp refresh the screen and are never sent back.
TEST_F (MainContentEditsR9, DeviceChangesRefreshTheScreenWithoutEcho)
{
    auto preset = store->copyCurrentPreset();
    preset[3] = 0x41; // AMP type 1: the row shows its knobs
    showPreset (preset);
    ASSERT_TRUE (connection->settle());
    const auto before = sentCount();

    connection->amp().sendControlChange (23, 77);   // AMP parameter 0
    connection->amp().sendControlChange (73, 64);   // patch level
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return (int) editor->paramKnobs[0]->getValue() == 77; }, 5000));
    ASSERT_TRUE (dravon::test::pumpUntil ([&] { return (int) editor->patchLevelFader->getValue() == 64; }, 5000));

    connection->amp().sendProgramChange (2);
    ASSERT_TRUE (connection->settle());
    pumpMessages (20);

    for (const auto& m : sentSince (before))
        EXPECT_FALSE (isChannelMessage (m)) << juce::String::toHexString (m.data(), (int) m.size());
    EXPECT_EQ (store->getBlockByte (DeviceStateStore::Block::deviceState, 0), 2);
}

// The 2-byte form of the device-CC notification names an IR slot; it never moves a control.
TEST_F (MainContentEditsR9, TwoByteDeviceCCIsNeverReadAsAControlChange)
{
    auto preset = store->copyCurrentPreset();
    preset[3] = 0x41;
    preset[27] = 10;
    preset[84] = 30;
    showPreset (preset);
    const auto knobBefore = editor->paramKnobs[0]->getValue();
    const auto faderBefore = editor->patchLevelFader->getValue();

    // As a 4-byte value this would read controller 23 or 73.
    for (juce::uint16 slot : { (juce::uint16) 0x1763, (juce::uint16) 0x4940, (juce::uint16) 40 })
    {
        juce::uint8 bytes[2] { (juce::uint8) (slot & 0xFF), (juce::uint8) (slot >> 8) };
        juce::ZavMessageManager::postNotification (NotifyDeviceCC, bytes, 2);
    }
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, nullptr, 4);
    juce::ZavMessageManager::postNotification (NotifyDeviceCC, nullptr, 0);

    EXPECT_EQ (editor->paramKnobs[0]->getValue(), knobBefore);
    EXPECT_EQ (editor->patchLevelFader->getValue(), faderBefore);
}

// Bytes from the device outside every table change the screen without reading outside anything.
TEST_F (MainContentEditsR9, OutOfRangeNumbersFromTheDeviceAreSurvived)
{
    auto preset = store->copyCurrentPreset();
    for (int m = 1; m <= 9; ++m)
        preset[m] = 0xBF;                                // type 191, on bit clear
    for (int i = 89; i <= 99; ++i)
        preset[i] = 0xEE;                                // no module at all
    showPreset (preset);
    store->setBlockByte (DeviceStateStore::Block::deviceState, 0, 0x63);
    juce::ZavMessageManager::postNotification (NotifyPresetStateChanged, nullptr, 0);
    juce::ZavMessageManager::postNotification (NotifyIRNameChanged, nullptr, 0);
    juce::ZavMessageManager::postNotification (NotifyIRDeleted, nullptr, 0);

    EXPECT_TRUE (editor->getChainIcons().isEmpty());
    for (auto* knob : editor->knobList)
        if (knob != editor->irLevelKnob.get() && knob != editor->irLowCutKnob.get() && knob != editor->irHighCutKnob.get())
            EXPECT_FALSE (knob->isVisible());

    // A drag over the empty chain does nothing; the editor lays out at any size.
    const juce::Point<float> at (300.0f, 150.0f);
    editor->mouseDown (mouseAt (at, at, left()));
    editor->mouseDrag (mouseAt (at.translated (40, 0), at, left()));
    editor->mouseUp (mouseAt (at.translated (40, 0), at, left()));
    editor->setSize (0, 0);
    editor->setSize (976, 794);
    editor->mouseDoubleClick (mouseAt (at, at, left(), nullptr, 2));
}
} // namespace
