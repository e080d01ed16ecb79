/*
 * This file runs the K1, K3 and K5 EQ parameter panels inside a connected editor, each against the
 * simulated amp of its own model. It checks what each panel shows, what it writes into the model's
 * preset block and which control changes it sends. The fixture connects, then picks the model's
 * store singleton. open() writes the preset's type byte at offset 4 before building the panel, so
 * tests that touch the panel or sent() call it first. sent() returns only what the editor emitted
 * after opening. The parameterised suite covers all three models, and EQPanelK1 reuses the fixture
 * for checks made on the K1 alone.
 */
#include "EQPanelTestSupport.h"

#include "model/catalogue/DeviceIds.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "panels/PanelFactories.h"
#include "panels/eq/ZavEQParameterPanelK.h"

using namespace dravon;
using namespace dravon::test;

// The K1, K3 and K5 EQ panels against the simulated amp of their model, through the real link.
namespace
{
struct KModel
{
    // Simulated model to connect to. deviceId picks the panel from the factory, and name labels
    // the instantiated test.
    sim::ModelCode code;
    int deviceId;
    const char* name;
};

DeviceStateStore* kStore (sim::ModelCode code)
{
    // Any code other than K1 or K3 falls to the K5 store.
    switch (code)
    {
        case sim::ModelCode::K1: return UserDataK1::GetInstancePtr();
        case sim::ModelCode::K3: return UserDataK3::GetInstancePtr();
        default:                 return UserDataK5::GetInstancePtr();
    }
}

class EQPanelK : public ::testing::TestWithParam<KModel>
{
protected:
    void SetUp() override
    {
        connection = std::make_unique<ConnectedEditor> (GetParam().code);
        // A fatal failure here makes gtest skip the test body, so tests never run against a
        // half-connected editor.
        ASSERT_TRUE (connection->waitForConnection());
        editor = connection->window().getMainComponent();
        ASSERT_NE (editor, nullptr);
        store = kStore (GetParam().code);
        ASSERT_TRUE (store->isInitialised());
    }

    void TearDown() override
    {
        // The panel is a child of the editor that the connection's window holds. A JUCE Component
        // detaches from its parent when destroyed, so the panel is released while that parent
        // still exists.
        panel.reset();
        connection.reset();
    }

    // Opens the panel as a K editor does: shown type, editor's size, shown type again.
    void open (juce::uint8 moduleByte)
    {
        // The type byte must be in the store before the panel is built, because the tests expect
        // no traffic from opening.
        store->setBlockByte (Block::currentPreset, 4, moduleByte);
        auto made = panels::makeEQParameterPanel (GetParam().deviceId);
        // The factory returns a general panel. The cast yields null for any other panel type,
        // which the next assertion catches.
        panel.reset (dynamic_cast<ZavEQParameterPanelBase*> (made.release()));
        ASSERT_NE (panel, nullptr);
        // Masking with 0xBF clears the 0x40 bit before subtracting one. So 0x41 gives type 0 and
        // 0x43 gives type 2.
        panel->updateInfo ((unsigned char) ((moduleByte & 0xBF) - 1));
        editor->addAndMakeVisible (*panel);
        panel->setBounds (0, 0, editor->getWidth(), editor->getHeight());
        // The type is applied again after the panel has editor-sized bounds, so positions checked
        // later reflect the editor's width.
        panel->updateInfo (panel->getEQType());
        ASSERT_TRUE (connection->settle());
        // Messages sent while opening are counted here and excluded from sent().
        before = connection->sentByEditor().size();
    }

    std::vector<Bytes> sent()
    {
        // Settling first lets pending outgoing messages reach the log before it is read.
        EXPECT_TRUE (connection->settle());
        return sentSince (*connection, before);
    }

