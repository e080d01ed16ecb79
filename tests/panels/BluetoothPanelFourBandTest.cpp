/*
 * Tests the four-band Bluetooth equaliser on the J7, K1, K3 and first-framing K5, each against its
 * simulated amp. SetUp plants known values in aux EQ bytes 4..11, which no control edits.
 * blocksSince then collects each aux EQ block write and checks that these bytes pass through
 * unchanged. The tests cover the toggles, fader reports, double-click and reset. Two extra
 * fixtures check the K1 layout and how the K5's framing follows the protocol version at the moment
 * of each send.
 */
#include "BluetoothPanelTestSupport.h"

#include "protocol/ZavMidiTransmissionK5.h"

using namespace dravon;
using namespace dravon::test;

// Editing the four-band Bluetooth equaliser of the J7 and K panels against their simulated amps.
namespace bluetooth_panel_four_band_test
{
// One parameter of the suite: name becomes the test's suffix through the instantiation lambda,
// model picks the simulated amp, and deviceId picks the panel that is opened.
struct FourBandCase
{
    const char* name;
    sim::ModelCode model;
    int deviceId;
};

// The K5 appears as K5_V1, so its frames here use the first framing and dataByte reads them at
// offset 6.
const FourBandCase fourBandCases[] {
    { "J7", sim::ModelCode::J7, DeviceIdJ7 },
    { "K1", sim::ModelCode::K1, DeviceIdK1 },
    { "K3", sim::ModelCode::K3, DeviceIdK3 },
    { "K5", sim::ModelCode::K5_V1, DeviceIdK5 },
};

// Aux EQ byte k of a block write (after its group byte).
int auxByte (const Bytes& m, int k) { return dataByte (m, 1 + k); }

// Every test runs once per case, on a freshly connected amp with the panel already open.
class FourBandEQ : public BluetoothPanelFixture, public ::testing::WithParamInterface<FourBandCase>
{
protected:
    void SetUp() override
    {
        // The amp must be connected before open, because open records the count of sent frames and
        // the panel builder talks to the device straight away.
        connect (GetParam().model);
        open (bluetoothPanel, GetParam().deviceId);
        // A fatal failure here stops the test body from running, so eq is never left null for a
        // model without a four-band section.
        ASSERT_NE (panel->fourBandEQ, nullptr);
        eq = panel->fourBandEQ.get();
        // Bytes no control of the panel edits; every block must carry them unchanged.
        for (int k = 4; k < 12; ++k)
            device().setByte (Block::auxEQ, k, 60 + k);
    }

    // The aux EQ block writes sent since `from`, each checked to carry bytes 4..11 unchanged.
    std::vector<Bytes> blocksSince (size_t from)
    {
        // Settling first means every write caused by the edit has reached the log before it is
        // filtered.
        EXPECT_TRUE (connection->settle());
        std::vector<Bytes> blocks;
        for (auto& m : sentSince (from))
        {
            // Only aux EQ writes are kept, so reads and control changes never count towards the
            // block totals the tests assert.
            if (commandOf (m) != std::make_pair (cmdAuxEQ, dirWrite))
                continue;
            EXPECT_EQ (m.size(), 22u);
            // Group byte 4 is the same value the opening read sends for the equaliser in effect.
            EXPECT_EQ (dataByte (m, 0), 4);
            for (int k = 4; k < 12; ++k)
                EXPECT_EQ (auxByte (m, k), 60 + k) << "byte " << k;
            blocks.push_back (m);
        }
        return blocks;
    }

    // A borrowed pointer into the panel's section; it stays valid only while the fixture's `made`
    // holds the panel.
    bluetooth::FourBandEQSection* eq = nullptr;
};

// Each toggle stores the inverse of its state: on writes 0 and off writes 1. The wave toggle uses
// byte 12 and the speaker toggle byte 13. Both the store and the block sent must agree.
TEST_P (FourBandEQ, TogglesWriteTheirInvertedByteAndSendTheBlock)
{
    struct { ZavToggle* toggle; int byte; } cases[] { { eq->btWaveToggle.get(), 12 }, { eq->btSpeakerToggle.get(), 13 } };

    for (auto& c : cases)
    {
        // The state is forced off without notification, so the first click is known to turn it on
        // and nothing is sent before `from` is taken.
        c.toggle->setToggleState (false, juce::dontSendNotification);

        auto from = sentCount();
        click (*c.toggle); // on
        auto blocks = blocksSince (from);
        ASSERT_EQ (blocks.size(), 1u);
        EXPECT_EQ (byte (Block::auxEQ, c.byte), 0);
        EXPECT_EQ (auxByte (blocks[0], c.byte), 0);

        from = sentCount();
        click (*c.toggle); // off
        blocks = blocksSince (from);
        ASSERT_EQ (blocks.size(), 1u);
        EXPECT_EQ (byte (Block::auxEQ, c.byte), 1);
        EXPECT_EQ (auxByte (blocks[0], c.byte), 1);
    }
}

// Every notifying setValue sends its own whole block, with no coalescing. For example, 12.7 goes
// out as 12. A double-click on a fader sends one block that sets its band to 50.
TEST_P (FourBandEQ, EveryFaderReportSendsOneBlockAndDoubleClickSendsFifty)
{
    // Fader k edits aux byte k, so fader 1 is checked at auxByte(…, 1).
    auto* bass = eq->eqFaders[1];
    const auto from = sentCount();
    for (float v : { 10.0f, 11.0f, 12.7f })
        bass->setValue (v, true);

    auto blocks = blocksSince (from);
    ASSERT_EQ (blocks.size(), 3u);
    EXPECT_EQ (auxByte (blocks[0], 1), 10);
    EXPECT_EQ (auxByte (blocks[1], 1), 11);
    EXPECT_EQ (auxByte (blocks[2], 1), 12); // truncated

    const auto beforeDoubleClick = sentCount();
    auto* treble = eq->eqFaders[3];
    const auto now = juce::Time::getCurrentTime();
    // The event is built by hand with a click count of 2 and delivered directly, bypassing the
    // mouse; blocksSince then settles so the resulting write can be collected.
    treble->mouseDoubleClick (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f,
                                                0.0f, 0.0f, 0.0f, treble, treble, now, {}, now, 2, false));
    blocks = blocksSince (beforeDoubleClick);
    ASSERT_EQ (blocks.size(), 1u);
    EXPECT_EQ (auxByte (blocks[0], 3), 50);
    EXPECT_EQ (byte (Block::auxEQ, 3), 50);
}

