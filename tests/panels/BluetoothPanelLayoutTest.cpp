/*
 * Checks where the R6, R9, R9 speaker and J7 panels place their controls. Each test opens one
 * model's panel, sets the editor's size where the test needs it, and compares every listed
 * component's bounds. The R9 case also checks that the box and faders change with the editor's
 * size.
 */
#include "BluetoothPanelTestSupport.h"

using namespace dravon;
using namespace dravon::test;

// Where the controls of the R6, R9, J7 and speaker panels land at the editors' sizes.
namespace bluetooth_panel_layout_test
{
class PanelLayout : public BluetoothPanelFixture
{
protected:
    using Expected = std::vector<std::pair<juce::Component*, juce::Rectangle<int>>>;

    // The row index in each failure message shows which pair in the list did not match.
    void expectBounds (const Expected& expected)
    {
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ (expected[i].first->getBounds(), expected[i].second) << "row " << i;
    }
};

// At 976×794, the R6's box holds the microphone row above the eleven-band group equaliser.
TEST_F (PanelLayout, R6AtTheEditorsSize)
{
    connect (sim::ModelCode::R6);
    auto& p = open (bluetoothPanel, DeviceIdR6);
    // Setting the bounds triggers the layout that is checked below.
    p.setBounds (0, 0, 976, 794);
    auto& mic = *p.microphone;
    auto& eq = *p.groupEQ;

    expectBounds ({
        { p.panelArea.get(), { 73, 159, 830, 477 } },
        { mic.micTitleLabel.get(), { 131, 179, 195, 28 } },
        { mic.micLevelLabel.get(), { 63, 234, 118, 24 } },
        { mic.micLevelFader.get(), { 183, 224, 398, 45 } },
        { mic.micMaxLabel.get(), { 514, 274, 98, 24 } },
        { mic.micSpeakerToggle.get(), { 803, 174, 85, 41 } },
        { mic.noiseGateToggle.get(), { 629, 180, 25, 25 } },
        { mic.sensKnob.get(), { 623, 209, 60, 60 } },
        { mic.decayKnob.get(), { 708, 208, 60, 60 } },
        { eq.groupButton.get(), { 304, 326, 149, 41 } },
        { eq.groupLabel.get(), { 343, 326, 108, 41 } },
        { eq.eqFaders[4], { 414, 382, 30, 207 } },
        { eq.eqFaders[10], { 828, 382, 30, 207 } },
        { eq.faderTicks[9].get(), { 813, 395, 10, 189 } },
        { eq.eqLabels[6].get(), { 539, 587, 59, 24 } },
        { eq.btWaveToggle.get(), { 488, 326, 85, 41 } },
        { eq.resetButton.get(), { 683, 326, 85, 40 } },
        { eq.saveButton.get(), { 781, 326, 85, 40 } },
    });
}

// The Bluetooth and speaker panels of the R9 share one set of bounds. Their box is 341 high,
// against the R6's 477. At 980×768 the box becomes 833×330 at (74, 204), and the first fader
// becomes 200 high instead of 207.
TEST_F (PanelLayout, R9AndSpeakerPanelsSitHigherOverAShorterBox)
{
    connect (sim::ModelCode::R9);
    for (auto kind : { bluetoothPanel, speakerPanel })
    {
        auto& p = open (kind, DeviceIdR9);
        p.setBounds (0, 0, 976, 794);
        auto& eq = *p.groupEQ;
        expectBounds ({
            { p.panelArea.get(), { 73, 212, 830, 341 } },
            { eq.btTitleLabel.get(), { 131, 249, 166, 28 } },
            { eq.groupButton.get(), { 304, 244, 149, 41 } },
            { eq.eqFaders[0], { 139, 300, 30, 207 } },
            { eq.eqFaders[10], { 828, 300, 30, 207 } },
            { eq.eqScale.get(), { 107, 307, 30, 201 } },
            { eq.eqLabels[0].get(), { 124, 506, 59, 24 } },
            { eq.resetButton.get(), { 683, 244, 85, 40 } },
            { eq.saveButton.get(), { 781, 244, 85, 40 } },
        });

        p.setBounds (0, 0, 980, 768);
        EXPECT_EQ (p.panelArea->getBounds(), juce::Rectangle<int> (74, 204, 833, 330));
        EXPECT_EQ (eq.eqFaders[0]->getBounds(), juce::Rectangle<int> (140, 290, 30, 200));
    }
}

// No setBounds is called here; the J7 panel is checked at the 980×768 it is built with.
TEST_F (PanelLayout, J7AtItsConstructionSize)
{
    connect (sim::ModelCode::J7);
    auto& p = open (bluetoothPanel, DeviceIdJ7);
    ASSERT_EQ (p.getBounds(), juce::Rectangle<int> (0, 0, 980, 768));
    auto& mic = *p.microphone;
    auto& eq = *p.fourBandEQ;

    expectBounds ({
        { p.panelArea.get(), { 196, 154, 588, 461 } },
        { mic.micTitleLabel.get(), { 254, 173, 196, 27 } },
        { mic.micSpeakerToggle.get(), { 495, 168, 85, 40 } },
        { mic.noiseGateLabel.get(), { 637, 175, 118, 23 } },
        { mic.sensKnob.get(), { 582, 212, 60, 60 } },
        { mic.sensLabel.get(), { 563, 275, 98, 23 } },
        { mic.decayLabel.get(), { 677, 275, 98, 23 } },
        { mic.revSendKnob.get(), { 372, 212, 60, 60 } },
        { mic.revSendLabel.get(), { 339, 275, 127, 23 } },
        { mic.micLevelKnob.get(), { 259, 212, 60, 60 } },
        { mic.micLevelLabel.get(), { 226, 275, 127, 23 } },
        { eq.eqFaders[0], { 379, 369, 30, 200 } },
        { eq.eqFaders[3], { 586, 369, 30, 200 } },
        { eq.bandLabels[3].get(), { 572, 568, 59, 23 } },
        { eq.resetButton.get(), { 658, 315, 85, 40 } },
        { eq.eqScale.get(), { 622, 376, 30, 194 } },
    });
}
} // namespace bluetooth_panel_layout_test