    std::unique_ptr<ConnectedEditor> connection;
    juce::Component* editor = nullptr;
    DeviceStateStore* store = nullptr;
    std::unique_ptr<ZavEQParameterPanelBase> panel;
    size_t before = 0;
};

TEST_P (EQPanelK, OpensOnThePresetsTypeWithoutSending)
{
    // Byte 0x41 maps to type 0, which shows six faders: Vol at 144, five bands and the last at
    // 832.
    open (0x41);
    EXPECT_EQ (editor->getWidth(), 976);
    EXPECT_EQ (panel->typeNameLabel->getText(), "6-Band");
    EXPECT_EQ (visibleFaderXs (*panel), (std::vector<int> { 144, 281, 418, 555, 692, 832 }));
    EXPECT_TRUE (sent().empty());
}

TEST_P (EQPanelK, ChoosingTenBandSendsTheTypeAndSpreadsElevenFaders)
{
    open (0x41);
    // Menu item 3 is type 2. Choosing it stores byte 0x43 and sends it on control 4.
    ZavEQParameterPanelBase::eqSelectCallback (3, panel.get());

    EXPECT_EQ (sent(), (std::vector<Bytes> { cc (4, 0x43) }));
    EXPECT_EQ (store->getBlockByte (Block::currentPreset, 4), 0x43);
    EXPECT_EQ (panel->getEQType(), 2);
    EXPECT_EQ (panel->typeNameLabel->getText(), "10-Band");
    EXPECT_EQ (visibleFaderXs (*panel), (std::vector<int> { 144, 212, 280, 348, 416, 484, 552, 620, 688, 756, 832 }));

    const int labelXs[] { 130, 198, 266, 334, 402, 470, 538, 606, 674, 742, 818 };
    const int scaleXs[] { 114, 192, 260, 328, 396, 464, 532, 600, 668, 736, 812 };
    const char* names[] { "Vol", "31.25", "62.5", "125", "250", "500", "1K", "2K", "4K", "8K", "16K" };
    // Each fader's component ID is its control number, 31 + i. Labels sit 14 pixels left of their
    // fader, with the same size for every band. Band scales sit 20 pixels left at y 125, while the
    // Vol scale (index 0) sits at 114, y 119.
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ (panel->faderArray[i]->getComponentID(), juce::String (31 + i)) << i;
        EXPECT_EQ (panel->bandLabelArray[i]->getBounds(), juce::Rectangle<int> (labelXs[i], 320, 59, 23)) << i;
        EXPECT_EQ (panel->bandLabelArray[i]->getText(), names[i]) << i;
        EXPECT_EQ (panel->scaleImageArray[i]->getPosition(), juce::Point<int> (scaleXs[i], i == 0 ? 119 : 125)) << i;
        EXPECT_EQ (panel->faderArray[i]->getBounds().withX (0), juce::Rectangle<int> (0, 116, 30, 200)) << i;
    }
}

TEST_P (EQPanelK, DraggingABandStoresSendsAndShowsTheGain)
{
    open (0x43);
    auto& band0 = *panel->faderArray[0];
    // Band 0 maps to control 0x1F and preset byte 36. The value 70 is sent as 0x46, stored, and
    // seen by the simulated amp.
    dragThumb (band0, 68); // thumb top at 48 of a 160-pixel travel: 70

    EXPECT_EQ (band0.getValue(), 70.0f);
    EXPECT_EQ (store->getBlockByte (Block::currentPreset, 36), 70);
    // The tip reads (70 - 50) × 0.3 = +6.0 dB.
    EXPECT_EQ (tipText(), "+6.0 dB");
    EXPECT_EQ (tipTarget(), &band0);
    EXPECT_EQ (sent(), (std::vector<Bytes> { cc (0x1F, 0x46) }));
    EXPECT_EQ (connection->amp().stateSnapshot().current[36], 70);
}

TEST_P (EQPanelK, ADeviceBandChangeMovesTheFaderAndSendsNothing)
{
    open (0x43);
    // Control 0x20 reaches band 1. The value 0x50 is 80, shown as (80 - 50) × 0.3 = +9.0 dB.
    connection->amp().sendControlChange (0x20, 0x50);
    ASSERT_TRUE (pumpUntil ([&] { return panel->faderArray[1]->getValue() == 80.0f; }));
    EXPECT_EQ (tipText(), "+9.0 dB");
    EXPECT_EQ (tipTarget(), panel->faderArray[1]);
    // A change coming from the device moves the fader without being echoed back.
    EXPECT_TRUE (sent().empty());
}