// Reset sends one control change per band, for entries 92..95 in byte order, each with value 50,
// and no block. It does this even when every fader already shows 50.
TEST_P (FourBandEQ, ResetSendsFourControlChangesInByteOrderAndNoBlock)
{
    for (auto* f : eq->eqFaders)
        f->setValue (50.0f, false); // already at 50: the changes still go out

    const auto from = sentCount();
    click (*eq->resetButton);
    ASSERT_TRUE (connection->settle());

    const auto sent = sentSince (from);
    ASSERT_EQ (sent.size(), 4u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_TRUE (isControlChange (sent[(size_t) k]));
        // Entry 92 + k is mapped to the device's controller number, so this holds whichever
        // controller numbers the model uses.
        EXPECT_EQ (sent[(size_t) k][1], device().controllerAt (92 + k));
        EXPECT_EQ (sent[(size_t) k][2], 50);
        EXPECT_EQ (byte (Block::auxEQ, k), 50);
    }
}

// The lambda turns each case's name into the test's suffix, for example FourBandEQ.…/K3.
INSTANTIATE_TEST_SUITE_P (Panels, FourBandEQ, ::testing::ValuesIn (fourBandCases),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
class KPanelLayout : public BluetoothPanelFixture {};

// With the panel at the editor's size of 976×440, each listed control must land exactly on its
// rectangle.
TEST_F (KPanelLayout, ControlsSitAtTheirPlacesAtTheEditorsSize)
{
    connect (sim::ModelCode::K1);
    auto& p = open (bluetoothPanel, DeviceIdK1);
    // Setting the bounds lays the panel out, so the positions are checked at this size rather than
    // at the construction size.
    p.setBounds (0, 0, 976, 440);
    auto& eq = *p.fourBandEQ;

    const std::pair<juce::Component*, juce::Rectangle<int>> expected[] {
        { p.panelArea.get(), { 220, 50, 537, 300 } },
        { eq.btTitleLabel.get(), { 282, 67, 166, 27 } },
        { eq.btIcon.get(), { 237, 63, 34, 34 } },
        { eq.eqFaders[0], { 453, 116, 30, 200 } },
        { eq.eqFaders[3], { 659, 116, 30, 200 } },
        { eq.volumeScale.get(), { 420, 120, 30, 194 } },
        { eq.faderTicks[2].get(), { 644, 124, 10, 183 } },
        { eq.bandLabels[0].get(), { 438, 317, 59, 23 } },
        { eq.btWaveToggle.get(), { 278, 260, 85, 40 } },
        { eq.btSpeakerToggle.get(), { 278, 140, 85, 40 } },
        { eq.resetButton.get(), { 278, 200, 85, 40 } },
        { eq.eqScale.get(), { 696, 120, 30, 194 } },
    };
    for (auto& [component, bounds] : expected)
        EXPECT_EQ (component->getBounds(), bounds);
}

//==============================================================================
class K5Framing : public BluetoothPanelFixture {};

// The K5 model starts with protocolVersion 2, and every frame since opening is in the second
// framing. Lowering the version to 1 makes the very next edit go out in the first framing.
TEST_F (K5Framing, EveryBlockFollowsTheFramingTheK5IsServedIn)
{
    connect (sim::ModelCode::K5);
    auto& p = open (bluetoothPanel, DeviceIdK5);
    auto& version = ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion;
    ASSERT_EQ (version.load(), 2);
    for (auto& m : sentSinceOpening())
        EXPECT_TRUE (isSecondFraming (m));

    auto from = sentCount();
    p.fourBandEQ->eqFaders[0]->setValue (30.0f, true);
    ASSERT_TRUE (connection->settle());
    auto sent = sentSince (from);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_TRUE (isSecondFraming (sent[0]));
    EXPECT_EQ (commandOf (sent[0]), std::make_pair (cmdAuxEQ, dirWrite));

    // The next edit goes out in the framing of that moment (the amp does not answer this one).
    version = 1;
    // This amp does not answer a first-framing frame, so settle cannot be used. pumpUntil waits up
    // to 2000 ms for anything to be sent.
    from = sentCount();
    p.fourBandEQ->eqFaders[0]->setValue (31.0f, true);
    pumpUntil ([&] { return sentCount() > from; }, 2000);
    sent = sentSince (from);
    ASSERT_FALSE (sent.empty());
    EXPECT_FALSE (isSecondFraming (sent[0]));
    EXPECT_EQ (commandOf (sent[0]), std::make_pair (cmdAuxEQ, dirWrite));
    // In the first framing, data byte 1 (after the group byte) holds fader 0's new value, 31.
    EXPECT_EQ (dataByte (sent[0], 1), 31);
    // protocolVersion belongs to a singleton, so it is set back to 2 to keep later tests in the
    // second framing.
    version = 2;
}
} // namespace bluetooth_panel_four_band_test
