/*
 * Tests what each Bluetooth and speaker panel does when it opens, for every model including both
 * K5 framings. SetUp fills the amp's aux and speaker equalisers with distinct values. Each test
 * then checks that opening sends exactly a state read and an equaliser read, and that the faders
 * and toggles show what the amp reported. It also checks what happens when the amp never answers,
 * and that a refresh only redisplays the store.
 */
#include "BluetoothPanelTestSupport.h"

using namespace dravon;
using namespace dravon::test;

// What every Bluetooth and speaker panel does on opening, against each model's simulated amp.
namespace bluetooth_panel_opening_test
{
// eqCommand picks which equaliser block the opening must read and which one the refresh test
// writes into.
struct PanelCase
{
    const char* name;
    sim::ModelCode model;
    int deviceId;
    SidePanelKind kind;
    int eqCommand;       // the equaliser read on opening
    bool secondFraming;  // the K5 served in the second framing
};

const PanelCase panelCases[] {
    { "R6", sim::ModelCode::R6, DeviceIdR6, bluetoothPanel, cmdAuxEQ, false },
    { "R9", sim::ModelCode::R9, DeviceIdR9, bluetoothPanel, cmdAuxEQ, false },
    { "R9Speaker", sim::ModelCode::R9, DeviceIdR9, speakerPanel, cmdSpeakerEQ, false },
    { "J7", sim::ModelCode::J7, DeviceIdJ7, bluetoothPanel, cmdAuxEQ, false },
    { "K1", sim::ModelCode::K1, DeviceIdK1, bluetoothPanel, cmdAuxEQ, false },
    { "K3", sim::ModelCode::K3, DeviceIdK3, bluetoothPanel, cmdAuxEQ, false },
    { "K5FirstFraming", sim::ModelCode::K5_V1, DeviceIdK5, bluetoothPanel, cmdAuxEQ, false },
    { "K5SecondFraming", sim::ModelCode::K5, DeviceIdK5, bluetoothPanel, cmdAuxEQ, true },
};

// Faders 0..11 get distinct values so any mix-up between them shows. Byte 12 is 0 and byte 13 is
// 1, so the wave toggle must show on and the speaker toggle off.
const std::array<std::uint8_t, 14> deviceEQ { 11, 22, 33, 44, 55, 66, 77, 88, 99, 12, 13, 14, 0, 1 };

class BluetoothPanelOpening : public BluetoothPanelFixture, public ::testing::WithParamInterface<PanelCase>
{
protected:
    // The equaliser values are planted after connecting but before any panel opens, so the panel's
    // very first read returns them.
    void SetUp() override
    {
        connect (GetParam().model);
        connection->amp().withState ([] (sim::AmpState& s)
        {
            s.auxEQ = deviceEQ;
            s.speakerEQ = deviceEQ;
            return 0;
        });
    }

    // The requests must be exactly two, in order: the device-state read, then the equaliser read
    // for group 4. Both must be in the case's framing.
    void expectOpeningRequests (const std::vector<Bytes>& sent) const
    {
        ASSERT_EQ (sent.size(), 2u);
        EXPECT_EQ (commandOf (sent[0]), std::make_pair (cmdDeviceState, dirRead));
        EXPECT_EQ (commandOf (sent[1]), std::make_pair (GetParam().eqCommand, dirRead));
        EXPECT_EQ (dataByte (sent[1], 0), 4); // the equaliser in effect
        for (auto& m : sent)
            EXPECT_EQ (isSecondFraming (m), GetParam().secondFraming);
    }
};

TEST_P (BluetoothPanelOpening, AsksForStateAndEqualiserThenShowsTheDevicesValues)
{
    auto& p = open (GetParam().kind, GetParam().deviceId);

    expectOpeningRequests (sentSinceOpening());
    const auto shown = faders();
    for (size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ (shown[k]->getValue(), (float) deviceEQ[k]) << "fader " << k;

    // Four-band panels have no group section; the speaker panel has no wave toggle, so the toggle
    // check is skipped there.
    juce::Button* wave = p.groupEQ != nullptr ? p.groupEQ->btWaveToggle.get() : p.fourBandEQ->btWaveToggle.get();
    juce::Button* speaker = p.groupEQ != nullptr ? p.groupEQ->btSpeakerToggle.get() : p.fourBandEQ->btSpeakerToggle.get();
    if (wave != nullptr)
    {
        EXPECT_TRUE (wave->getToggleState());     // byte 12 = 0
        EXPECT_FALSE (speaker->getToggleState()); // byte 13 = 1
    }
}

// The amp drops the equaliser read, and the panel is opened without settling so the missing reply
// cannot stall the test. The 200 ms of pumping stays inside the link's 1000 ms, so no retry can
// appear. Only the two opening requests may be seen, and the faders must stay at 0.
TEST_P (BluetoothPanelOpening, SilentDeviceLeavesTheFadersAtZeroAndNothingMoreIsSent)
{
    const auto eqRead = static_cast<std::uint8_t> (GetParam().eqCommand);
    // The predicate matches only the equaliser read of this case's command.
    connection->amp().ignoreNext ([eqRead] (const Bytes& m) { return commandOf (m) == std::make_pair ((int) eqRead, dirRead); });

    open (GetParam().kind, GetParam().deviceId, false);
    EXPECT_TRUE (pumpUntil ([this] { return sentSinceOpening().size() >= 2; }, 10000));
    pumpMessages (200); // well within the link's 1000 ms before it asks again

    expectOpeningRequests (sentSinceOpening());
    for (auto* f : faders())
        EXPECT_EQ (f->getValue(), 0.0f);
}

TEST_P (BluetoothPanelOpening, RefreshShowsTheStoreAndSendsNothing)
{
    auto& p = open (GetParam().kind, GetParam().deviceId);
    // The speaker panel reads the speaker block; every other case reads the aux block.
    const auto block = GetParam().eqCommand == cmdSpeakerEQ ? Block::speakerEQ : Block::auxEQ;
    device().setByte (block, 0, 77);
    device().setByte (block, 1, 5);

    const auto count = sentCount();
    // updateInfo redisplays the store's 77 and 5 and sends nothing, which the unchanged count
    // confirms.
    p.updateInfo();
    ASSERT_TRUE (connection->settle());

    EXPECT_EQ (sentCount(), count);
    EXPECT_EQ (faders()[0]->getValue(), 77.0f);
    EXPECT_EQ (faders()[1]->getValue(), 5.0f);
}

INSTANTIATE_TEST_SUITE_P (Panels, BluetoothPanelOpening, ::testing::ValuesIn (panelCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace bluetooth_panel_opening_test