TEST_P (EQPanelK, ResetSendsEveryShownBandInOrderAndNoHiddenOne)
{
    // Type 0 shows six faders. All eleven are set away from centre so that reset touching hidden
    // faders would show.
    open (0x41);
    for (int i = 0; i < 11; ++i)
        panel->faderArray[i]->setValue (20.0f, false);

    panel->resetButton->triggerClick();
    pumpMessages (5);

    std::vector<Bytes> expected;
    // The expected messages are controls 0x1F to 0x24, one per shown band and in band order, each
    // with the centre value 0x32 (50). The five hidden faders keep 20 and send nothing.
    for (int c = 0x1F; c <= 0x24; ++c)
        expected.push_back (cc (c, 0x32));
    EXPECT_EQ (sent(), expected);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (panel->faderArray[i]->getValue(), i < 6 ? 50.0f : 20.0f) << i;
    for (int b = 36; b <= 41; ++b)
        EXPECT_EQ (store->getBlockByte (Block::currentPreset, b), 50) << b;
    // After reset the tip is left on the last shown band.
    EXPECT_EQ (tipTarget(), panel->faderArray[5]);
    EXPECT_EQ (tipText(), "+0.0 dB");
}

// The lambda names each instance after the model, so failures read as Models/EQPanelK.Test/K1.
INSTANTIATE_TEST_SUITE_P (Models, EQPanelK,
                          ::testing::Values (KModel { sim::ModelCode::K1, DeviceIdK1, "K1" },
                                             KModel { sim::ModelCode::K3, DeviceIdK3, "K3" },
                                             KModel { sim::ModelCode::K5, DeviceIdK5, "K5" }),
                          [] (const auto& info) { return std::string (info.param.name); });

// Behaviour every K model shares, shown on the K1.
class EQPanelK1 : public EQPanelK {};

// The cases run in order and each depends on the one before. 0x41 differs from the opened 0x43, so
// it is a real change. For 0x40, type 255 shows no fader and the name keeps the previous
// "10-Band". The last case returns to a real type from that empty state.
TEST_P (EQPanelK1, TheDevicesTypeByteChoosesTheTypeWhateverThePayload)
{
    open (0x43);
    const struct { int moduleByte; juce::uint8 eqType; int shown; const char* label; } cases[] {
        { 0x41, 0, 6, "6-Band" },
        { 0x42, 2, 11, "10-Band" }, // type number 2 is shown as "10-Band"
        { 0x40, 255, 0, "10-Band" }, // no type: nothing shown, the name stays
        { 0x43, 2, 11, "10-Band" },
    };
    for (const auto& c : cases)
    {
        connection->amp().sendControlChange (4, c.moduleByte);
        // The store update arrives first. The panel's own update runs in a later step, which is
        // why the test waits again before checking.
        ASSERT_TRUE (pumpUntil ([&] { return store->getBlockByte (Block::currentPreset, 4) == c.moduleByte; }));
        ASSERT_TRUE (waitForDeferredSteps());
        EXPECT_EQ (panel->getEQType(), c.eqType) << c.moduleByte;
        EXPECT_EQ ((int) visibleFaderXs (*panel).size(), c.shown) << c.moduleByte;
        EXPECT_EQ (panel->typeNameLabel->getText(), c.label) << c.moduleByte;
    }
    // The high-pass switch stays hidden on K models through every type change.
    EXPECT_FALSE (panel->hpfButton->isVisible());
    EXPECT_TRUE (sent().empty());
}

TEST_P (EQPanelK1, TypeMenuOffersTheCataloguesTypesByNumber)
{
    open (0x41);
    ASSERT_TRUE (panel->buildTypeMenu());

    std::vector<std::tuple<int, juce::String, bool>> items;
    // Menu item IDs are the type number plus one: type 0 is item 1 and type 2 is item 3. Only the
    // current type is ticked.
    for (juce::PopupMenu::MenuItemIterator it (panel->typeMenu); it.next();)
        items.emplace_back (it.getItem().itemID, it.getItem().text, it.getItem().isTicked);
    EXPECT_EQ (items, (std::vector<std::tuple<int, juce::String, bool>> { { 1, "6-Band", true }, { 3, "10-Band", false } }));

    // Type 5 has no catalogue entry. The panel takes the number but shows no fader, keeps its
    // previous name and ticks no menu item.
    panel->updateInfo (5); // a type the catalogue lacks ticks nothing
    EXPECT_EQ (panel->getEQType(), 5);
    EXPECT_TRUE (visibleFaderXs (*panel).empty());
    EXPECT_EQ (panel->typeNameLabel->getText(), "6-Band");
    ASSERT_TRUE (panel->buildTypeMenu());
    for (juce::PopupMenu::MenuItemIterator it (panel->typeMenu); it.next();)
        EXPECT_FALSE (it.getItem().isTicked) << it.getItem().text;

    // Closed without a choice: nothing stored or sent.
    ZavEQParameterPanelBase::eqSelectCallback (0, panel.get());
    EXPECT_EQ (store->getBlockByte (Block::currentPreset, 4), 0x41);
    EXPECT_TRUE (sent().empty());
}

TEST_P (EQPanelK1, GainTipFollowsTheValue)
{
    open (0x43);
    // Gain is (value - 50) × 0.3 dB, held to ±15 dB. For example, 49 gives -0.3 and 100 gives
    // +15.0, and 127 also stays at +15.0.
    const struct { float value; const char* text; } cases[] {
        { 0.0f, "-15.0 dB" }, { 1.0f, "-14.7 dB" }, { 49.0f, "-0.3 dB" }, { 50.0f, "+0.0 dB" },
        { 51.0f, "+0.3 dB" }, { 80.0f, "+9.0 dB" }, { 100.0f, "+15.0 dB" }, { 127.0f, "+15.0 dB" },
    };
    auto& fader = *panel->faderArray[2];
    for (const auto& c : cases)
    {
        fader.setValue (c.value, false);
        panel->showdBInfo (&fader);
        EXPECT_EQ (tipText(), c.text) << c.value;
    }
}

TEST_P (EQPanelK1, BuiltStateBeforeAnyType)
{
    // A tip is left showing before the panel is built, to prove that constructing a panel clears
    // it.
    Singleton<CommonCode>::GetInstancePtr()->showGlobalTips (editor, "left over", 2);
    ZavEQParameterPanelK1 fresh;
    EXPECT_EQ (Singleton<CommonCode>::GetInstancePtr()->getCurrentTip(), nullptr);
    // A freshly built K1 panel has the 980 x 440 size before any editor resizes it, and shows all
    // eleven faders before any type is set.
    EXPECT_EQ (fresh.getBounds(), juce::Rectangle<int> (0, 0, 980, 440));
    EXPECT_FALSE (fresh.hpfButton->isVisible());
    EXPECT_EQ (fresh.hpfButton->getIndex(), 0);

    // Faders, then scales, then labels, between the type name and the high-pass switch; every
    // band label reads the same in every language and opens no editor.
    const int nameIndex = fresh.getIndexOfChildComponent (fresh.typeNameLabel.get());
    // Child order is fixed: the type name, then 11 faders, 11 scales and 11 labels, with the
    // high-pass switch at offset 34.
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_TRUE (fresh.faderArray[i]->isVisible());
        EXPECT_EQ (fresh.getIndexOfChildComponent (fresh.faderArray[i]), nameIndex + 1 + i);
        EXPECT_EQ (fresh.getIndexOfChildComponent (fresh.scaleImageArray[i]), nameIndex + 12 + i);
        EXPECT_EQ (fresh.getIndexOfChildComponent (fresh.bandLabelArray[i]), nameIndex + 23 + i);
        EXPECT_FALSE (fresh.bandLabelArray[i]->isEditableOnDoubleClick());
        EXPECT_EQ (fresh.bandLabelArray[i]->getFont().getHeight(), 21.0f);
    }
    EXPECT_EQ (fresh.getIndexOfChildComponent (fresh.hpfButton.get()), nameIndex + 34);
    EXPECT_EQ (fresh.bandLabelArray[0]->getText(), "Vol");
    EXPECT_EQ (fresh.bandLabelArray[10]->getText(), "16K");
    EXPECT_EQ (fresh.typeNameLabel->getFont().getHeight(), 22.0f);
    EXPECT_EQ (fresh.typeMenu.getLook().getItemFont().getHeight(), 20.0f);
    bool self = true, children = true;
    fresh.typeNameLabel->getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self || children); // a click on the type name reaches the type button
}

INSTANTIATE_TEST_SUITE_P (Model, EQPanelK1, ::testing::Values (KModel { sim::ModelCode::K1, DeviceIdK1, "K1" }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
